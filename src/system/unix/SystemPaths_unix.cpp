#include "system/SystemPaths.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace kestrow {

QString ca_bundle_file()
{
    static const QStringList candidates{
        QStringLiteral("/etc/ssl/certs/ca-certificates.crt"), // Debian, Ubuntu (ca-certificates)
        QStringLiteral("/etc/pki/tls/certs/ca-bundle.crt"), // Fedora, RHEL
        QStringLiteral("/etc/ssl/cert.pem"), // macOS, Alpine
    };
    for (const QString &path : candidates) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString system_python()
{
    // The distribution's own before any other on PATH.
    const QString system = QStringLiteral("/usr/bin/python3");
    if (QFileInfo(system).isExecutable())
        return system;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

} // namespace kestrow
