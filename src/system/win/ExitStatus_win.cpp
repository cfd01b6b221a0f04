#include "system/ExitStatus.h"

#include <QtGlobal>

namespace kestrow {

bool exit_code_is_crash(int code)
{
    // An NTSTATUS of the error kind, 0xC0000000 and up.
    return (quint32(code) & 0xC0000000u) == 0xC0000000u;
}

} // namespace kestrow
