#include "system/PathLimits.h"

#include <climits>

namespace kestrow {

PathLimits path_limits()
{
    // NAME_MAX and PATH_MAX (its last byte ends the string), as Linux and macOS have them.
    return {NAME_MAX, PATH_MAX - 1, false};
}

} // namespace kestrow
