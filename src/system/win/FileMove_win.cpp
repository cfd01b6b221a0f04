#include "system/FileMove.h"

#include <QDir>

#include <system_error>

#include <windows.h>

namespace kestrow {

MoveResult move_without_replacing(const QString &from, const QString &to, QString *reason)
{
    // Without MOVEFILE_REPLACE_EXISTING the system refuses a name that is taken.
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(source.utf16()),
                      reinterpret_cast<const wchar_t *>(target.utf16()), 0))
        return MoveResult::Moved;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return MoveResult::Taken;
    if (reason)
        *reason = QString::fromStdString(std::system_category().message(int(error)));
    return MoveResult::Failed;
}

} // namespace kestrow
