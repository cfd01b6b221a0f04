#pragma once

#include <QString>

namespace kestrow {

// An absolute path with symbolic links followed; for a path that does not exist, the
// cleaned absolute path.
QString resolved_path(const QString &path);

// A leading "~" alone or before a separator stands for the home folder; anything else,
// "~user" included, is left as typed (a relative folder stays relative).
QString expand_home(const QString &path);

// Creates a folder with any missing parents; an existing folder is fine. Returns the system's
// reason when it cannot ("Permission denied", "No space left on device", ...), empty otherwise.
QString make_folder(const QString &path);

// The program's folder in the user's data folder: a system install's cookies.txt and the
// engines an update installed live there.
QString user_data_folder();

} // namespace kestrow
