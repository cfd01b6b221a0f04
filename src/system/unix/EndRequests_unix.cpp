#include "system/EndRequests.h"

#include "system/unix/Descriptors.h"

#include <QSocketNotifier>

#include <csignal>
#include <unistd.h>

namespace kestrow {

namespace {

int g_pipe[2] = {-1, -1};

void on_signal(int)
{
    // Only what is safe in a signal handler: one byte to the event loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(g_pipe[1], &byte, 1);
}

} // namespace

void route_end_requests(std::function<void()> on_request)
{
    if (g_pipe[0] >= 0 || !open_pipe(g_pipe))
        return;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read); // lives as long as the program
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [on_request = std::move(on_request)] {
        char bytes[64];
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) { }
        on_request();
    });
    struct sigaction action
    {
    };
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

} // namespace kestrow
