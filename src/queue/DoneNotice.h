#pragma once

#include "queue/QueueEntry.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrow {

// What a desktop notification says when the queue has nothing left to do.
struct DoneNotice
{
    QString summary; // "Saved: <title>", "12 downloads finished, 1 failed"
    QString body; // plain text: where the files went, or why the one job failed
    QString folder; // what its action shows; empty: no action
};

// The notice for the jobs that ended since the queue last went idle, in the order they ended,
// and the counts QueueModel::all_ended() gives: one job by its title, several by their counts.
// None when nothing was saved or failed (the user cancelled it all).
std::optional<DoneNotice> done_notice(const QList<QueueEntry> &ended, int done, int failed, int cancelled);

} // namespace kestrow
