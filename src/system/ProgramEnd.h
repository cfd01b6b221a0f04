#pragma once

namespace kestrow {

// Ends the program with the given status. Only once main has closed and flushed all it holds
// (the window, the jobs, their files and threads, the application object): what the system's
// own end would still do after that is left out where it can keep an ended program alive.
// Each system's own file, chosen by the build: unix/ProgramEnd_unix.cpp (std::exit),
// win/ProgramEnd_win.cpp (TerminateProcess of itself, without the DLLs' detach).
[[noreturn]] void end_program(int status);

} // namespace kestrow
