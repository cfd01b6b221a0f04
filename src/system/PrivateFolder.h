#pragma once

#include <QString>

#include <functional>

class QFileInfo;

namespace kestrow {

// A folder only its owner can enter, removed with the object: in the temporary folder, or
// hidden inside another folder (a job's working files beside their download folder, so that
// the finished file enters it by a rename). While it lives it holds a lock that the system
// drops when the process dies, however it dies, so the next start of the program can tell an
// abandoned folder (and the copy of the user's cookies in it) from one that a running
// instance still uses.
class PrivateFolder
{
public:
    // In parent; empty: the temporary folder.
    explicit PrivateFolder(const QString &parent = {});
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    bool is_valid() const { return m_lock >= 0; }
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    QString file_path(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // The held lock, for a child program to hold as well (ChildProcess::Launch::shared_lock).
    qintptr lock_handle() const { return m_lock; }

    // Removes the folders in parent (empty: the temporary folder) that instances which are no
    // longer running left behind; returns how many. on_abandoned sees each such folder, whole,
    // just before it goes. Folders in use, and anything not made by this class, are left
    // alone; a folder of ours that lost its lock (a kill while it was being removed) goes once
    // it is a few minutes old.
    static int remove_abandoned(const QString &parent = {},
                                const std::function<void(const QString &folder)> &on_abandoned = {});

    // How long the name of a folder made inside a parent is, the same for every such folder.
    static int hidden_name_length();

    static constexpr int LOCKLESS_AGE_SECONDS = 300;
    static inline const QString LOCK_NAME = QStringLiteral(".kestrow-instance.lock");

private:
    // What each system does in its own file, chosen by the build: unix/PrivateFolder_unix.cpp
    // (mode bits, flock), win/PrivateFolder_win.cpp (an access list naming this user alone, a
    // file held open with no sharing). Everything else, the same everywhere, is
    // PrivateFolder.cpp's.
    bool make_private(); // m_path: only this user may enter it, hidden where it is not in the temporary folder
    bool take_lock(); // on m_path; sets m_lock or m_error
    void drop_lock();
    static bool is_ours(const QFileInfo &entry); // owned by this user, not a link
    static bool lock_is_free(const QString &lock_path); // its instance is gone

    // Everything but the lock first, the lock last: a kill half-way leaves the lock, so the
    // folder still reads as abandoned, never a copy of the cookies without it.
    static bool remove_folder(const QString &path);
    static bool remove_contents(const QString &path); // all but the lock

    QString m_path;
    bool m_hidden = false;
    qintptr m_lock = -1; // the system's handle of the held lock
    QString m_error;
};

} // namespace kestrow
