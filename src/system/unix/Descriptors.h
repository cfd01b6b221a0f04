#pragma once

#include <cstddef>
#include <sys/types.h>

namespace kestrow {

// File descriptors as the fence needs them, on every Unix. Linux makes each in one call
// (pipe2, SOCK_CLOEXEC, close_range, MSG_NOSIGNAL); elsewhere, or in a build with
// KESTROW_PORTABLE_UNIX, the calls every Unix has do the same in steps.

// A pipe, both ends closed on exec and non-blocking.
bool open_pipe(int ends[2]);
// A connected pair of local stream sockets, both closed on exec.
bool open_socket_pair(int ends[2]);
// Closes every descriptor from first on. Only calls that a forked child may make.
void close_from(int first);
// send() that raises no SIGPIPE when the other end is gone: it fails with EPIPE instead.
ssize_t send_without_sigpipe(int fd, const void *data, size_t size);

} // namespace kestrow
