#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kestrow::test {

// A throw-away HOME for the life of the object; the old one comes back after.
class ScopedHome
{
public:
    ScopedHome();
    ~ScopedHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// Writes a file, creating its folder.
void write_file(const QString &path, const QByteArray &bytes);
QByteArray read_file(const QString &path);

} // namespace kestrow::test

#include <QStringList>

namespace kestrow::test {

// A run of the program inside a temporary project root holding cookies.txt, with
// HOME in a temporary folder too and the console captured. With real_tools false,
// no tool is found, so jobs start no process besides the engine. With real_tools, the
// root's bin/ holds the engine generation under test, Deno and its cache.
class Sandbox
{
public:
    explicit Sandbox(bool real_tools = false);
    ~Sandbox();

    QString root() const { return m_root.path(); }
    QString cookie_file() const;
    QStringList console() const;

private:
    ScopedHome m_home;
    QTemporaryDir m_root;
    mutable QByteArray m_console;
};

QByteArray cookie_header();

// The engine generation the real-engine tests run: "2023" (Debian's 2023.03.04) or "current".
QString engine_generation();
// The engine executable of that generation.
QString engine_program();

} // namespace kestrow::test

#include "update/EngineRelease.h"

#include <QJsonObject>
#include <QProcess>
#include <QUrl>

namespace kestrow::test {

// The test media, made once per build tree, served from 127.0.0.1.
class MediaServer
{
public:
    MediaServer(); // QVERIFY started() before use
    ~MediaServer();
    bool started() const { return m_port > 0; }
    QString url(const QString &path) const; // path like "/c/dash.html"

private:
    QProcess m_process;
    int m_port = 0;
};

class TestSigningKey;

// Engine releases served on 127.0.0.1 at the paths the engine's repository uses, made by the
// test from the real module (tests/support/fake_release.py has the kinds).
class ReleaseServer
{
public:
    ReleaseServer(); // QVERIFY started() before use
    ~ReleaseServer();
    bool started() const { return m_port > 0; }
    QUrl base_url() const;
    // Makes release tag and names it the latest; unsigned without a key. Each start of the
    // fake engine appends a line to marker.
    bool publish(const QString &tag, const QString &kind, const TestSigningKey *key, const QString &marker);
    void set_latest(const QString &tag);
    QString file(const QString &tag, const QString &name) const;
    // "html", "cut" or "slow": how the server hands out that file from now on.
    void set_mode(const QString &tag, const QString &name, const QString &mode);
    QStringList requests() const; // every path asked for, in order

private:
    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
};

// A signing key made for the test by gpg, in a keyring of its own.
class TestSigningKey
{
public:
    explicit TestSigningKey(const QString &name = QStringLiteral("Test release signer"));
    ~TestSigningKey();
    bool valid() const { return !m_fingerprint.isEmpty() && !m_armored.isEmpty(); }
    QString home() const { return m_home.path(); }
    QByteArray armored() const { return m_armored; }
    QString fingerprint() const { return m_fingerprint; }
    // The source an updater trusts: this server and this key.
    UpdateSource source_for(const ReleaseServer &server) const;

private:
    QTemporaryDir m_home;
    QByteArray m_armored;
    QString m_fingerprint;
};

// The module of the carried current engine that the fake releases are made from.
QString current_engine_module();

// Streams of a media file as ffprobe sees them.
QJsonObject probe_media(const QString &path);

} // namespace kestrow::test

#include <QJsonArray>

// The compiled stand-in for a tool (tests/support/stand_in.cpp), placed where the tool would
// be, and the steps it takes when started.
namespace kestrow::test::stand_in {

// An engine that answers --version with version and otherwise takes the steps, the cookie
// jar being the file handed with --cookies.
void place_engine(const QString &path, const QJsonArray &steps, const QString &version = QStringLiteral("2023.03.04"));
// A tool that takes the steps whatever it is asked.
void place_tool(const QString &path, const QJsonArray &steps);
// A tool that runs program with -re before each -i.
void place_at_playback_speed(const QString &path, const QString &program);

QJsonObject out(const QByteArray &bytes);
QJsonObject err(const QByteArray &bytes);
QJsonObject only_with(const QString &argument, QJsonObject step); // the step only when argument was given
QJsonObject exit_with(int code);
QJsonObject die_by(const QString &signal); // "SEGV" or "KILL"
QJsonObject sleep_ms(int ms);
QJsonObject touch(const QString &path);
QJsonObject wait_for(const QString &path); // until the file exists: the test says when
QJsonObject write_jar(const QByteArray &bytes);
QJsonObject append_jar(const QByteArray &bytes);
QJsonObject copy_jar(const QString &path);
QJsonObject random_jar(int size);
QJsonObject log_start(const QString &path); // one line: the Deno on PATH, DENO_DIR, the arguments

} // namespace kestrow::test::stand_in

namespace kestrow::test {

// Makes writes past a few bytes fail while it lives. Tests run as root, for whom
// mode bits stop nothing; a file-size limit does. Windows has no such limit: there it
// stops nothing, and available() says so. (SystemHelpers_unix.cpp, SystemHelpers_win.cpp)
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    static bool available();

private:
    unsigned long long m_old_cur = 0;
    unsigned long long m_old_max = 0;
};

} // namespace kestrow::test

#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace kestrow {
class Cancellation;
class Downloader;
} // namespace kestrow

namespace kestrow::test {

// Processes other than this one whose command line mentions text (a job's engine and its
// FFmpeg name the output folder), as "pid: command line".
QStringList processes_mentioning(const QString &text);
// Whether processes_mentioning can see other processes' command lines here.
bool processes_visible();
// Only this user may enter the folder (its mode bits on Unix, its access list on Windows);
// none where that cannot be told (Wine keeps no access lists of its own).
std::optional<bool> only_owner_may_enter(const QString &folder);
// Ends a process at once, as kill -9 does.
void kill_now(qint64 pid);
// Whether this test runs with the rights of root, whom mode bits do not stop.
bool runs_as_root();

// Puts an "ffmpeg" in bin that runs the real FFmpeg at the speed of playback, so that a
// merge or a conversion of the test clip takes seconds and can be stopped mid-file; and
// the real ffprobe beside it, where the engine looks for it.
void place_playback_speed_ffmpeg(const QString &bin);

// A job on a thread of its own, with a stop switch the test can press.
class BackgroundJob
{
public:
    explicit BackgroundJob(std::function<void(Downloader &)> job);
    ~BackgroundJob();
    void cancel();
    bool wait(int ms = 120000);
    // "done", "cancelled" or "failed: <message>", once it has ended.
    QString outcome() const;
    QStringList lines() const;

    std::shared_ptr<Cancellation> cancellation;

private:
    mutable std::mutex m_mutex;
    QStringList m_lines;
    QString m_outcome;
    std::unique_ptr<QThread> m_thread;
};

} // namespace kestrow::test
