#pragma once

#include <QString>

namespace kestrow {

enum class MoveResult { Moved, Taken, Failed };

// Renames the file from to the path to in one step, never over anything: Taken when to is
// there (a file, a folder, a link, made by anyone at any moment), Failed with the system's
// reason otherwise. Both paths on one volume. Each system's own file, chosen by the build:
// unix/FileMove_unix.cpp (renameat2 with RENAME_NOREPLACE where the system has it, a link
// and an unlink elsewhere), win/FileMove_win.cpp (MoveFileExW, which refuses a taken name).
MoveResult move_without_replacing(const QString &from, const QString &to, QString *reason = nullptr);

} // namespace kestrow
