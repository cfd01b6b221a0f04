#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace kestrow {

// Runs one program directly (never through a shell) in a process group of its
// own, so ending it also ends whatever it started (yt-dlp's ffmpeg, say). The group
// ends with this program too, however the program ends.
// The call blocks the calling thread in a local event loop until the program
// has ended; output arrives through the callbacks as it is written.
class ChildProcess
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
        std::optional<QProcessEnvironment> environment;
        bool merge_channels = false;
        int timeout_ms = -1; // -1: no limit
        bool background = false; // lower priority, so it yields the processor to the job
        std::function<void(const QByteArray &)> on_stdout;
        std::function<void(const QByteArray &)> on_stderr;
        // PrivateFolders' locks (PrivateFolder::lock_handle) the program holds as well while it
        // runs, so that its job's folders are in use until the program is gone.
        QList<qintptr> shared_locks;
        // Asked every fraction of a second while the program runs: false ends it at once (its
        // outcome is then Crashed). Empty: never asked.
        std::function<bool()> keep_running;
        // The job's stop: requesting it ends the program's group at once, from the requesting
        // thread; requested before the start, the program is not started.
        std::stop_token stop_token;
    };

    // How a program ended, as one word.
    enum class Outcome {
        Succeeded, // finished with exit code 0
        Failed, // finished with another exit code
        Crashed, // ended by a signal
        NotStarted, // could not be started
        TimedOut, // ended for running past its limit
        Cancelled, // ended by end_all() or by its job's stop, or never started for either
    };

    struct Result
    {
        Outcome outcome = Outcome::NotStarted;
        int exit_code = -1; // for Succeeded and Failed
        QString system_error; // the system's words, for NotStarted and Crashed
        int timeout_ms = -1; // the limit, for TimedOut

        // The outcome in a few words: "exit code 2", "timed out after 10 s", ...
        QString message() const;
    };

    // Returns once the program and every process of its group have ended.
    static Result run(const Launch &launch);
    // Runs several programs at once and returns when all have ended, results in order.
    static std::vector<Result> run_all(const std::vector<Launch> &launches);

    // Ends every running group and refuses to start new programs. Safe from any thread.
    static void end_all();
    // Allows starts again after end_all() (tests run several windows in one process).
    static void allow_starts();
    static int running_count();
};

} // namespace kestrow
