#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kestrow {

// Which file a directory entry is, as the system tells it apart from every other: the device
// and file number, and the moment the file was made where the file system keeps one. A name
// can be reused by another file; the identity cannot, so a file is removed only while it is
// still the very one that was seen.
struct FileIdentity
{
    quint64 device = 0;
    quint64 file_id_high = 0; // Windows' file IDs are 128 bits; inodes fit in the low half
    quint64 file_id = 0;
    qint64 birth_ns = -1; // -1 where the file system keeps no creation time

    bool operator==(const FileIdentity &) const = default;

    QJsonObject to_json() const;
    static std::optional<FileIdentity> from_json(const QJsonValue &value);
};

// Where the files are: a folder path that is absolute, clean and passes through no link, so
// that what is looked at and removed inside it is in that very folder. Empty otherwise.
QString real_folder(const QString &folder);

// The regular file `name` in `folder`, never through a link; none when there is no such file.
std::optional<FileIdentity> identify_file(const QString &folder, const QString &name);

// Removes `name` from `folder` only while it is the file with this identity (not a link, not a
// folder); true when it was removed.
bool remove_if_same(const QString &folder, const QString &name, const FileIdentity &identity);

} // namespace kestrow
