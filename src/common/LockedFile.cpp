#include "common/LockedFile.h"

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "common/LockFailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Common)
};
} // namespace

QString update_locked(const QString &path, const FileChange &change,
                      std::optional<QFileDevice::Permissions> new_file_permissions, int wait_ms)
{
    const QFileInfo target(path);
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(wait_ms))
        return lock_failure(lock, target.absolutePath(),
                            Text::tr("another instance holds %1.lock").arg(target.fileName()));
    std::optional<QByteArray> current; // none when there is no file
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        current = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        file.close();
    }
    // Taken before the change, which may move a damaged file aside.
    const std::optional<QFileDevice::Permissions> permissions
        = current ? std::optional(QFileInfo(path).permissions()) : new_file_permissions;
    std::optional<QByteArray> bytes;
    try {
        bytes = change(current);
    } catch (const Error &error) {
        return error.message();
    }
    if (!bytes)
        return {};
    QString error;
    if (!write_file_atomically(path, *bytes, permissions, &error))
        return error.isEmpty() ? Text::tr("%1 could not be written").arg(target.fileName()) : error;
    return {};
}

} // namespace kestrow
