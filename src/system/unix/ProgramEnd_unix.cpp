#include "system/ProgramEnd.h"

#include <cstdlib>

namespace kestrow {

void end_program(int status)
{
    std::exit(status);
}

} // namespace kestrow
