#include "update/SignatureCheck.h"

#include "binaries/BundledBinaries.h"
#include "common/ChildProcess.h"
#include "common/DisplayText.h"
#include "common/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Update)
};
} // namespace

QByteArray dearmored_key(const QByteArray &key)
{
    if (!key.trimmed().startsWith("-----BEGIN PGP PUBLIC KEY BLOCK-----"))
        return key;
    QByteArray body;
    bool in_body = false, headers_done = false;
    for (QByteArray line : key.split('\n')) {
        line = line.trimmed();
        if (line.startsWith("-----BEGIN")) {
            in_body = true;
            continue;
        }
        if (!in_body)
            continue;
        if (line.startsWith("-----END"))
            break;
        if (!headers_done) {
            // Armor headers ("Comment: ...") end at the first empty line.
            if (line.isEmpty()) {
                headers_done = true;
                continue;
            }
            if (line.contains(':'))
                continue;
            headers_done = true;
        }
        if (line.startsWith('=')) // the checksum line
            break;
        body += line;
    }
    const auto decoded = QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

QString check_signature(const QString &data_path, const QString &signature_path, const QByteArray &key,
                        const QString &fingerprint, const QString &work_folder, std::stop_token stop_token)
{
    // The system's on Linux; the program carries its own where the system has none.
    const QString gpgv = BundledBinaries::get_bundle_binary(QStringLiteral("gpgv")).value_or(QString());
    if (gpgv.isEmpty())
        return Text::tr("gpgv was not found, so the signature cannot be checked");
    const QByteArray keyring = dearmored_key(key);
    if (keyring.isEmpty())
        return Text::tr("the signing key kept in the program is damaged");
    const QString keyring_path = QFileInfo(work_folder + QStringLiteral("/signing-key.gpg")).absoluteFilePath();
    QFile file(keyring_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(keyring) != keyring.size()
        || !file.flush())
        return Text::tr("could not write %1: %2").arg(display_path(keyring_path), file.errorString());
    file.close();

    QByteArray status;
    ChildProcess::Launch launch;
    launch.program = gpgv;
    // Only this keyring: never the user's own keys. Its path names its folder, or gpgv would
    // look for it in its home.
    launch.arguments = {QStringLiteral("--status-fd"),
                        QStringLiteral("1"),
                        QStringLiteral("--keyring"),
                        keyring_path,
                        QStringLiteral("--"),
                        signature_path,
                        data_path};
    launch.timeout_ms = 60000;
    launch.on_stdout = [&status](const QByteArray &bytes) { status += bytes; };
    launch.on_stderr = [](const QByteArray &) {};
    launch.stop_token = std::move(stop_token);
    const ChildProcess::Result result = ChildProcess::run(launch);
    using Outcome = ChildProcess::Outcome;
    if (result.outcome == Outcome::Cancelled)
        throw Cancelled();
    if (result.outcome != Outcome::Succeeded && result.outcome != Outcome::Failed)
        return Text::tr("gpgv did not run: %1").arg(result.message());

    const QString wanted = fingerprint.toUpper().remove(QLatin1Char(' '));
    bool valid = false, bad = false, no_key = false;
    for (const QByteArray &line : status.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() < 2 || words[0] != "[GNUPG:]")
            continue;
        if (words[1] == "VALIDSIG" && words.size() >= 3 && QString::fromLatin1(words[2]).toUpper() == wanted)
            valid = true;
        else if (words[1] == "BADSIG")
            bad = true;
        else if (words[1] == "NO_PUBKEY" || words[1] == "ERRSIG")
            no_key = true;
    }
    if (result.outcome == Outcome::Succeeded && valid)
        return {};
    if (bad)
        return Text::tr("the signature does not match the sums file");
    if (no_key)
        return Text::tr("the sums file is not signed by the yt-dlp signing key");
    return Text::tr("the signature could not be verified (gpgv exit code %1)").arg(result.exit_code);
}

} // namespace kestrow
