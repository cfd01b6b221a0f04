#include "support/SystemHelpers.h"

#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace kestrow::test {

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_old_cur = limit.rlim_cur;
    m_old_max = limit.rlim_max;
    std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    limit.rlim_cur = m_old_cur;
    limit.rlim_max = m_old_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

bool FileSizeLimit::available()
{
    return true;
}

QStringList processes_mentioning(const QString &text)
{
    QStringList found;
    const QByteArray needle = text.toUtf8();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (!pid.front().isDigit() || pid.toLongLong() == QCoreApplication::applicationPid())
            continue;
        QByteArray cmdline = read_file(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (cmdline.replace('\0', ' ').contains(needle))
            found << pid + QStringLiteral(": ") + QString::fromUtf8(cmdline.left(120));
    }
    return found;
}

bool processes_visible()
{
    return QDir(QStringLiteral("/proc/self")).exists();
}

std::optional<bool> only_owner_may_enter(const QString &folder)
{
    return (QFile::permissions(folder) & 0x7077) == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool process_alive(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    // A zombie has ended; only its parent has yet to hear of it.
    const QByteArray stat = read_file(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype end = stat.lastIndexOf(')');
    return end < 0 || end + 2 >= stat.size() || (stat.at(end + 2) != 'Z' && stat.at(end + 2) != 'X');
}

void kill_now(qint64 pid)
{
    ::kill(pid_t(pid), SIGKILL);
}

QString program_file(const QString &path)
{
    return path;
}

bool real_engine_runs_here()
{
    return true;
}

bool runs_as_root()
{
    return ::geteuid() == 0;
}

} // namespace kestrow::test
