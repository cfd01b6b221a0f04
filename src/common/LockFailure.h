#pragma once

#include <QLockFile>
#include <QString>

namespace kestrow {

// Why a lock file in folder could not be taken, in plain words: held_reason when another
// holder has it and the folder can be written; otherwise what stops the folder being
// written (read-only, a full disk), as the system says it.
QString lock_failure(const QLockFile &lock, const QString &folder, const QString &held_reason);

} // namespace kestrow
