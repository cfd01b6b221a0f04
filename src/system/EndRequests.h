#pragma once

#include <functional>

namespace kestrow {

// Makes the system's requests to end the program (on Unix SIGTERM, SIGINT and SIGHUP; on
// Windows the console's close and Ctrl+C) call on_request on the calling thread, through its
// event loop, instead of ending the program where it stands: the program can then end as a
// closed window does, with its jobs cancelled and cleaned. Once, from the main thread.
// Each system's own file, chosen by the build: unix/EndRequests_unix.cpp (signal handlers
// that write to a pipe the event loop reads), win/EndRequests_win.cpp (a console control
// handler).
void route_end_requests(std::function<void()> on_request);

} // namespace kestrow
