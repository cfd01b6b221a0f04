#pragma once

#include "queue/QueueModel.h"
#include "ui/DownloaderApp.h"

#include <QPushButton>

#include <algorithm>

namespace kestrow::test {

// Nothing of the window's queue waits or runs.
inline bool queue_idle(const DownloaderApp &app)
{
    const QList<QueueEntry> &entries = app.queue().entries();
    return std::none_of(entries.begin(), entries.end(), [](const QueueEntry &entry) {
        return entry.state == QueueState::Waiting || entry.is_active();
    });
}

// No job of the window's own runs (Analyze is free again) and the queue is idle.
inline bool window_idle(const DownloaderApp &app)
{
    return app.analyze_button->isEnabled() && queue_idle(app);
}

} // namespace kestrow::test
