#pragma once

#include <mutex>
#include <set>

namespace kestrow {

class ProcessGroup;

// One job's stop switch, shared by the window that presses it and the job that runs.
// Cancelling ends the process groups the job is running at once and refuses new ones.
class Cancellation
{
public:
    void cancel(); // any thread; returns without waiting
    bool is_cancelled() const;

    // For ChildProcess: a started group, and its end. false: already cancelled, end it.
    bool add_group(ProcessGroup *group);
    void remove_group(ProcessGroup *group);

private:
    mutable std::mutex m_mutex;
    bool m_cancelled = false;
    std::set<ProcessGroup *> m_groups;
};

} // namespace kestrow
