#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kestrow {

// A folder only its owner can enter, in the temporary folder, removed with the object.
// While it lives it holds a lock that the system drops when the process dies, however
// it dies, so the next start of the program can tell an abandoned folder (and the copy
// of the user's cookies in it) from one that a running instance still uses.
class PrivateFolder
{
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    bool is_valid() const { return m_lock_fd >= 0; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString file_path(const QString &name) const { return m_dir.filePath(name); }

    // Removes the folders that instances which are no longer running left behind; returns
    // how many. Folders in use, and anything not made by this class, are left alone.
    static int remove_abandoned();

private:
    QTemporaryDir m_dir;
    int m_lock_fd = -1;
    QString m_error;
};

} // namespace kestrow
