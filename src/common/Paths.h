#pragma once

#include <QString>

#include <optional>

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

// The user's home folder.
QString home_folder();

// Makes link lead to the file target: a symbolic link, or where the system makes none
// (Windows without the right to), a hard link. Returns the reason when neither could be made,
// empty otherwise.
QString link_file(const QString &target, const QString &link);

// The folder the system names for downloads (the XDG user folder, Windows' known folder), with
// '/' separators; empty where it names none.
QString system_download_folder();

// A path under the home folder written from "~" ("~" for the home itself), as the user reads
// and types it; any other path as it is. Both with '/' separators.
QString with_tilde(const QString &path);

// The program's folder in the user's data folder: a system install's cookies.txt and the
// engines an update installed live there.
QString user_data_folder();

// The user's own folders, in place of the system's answer. Windows takes them from the
// account, whatever the environment says, so a test that wants a home of its own says so here.
struct UserFolders
{
    QString home;
    QString data; // the user's data folder, which holds the program's
    // The system's download folder; empty: the system names none; nullopt: ask the system.
    std::optional<QString> downloads = QString();
};
// Returns the folders in force before; nullopt: the system's.
std::optional<UserFolders> set_user_folders(std::optional<UserFolders> folders);

} // namespace kestrow
