#pragma once

#include "common/FileIdentity.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kestrow {

// The files one download of the engine makes in its folder. A file is this download's only
// when it can show it: it holds a working name beside a name the engine announced or
// reported (".part", ".part-Frag<N>.part", ".ytdl", ".temp.<ext>", ".orig.<ext>"), which only
// a download in progress has; or a conversion's target that appeared once the engine said it
// writes it; or it is a file of ours under a new name (a rename keeps its identity). Each such file's identity is kept,
// here and in a journal file for the next start should the program be killed, and a file is removed only while it is
// still that very file: never one that was there before, never another download's of the same name.
class YtDlpWorkFiles
{
public:
    // Takes the folder's listing now, before the engine starts.
    YtDlpWorkFiles(const QString &folder, QString journal);

    // A file the engine reported or announced (a transfer's, a merge's, a conversion's source).
    void note(const QString &reported_path);
    // A file the engine is about to write itself under this very name (a conversion's target).
    void note_written(const QString &path);
    // A fragmented transfer of that file at that piece.
    void note_fragment(const QString &reported_path, int index);
    // Looks at the names noted so far and takes the files of ours among them; for when the
    // folder changed.
    void look();
    // The folder as the engine was given it (to watch); empty when it does not exist.
    QString folder() const { return m_folder; }
    // Removes every file of ours that is still there; the paths removed.
    QStringList remove_unfinished();

    // What the journal at this path lists, removed where it is still the same file in the
    // same folder; for a folder a killed program left.
    static QStringList remove_from_journal(const QString &journal);

private:
    bool is_reported_here(const QString &path) const;
    void take(const QString &name);
    bool is_piece(const QString &name) const; // "<reported>.part-Frag<N>[.part]"
    QStringList pieces_in_progress() const;
    void write_journal() const;
    QJsonObject to_json() const;

    QString m_folder; // absolute, with no link in it
    QString m_given_folder; // as the engine reports paths in it
    QString m_journal;
    QSet<QString> m_before;
    QSet<QString> m_reported; // names the engine reported or announced
    QSet<QString> m_written; // names it writes itself, once it said so
    QSet<QString> m_working; // names beside them that only a download in progress has
    QHash<QString, int> m_fragment_at; // reported name: the piece its transfer is at
    QMap<QString, FileIdentity> m_ours;
    QList<FileIdentity> m_identities; // every file of ours, also under a name it no longer has
};

} // namespace kestrow
