#pragma once

#include <QString>
#include <QStringList>

namespace kestrow {

// What list jobs saved into one list's folder: each item's archive id ("generic ep1") and the
// name its file was saved under there. An item enters only once its file is in the folder, and
// an item whose file has gone since counts as not saved, so that it is fetched again.
class PlaylistArchive
{
public:
    PlaylistArchive(QString path, QString folder);

    // The ids of the items saved in the folder, for the engine to skip. Lines of an earlier
    // record that named no file are taken at their word. A record that cannot be read is as none,
    // with the reason in error.
    QStringList saved_ids(QString *error = nullptr) const;
    // Records the item saved as file (a name in the folder), in place of an earlier record of it.
    // Safe beside other jobs and instances doing the same: the whole record is replaced at once,
    // under a lock. Empty on success, else why not.
    QString record(const QString &id, const QString &file) const;

private:
    QString m_path;
    QString m_folder;
};

} // namespace kestrow
