#include "update/EngineUpdater.h"

#include "binaries/BundledBinaries.h"
#include "common/ChildProcess.h"
#include "common/Console.h"
#include "common/DisplayText.h"
#include "common/Error.h"
#include "common/Paths.h"
#include "engine/Engine.h"
#include "system/SystemPaths.h"
#include "update/EngineChoice.h"
#include "update/ReleaseArchive.h"
#include "update/SignatureCheck.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Update)
};
} // namespace

namespace {

// Why an update stopped; the engine in use is untouched.
class UpdateFailure : public Error
{
public:
    using Error::Error;
};

const QString SUMS_NAME = QStringLiteral("SHA2-256SUMS");
const QString SIGNATURE_NAME = QStringLiteral("SHA2-256SUMS.sig");
// The release file that holds its lock rules, by the name the release gives it.
const QString LOCK_RULES_FILE = QStringLiteral("_update_spec");

// What the release's lock rules are matched against, as the engine itself describes this system.
const QString IDENTIFIER_SCRIPT = QStringLiteral(
    "import platform; print('Python %s (%s %s %s) - %s' % (platform.python_version(), "
    "platform.python_implementation(), platform.machine(), platform.architecture()[0], platform.platform()))");

constexpr QFile::Permissions EXECUTABLE = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// A file of the staged engine, whole, with its mode.
void write_new_file(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions)
        || file.write(bytes) != bytes.size() || !file.flush())
        throw UpdateFailure(QCoreApplication::translate("Update", "could not write %1: %2")
                                .arg(display_path(path), file.errorString()));
}

QString variant_of(const ReleaseAsset &asset)
{
    if (asset.kind == AssetKind::Zipapp)
        return QStringLiteral("zip");
    if (asset.kind == AssetKind::Folder)
        return QStringLiteral("win_dir");
    if (asset.name == QStringLiteral("yt-dlp_macos"))
        return QStringLiteral("darwin_exe");
    return asset.name.contains(QStringLiteral("arm64")) ? QStringLiteral("win_arm64_exe") : QStringLiteral("win_exe");
}

QString file_sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QString verify_release_file(const QString &sums, const QString &signature, const QString &file, const QString &name,
                            const UpdateSource &source, const QString &work_folder, std::stop_token stop_token)
{
    const QString refused
        = check_signature(sums, signature, source.signing_key, source.fingerprint, work_folder, std::move(stop_token));
    if (!refused.isEmpty())
        return refused;
    QFile sums_file(sums);
    if (!sums_file.open(QIODevice::ReadOnly))
        return Text::tr("could not read %1").arg(sums);
    const std::optional<QByteArray> expected = sums_entry(sums_file.readAll(), name);
    if (!expected)
        return Text::tr("the signed sums name no single %1").arg(name);
    if (file_sha256(file).toLatin1() != *expected)
        return Text::tr("the SHA-256 of %1 does not match the signed sums").arg(name);
    return {};
}

QString UpdateResult::log_line() const
{
    switch (outcome) {
    case Outcome::UpToDate:
        return Text::tr("yt-dlp is up to date (%1).").arg(version);
    case Outcome::Updated:
        return Text::tr("yt-dlp updated to %1.").arg(version);
    case Outcome::Failed:
        break;
    }
    return Text::tr("yt-dlp update failed: %1").arg(reason);
}

EngineUpdater::EngineUpdater(UpdateSource source, QString data_folder, QString deno_cache)
    : m_source(std::move(source)), m_store(std::move(data_folder)), m_deno_cache(std::move(deno_cache))
{
}

void EngineUpdater::report(double percent, const QString &label) const
{
    if (progress_callback)
        progress_callback(percent, label);
}

QUrl EngineUpdater::release_url(const QString &path) const
{
    QUrl url = m_source.base_url;
    QString base = url.path();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    url.setPath(base + path);
    return url;
}

