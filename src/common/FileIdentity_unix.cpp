#include "common/FileIdentity.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrow {

namespace {

bool plain_name(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && !name.contains(QLatin1Char('/'));
}

// The folder itself, opened without following a link in its last step.
int open_folder(const QString &folder)
{
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::optional<FileIdentity> identify_at(int dir, const QByteArray &name)
{
#if defined(__linux__) && defined(STATX_BTIME)
    struct statx st
    {
    };
    if (::statx(dir, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME, &st) != 0
        || !S_ISREG(st.stx_mode))
        return std::nullopt;
    FileIdentity identity;
    identity.device = (quint64(st.stx_dev_major) << 32) | st.stx_dev_minor;
    identity.file_id = st.stx_ino;
    if (st.stx_mask & STATX_BTIME)
        identity.birth_ns = qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
    return identity;
#else
    struct stat st
    {
    };
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    FileIdentity identity;
    identity.device = quint64(st.st_dev);
    identity.file_id = quint64(st.st_ino);
#if defined(__APPLE__)
    identity.birth_ns = qint64(st.st_birthtimespec.tv_sec) * 1000000000 + st.st_birthtimespec.tv_nsec;
#endif
    return identity;
#endif
}

} // namespace

std::optional<FileIdentity> identify_file(const QString &folder, const QString &name)
{
    if (!plain_name(name))
        return std::nullopt;
    const int dir = open_folder(folder);
    if (dir < 0)
        return std::nullopt;
    const std::optional<FileIdentity> identity = identify_at(dir, QFile::encodeName(name));
    ::close(dir);
    return identity;
}

bool remove_if_same(const QString &folder, const QString &name, const FileIdentity &identity)
{
    if (!plain_name(name))
        return false;
    const int dir = open_folder(folder);
    if (dir < 0)
        return false;
    const QByteArray encoded = QFile::encodeName(name);
    // Looked at and removed through the same open folder, so a folder swapped for a link
    // meanwhile cannot lead the removal elsewhere.
    const bool removed = identify_at(dir, encoded) == identity && ::unlinkat(dir, encoded.constData(), 0) == 0;
    ::close(dir);
    return removed;
}

} // namespace kestrow
