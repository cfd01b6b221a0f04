#include "common/Cancellation.h"

#include "common/ProcessGroup.h"

namespace kestrow {

void Cancellation::cancel()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    for (const qint64 pgid : m_groups)
        process_group::signal_end(pgid);
}

bool Cancellation::is_cancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

bool Cancellation::add_group(qint64 pgid)
{
    std::lock_guard lock(m_mutex);
    m_groups.insert(pgid);
    return !m_cancelled;
}

void Cancellation::remove_group(qint64 pgid)
{
    std::lock_guard lock(m_mutex);
    m_groups.erase(pgid);
}

} // namespace kestrow