struct EngineUpdater::Fetched
{
    int status = 0;
    QByteArray body; // when no sink was given
    QUrl redirect;
};

EngineUpdater::Fetched EngineUpdater::fetch(QNetworkAccessManager &network, const QString &path, qint64 cap,
                                            bool follow_redirects, QIODevice *sink, const QString &progress_label)
{
    const QUrl url = release_url(path);
    Console::print(QStringLiteral("Fetching %1").arg(display_text(url.toString())));
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         follow_redirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                          : QNetworkRequest::ManualRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(30000); // no byte for this long: the transfer has stalled
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Kestrow"));
    QNetworkReply *reply = network.get(request);
    const std::unique_ptr<QNetworkReply> owner(reply);

    Fetched fetched;
    QString refusal; // why this program ended the transfer
    qint64 received = 0;
    QByteArray start;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::redirected, [](const QUrl &to) {
        Console::print(QStringLiteral("Redirected to %1").arg(display_text(to.toString())));
    });
    auto refuse = [&](const QString &why) {
        if (refusal.isEmpty())
            refusal = why;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap)
            refuse(Text::tr("%1 is larger than %2 bytes").arg(path.section(QLatin1Char('/'), -1)).arg(cap));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray bytes = reply->readAll();
        if (status >= 300 || !refusal.isEmpty())
            return;
        received += bytes.size();
        if (start.size() < 512) {
            start += bytes.left(512 - start.size());
            if (looks_like_html(start, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()))
                return refuse(Text::tr("a web page came in place of %1").arg(path.section(QLatin1Char('/'), -1)));
        }
        if (received > cap)
            return refuse(Text::tr("%1 is larger than %2 bytes").arg(path.section(QLatin1Char('/'), -1)).arg(cap));
        if (sink) {
            if (sink->write(bytes) != bytes.size())
                return refuse(
                    Text::tr("could not write %1: %2").arg(path.section(QLatin1Char('/'), -1), sink->errorString()));
        } else {
            fetched.body += bytes;
        }
    });
    if (!progress_label.isEmpty()) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, [&](qint64 done, qint64 total) {
            const double percent = total > 0 ? 100.0 * double(done) / double(total) : 0;
            report(percent, QStringLiteral("%1 %2%").arg(progress_label).arg(int(percent)));
        });
    }
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A stop ends the transfer at once: asked from any thread, the abort runs on the reply's own.
    const std::stop_callback abort_on_stop(
        stop_token, [reply] { QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection); });
    if (!reply->isFinished())
        loop.exec();
    if (stop_token.stop_requested())
        throw Cancelled();
    if (!refusal.isEmpty())
        throw UpdateFailure(refusal);

    fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    fetched.redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!follow_redirects && fetched.status >= 300 && fetched.status < 400)
        return fetched;
    if (reply->error() != QNetworkReply::NoError)
        throw UpdateFailure(Text::tr("could not fetch %1: %2").arg(display_text(url.toString()), reply->errorString()));
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != received)
        throw UpdateFailure(Text::tr("%1 came incomplete (%2 of %3 bytes)")
                                .arg(path.section(QLatin1Char('/'), -1))
                                .arg(received)
                                .arg(length.toLongLong()));
    return fetched;
}

QString EngineUpdater::latest_tag(QNetworkAccessManager &network)
{
    const Fetched latest = fetch(network, QStringLiteral("releases/latest"), MAX_SMALL_FILE, false);
    if (latest.redirect.isEmpty())
        throw UpdateFailure(Text::tr("the release page named no latest release"));
    const std::optional<QString> tag
        = tag_from_location(release_url(QStringLiteral("releases/latest")).resolved(latest.redirect));
    if (!tag)
        throw UpdateFailure(
            Text::tr("the latest release has no version tag: %1").arg(display_text(latest.redirect.toString())));
    return *tag;
}

