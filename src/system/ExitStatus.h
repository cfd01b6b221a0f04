#pragma once

namespace kestrow {

// Whether a program that exited with this code crashed. Each system's own file, chosen by the
// build: unix/ExitStatus_unix.cpp (never: a crash is a signal there, which QProcess reports as
// a crash exit), win/ExitStatus_win.cpp (an NTSTATUS of the error kind: Windows reports an
// unhandled exception, an access violation say, as the exit code).
bool exit_code_is_crash(int code);

} // namespace kestrow
