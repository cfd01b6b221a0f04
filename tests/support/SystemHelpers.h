#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What only some systems give a test, one file for each (SystemHelpers_unix.cpp,
// SystemHelpers_win.cpp).
namespace kestrow::test {

// Makes writes past a few bytes fail while it lives. Tests run as root, for whom
// mode bits stop nothing; a file-size limit does. Windows has no such limit: there it
// stops nothing, and available() says so.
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

// For a test whose fixture is that limit.
#define KESTROW_SKIP_WITHOUT_SIZE_LIMIT()                                                                              \
    do {                                                                                                               \
        if (!kestrow::test::FileSizeLimit::available())                                                                \
            QSKIP("this system has no file-size limit to make a write fail");                                          \
    } while (false)

// Whether the real engine, a Python program, runs here: not on Windows, for want of a Windows
// Python on the machine the tests are built on.
bool real_engine_runs_here();
#define KESTROW_SKIP_WITHOUT_REAL_ENGINE()                                                                             \
    do {                                                                                                               \
        if (!kestrow::test::real_engine_runs_here())                                                                   \
            QSKIP("the real engine is a Python program, and no Windows Python is to be had here");                     \
    } while (false)

// Processes other than this one whose command line mentions text (a job's engine and its
// FFmpeg name the output folder), as "pid: command line".
QStringList processes_mentioning(const QString &text);
// Whether processes_mentioning can see other processes' command lines here.
bool processes_visible();
// Only this user may enter the folder (its mode bits on Unix, its access list on Windows);
// none where that cannot be told (Wine keeps no access lists of its own).
std::optional<bool> only_owner_may_enter(const QString &folder);
// Whether the process of this id still runs.
bool process_alive(qint64 pid);
// Ends a process at once, as kill -9 does.
void kill_now(qint64 pid);
// A program's file name as the system runs it: path itself, or with ".exe" on Windows.
QString program_file(const QString &path);
// Whether this test runs with the rights of root, whom mode bits do not stop.
bool runs_as_root();

} // namespace kestrow::test
