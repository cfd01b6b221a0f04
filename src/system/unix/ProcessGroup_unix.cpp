#include "system/ProcessGroup.h"

#include "system/unix/Guardian.h"

#include <QProcess>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace kestrow {

namespace {

bool group_empty_after_kill(pid_t pgid)
{
    // Members whose parent died were handed to this program (it is their subreaper): reap
    // them, or they would stay in the group as zombies.
    while (::waitpid(-pgid, nullptr, WNOHANG) > 0) { }
    return ::kill(-pgid, SIGKILL) != 0 && errno == ESRCH;
}

constexpr qsizetype MAX_SHARED_LOCKS = 4;

bool kill_until_empty(pid_t pgid, int timeout_ms)
{
    for (int waited = 0;; waited += 5) {
        if (group_empty_after_kill(pgid))
            return true;
        if (waited >= timeout_ms)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void prepare_parent()
{
#ifdef __linux__
    // What a job's engine leaves when it dies (its FFmpeg) comes to us rather than to an init
    // that may never reap it, so that the group can be seen to be empty.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
}

} // namespace

struct ProcessGroup::System
{
    QProcess *process = nullptr;
    std::atomic<pid_t> pgid{0};
};

ProcessGroup::ProcessGroup(std::unique_ptr<System> system) : m_system(std::move(system)) { }

ProcessGroup::~ProcessGroup()
{
    if (const pid_t pgid = m_system->pgid; pgid > 0)
        release_group(pgid);
}

std::shared_ptr<ProcessGroup> ProcessGroup::prepare(QProcess &process, const Options &options)
{
    static std::once_flag prepared;
    std::call_once(prepared, prepare_parent);
    auto system = std::make_unique<System>();
    system->process = &process;
    const bool background = options.background;
    std::array<int, MAX_SHARED_LOCKS> shared_locks;
    shared_locks.fill(-1);
    for (qsizetype i = 0; i < options.shared_locks.size() && i < MAX_SHARED_LOCKS; ++i)
        shared_locks[size_t(i)] = int(options.shared_locks[i]);
    const pid_t parent = ::getpid();
    // In the child between fork and exec: only calls that are safe there.
    process.setChildProcessModifier([background, shared_locks, parent] {
        ::setpgid(0, 0);
#ifdef __linux__
        // Ended by the kernel should this program die, even when its guardian dies with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127); // it died before that could take hold
#else
        (void)parent;
#endif
        // The job's locks go with the program into its run, so that the job's folders read as
        // in use for as long as the program lives, even past this one.
        for (const int lock : shared_locks) {
            if (lock >= 0)
                ::fcntl(lock, F_SETFD, 0);
        }
        if (background) [[maybe_unused]]
            const int ignored = ::nice(10);
    });
    return std::shared_ptr<ProcessGroup>(new ProcessGroup(std::move(system)));
}

bool ProcessGroup::started()
{
    const auto pgid = static_cast<pid_t>(m_system->process->processId());
    if (pgid <= 0)
        return false;
    m_system->pgid = pgid;
    guard_group(pgid);
    return true;
}

void ProcessGroup::signal_end()
{
    if (const pid_t pgid = m_system->pgid; pgid > 0)
        ::kill(-pgid, SIGKILL);
}

bool ProcessGroup::end_until_empty(int timeout_ms)
{
    const pid_t pgid = m_system->pgid;
    return pgid <= 0 || kill_until_empty(pgid, timeout_ms);
}

} // namespace kestrow
