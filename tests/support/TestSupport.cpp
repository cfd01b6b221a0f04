#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrow::test {

ScopedHome::ScopedHome() : m_old(qgetenv("HOME"))
{
    qputenv("HOME", m_dir.path().toLocal8Bit());
}

ScopedHome::~ScopedHome()
{
    qputenv("HOME", m_old);
}

void write_file(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace kestrow::test

#include "binaries/BundledBinaries.h"
#include "binaries/RunMode.h"
#include "common/ChildProcess.h"
#include "common/Console.h"

#include <mutex>

namespace kestrow::test {

namespace {
std::mutex g_console_mutex;
}

QByteArray cookie_header()
{
    return "# Netscape HTTP Cookie File\n";
}

Sandbox::Sandbox(bool real_tools)
{
    ChildProcess::allow_starts();
    RunMode mode;
    mode.packaged = false;
    mode.project_root = m_root.path();
    mode.executable_dir = m_root.path();
    RunMode::set_current_for_tests(mode);
    BundledBinaries::reset_seam();
    if (!real_tools)
        BundledBinaries::seam().find_executable = [](const QString &) { return QString(); };
    write_file(cookie_file(), cookie_header());
    Console::set_sink([this](const QByteArray &bytes) {
        std::lock_guard lock(g_console_mutex);
        m_console += bytes;
    });
}

Sandbox::~Sandbox()
{
    Console::set_sink({});
    BundledBinaries::reset_seam();
    RunMode::set_current_for_tests(std::nullopt);
}

QString Sandbox::cookie_file() const
{
    return m_root.path() + QStringLiteral("/cookies.txt");
}

QStringList Sandbox::console() const
{
    std::lock_guard lock(g_console_mutex);
    return QString::fromUtf8(m_console).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace kestrow::test
