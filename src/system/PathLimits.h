#pragma once

#include <QString>

namespace kestrow {

// How long a saved file's name and whole path may be on this system.
struct PathLimits
{
    int name_bytes = 255; // one name, in UTF-8 bytes: never fewer than its UTF-16 code units
    int path_length = 4095; // the whole path, in the units below
    bool utf16 = false; // path_length counts UTF-16 code units (Windows), not UTF-8 bytes

    // A path's length in the units of path_length.
    int length_of(const QString &path) const { return utf16 ? int(path.size()) : int(path.toUtf8().size()); }
};

// The limits in force here. Each system's own file, chosen by the build:
// unix/PathLimits_unix.cpp (NAME_MAX and PATH_MAX), win/PathLimits_win.cpp (255 UTF-16 code
// units a name; MAX_PATH a path, or the long paths' limit where the system allows them).
PathLimits path_limits();

} // namespace kestrow