QByteArray EngineUpdater::run_step(const QString &what, const QString &program, const QStringList &arguments)
{
    QByteArray output, errors;
    ChildProcess::Launch launch;
    launch.program = program;
    launch.arguments = arguments;
    launch.timeout_ms = INSTALL_STEP_TIMEOUT_MS;
    launch.on_stdout = [&output](const QByteArray &bytes) { output += bytes; };
    launch.on_stderr = [&errors](const QByteArray &bytes) { errors += bytes; };
    launch.stop_token = stop_token;
    const ChildProcess::Result result = ChildProcess::run(launch);
    if (result.outcome == ChildProcess::Outcome::Cancelled)
        throw Cancelled();
    if (result.outcome != ChildProcess::Outcome::Succeeded) {
        QString detail = QString::fromUtf8(errors).trimmed().section(QLatin1Char('\n'), -1).trimmed();
        if (detail.isEmpty())
            detail = result.message();
        throw UpdateFailure(Text::tr("%1 failed: %2").arg(what, display_text(detail)));
    }
    return output;
}

void EngineUpdater::check_lock_rules(QNetworkAccessManager &network, const QString &tag, const ReleaseAsset &asset)
{
    const Fetched rules
        = fetch(network, QStringLiteral("releases/download/%1/%2").arg(tag, LOCK_RULES_FILE), MAX_SMALL_FILE, true);
    QString identifier = variant_of(asset);
    if (asset.kind == AssetKind::Zipapp)
        identifier += QLatin1Char(' ')
            + QString::fromUtf8(run_step(Text::tr("Asking python3 for its version"), system_python(),
                                         {QStringLiteral("-I"), QStringLiteral("-c"), IDENTIFIER_SCRIPT}))
                  .trimmed();
    const QString repository = m_source.base_url.path().section(QLatin1Char('/'), -2, -1, QString::SectionSkipEmpty);
    const std::optional<QString> limit = lock_rules_limit(rules.body, repository, identifier);
    if (limit && compare_versions(tag, *limit) > 0)
        throw UpdateFailure(
            Text::tr("yt-dlp %1 does not support this system; its release notes stop it at %2").arg(tag, *limit));
}

void EngineUpdater::install_zipapp(const QString &asset_path, const QString &engine_folder)
{
    const QString python = system_python();
    if (python.isEmpty())
        throw UpdateFailure(Text::tr("python3 was not found, which runs yt-dlp"));
    const QString module = engine_folder + QStringLiteral("/yt-dlp-module");
    unpack(asset_path, module);
    if (!QFileInfo(module + QStringLiteral("/yt_dlp/__main__.py")).isFile())
        throw UpdateFailure(Text::tr("the release holds no yt_dlp module"));
    run_step(Text::tr("Compiling the release"), python,
             {QStringLiteral("-I"), QStringLiteral("-m"), QStringLiteral("compileall"), QStringLiteral("-q"), module});
    // The same launcher the program carries its own engine with.
    const QString program = engine_folder + QLatin1Char('/') + EngineStore::program_name();
    write_new_file(program, update_resource(QStringLiteral("yt-dlp-launcher.sh")), EXECUTABLE);
}

void EngineUpdater::install_folder(const QString &asset_path, const QString &engine_folder)
{
    unpack(asset_path, engine_folder);
    if (!QFileInfo(engine_folder + QLatin1Char('/') + EngineStore::program_name()).isFile())
        throw UpdateFailure(Text::tr("the release holds no %1").arg(EngineStore::program_name()));
}

void EngineUpdater::unpack(const QString &asset_path, const QString &folder)
{
    QString reason = make_folder(folder);
    if (reason.isEmpty())
        reason = unpack_release_archive(asset_path, folder);
    if (!reason.isEmpty())
        throw UpdateFailure(Text::tr("Unpacking failed: %1").arg(display_text(reason)));
}

