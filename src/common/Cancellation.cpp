#include "common/Cancellation.h"

#include "system/ProcessGroup.h"

namespace kestrow {

void Cancellation::cancel()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    for (ProcessGroup *group : m_groups)
        group->signal_end();
}

bool Cancellation::is_cancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

bool Cancellation::add_group(ProcessGroup *group)
{
    std::lock_guard lock(m_mutex);
    m_groups.insert(group);
    return !m_cancelled;
}

void Cancellation::remove_group(ProcessGroup *group)
{
    std::lock_guard lock(m_mutex);
    m_groups.erase(group);
}

} // namespace kestrow
