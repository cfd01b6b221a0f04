#pragma once

#include <QString>

namespace kestrow {

// An absolute path with symbolic links followed; for a path that does not exist, the
// cleaned absolute path.
QString resolved_path(const QString &path);

// A leading "~" alone or before a separator stands for the home folder; anything else,
// "~user" included, is left as typed (a relative folder stays relative).
QString expand_home(const QString &path);

} // namespace kestrow