void EngineUpdater::install_executable(const QString &asset_path, const QString &engine_folder)
{
    const QString program = engine_folder + QLatin1Char('/') + EngineStore::program_name();
    if (!QFile::rename(asset_path, program) || !QFile::setPermissions(program, EXECUTABLE))
        throw UpdateFailure(Text::tr("could not write %1").arg(display_path(program)));
}

void EngineUpdater::check_solver(const QString &engine_folder)
{
    const QString module = engine_folder + QStringLiteral("/yt-dlp-module");
    // The official zipapp carries the solver with its libraries; a module without it runs
    // the solver from npm packages, which the program's Deno cache must hold exactly.
    if (!QFileInfo(module).isDir() || QFileInfo(module + QStringLiteral("/yt_dlp_ejs")).isDir())
        return;
    QDirIterator files(module + QStringLiteral("/yt_dlp"), {QStringLiteral("yt.solver.deno.lib.js")}, QDir::Files,
                       QDirIterator::Subdirectories);
    if (!files.hasNext())
        return; // an engine with no solver of its own
    QFile script(files.next());
    if (!script.open(QIODevice::ReadOnly))
        throw UpdateFailure(Text::tr("could not read %1").arg(script.fileName()));
    static const QRegularExpression import(QStringLiteral("\"npm:([A-Za-z0-9@/._-]+)@([0-9][A-Za-z0-9.+-]*)\""));
    QStringList missing;
    for (const QRegularExpressionMatch &match : import.globalMatch(QString::fromUtf8(script.readAll()))) {
        const QString folder
            = QStringLiteral("%1/npm/registry.npmjs.org/%2/%3").arg(m_deno_cache, match.captured(1), match.captured(2));
        if (m_deno_cache.isEmpty() || !QFileInfo(folder).isDir())
            missing << QStringLiteral("npm:%1@%2").arg(match.captured(1), match.captured(2));
    }
    missing.removeDuplicates();
    if (!missing.isEmpty())
        throw UpdateFailure(Text::tr("its YouTube solver needs %1, which the program's Deno cache does not hold")
                                .arg(missing.join(QStringLiteral(", "))));
}

void EngineUpdater::test_run(const QString &engine_folder, const QString &tag)
{
    const QString program = engine_folder + QLatin1Char('/') + EngineStore::program_name();
    const QString answer
        = QString::fromUtf8(run_step(Text::tr("The new yt-dlp's test run"), program, {QStringLiteral("--version")}))
              .trimmed()
              .section(QLatin1Char('\n'), 0, 0)
              .trimmed();
    if (answer != tag)
        throw UpdateFailure(Text::tr("the new yt-dlp names itself %1, not %2").arg(display_text(answer), tag));
}

UpdateResult EngineUpdater::run_for_program()
{
    if (m_deno_cache.isEmpty())
        m_deno_cache = BundledBinaries::get_bundle_directory(QStringLiteral("deno-cache")).value_or(QString());
    const std::optional<QString> found = BundledBinaries::get_bundle_binary(ENGINE_NAME);
    std::optional<QString> in_use = newest_engine_version(found, m_store);
    // An engine that carries no version file (the system's, from PATH) is asked once, so that
    // an older release, signed as it may be, is never installed over it.
    if (!in_use && found)
        in_use = asked_version(*found);
    return run(in_use);
}

std::optional<QString> EngineUpdater::asked_version(const QString &program)
{
    try {
        const QString answer = QString::fromUtf8(run_step(Text::tr("Asking yt-dlp for its version"), program,
                                                          {QStringLiteral("--version")}))
                                   .trimmed()
                                   .section(QLatin1Char('\n'), 0, 0)
                                   .trimmed();
        if (is_release_version(answer))
            return answer;
    } catch (const UpdateFailure &) {
    }
    return std::nullopt; // one that cannot say is no reason to keep the update back
}

