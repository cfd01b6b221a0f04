#pragma once

#include <QtGlobal>

// The system's side of running a child program in a process group of its own. Each
// system has its own file (ProcessGroup_unix.cpp, ...), chosen by the build.
namespace kestrow::process_group {

// Once in the program, before its first child.
void prepare_parent();

// In the child between fork and exec: lead a group of its own, at lower priority when
// background, holding shared_lock (a PrivateFolder's, or -1) too. Only calls that are safe there.
void prepare_child(bool background, qintptr shared_lock);

// Sends the group the signal that ends it at once; does not wait.
void signal_end(qint64 pgid);

// Ends the group until no process is left in it, also one that was being started at the
// moment of a signal. Gives up after timeout_ms; true when the group is empty.
bool end_until_empty(qint64 pgid, int timeout_ms = 2000);

// The group is ended the moment this program dies, however it dies (kill -9 included),
// by a small guardian process the program starts; should the guardian itself die, another
// takes its place at once. release() when the group has ended.
void guard(qint64 pgid);
void release(qint64 pgid);

} // namespace kestrow::process_group
