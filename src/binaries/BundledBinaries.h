#pragma once

#include "binaries/RunMode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace kestrow {

using LogCallback = std::function<void(const QString &)>;

// What tool discovery asks of the machine; tests replace any part of it.
struct SystemSeam
{
    std::function<QString()> system_name; // "Linux", "Darwin", "Windows", ...
    std::function<QString()> machine_name; // "x86_64", "aarch64", "AMD64", ...
    std::function<RunMode()> run_mode;
    std::function<std::optional<QString>()> get_path; // PATH, nullopt when unset; only ever read
    // The program of this name in the first of these folders that has one; empty when none does.
    std::function<QString(const QString &name, const QStringList &folders)> find_executable;
    int version_timeout_ms = 10000;

    static SystemSeam real();
};

// One tool: its base file name, the name shown, and the argument that makes it print its
// version (empty for a tool that is not test-run).
struct Tool
{
    QString name;
    QString display_name;
    QString version_argument;

    static const Tool DENO;
    static const Tool FFMPEG;
};

// One tool as discovery found it.
struct FoundTool
{
    Tool tool;
    std::optional<QString> path;
};

// Tools found and prepared while their test runs still go on, on a thread of their
// own; the console gets each tool's lines, in order, when the runs have ended.
// Destroying it does not wait: the job that started them never waits for a test run.
class PendingToolSetup
{
public:
    QList<FoundTool> tools; // in the order asked for
    // PATH for what the job starts: the program's own with each found tool's folder put in
    // front. The program's own environment is never changed, so jobs at once cannot race on it.
    std::optional<QString> search_path;
    // Where the tool of this name was found; none when it was not, or not asked for.
    std::optional<QString> path(const QString &name) const;

    void wait();
    ~PendingToolSetup();

private:
    friend class BundledBinaries;
    QThread *m_thread = nullptr;
};

// Finds FFmpeg, Deno and the engine beside the program, in the project folders or
// on PATH; makes them executable, puts them on the job's PATH and test-runs them. A link in the
// program's folders that leads elsewhere is run only when the user made its target
// executable, and the mode of a file outside those folders is never changed.
class BundledBinaries
{
public:
    BundledBinaries() = delete;

    static QString get_platform();
    static QString get_architecture();
    static QStringList get_binary_names(const QString &name);
    // The name a program is looked up by on PATH here: "deno", or "deno.exe" on Windows.
    static QString get_plain_name(const QString &name);
    static QStringList get_candidate_directories();
    static std::optional<QString> get_bundle_binary(const QString &name);
    // The first of the program's directories that holds a folder of this name.
    static std::optional<QString> get_bundle_directory(const QString &name);
    static bool ensure_executable(const QString &path);
    // True when the path was found in one of the program's directories, not on PATH.
    static bool is_own_path(const QString &path);
    // True when the file, links followed, lies inside one of the program's directories:
    // only such a file may have its mode changed.
    static bool lies_in_program_folders(const QString &path);
    // path (PATH's value, none when unset) with the tool's folder in front, unless it is an
    // entry already.
    static std::optional<QString> add_to_path(const QString &tool_path, const std::optional<QString> &path);
    // PATH as the user gave it: the one searched for a tool.
    static QStringList user_path();
    static bool test_binary(const QString &path, const QString &display_name, const QString &version_argument);
    static std::optional<QString> setup_binary(const QString &name, const QString &display_name,
                                               const QString &version_argument, const LogCallback &log_callback = {});
    // Several tools at once: each is found and prepared in turn, their test runs go
    // together, and the console shows each tool's lines in order, as one by one.
    static QList<FoundTool> setup_binaries(const QList<Tool> &tools, const LogCallback &log_callback = {});
    // The same, returning as soon as the tools are found, with the test runs going on.
    static std::shared_ptr<PendingToolSetup> start_setup_binaries(const QList<Tool> &tools,
                                                                  const LogCallback &log_callback = {});
    // Waits for the test runs that outlived their jobs (ChildProcess::end_all() ends them
    // at once); for shutdown, before the console or the program goes.
    static void wait_for_test_runs();
    static std::optional<QString> setup_deno(const LogCallback &log_callback = {});
    static std::optional<QString> setup_ffmpeg(const LogCallback &log_callback = {});

    static SystemSeam &seam();
    static void reset_seam();
};

} // namespace kestrow
