#include "system/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace kestrow {

void end_program(int status)
{
    // ExitProcess would still call every loaded DLL to detach it; some Wine versions then wait
    // forever once Qt's TLS plug-in was loaded (every first job loads it), and the closed window
    // leaves a process behind. All that is ours is closed by now, and the system closes the
    // handles (the Job Object's included, which ends the engines) as it does at any end.
    std::fflush(nullptr);
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
    std::_Exit(status);
}

} // namespace kestrow
