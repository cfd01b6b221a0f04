#include "system/PrivateFolder.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kestrow {

namespace {

int open_lock(const QString &path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
}

} // namespace

bool PrivateFolder::make_private()
{
    return QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool PrivateFolder::take_lock()
{
    // Taken under another name and then renamed, so that the lock is held from the moment
    // anyone can see it: a lock file that can be taken belongs to an instance that is gone.
    const QString taking = file_path(LOCK_NAME + QStringLiteral(".new"));
    const int fd = open_lock(taking, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0
        || ::rename(QFile::encodeName(taking).constData(), QFile::encodeName(file_path(LOCK_NAME)).constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    m_lock = fd;
    return true;
}

void PrivateFolder::drop_lock()
{
    if (m_lock >= 0)
        ::close(int(m_lock));
    m_lock = -1;
}

bool PrivateFolder::is_ours(const QFileInfo &entry)
{
    return !entry.isSymLink() && entry.ownerId() == ::geteuid();
}

bool PrivateFolder::lock_is_free(const QString &lock_path)
{
    const int fd = open_lock(lock_path, O_RDONLY);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace kestrow
