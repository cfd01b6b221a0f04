#include "system/unix/Descriptors.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

// Set by the build (UnixCalls.cmake): 1 where the system has the call.
#if !defined(KESTROW_HAVE_PIPE2) || !defined(KESTROW_HAVE_SOCK_CLOEXEC) || !defined(KESTROW_HAVE_CLOSE_RANGE)          \
    || !defined(KESTROW_HAVE_MSG_NOSIGNAL)
#error "the build did not say which of Linux's calls this system has"
#endif

namespace kestrow {

namespace {

// The steps where one call is missing. Between the descriptor's making and its flag another
// thread's child could inherit it: only the fallback has that moment.
[[maybe_unused]] bool add_flags(int fd, int descriptor_flags, int status_flags)
{
    const int descriptor = ::fcntl(fd, F_GETFD);
    const int status = ::fcntl(fd, F_GETFL);
    return descriptor >= 0 && status >= 0 && ::fcntl(fd, F_SETFD, descriptor | descriptor_flags) == 0
        && ::fcntl(fd, F_SETFL, status | status_flags) == 0;
}

[[maybe_unused]] bool add_flags_or_close(int ends[2], int descriptor_flags, int status_flags)
{
    if (add_flags(ends[0], descriptor_flags, status_flags) && add_flags(ends[1], descriptor_flags, status_flags))
        return true;
    const int error = errno;
    ::close(ends[0]);
    ::close(ends[1]);
    errno = error;
    return false;
}

} // namespace

bool open_pipe(int ends[2])
{
#if KESTROW_HAVE_PIPE2
    return ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0;
#else
    return ::pipe(ends) == 0 && add_flags_or_close(ends, FD_CLOEXEC, O_NONBLOCK);
#endif
}

bool open_socket_pair(int ends[2])
{
#if KESTROW_HAVE_SOCK_CLOEXEC
    return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0;
#else
    return ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0 && add_flags_or_close(ends, FD_CLOEXEC, 0);
#endif
}

void close_from(int first)
{
#if KESTROW_HAVE_CLOSE_RANGE
    if (::close_range(unsigned(first), ~0U, 0) == 0)
        return; // a kernel older than the C library refuses it: one by one then
#endif
    // Up to the limit of open descriptors, within reason where there is none.
    rlimit limit{};
    int last = 4096;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur > rlim_t(last))
        last = limit.rlim_cur < rlim_t(65536) ? int(limit.rlim_cur) : 65536;
    for (int fd = first; fd < last; ++fd)
        ::close(fd);
}

ssize_t send_without_sigpipe(int fd, const void *data, size_t size)
{
#if KESTROW_HAVE_MSG_NOSIGNAL
    return ::send(fd, data, size, MSG_NOSIGNAL);
#else
    // SIGPIPE blocked on this thread while it sends; one that the send raised is taken off
    // before it is let through again. One that was waiting already is left as it was.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    sigset_t pending;
    sigpending(&pending);
    const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
    const ssize_t sent = ::send(fd, data, size, 0);
    const int error = errno;
    if (sent < 0 && error == EPIPE && !was_pending && sigpending(&pending) == 0
        && sigismember(&pending, SIGPIPE) == 1) {
        int taken = 0;
        sigwait(&pipe_signal, &taken);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return sent;
#endif
}

} // namespace kestrow
