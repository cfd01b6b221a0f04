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
        BundledBinaries::seam().find_executable = [](const QString &) { return QString(); };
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

} // namespace kestrow::test

#include <QJsonArray>
#include <QJsonDocument>

namespace kestrow::test {

MediaServer::MediaServer()
{
    const QString media = qEnvironmentVariable("KESTROW_TEST_MEDIA");
    const QString script = qEnvironmentVariable("KESTROW_TEST_SUPPORT") + QStringLiteral("/media_server.py");
    m_process.start(QStringLiteral("python3"), {script, media});
    if (!m_process.waitForStarted(10000))
        return;
    while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
    }
    m_port = m_process.readLine().trimmed().toInt();
}

MediaServer::~MediaServer()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString MediaServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QJsonObject probe_media(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                           QStringLiteral("stream=codec_type,codec_name,height,bit_rate:format=bit_rate,duration"),
                                           QStringLiteral("-of"), QStringLiteral("json"), path});
    probe.waitForFinished(30000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

} // namespace kestrow::test

#include <csignal>
#include <sys/resource.h>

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

} // namespace kestrow::test

#include "common/Cancellation.h"
#include "common/Error.h"
#include "downloader/Downloader.h"

#include <QCoreApplication>
#include <QThread>

namespace kestrow::test {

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

void place_playback_speed_ffmpeg(const QString &bin)
{
    QDir().mkpath(bin);
    const QString ffmpeg = bin + QStringLiteral("/ffmpeg");
    QFile::remove(ffmpeg);
    write_file(ffmpeg, "#!/bin/sh\n"
                       "for a; do shift; [ \"$a\" = -i ] && set -- \"$@\" -re; set -- \"$@\" \"$a\"; done\n"
                       "exec /usr/bin/ffmpeg \"$@\"\n");
    QFile::setPermissions(ffmpeg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(QStringLiteral("/usr/bin/ffprobe"), bin + QStringLiteral("/ffprobe"));
}

BackgroundJob::BackgroundJob(std::function<void(Downloader &)> job) : cancellation(std::make_shared<Cancellation>())
{
    m_thread.reset(QThread::create([this, job = std::move(job)] {
        Downloader downloader(
            [this](const QString &message) {
                std::lock_guard lock(m_mutex);
                m_lines << message;
            },
            [](double, const QString &, const QString &) {});
        downloader.cancellation = cancellation;
        QString outcome = QStringLiteral("done");
        try {
            job(downloader);
        } catch (const Cancelled &) {
            outcome = QStringLiteral("cancelled");
        } catch (const Error &error) {
            outcome = QStringLiteral("failed: ") + error.message();
        }
        std::lock_guard lock(m_mutex);
        m_outcome = outcome;
    }));
    m_thread->start();
}

BackgroundJob::~BackgroundJob()
{
    cancellation->cancel();
    m_thread->wait();
}

void BackgroundJob::cancel()
{
    cancellation->cancel();
}

bool BackgroundJob::wait(int ms)
{
    return m_thread->wait(ms);
}

QString BackgroundJob::outcome() const
{
    std::lock_guard lock(m_mutex);
    return m_outcome;
}

QStringList BackgroundJob::lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

} // namespace kestrow::test
