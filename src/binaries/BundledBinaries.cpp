/*
 * Finds helper programs such as Deno and FFmpeg, prepares them for a job and reports their
 * versions. A search tries the program's own directories first and the user's PATH last, under
 * file names picked by platform and architecture. Setup collects the found paths and a new PATH
 * value in a PendingToolSetup, then leaves the version runs and the console output to a thread.
 * Facts about the machine come through one shared, replaceable seam. A thread that outlives its
 * PendingToolSetup moves to a mutex-guarded list, which later setups clear of ended runs and
 * shutdown waits for.
 */
#include "binaries/BundledBinaries.h"

#include "common/ChildProcess.h"
#include "common/Console.h"
#include "common/DisplayText.h"
#include "common/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <mutex>
#include <vector>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BundledBinaries)
};
} // namespace

namespace {

// Asks the seam, not the compiler, so a test on another system can exercise the .exe names, the
// ';' separator and the PATH comparison below.
bool on_windows()
{
    return BundledBinaries::get_platform() == QStringLiteral("windows");
}

// Windows compares PATH entries without regard to case, separators or a trailing slash.
QString windows_key(QString dir)
{
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    dir = QDir::cleanPath(dir).toLower();
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

// Either ok is false and error holds the reason, or ok is true and first_line may still be empty.
struct VersionProbe
{
    bool ok = false;
    QString first_line;
    QString error;
};

// The callback keeps the bare output pointer, so the buffer must stay alive at the same address
// until the run has ended.
ChildProcess::Launch version_launch(const QString &path, const QString &version_argument, QByteArray *output)
{
    ChildProcess::Launch launch;
    launch.program = path;
    launch.arguments = {version_argument};
    launch.merge_channels = true;
    launch.timeout_ms = BundledBinaries::seam().version_timeout_ms;
    launch.background = true; // test runs go on beside the job
    launch.on_stdout = [output](const QByteArray &bytes) { *output += bytes; };
    return launch;
}

VersionProbe probe_from(const ChildProcess::Result &result, const QByteArray &output)
{
    VersionProbe probe;
    using Outcome = ChildProcess::Outcome;
    // Only these three outcomes count as a failed test. Any other one means the tool did run, and
    // the exit code is not looked at.
    if (result.outcome == Outcome::NotStarted || result.outcome == Outcome::TimedOut
        || result.outcome == Outcome::Cancelled) {
        probe.error = result.message();
        return probe;
    }
    probe.ok = true;
    // The outer trim drops blank lines at the start, the last one a '\r' left by a Windows line
    // end: "\ndeno 2\r\nv8" gives "deno 2".
    probe.first_line = QString::fromUtf8(output).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    return probe;
}

// The console line of a test run; true when the tool could be run.
bool report_test(const QString &display_name, const VersionProbe &probe)
{
    if (!probe.ok) {
        Console::print(QStringLiteral("%1 test failed: %2").arg(display_name, probe.error));
        return false;
    }
    if (!probe.first_line.isEmpty())
        Console::print(QStringLiteral("%1 version: %2").arg(display_name, probe.first_line));
    return true;
}

} // namespace

// These are set up during static initialisation, so static objects in other source files must not
// count on them being ready.
const Tool Tool::DENO{QStringLiteral("deno"), QStringLiteral("Deno"), QStringLiteral("--version")};
const Tool Tool::FFMPEG{QStringLiteral("ffmpeg"), QStringLiteral("FFmpeg"), QStringLiteral("-version")};

SystemSeam SystemSeam::real()
{
    SystemSeam seam;
    seam.system_name = [] {
        const QString kernel = QSysInfo::kernelType();
        // Qt names the Windows kernel "winnt", which get_platform() would not recognise. Other
        // kernel names pass through unchanged.
        return kernel == QStringLiteral("winnt") ? QStringLiteral("Windows") : kernel;
    };
    seam.machine_name = [] { return QSysInfo::currentCpuArchitecture(); };
    seam.run_mode = [] { return RunMode::current(); };
    seam.get_path = []() -> std::optional<QString> {
        if (!qEnvironmentVariableIsSet("PATH"))
            return std::nullopt;
        return qEnvironmentVariable("PATH");
    };
    // With an empty folder list findExecutable() would search the process's own PATH, bypassing
    // get_path and whatever a test put there.
    seam.find_executable = [](const QString &name, const QStringList &folders) {
        return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
    };
    return seam;
}

// Built on first use. The reference is writable and has no lock, so replace parts of the seam only
// while no other thread is looking up or setting up tools.
SystemSeam &BundledBinaries::seam()
{
    static SystemSeam instance = SystemSeam::real();
    return instance;
}

void BundledBinaries::reset_seam()
{
    seam() = SystemSeam::real();
}

QStringList BundledBinaries::user_path()
{
    const std::optional<QString> path = seam().get_path();
    // Empty entries are dropped, so "/usr/bin::/bin" gives two folders and the current directory
    // is not searched by way of a blank entry.
    return path ? path->split(on_windows() ? QLatin1Char(';') : QLatin1Char(':'), Qt::SkipEmptyParts) : QStringList();
}

QString BundledBinaries::get_platform()
{
    const QString system = seam().system_name().toLower();
    if (system == QStringLiteral("windows"))
        return QStringLiteral("windows");
    if (system == QStringLiteral("darwin"))
        return QStringLiteral("macos");
    if (system == QStringLiteral("linux"))
        return QStringLiteral("linux");
    // An unknown system takes the branches for anything but Windows: no .exe ending and ':'
    // between PATH entries.
    return QStringLiteral("unknown");
}

QString BundledBinaries::get_architecture()
{
    const QString machine = seam().machine_name().toLower();
    if (machine == QStringLiteral("arm64") || machine == QStringLiteral("aarch64"))
        return QStringLiteral("arm64");
    if (machine == QStringLiteral("x86_64") || machine == QStringLiteral("amd64"))
        return QStringLiteral("x86_64");
    // Any other processor keeps its own name in lower case, and get_binary_names() then offers no
    // architecture-specific file for it.
    return machine;
}

// The order is the order of preference, from the most specific build to the plain name. For deno
// on 64-bit ARM Linux it is deno-arm64, deno-aarch64, deno-universal, deno.
QStringList BundledBinaries::get_binary_names(const QString &name)
{
    const QString arch = get_architecture();
    QStringList names;
    if (on_windows()) {
        if (arch == QStringLiteral("arm64"))
            names = {name + QStringLiteral("-winarm64.exe"), name + QStringLiteral("-arm64.exe"),
                     name + QStringLiteral("-aarch64.exe")};
        else if (arch == QStringLiteral("x86_64"))
            names = {name + QStringLiteral("-win64.exe"), name + QStringLiteral("-x86_64.exe")};
    } else {
        if (arch == QStringLiteral("arm64"))
            names = {name + QStringLiteral("-arm64"), name + QStringLiteral("-aarch64")};
        else if (arch == QStringLiteral("x86_64"))
            names = {name + QStringLiteral("-x86_64")};
        names << name + QStringLiteral("-universal");
    }
    names << get_plain_name(name);
    names.removeDuplicates();
    return names;
}

QString BundledBinaries::get_plain_name(const QString &name)
{
    return on_windows() ? name + QStringLiteral(".exe") : name;
}

// The order matters, since the lookups take the first match. Folders are listed without checking
// that they exist.
QStringList BundledBinaries::get_candidate_directories()
{
    const RunMode mode = seam().run_mode();
    const bool macos = get_platform() == QStringLiteral("macos");
    QStringList dirs;
    if (mode.packaged) {
        dirs << mode.executable_dir;
        if (macos)
            dirs << mode.executable_dir + QStringLiteral("/../Resources")
                 << mode.executable_dir + QStringLiteral("/../Frameworks");
        if (mode.unpacked_data_dir) {
            const QString data = resolved_path(*mode.unpacked_data_dir);
            dirs << data;
            if (macos)
                dirs << data + QStringLiteral("/Resources") << data + QStringLiteral("/Frameworks");
        }
    }
    dirs << mode.project_root << mode.project_root + QStringLiteral("/bin")
         << mode.project_root + QStringLiteral("/binaries");
    QStringList unique;
    for (const QString &dir : dirs) {
        // RunMode::detect() makes the project root of a packaged copy its executable's folder, so
        // that folder comes up twice. Keeping the first occurrence leaves the search order as it
        // was.
        const QString path = resolved_path(dir);
        if (!unique.contains(path))
            unique << path;
    }
    return unique;
}

bool BundledBinaries::is_own_path(const QString &path)
{
    // Resolves the folder but not the file itself. A link in the program's folder to a tool
    // elsewhere therefore counts as its own path here, while lies_in_program_folders() follows the
    // link and says no.
    return get_candidate_directories().contains(resolved_path(QFileInfo(path).absolutePath()));
}

bool BundledBinaries::lies_in_program_folders(const QString &path)
{
    const QString target = resolved_path(path);
    for (const QString &dir : get_candidate_directories()) {
        // The closing slash stops /opt/app from matching /opt/app2/deno. A folder that already
        // ends in one, such as the root, must not get a second.
        if (target.startsWith(dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/')))
            return true;
    }
    return false;
}

// Among the program's directories the folder decides before the name: a plain deno in the first
// folder wins over deno-x86_64 in the next. On PATH the name decides first, so deno-x86_64 in the
// last folder wins over deno in the first.
std::optional<QString> BundledBinaries::get_bundle_binary(const QString &name)
{
    const QStringList names = get_binary_names(name);
    for (const QString &dir : get_candidate_directories()) {
        for (const QString &file : names) {
            const QString path = QDir(dir).filePath(file);
            const QFileInfo info(path);
            // isFile() follows links, so folders and links with no target are passed over.
            if (!info.isFile())
                continue;
            // A link out of the program's folders (to a user's notes, a script) is not made
            // executable, nor run unless the user made its target so.
            if (!lies_in_program_folders(path) && !on_windows() && !QFileInfo(resolved_path(path)).isExecutable()) {
                Console::print(
                    QStringLiteral("%1 leads to %2, outside the program's folders and not executable: not used.")
                        .arg(display_path(path), display_path(resolved_path(path))));
                // The search goes on, so a later name, folder or PATH entry can still supply the
                // tool.
                continue;
            }
            // A file that lies inside the program's folders may come back without its executable
            // bits; start_setup_binaries() adds them through ensure_executable().
            return path;
        }
    }
    const QStringList user_folders = user_path();
    for (const QString &file : names) {
        const QString path = seam().find_executable(file, user_folders);
        if (!path.isEmpty())
            return path;
    }
    return std::nullopt;
}

std::optional<QString> BundledBinaries::get_bundle_directory(const QString &name)
{
    for (const QString &dir : get_candidate_directories()) {
        const QString path = QDir(dir).filePath(name);
        if (QFileInfo(path).isDir())
            return resolved_path(path);
    }
    return std::nullopt;
}

bool BundledBinaries::ensure_executable(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Windows has no executable bits to set, so the answer is true without looking whether the
    // file exists.
    if (on_windows())
        return true;
    QFile file(path);
    if (!file.exists())
        return false;
    const QFile::Permissions bits = file.permissions();
    // The new bits are added to the old ones, so read and write permissions stay as they were.
    return file.setPermissions(bits | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
}

std::optional<QString> BundledBinaries::add_to_path(const QString &tool_path, const std::optional<QString> &path)
{
    if (tool_path.isEmpty())
        return path;
    // The link is resolved first, so the folder added is the one that holds the real program, not
    // the one that holds the link.
    const QString dir = QFileInfo(resolved_path(tool_path)).absolutePath();
    const QString old = path.value_or(QString());
    const QChar separator = on_windows() ? QLatin1Char(';') : QLatin1Char(':');
    const QStringList entries = old.isEmpty() ? QStringList() : old.split(separator);
    for (const QString &entry : entries) {
        // A folder already listed keeps its place and is not moved to the front. On Windows
        // C:\Tools and c:/tools/ count as the same entry.
        if (on_windows() ? windows_key(entry) == windows_key(dir) : entry == dir)
            return path;
    }
    // An empty old value gets no separator, because the blank entry it would leave means the
    // current directory on Unix.
    return old.isEmpty() ? dir : dir + separator + old;
}

// Runs on the calling thread, unlike the tests of start_setup_binaries(), and so can hold it up
// until the version timeout.
bool BundledBinaries::test_binary(const QString &path, const QString &display_name, const QString &version_argument)
{
    QByteArray output;
    const ChildProcess::Result result = ChildProcess::run(version_launch(path, version_argument, &output));
    return report_test(display_name, probe_from(result, output));
}

// Clearing m_thread makes a second call return at once and leaves the destructor nothing to hand
// on. The field has no lock, so one thread at a time may use the object.
void PendingToolSetup::wait()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

namespace {
std::mutex g_runs_mutex;
// The list owns these threads; reap_test_runs() deletes them.
std::vector<QThread *> g_outliving_runs; // test runs whose job has ended

// Drops the runs that have ended; with all, waits for the others first.
void reap_test_runs(bool all)
{
    std::vector<QThread *> runs;
    {
        std::lock_guard lock(g_runs_mutex);
        // The list is taken out under the lock and waited for without it. Otherwise a
        // PendingToolSetup destroyed on another thread would block in its destructor until the
        // runs ended.
        runs.swap(g_outliving_runs);
    }
    std::vector<QThread *> going_on;
    for (QThread *run : runs) {
        if (all || run->isFinished()) {
            // Needed even for a run that reports itself finished: its system thread may still be
            // winding up, and a QThread must not be deleted before it has ended.
            run->wait();
            delete run;
        } else {
            going_on.push_back(run);
        }
    }
    std::lock_guard lock(g_runs_mutex);
    // Added to the list instead of replacing it, since destructors may have put in new runs
    // meanwhile.
    g_outliving_runs.insert(g_outliving_runs.end(), going_on.begin(), going_on.end());
}
} // namespace

// Hands a thread nobody waited for to the list. The thread can go on because it works on its own
// shared reports and copied launches, never on this object.
PendingToolSetup::~PendingToolSetup()
{
    if (!m_thread)
        return;
    std::lock_guard lock(g_runs_mutex);
    g_outliving_runs.push_back(m_thread);
}

// Covers only runs whose PendingToolSetup is already destroyed. Any object still held has to be
// destroyed or waited for separately.
void BundledBinaries::wait_for_test_runs()
{
    reap_test_runs(true);
}

std::optional<QString> PendingToolSetup::path(const QString &name) const
{
    for (const FoundTool &found : tools) {
        if (found.tool.name == name)
            return found.path;
    }
    return std::nullopt;
}

std::shared_ptr<PendingToolSetup> BundledBinaries::start_setup_binaries(const QList<Tool> &tools,
                                                                        const LogCallback &log_callback)
{
    // Frees the threads of earlier jobs that have ended, without waiting, so they do not pile up
    // from job to job.
    reap_test_runs(false);
    // Each tool's console lines, its test run if it has one, and what the run printed.
    struct Report
    {
        QString display_name;
        QStringList lines;
        std::optional<size_t> run; // index into the test runs
        QByteArray output;
    };
    auto pending = std::make_shared<PendingToolSetup>();
    pending->search_path = seam().get_path();
    // Sized once and never grown, because each launch points at the output inside its report and
    // growth would move it. Shared ownership keeps the reports alive in the thread after this
    // function returns.
    auto reports = std::make_shared<std::vector<Report>>(tools.size());
    std::vector<ChildProcess::Launch> tests;
    for (qsizetype i = 0; i < tools.size(); ++i) {
        const Tool &tool = tools[i];
        Report &report = (*reports)[i];
        report.display_name = tool.display_name;
        report.lines << QStringLiteral("%1 platform: %2").arg(tool.display_name, get_platform())
                     << QStringLiteral("%1 target architecture: %2").arg(tool.display_name, get_architecture());
        const std::optional<QString> path = get_bundle_binary(tool.name);
        pending->tools << FoundTool{tool, path};
        if (!path) {
            const QString message = Text::tr("%1 not found.").arg(tool.display_name);
            report.lines << message;
            // The callback hears of a missing tool at once, on the calling thread; the console
            // line waits for the test runs.
            if (log_callback)
                log_callback(message);
            continue;
        }
        // The result is ignored: a file whose mode cannot be changed is still used, and may be
        // executable already.
        if (lies_in_program_folders(*path))
            ensure_executable(*path);
        // Each folder goes in front of the ones before it, so the last tool's comes first: tools
        // in /a and then /b turn /usr/bin into /b:/a:/usr/bin.
        pending->search_path = add_to_path(*path, pending->search_path);
        report.lines << QStringLiteral("%1: %2").arg(tool.display_name, display_path(*path));
        if (tool.version_argument.isEmpty())
            continue;
        // Taken before the push, so it is the index of this tool's launch. If the first of three
        // tools is missing, the other two get 0 and 1.
        report.run = tests.size();
        tests.push_back(version_launch(*path, tool.version_argument, &report.output));
    }
    // The test runs' results are only reported: a tool that fails its test is still used.
    pending->m_thread = QThread::create([reports, tests] {
        // Printing starts only after all runs are back, which keeps each tool's lines together and
        // means the output buffers are complete when read.
        const std::vector<ChildProcess::Result> results = ChildProcess::run_all(tests);
        for (const Report &report : *reports) {
            for (const QString &line : report.lines)
                Console::print(line);
            if (report.run)
                report_test(report.display_name, probe_from(results[*report.run], report.output));
        }
    });
    pending->m_thread->start();
    return pending;
}

QList<FoundTool> BundledBinaries::setup_binaries(const QList<Tool> &tools, const LogCallback &log_callback)
{
    const std::shared_ptr<PendingToolSetup> pending = start_setup_binaries(tools, log_callback);
    pending->wait();
    return pending->tools;
}

std::optional<QString> BundledBinaries::setup_binary(const QString &name, const QString &display_name,
                                                     const QString &version_argument, const LogCallback &log_callback)
{
    // front() is valid because start_setup_binaries() adds an entry for every tool asked for,
    // found or not.
    return setup_binaries({{name, display_name, version_argument}}, log_callback).front().path;
}

std::optional<QString> BundledBinaries::setup_deno(const LogCallback &log_callback)
{
    const Tool &t = Tool::DENO;
    return setup_binary(t.name, t.display_name, t.version_argument, log_callback);
}

std::optional<QString> BundledBinaries::setup_ffmpeg(const LogCallback &log_callback)
{
    const Tool &t = Tool::FFMPEG;
    return setup_binary(t.name, t.display_name, t.version_argument, log_callback);
}

} // namespace kestrow
