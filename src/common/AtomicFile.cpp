#include "common/AtomicFile.h"

#include <QSaveFile>

namespace kestrow {

bool write_file_atomically(const QString &path, const QByteArray &bytes,
                           std::optional<QFileDevice::Permissions> permissions, QString *error)
{
    QSaveFile file(path);
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    // A short write (a full disk, a size limit) can pass for success: check the size on disk.
    if (file.size() != bytes.size())
        return fail(QStringLiteral("only %1 of %2 bytes could be written").arg(file.size()).arg(bytes.size()));
    if (permissions && !file.setPermissions(*permissions))
        return fail(file.errorString());
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kestrow
