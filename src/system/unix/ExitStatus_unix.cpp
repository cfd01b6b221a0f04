#include "system/ExitStatus.h"

namespace kestrow {

bool exit_code_is_crash(int)
{
    return false; // a crash is a signal here, which QProcess reports as such
}

} // namespace kestrow
