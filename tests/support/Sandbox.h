#pragma once

#include "common/Paths.h"
#include "downloader/Job.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <mutex>
#include <optional>

// Sandboxes and seams: a run of the program's core in folders of the test's own.
namespace kestrow::test {

// A throw-away home and user data folder for the life of the object; the old ones come back
// after.
class ScopedHome
{
public:
    ScopedHome();
    ~ScopedHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    std::optional<UserFolders> m_old_folders;
};

// A throw-away folder in place of the system's temporary folder (QDir::tempPath(): TMPDIR, and
// TEMP and TMP on Windows) for the life of the object; the old one comes back after.
class ScopedTemp
{
public:
    ScopedTemp();
    ~ScopedTemp();
    QString path() const { return m_dir.path(); }
    QStringList left() const; // what is left in it

private:
    QTemporaryDir m_dir;
    QList<std::optional<QByteArray>> m_old;
};

// The files a running download is making for a download folder, in its private folders there
// (as "<private folder>/<name>").
QStringList working_files(const QString &download_folder);
// Every entry of a folder, hidden ones too, sorted.
QStringList entries(const QString &folder);

// Writes a file, creating its folder.
void write_file(const QString &path, const QByteArray &bytes);
QByteArray read_file(const QString &path);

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

// A job started at once, its body given a downloader wired to it; its log lines are kept, so
// that a test reads them without running an event loop.
class LoggedJob : public Job
{
public:
    explicit LoggedJob(std::function<void(Downloader &)> body);
    ~LoggedJob() override;
    // "done", "cancelled" or "failed: <message>", once it has ended.
    QString outcome() const;
    QStringList lines() const;

private:
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

} // namespace kestrow::test