UpdateResult EngineUpdater::run(const std::optional<QString> &version_in_use)
{
    UpdateResult result;
    const std::optional<ReleaseAsset> asset
        = release_asset(BundledBinaries::get_platform(), BundledBinaries::get_architecture());
    QString stage;
    std::unique_ptr<QLockFile> lock;
    try {
        if (!asset)
            throw UpdateFailure(Text::tr("yt-dlp publishes no build for this system"));
        if (m_source.signing_key.isEmpty() || m_source.fingerprint.isEmpty())
            throw UpdateFailure(Text::tr("the program holds no signing key"));
        report(0, Text::tr("Checking for a newer yt-dlp..."));
        QNetworkAccessManager network;
        const QString tag = latest_tag(network);
        if (version_in_use && compare_versions(tag, *version_in_use) <= 0) {
            result.outcome = UpdateResult::Outcome::UpToDate;
            result.version = *version_in_use;
            return result;
        }
        if (m_store.is_set_aside(tag))
            throw UpdateFailure(Text::tr("yt-dlp %1 did not start here before; it is not installed again").arg(tag));
        QString error;
        lock = m_store.lock_for_update(&error);
        if (!lock)
            throw UpdateFailure(error);
        stage = m_store.make_stage(&error);
        if (stage.isEmpty())
            throw UpdateFailure(error);
        check_lock_rules(network, tag, *asset);

        const QString download = stage + QStringLiteral("/download");
        const QString engine_folder = stage + QStringLiteral("/engine");
        if (!QDir().mkpath(download) || !QDir().mkpath(engine_folder))
            throw UpdateFailure(Text::tr("could not create a folder in %1").arg(display_path(stage)));
        auto save = [&](const QString &name, qint64 cap, const QString &label = {}) {
            QFile file(download + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly))
                throw UpdateFailure(
                    Text::tr("could not write %1: %2").arg(display_path(file.fileName()), file.errorString()));
            fetch(network, QStringLiteral("releases/download/%1/%2").arg(tag, name), cap, true, &file, label);
            if (!file.flush())
                throw UpdateFailure(
                    Text::tr("could not write %1: %2").arg(display_path(file.fileName()), file.errorString()));
            return file.fileName();
        };
        const QString sums = save(SUMS_NAME, MAX_SMALL_FILE);
        const QString signature = save(SIGNATURE_NAME, MAX_SMALL_FILE);
        const QString label = Text::tr("Downloading yt-dlp %1...").arg(tag);
        report(0, label);
        const QString asset_path = save(asset->name, MAX_ENGINE, label);

        report(100, QStringLiteral("Verifying..."));
        const QString refused
            = verify_release_file(sums, signature, asset_path, asset->name, m_source, stage, stop_token);
        if (!refused.isEmpty())
            throw UpdateFailure(refused);

        // Trusted from here on.
        switch (asset->kind) {
        case AssetKind::Zipapp:
            install_zipapp(asset_path, engine_folder);
            break;
        case AssetKind::Folder:
            install_folder(asset_path, engine_folder);
            break;
        case AssetKind::Executable:
            install_executable(asset_path, engine_folder);
            break;
        }
        // The mark of an installed engine, and what it was checked to be.
        write_new_file(engine_folder + QLatin1Char('/') + VERSION_FILE_NAME, tag.toUtf8() + '\n',
                       QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        check_solver(engine_folder);
        test_run(engine_folder, tag);
        if (!m_store.make_current(engine_folder, tag, &error))
            throw UpdateFailure(error);
        QDir(stage).removeRecursively();
        result.outcome = UpdateResult::Outcome::Updated;
        result.version = tag;
        Console::print(QStringLiteral("yt-dlp %1 installed in %2").arg(tag, display_path(m_store.engines_folder())));
    } catch (const UpdateFailure &failure) {
        if (!stage.isEmpty())
            QDir(stage).removeRecursively();
        result.outcome = UpdateResult::Outcome::Failed;
        result.reason = failure.message();
    } catch (const Cancelled &) {
        if (!stage.isEmpty())
            QDir(stage).removeRecursively();
        throw;
    }
    return result;
}

} // namespace kestrow
