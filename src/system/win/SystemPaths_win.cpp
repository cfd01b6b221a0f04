#include "system/SystemPaths.h"

#include <QStandardPaths>

namespace kestrow {

QString ca_bundle_file()
{
    return {}; // the certificates are in the system's store, not a file: the engine's own bundle serves
}

QString system_python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

} // namespace kestrow
