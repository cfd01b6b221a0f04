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

namespace {
// Starts one of the support servers on 127.0.0.1; its port, 0 when it did not start.
int start_server(QProcess &process, const QString &script, const QString &root)
{
    process.start(QStringLiteral("python3"),
                  {qEnvironmentVariable("KESTROW_TEST_SUPPORT") + QLatin1Char('/') + script, root});
    if (!process.waitForStarted(10000))
        return 0;
    while (!process.canReadLine() && process.waitForReadyRead(10000)) { }
    return process.readLine().trimmed().toInt();
}

void stop_server(QProcess &process)
{
    process.closeWriteChannel();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}
} // namespace

MediaServer::MediaServer()
{
    m_port = start_server(m_process, QStringLiteral("media_server.py"), qEnvironmentVariable("KESTROW_TEST_MEDIA"));
}

MediaServer::~MediaServer()
{
    stop_server(m_process);
}

ReleaseServer::ReleaseServer()
{
    m_port = start_server(m_process, QStringLiteral("release_server.py"), m_root.path());
}

ReleaseServer::~ReleaseServer()
{
    stop_server(m_process);
}

QUrl ReleaseServer::base_url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/yt-dlp/yt-dlp").arg(m_port));
}

QString ReleaseServer::file(const QString &tag, const QString &name) const
{
    return QStringLiteral("%1/%2/%3").arg(m_root.path(), tag, name);
}

bool ReleaseServer::publish(const QString &tag, const QString &kind, const TestSigningKey *key, const QString &marker)
{
    QStringList arguments{qEnvironmentVariable("KESTROW_TEST_SUPPORT") + QStringLiteral("/fake_release.py"),
                          current_engine_module(),
                          m_root.path() + QLatin1Char('/') + tag,
                          tag,
                          marker,
                          kind};
    if (key)
        arguments << key->home();
    QProcess maker;
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QStringLiteral("python3"), arguments);
    if (!maker.waitForFinished(120000) || maker.exitStatus() != QProcess::NormalExit || maker.exitCode() != 0)
        return false;
    set_latest(tag);
    return true;
}

void ReleaseServer::set_latest(const QString &tag)
{
    write_file(m_root.path() + QStringLiteral("/latest"), tag.toUtf8());
}

void ReleaseServer::set_mode(const QString &tag, const QString &name, const QString &mode)
{
    write_file(file(tag, name) + QStringLiteral(".mode"), mode.toUtf8());
}

QStringList ReleaseServer::requests() const
{
    return QString::fromUtf8(read_file(m_root.path() + QStringLiteral("/requests.log")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString current_engine_module()
{
    const QString launcher
        = QFileInfo(qEnvironmentVariable("KESTROW_TEST_TOOLS") + QStringLiteral("/yt-dlp")).canonicalFilePath();
    return QFileInfo(launcher).absolutePath() + QStringLiteral("/yt-dlp-module");
}

namespace {
QByteArray run_gpg(const QString &home, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess gpg;
    gpg.start(QStringLiteral("gpg"),
              QStringList{QStringLiteral("--homedir"), home, QStringLiteral("--batch")} + arguments);
    gpg.write(input);
    gpg.closeWriteChannel();
    if (!gpg.waitForFinished(60000) || gpg.exitCode() != 0)
        return {};
    return gpg.readAllStandardOutput();
}
} // namespace

TestSigningKey::TestSigningKey(const QString &name)
{
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    run_gpg(m_home.path(),
            {QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-gen-key"),
             name + QStringLiteral(" <release@example.invalid>"), QStringLiteral("ed25519"), QStringLiteral("sign"),
             QStringLiteral("never")});
    m_armored = run_gpg(m_home.path(), {QStringLiteral("--armor"), QStringLiteral("--export")});
    for (const QByteArray &line :
         run_gpg(m_home.path(), {QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}).split('\n')) {
        if (line.startsWith("fpr:") && m_fingerprint.isEmpty())
            m_fingerprint = QString::fromLatin1(line.split(':').value(9));
    }
}

TestSigningKey::~TestSigningKey()
{
    QProcess::execute(QStringLiteral("gpgconf"),
                      {QStringLiteral("--homedir"), m_home.path(), QStringLiteral("--kill"), QStringLiteral("all")});
}

UpdateSource TestSigningKey::source_for(const ReleaseServer &server) const
{
    return UpdateSource{server.base_url(), m_armored, m_fingerprint};
}

QString MediaServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QJsonObject probe_media(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_type,codec_name,height,bit_rate:format=bit_rate,duration"),
                 QStringLiteral("-of"), QStringLiteral("json"), path});
    probe.waitForFinished(30000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

} // namespace kestrow::test

#include "common/Cancellation.h"
#include "common/Error.h"
#include "downloader/Downloader.h"

#include <QCoreApplication>
#include <QThread>

namespace kestrow::test {

void place_playback_speed_ffmpeg(const QString &bin)
{
    stand_in::place_at_playback_speed(bin + QStringLiteral("/ffmpeg"), QStringLiteral("/usr/bin/ffmpeg"));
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

namespace kestrow::test::stand_in {

namespace {

void place(const QString &path, const QJsonObject &what)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QFile::copy(QStringLiteral(KESTROW_STAND_IN), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Beside the file the stand-in finds itself as, which has its links resolved.
    write_file(QFileInfo(path).canonicalFilePath() + QStringLiteral(".stand-in.json"), QJsonDocument(what).toJson());
}

QJsonObject step(const char *key, const QJsonValue &value)
{
    return {{QLatin1String(key), value}};
}

// Bytes as the stand-in reads them back: one code point per byte.
QJsonValue text(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace

void place_engine(const QString &path, const QJsonArray &steps, const QString &version)
{
    place(path,
          {{QLatin1String("mode"), QStringLiteral("engine")},
           {QLatin1String("version"), version},
           {QLatin1String("steps"), steps}});
}

void place_tool(const QString &path, const QJsonArray &steps)
{
    place(path, {{QLatin1String("mode"), QStringLiteral("tool")}, {QLatin1String("steps"), steps}});
}

void place_at_playback_speed(const QString &path, const QString &program)
{
    place(path, {{QLatin1String("mode"), QStringLiteral("playback-speed")}, {QLatin1String("program"), program}});
}

QJsonObject out(const QByteArray &bytes)
{
    return step("out", text(bytes));
}
QJsonObject err(const QByteArray &bytes)
{
    return step("err", text(bytes));
}
QJsonObject exit_with(int code)
{
    return step("exit", code);
}
QJsonObject die_by(const QString &signal)
{
    return step("signal", signal);
}
QJsonObject sleep_ms(int ms)
{
    return step("sleep_ms", ms);
}
QJsonObject touch(const QString &path)
{
    return step("touch", path);
}
QJsonObject wait_for(const QString &path)
{
    return step("wait_for", path);
}
QJsonObject write_jar(const QByteArray &bytes)
{
    return step("write_jar", text(bytes));
}
QJsonObject append_jar(const QByteArray &bytes)
{
    return step("append_jar", text(bytes));
}
QJsonObject copy_jar(const QString &path)
{
    return step("copy_jar", path);
}
QJsonObject random_jar(int size)
{
    return step("random_jar", size);
}
QJsonObject log_start(const QString &path)
{
    return step("log_start", path);
}

QJsonObject only_with(const QString &argument, QJsonObject step)
{
    step.insert(QLatin1String("if_arg"), argument);
    return step;
}

} // namespace kestrow::test::stand_in
