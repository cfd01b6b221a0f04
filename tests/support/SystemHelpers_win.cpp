#include "support/TestSupport.h"

#include <windows.h>

namespace kestrow::test {

FileSizeLimit::FileSizeLimit(unsigned long) {}

FileSizeLimit::~FileSizeLimit() = default;

bool FileSizeLimit::available()
{
    return false;
}

// Another process's command line is not to be had here without reading its memory.
QStringList processes_mentioning(const QString &)
{
    return {};
}

bool processes_visible()
{
    return false;
}

void kill_now(qint64 pid)
{
    const HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (process) {
        ::TerminateProcess(process, 0xf291);
        ::CloseHandle(process);
    }
}

bool runs_as_root()
{
    return false;
}

} // namespace kestrow::test
