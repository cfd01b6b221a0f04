#include "system/unix/Guardian.h"

#include "common/Console.h"
#include "system/unix/Descriptors.h"

#include <QCoreApplication>
#include <QString>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

extern char **environ;

namespace kestrow {

namespace {

void pause_ms(long ms)
{
    timespec pause{0, ms * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) { }
}

struct Message
{
    qint64 op; // 1 guard, 0 release
    qint64 pgid;
};

constexpr int MAX_GROUPS = 256;

// The signals meant for the program that must not take the guardian first: a Ctrl+C or a
// hang-up reaches the whole process group, the guardian too.
constexpr int SHIELDED[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU};

sigset_t shielded_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : SHIELDED)
        sigaddset(&set, sig);
    return set;
}

// The guardian: a process that holds nothing but its end of a socket (as descriptor 0). When
// the program dies the socket reads as closed, and every group still guarded is ended.
[[noreturn]] void guardian_main(int fd, const pid_t *known, size_t known_count)
{
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    for (const int sig : SHIELDED)
        sigaction(sig, &ignore, nullptr);
    // A started guardian has them blocked until now; once ignored, they are let through.
    const sigset_t shielded = shielded_signals();
    sigprocmask(SIG_UNBLOCK, &shielded, nullptr);
#ifdef __linux__
    ::prctl(PR_SET_NAME, "kestrow-guard");
#endif
    if (fd != 0) {
        ::dup2(fd, 0);
        fd = 0;
    }
    // Nothing else of the program's stays open here: no lock, no pipe of a child.
    close_from(1);
    // The groups there are at its start come with it: none is without a guardian for a moment.
    pid_t groups[MAX_GROUPS] = {};
    for (size_t i = 0; i < known_count && i < size_t(MAX_GROUPS); ++i)
        groups[i] = known[i];
    Message message{};
    size_t have = 0;
    for (;;) {
        const ssize_t got = ::read(fd, reinterpret_cast<char *>(&message) + have, sizeof message - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        have += size_t(got);
        if (have < sizeof message)
            continue;
        have = 0;
        const auto pgid = static_cast<pid_t>(message.pgid);
        for (pid_t &slot : groups) {
            if (message.op == 1 && slot == 0) {
                slot = pgid;
                break;
            }
            if (message.op == 0 && slot == pgid) {
                slot = 0;
                break;
            }
        }
    }
    // A few rounds, for a process that was being started at the moment of a signal. Not until
    // the groups read as empty: their members are no children of ours, and an init that does
    // not reap would leave them there as zombies.
    for (int round = 0; round < 10; ++round) {
        bool all_gone = true;
        for (const pid_t pgid : groups) {
            if (pgid > 0 && !(::kill(-pgid, SIGKILL) != 0 && errno == ESRCH))
                all_gone = false;
        }
        if (all_gone)
            break;
        pause_ms(10);
    }
    ::_exit(0);
}

std::mutex g_mutex;
std::condition_variable g_guardian_started;
int g_socket = -1;
pid_t g_guardian = 0;
bool g_watching = false;
std::set<pid_t> g_guarded; // the groups the guardian is to end

bool send_message(int fd, qint64 op, qint64 pgid)
{
    const Message message{op, pgid};
    // Whole messages only, and no SIGPIPE should the guardian be gone.
    return send_without_sigpipe(fd, &message, sizeof message) == ssize_t(sizeof message);
}

void watch_guardian();

constexpr char GUARDIAN_GROUPS[] = "KESTROW_GUARDIAN_GROUPS";

// The executable, started again as a guardian: a fork would share every page of the program
// with it for as long as it lives, and each page the program then writes is copied, which on
// a virtual machine costs the window whole frames at a job's start. posix_spawn copies nothing.
pid_t spawn_guardian(int fd, const pid_t *known, size_t known_count)
{
    std::string groups;
    for (size_t i = 0; i < known_count; ++i)
        groups += (i ? "," : "") + std::to_string(known[i]);
#ifdef __linux__
    const std::string executable = "/proc/self/exe";
#else
    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
#endif
    // Named for what it is in a process list, not "/proc/self/exe".
    const std::string name
        = (QCoreApplication::instance() ? QCoreApplication::applicationName().toStdString() : std::string("kestrow"))
        + " (guardian)";
    std::vector<std::string> owned{name, std::string(GUARDIAN_GROUPS) + "=" + groups};
    std::vector<char *> environment{owned[1].data()};
    for (char **entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, GUARDIAN_GROUPS, sizeof GUARDIAN_GROUPS - 1) != 0)
            environment.push_back(*entry);
    }
    environment.push_back(nullptr);
    char *arguments[] = {owned[0].data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, fd, 0);
    // Blocked until the guardian ignores them, and nothing else blocked.
    const sigset_t mask = shielded_signals();
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, executable.c_str(), &actions, &attributes, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return failed ? -1 : pid;
}

