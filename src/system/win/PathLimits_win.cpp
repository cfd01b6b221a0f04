#include "system/PathLimits.h"

#include <windows.h>

namespace kestrow {

namespace {

// Whether the system lets programs that say so in their manifest (this one, the engine, and
// FFmpeg, which writes through "\\?\" paths itself) pass MAX_PATH.
bool long_paths_enabled()
{
    DWORD value = 0;
    DWORD size = sizeof value;
    return ::RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\FileSystem", L"LongPathsEnabled",
                          RRF_RT_REG_DWORD, nullptr, &value, &size)
        == ERROR_SUCCESS
        && value != 0;
}

} // namespace

PathLimits path_limits()
{
    // A name has 255 UTF-16 code units on NTFS, FAT32 and exFAT; a path MAX_PATH with its end
    // included, or the 32,767 of the "\\?\" form once long paths are enabled.
    return {255, long_paths_enabled() ? 32766 : MAX_PATH - 1, true};
}

} // namespace kestrow
