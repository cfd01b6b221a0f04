#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace kestrow {

// Writes all of bytes and flushes them, or returns false with the system's reason (a full
// disk, a size limit) in file.errorString(): a short write is tried again until it fails.
bool write_whole(QFileDevice &file, QByteArrayView bytes);

// Replaces a file with new content: written aside, checked, then renamed over the
// old one, so the old content stays whole until the new is complete.
// Returns false with the reason in error when anything fails.
bool write_file_atomically(const QString &path, const QByteArray &bytes,
                           std::optional<QFileDevice::Permissions> permissions = std::nullopt,
                           QString *error = nullptr);

// Moves a file the program cannot read out of the way, beside it as
// "<name>.damaged-<UTC time>", so that a new one can be written without losing it. Returns the
// new path, or empty when it could not be moved.
QString move_aside(const QString &path);

// Removes what a write of this file that was killed half-way left beside it (its
// "<name>.XXXXXX" temporary), once older than a few minutes; returns how many went.
int remove_stale_temporaries(const QString &path, int older_than_seconds = 300);

} // namespace kestrow
