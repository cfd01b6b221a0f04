#include "support/SigningKey.h"

#include "support/LocalServers.h"
#include "support/Sandbox.h"

#include <QProcess>

namespace kestrow::test {

namespace {
QByteArray run_gpg(const QString &home, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess gpg;
    gpg.start(QStringLiteral("gpg"),
              QStringList{QStringLiteral("--homedir"), home, QStringLiteral("--batch")} + arguments);
    gpg.write(input);
    gpg.closeWriteChannel();
    if (!gpg.waitForFinished(60000) || gpg.exitCode() != 0)
        return {};
    return gpg.readAllStandardOutput();
}
} // namespace

TestSigningKey::TestSigningKey(const QString &name)
{
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    run_gpg(m_home.path(),
            {QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-gen-key"),
             name + QStringLiteral(" <release@example.invalid>"), QStringLiteral("ed25519"), QStringLiteral("sign"),
             QStringLiteral("never")});
    m_armored = run_gpg(m_home.path(), {QStringLiteral("--armor"), QStringLiteral("--export")});
    for (const QByteArray &line :
         run_gpg(m_home.path(), {QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}).split('\n')) {
        if (line.startsWith("fpr:") && m_fingerprint.isEmpty())
            m_fingerprint = QString::fromLatin1(line.split(':').value(9));
    }
}

TestSigningKey::~TestSigningKey()
{
    QProcess::execute(QStringLiteral("gpgconf"),
                      {QStringLiteral("--homedir"), m_home.path(), QStringLiteral("--kill"), QStringLiteral("all")});
}

UpdateSource TestSigningKey::source_for(const ReleaseServer &server) const
{
    return UpdateSource{server.base_url(), m_armored, m_fingerprint};
}

} // namespace kestrow::test
