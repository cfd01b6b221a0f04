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

} // namespace kestrow::test
