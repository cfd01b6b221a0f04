#include "system/FileMove.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kestrow {

namespace {

MoveResult failure(int error, QString *reason)
{
    if (error == EEXIST)
        return MoveResult::Taken;
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(error));
    return MoveResult::Failed;
}

} // namespace

MoveResult move_without_replacing(const QString &from, const QString &to, QString *reason)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return MoveResult::Moved;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return failure(errno, reason);
#endif
    // Where the system cannot refuse by itself: a second name, which is never made over
    // another, then the first one let go.
    if (::link(source.constData(), target.constData()) != 0)
        return failure(errno, reason);
    ::unlink(source.constData());
    return MoveResult::Moved;
}

} // namespace kestrow
