#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>

namespace kestrow {

// What a change makes of a file's bytes (none: there is no file); none: leave it as it is. A
// change that cannot be made throws Error.
using FileChange = std::function<std::optional<QByteArray>(const std::optional<QByteArray> &current)>;

// Reads the file, changes it and replaces it atomically while no other writer of it does the
// same: every writer of the file, in this program or another instance, takes "<path>.lock".
// A file made anew gets new_file_permissions (none: the system's default); an existing one
// keeps its own. Returns the reason it was not written; empty when it was, or was left.
QString update_locked(const QString &path, const FileChange &change,
                      std::optional<QFileDevice::Permissions> new_file_permissions = std::nullopt, int wait_ms = 10000);

} // namespace kestrow
