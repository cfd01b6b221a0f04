#pragma once

#include "downloader/FormatEntries.h"
#include "downloader/Job.h"
#include "downloader/Playlist.h"
#include "queue/QueueEntry.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrow {

// The analysed format a queued video takes: the one chosen when it was queued, else the best of
// the chosen height or the next lower one (the lowest there is when none is that low), else the
// best. None when there is no video format.
std::optional<VideoFormatEntry> queued_video_format(const QList<VideoFormatEntry> &formats, const QueueChoice &choice);

// Runs one queued job on its job's thread: analyses the link (unless its analysis, or for a
// list's job the list, is given),
// tells its title, saves what the
// entry's choice asks for and returns the files saved. A failure throws as any job's does; a
// list's items that failed are put in failed_items first.
QStringList run_queued_job(JobContext &job, const QueueEntry &entry,
                           const std::function<void(const QString &title)> &title_found,
                           const std::optional<QJsonObject> &analysis = std::nullopt,
                           const std::optional<Playlist> &list = std::nullopt, QList<int> *failed_items = nullptr);

} // namespace kestrow
