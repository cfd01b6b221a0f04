#pragma once

#include <sys/types.h>

namespace kestrow {

// The guardian: a small process, this program's executable started again, that holds nothing
// but its end of a socket. When the program dies, however it dies, the socket reads as closed
// and the guardian ends every process group it was told of. Should the guardian die first,
// another is started at once and told of the groups there are. Any thread.
void guard_group(pid_t pgid); // ended with the program from now on
void release_group(pid_t pgid); // ended or finished: no longer

} // namespace kestrow
