#pragma once

// The main thread's event queue, for tests that look at what a job posted.
namespace kestrow::test {

// Delivers every event posted to the main thread so far, and those they post in turn, until none
// is left: a job's last lines, posted before it ended; the requests of a layout. Waits for
// nothing new, so that what is checked after it is there at once, on any machine.
void drain_posted_events();

} // namespace kestrow::test
