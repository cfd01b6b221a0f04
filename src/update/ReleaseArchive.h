#pragma once

#include <QString>

namespace kestrow {

// Unpacks a release's zip (the engine's folder build, or its zipapp, which is a zip after a
// "#!" line) into folder. The archive is refused when a member could land outside the folder
// (a ".." part, a drive letter, a backslash) or is a link, or when two members share a name,
// before anything is written; a member stored under an absolute or climbing name ("/x",
// "../x") is refused once reached. Returns the reason it was refused or failed, empty once
// everything is written; what was written stays for the caller to remove.
QString unpack_release_archive(const QString &archive, const QString &folder);

} // namespace kestrow