// A started guardian becomes one before the program's own start runs, its static objects too.
__attribute__((constructor(101))) void become_guardian_when_started_as_one()
{
    const char *groups = ::getenv(GUARDIAN_GROUPS);
    struct stat socket_end
    {
    };
    if (!groups || ::fstat(0, &socket_end) != 0 || !S_ISSOCK(socket_end.st_mode))
        return;
    pid_t known[MAX_GROUPS] = {};
    size_t known_count = 0;
    for (char *end = nullptr; *groups && known_count < size_t(MAX_GROUPS); groups = end + (*end == ',')) {
        const long pgid = std::strtol(groups, &end, 10);
        if (end == groups)
            break;
        if (pgid > 0)
            known[known_count++] = pid_t(pgid);
    }
    guardian_main(0, known, known_count);
}

// Starts a guardian that knows every group there is. Under g_mutex.
bool start_guardian()
{
    int ends[2];
    if (!open_socket_pair(ends))
        return false;
    pid_t known[MAX_GROUPS] = {};
    size_t known_count = 0;
    for (const pid_t pgid : g_guarded) {
        if (known_count < size_t(MAX_GROUPS))
            known[known_count++] = pgid;
    }
    pid_t pid = spawn_guardian(ends[1], known, known_count);
    // Where the executable cannot be started again, a fork guards all the same.
    if (pid < 0 && (pid = ::fork()) == 0) {
        ::close(ends[0]);
        guardian_main(ends[1], known, known_count);
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return false;
    }
    g_socket = ends[0];
    g_guardian = pid;
    if (!g_watching) {
        g_watching = true;
        std::thread(watch_guardian).detach();
    }
    g_guardian_started.notify_all();
    return true;
}

void guardian_lost()
{
    if (g_socket >= 0)
        ::close(g_socket);
    g_socket = -1;
    if (g_guardian > 0)
        ::waitpid(g_guardian, nullptr, 0); // it is ours to reap
    g_guardian = 0;
}

// The guardian never writes: its end reads as closed the moment it dies, and then another is
// started at once, so that the jobs still end with the program.
void watch_guardian()
{
    std::unique_lock lock(g_mutex);
    for (;;) {
        g_guardian_started.wait(lock, [] { return g_socket >= 0; });
        const int fd = g_socket;
        lock.unlock();
        pollfd ready{fd, POLLIN, 0};
        while (::poll(&ready, 1, -1) < 0 && errno == EINTR) { }
        lock.lock();
        if (g_socket != fd)
            continue;
        guardian_lost();
        if (!g_guarded.empty() && !start_guardian()) {
            guardian_lost();
            Console::print(QStringLiteral("The guardian that ends this program's jobs with it stopped and could not "
                                          "be started again (%1): a job may outlive the program.")
                               .arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
}

void tell_guardian(qint64 op, qint64 pgid)
{
    if (pgid <= 0)
        return;
    std::lock_guard lock(g_mutex);
    if (op == 1)
        g_guarded.insert(static_cast<pid_t>(pgid));
    else
        g_guarded.erase(static_cast<pid_t>(pgid));
    if (g_socket >= 0 && send_message(g_socket, op, pgid))
        return;
    if (op == 0)
        return; // a new guardian is told only of the groups that are left
    guardian_lost();
    if (!start_guardian()) {
        guardian_lost();
        Console::print(QStringLiteral("The guardian that ends this program's jobs with it could not be started "
                                      "(%1): a job may outlive the program.")
                           .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
}

} // namespace

void guard_group(pid_t pgid)
{
    tell_guardian(1, pgid);
}

void release_group(pid_t pgid)
{
    tell_guardian(0, pgid);
}

} // namespace kestrow
