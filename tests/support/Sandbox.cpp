#include "support/Sandbox.h"

#include "binaries/BundledBinaries.h"
#include "binaries/RunMode.h"
#include "common/ChildProcess.h"
#include "common/Console.h"
#include "common/Paths.h"
#include "downloader/Downloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace kestrow::test {

// HOME too, for the programs a test starts.
ScopedHome::ScopedHome()
    : m_old(qgetenv("HOME")),
      m_old_folders(set_user_folders(UserFolders{m_dir.path(), m_dir.path() + QStringLiteral("/.local/share")}))
{
    qputenv("HOME", m_dir.path().toLocal8Bit());
}

ScopedHome::~ScopedHome()
{
    qputenv("HOME", m_old);
    set_user_folders(m_old_folders);
}

namespace {
constexpr const char *TEMP_VARIABLES[] = {"TMPDIR", "TEMP", "TMP"};
}

ScopedTemp::ScopedTemp()
{
    for (const char *name : TEMP_VARIABLES) {
        m_old << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, QDir::toNativeSeparators(m_dir.path()).toLocal8Bit());
    }
}

ScopedTemp::~ScopedTemp()
{
    for (qsizetype i = 0; i < m_old.size(); ++i) {
        if (m_old[i])
            qputenv(TEMP_VARIABLES[i], *m_old[i]);
        else
            qunsetenv(TEMP_VARIABLES[i]);
    }
}

QStringList ScopedTemp::left() const
{
    return QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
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

namespace {
std::mutex g_console_mutex;
}

QByteArray cookie_header()
{
    return "# Netscape HTTP Cookie File\n";
}

QString engine_generation()
{
    return qEnvironmentVariable("KESTROW_TEST_GENERATION", QStringLiteral("2023"));
}

QString engine_program()
{
    return qEnvironmentVariable("KESTROW_TEST_ENGINE", QStringLiteral("/usr/bin/yt-dlp"));
}

namespace {
// The tools a real job finds first: the engine under test, and Deno with its cache.
void link_test_tools(const QString &bin)
{
    QDir().mkpath(bin);
    QFile::link(engine_program(), bin + QStringLiteral("/yt-dlp"));
    const QString tools = qEnvironmentVariable("KESTROW_TEST_TOOLS");
    if (tools.isEmpty())
        return;
    for (const QString &name : {QStringLiteral("deno"), QStringLiteral("deno-cache")}) {
        if (QFileInfo::exists(tools + QLatin1Char('/') + name))
            QFile::link(tools + QLatin1Char('/') + name, bin + QLatin1Char('/') + name);
    }
}
} // namespace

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
        BundledBinaries::seam().find_executable = [](const QString &, const QStringList &) { return QString(); };
    else
        link_test_tools(m_root.path() + QStringLiteral("/bin"));
    write_file(cookie_file(), cookie_header());
    Console::set_sink([this](const QByteArray &bytes) {
        std::lock_guard lock(g_console_mutex);
        m_console += bytes;
    });
}

Sandbox::~Sandbox()
{
    BundledBinaries::wait_for_test_runs(); // they print to this sandbox's console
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

LoggedJob::LoggedJob(std::function<void(Downloader &)> body)
    : Job([body = std::move(body)](JobContext &job) {
          Downloader downloader = job.downloader();
          body(downloader);
      })
{
    connect(
        this, &Job::logged, this,
        [this](const QString &line) {
            std::lock_guard lock(m_mutex);
            m_lines << line;
        },
        Qt::DirectConnection);
    start();
}

LoggedJob::~LoggedJob()
{
    // Before the lines go: the job may still be logging.
    request_stop();
    wait();
}

QString LoggedJob::outcome() const
{
    const std::optional<JobEnd> ended = end();
    if (!ended)
        return {};
    switch (ended->kind) {
    case JobEnd::Kind::Done:
        return QStringLiteral("done");
    case JobEnd::Kind::Cancelled:
        return QStringLiteral("cancelled");
    case JobEnd::Kind::Failed:
        break;
    }
    return QStringLiteral("failed: ") + ended->message;
}

QStringList LoggedJob::lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

QStringList working_files(const QString &download_folder)
{
    QStringList files;
    const QDir folder(download_folder);
    for (const QString &own :
         folder.entryList({QStringLiteral(".kestrow-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        for (const QString &name : QDir(folder.filePath(own)).entryList(QDir::Files | QDir::Hidden)) {
            if (!name.startsWith(QStringLiteral(".kestrow-instance.lock")))
                files << own + QLatin1Char('/') + name;
        }
    }
    return files;
}

QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace kestrow::test
