// Descriptors as the fence makes them: with Linux's own calls, or in a build with
// KESTROW_PORTABLE_UNIX with the steps every Unix has. Either way the same behaviour.
#include "system/unix/Descriptors.h"

#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kestrow;

namespace {

bool closed_on_exec(int fd)
{
    return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
}

bool is_open(int fd)
{
    return ::fcntl(fd, F_GETFD) >= 0 || errno != EBADF;
}

bool pipe_signal_pending()
{
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
}

bool pipe_signal_blocked()
{
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, SIGPIPE) == 1;
}

} // namespace

class TestDescriptors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void made_closed_on_exec();
    void a_send_to_a_closed_end_fails_without_a_signal_data();
    void a_send_to_a_closed_end_fails_without_a_signal();
    void close_from_closes_what_is_above_only_data();
    void close_from_closes_what_is_above_only();
};

void TestDescriptors::made_closed_on_exec()
{
    // No child a job starts may inherit them; the end-request pipe is drained to empty, so
    // it must not block either.
    int pipe[2];
    QVERIFY(open_pipe(pipe));
    char byte = 0;
    for (const int end : pipe)
        QVERIFY(closed_on_exec(end));
    QCOMPARE(::read(pipe[0], &byte, 1), ssize_t(-1));
    QCOMPARE(errno, EAGAIN);
    QCOMPARE(::write(pipe[1], "x", 1), ssize_t(1));
    QCOMPARE(::read(pipe[0], &byte, 1), ssize_t(1));

    int sockets[2];
    QVERIFY(open_socket_pair(sockets));
    for (const int end : sockets)
        QVERIFY(closed_on_exec(end));
    QCOMPARE(send_without_sigpipe(sockets[0], "y", 1), ssize_t(1));
    QCOMPARE(::read(sockets[1], &byte, 1), ssize_t(1));
    QCOMPARE(byte, 'y');
    for (const int fd : {pipe[0], pipe[1], sockets[0], sockets[1]})
        ::close(fd);
}

void TestDescriptors::a_send_to_a_closed_end_fails_without_a_signal_data()
{
    QTest::addColumn<bool>("already_pending");
    QTest::newRow("none waiting") << false;
    QTest::newRow("one waiting already") << true; // left waiting, as it was
}

void TestDescriptors::a_send_to_a_closed_end_fails_without_a_signal()
{
    // The guardian's end closes when it dies: the program must learn it from the send, not
    // be ended by SIGPIPE (this test would end with it).
    QFETCH(bool, already_pending);
    sigset_t pipe_only;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    if (already_pending) {
        pthread_sigmask(SIG_BLOCK, &pipe_only, nullptr);
        pthread_kill(pthread_self(), SIGPIPE);
    }
    int sockets[2];
    QVERIFY(open_socket_pair(sockets));
    ::close(sockets[1]);
    QCOMPARE(send_without_sigpipe(sockets[0], "z", 1), ssize_t(-1));
    QCOMPARE(errno, EPIPE);
    ::close(sockets[0]);
    QCOMPARE(pipe_signal_pending(), already_pending);
    QCOMPARE(pipe_signal_blocked(), already_pending); // the mask as it was
    if (already_pending) {
        int taken = 0;
        sigwait(&pipe_only, &taken);
        pthread_sigmask(SIG_UNBLOCK, &pipe_only, nullptr);
    }
}

void TestDescriptors::close_from_closes_what_is_above_only_data()
{
    QTest::addColumn<int>("high");
    QTest::newRow("a low descriptor") << 100;
    QTest::newRow("beyond 4096, under the limit") << 5000;
}

void TestDescriptors::close_from_closes_what_is_above_only()
{
    // In a child, as the guardian does it: the test's own descriptors stay open.
    QFETCH(int, high);
    rlimit limit{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &limit) == 0);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= rlim_t(high))
        QSKIP("this system allows no descriptor that high");
    int pipe[2];
    QVERIFY(open_pipe(pipe));
    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls a forked child may make.
        if (limit.rlim_cur <= rlim_t(high)) {
            limit.rlim_cur = rlim_t(high) + 1;
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        if (::dup2(pipe[0], 40) != 40 || ::dup2(pipe[0], high) != high)
            ::_exit(2);
        close_from(50);
        ::_exit(is_open(40) && !is_open(high) ? 0 : 1);
    }
    ::close(pipe[0]);
    ::close(pipe[1]);
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(TestDescriptors)
#include "test_descriptors.moc"
