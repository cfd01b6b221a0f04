#include "common/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kestrow {

namespace {

const QString PREFIX = QStringLiteral("kestrow-");
const QString LOCK_NAME = QStringLiteral(".kestrow-instance.lock");

int open_lock(const QString &path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
}

} // namespace

PrivateFolder::PrivateFolder() : m_dir(QDir::tempPath() + QLatin1Char('/') + PREFIX + QStringLiteral("XXXXXX"))
{
    if (!m_dir.isValid()) {
        m_error = m_dir.errorString();
        return;
    }
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Taken under another name and then renamed, so that the lock is held from the moment
    // anyone can see it: a lock file that can be taken belongs to an instance that is gone.
    const QString taking = m_dir.filePath(LOCK_NAME + QStringLiteral(".new"));
    const int fd = open_lock(taking, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0
        || ::rename(QFile::encodeName(taking).constData(), QFile::encodeName(m_dir.filePath(LOCK_NAME)).constData())
               != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_lock_fd = fd;
}

PrivateFolder::~PrivateFolder()
{
    if (m_lock_fd >= 0)
        ::close(m_lock_fd); // QTemporaryDir then removes the folder
}

int PrivateFolder::remove_abandoned()
{
    const QDir temp(QDir::tempPath());
    int removed = 0;
    const QFileInfoList entries =
        temp.entryInfoList({PREFIX + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || entry.ownerId() != ::geteuid())
            continue;
        // A folder without its lock is being made right now, or is not ours.
        const int fd = open_lock(entry.filePath() + QLatin1Char('/') + LOCK_NAME, O_RDONLY);
        if (fd < 0)
            continue;
        const bool abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        if (abandoned && QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace kestrow
