#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrow {

// The files one download of the engine makes in its folder: the names it reports, the
// working names it keeps beside them (".part", ".part-Frag<N>.part", ".ytdl", ".f<id>.<ext>",
// ".temp.<ext>") and the targets of its merge and conversion. Only files that did not
// exist when the download started, only in the folder itself, never by a pattern that
// could match another download's files. The list is also kept in a journal file, so
// that the next start can remove what a killed program left unfinished.
class YtDlpWorkFiles
{
public:
    // Takes the folder's listing now, before the engine starts.
    YtDlpWorkFiles(const QString &folder, QString journal, QStringList conversion_extensions,
                   std::optional<QString> merge_extension);

    // A file the engine reported writing (a transfer's or a post-processing step's).
    void note(const QString &reported_path);
    // Removes every file of the list that exists; the paths removed.
    QStringList remove_unfinished() const;

    // What the journal at this path lists, removed; for a folder a killed program left.
    static QStringList remove_from_journal(const QString &journal);

private:
    struct Listing
    {
        QString folder;
        QStringList names;          // exact names in the folder
        QStringList fragments_of;   // names whose "-Frag<N>" pieces are ours
        QStringList kept;           // pieces of those names that were there before
        QJsonObject to_json() const;
        static Listing from_json(const QJsonObject &object);
        QStringList remove() const;
    };

    void add(const QString &name);
    void write_journal() const;

    QSet<QString> m_before;
    QString m_journal;
    QStringList m_conversion_extensions;
    std::optional<QString> m_merge_extension;
    Listing m_listing;
};

} // namespace kestrow
