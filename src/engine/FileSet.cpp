/*
 * Groups files by the stem of their names and moves a group into a folder under one number, all of
 * it or none. file_set_of gathers the sides of a media file already known, while file_sets also
 * works out which files are media; both rest on goes_with. save_file_set then tries numbers from 1
 * up, takes the names from numbered_names and carries out the moves, and their undoing, through
 * the FileMover it is given.
 */
#include "engine/FileSet.h"

#include "common/DisplayText.h"
#include "common/Error.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <system_error>

namespace kestrow {

namespace {
// The translations' context for this file's texts: the engine's, which saves the files.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Engine)
};

// "Title" of "Title.mp3", and of "Title".
QString stem_of(const QString &name)
{
    // Only the last extension comes off: "Title.en.srt" gives "Title.en". A name ending in a dot
    // has an empty suffix and stays whole.
    const QString suffix = QFileInfo(name).suffix();
    return suffix.isEmpty() ? name : name.chopped(suffix.size() + 1);
}

bool goes_with(const QString &name, const QString &media_stem)
{
    // The dot keeps "Title 2.mp3" away from "Title". The longer stem means that a file never goes
    // with itself, so callers need not leave it out of the list.
    return name.startsWith(media_stem + QLatin1Char('.')) && stem_of(name).size() > media_stem.size();
}

// Anything under that name, a link to nothing too.
bool name_taken(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

// The set's names with number ("Title (2).mp3", "Title (2).en.srt"), the media's first; number
// 1 leaves them as they are.
QStringList numbered_names(const FileSet &set, int number)
{
    QStringList names{set.media.fileName()};
    for (const QFileInfo &side : set.sides)
        names << side.fileName();
    if (number == 1)
        return names;
    const QString stem = stem_of(set.media.fileName());
    const QString numbered = QStringLiteral("%1 (%2)").arg(stem, QString::number(number)); // "%1" in a title stays
    // Sides begin with the media's stem, so cutting its length keeps the rest: "Title.en.srt"
    // loses 5 characters and becomes "Title (2).en.srt".
    for (QString &name : names)
        name = numbered + name.mid(stem.size());
    return names;
}

} // namespace

FileSet file_set_of(const QFileInfo &media, const QFileInfoList &files)
{
    FileSet set{media, {}};
    const QString stem = stem_of(media.fileName());
    for (const QFileInfo &file : files) {
        if (goes_with(file.fileName(), stem))
            set.sides << file;
    }
    return set;
}

QList<FileSet> file_sets(const QFileInfoList &files)
{
    QList<FileSet> sets;
    for (const QFileInfo &file : files) {
        const bool side = std::any_of(files.begin(), files.end(), [&](const QFileInfo &other) {
            return goes_with(file.fileName(), stem_of(other.fileName()));
        });
        if (!side)
            sets << FileSet{file, {}};
    }
    // A file goes with one of them at most: two media that it went with would go together.
    for (const QFileInfo &file : files) {
        // A media file finds no owner here, as it goes with none.
        const auto owner = std::find_if(sets.begin(), sets.end(), [&](const FileSet &set) {
            return goes_with(file.fileName(), stem_of(set.media.fileName()));
        });
        if (owner != sets.end())
            owner->sides << file;
    }
    return sets;
}

SavedSet save_file_set(const FileSet &set, const QString &folder, const FileMover &move, int most_numbers)
{
    // Same order as numbered_names, media first: made[i] belongs to targets[i].
    QStringList made{set.media.absoluteFilePath()};
    for (const QFileInfo &side : set.sides)
        made << side.absoluteFilePath();
    SavedSet result;
    for (int number = 1; number <= most_numbers; ++number) {
        const QStringList names = numbered_names(set, number);
        QStringList targets;
        for (const QString &name : names)
            targets << folder + QLatin1Char('/') + name;
        const auto taken = std::find_if(targets.begin(), targets.end(), name_taken);
        if (taken != targets.end()) {
            // Only the first clash is kept, so the name reported is the one from number 1, not
            // "Title (2).mp3".
            if (result.taken.isEmpty())
                result.taken = names[taken - targets.begin()];
            continue;
        }
        // The files this number moved, moved back when one of the set cannot follow.
        qsizetype moved = 0;
        // Reads moved when called: if the file at index 2 cannot move, 1 and then 0 go back.
        auto move_back = [&] {
            for (qsizetype i = moved - 1; i >= 0; --i) {
                QString reason;
                const MoveResult back = move(targets[i], made[i], &reason);
                if (back == MoveResult::Taken)
                    reason = QString::fromStdString(std::make_error_code(std::errc::file_exists).message());
                if (back != MoveResult::Moved)
                    throw Error(Text::tr("Could not save %1 (%2)").arg(QDir::toNativeSeparators(targets[i]), reason));
            }
        };
        for (; moved < made.size(); ++moved) {
            QString reason;
            const MoveResult outcome = move(made[moved], targets[moved], &reason);
            if (outcome == MoveResult::Moved)
                continue;
            // Comes before the outcome is judged, as both a failure and a taken name must undo the
            // number. It leaves moved alone, which still points at the file that stopped.
            move_back();
            if (outcome == MoveResult::Failed)
                throw Error(Text::tr("Could not save %1 (%2)").arg(QDir::toNativeSeparators(targets[moved]), reason));
            if (result.taken.isEmpty())
                result.taken = names[moved];
            break;
        }
        // Short of the full count means the loop broke off on a taken name.
        if (moved < made.size())
            continue;
        // Only the media's entry carries the taken name; the last value is true for sides.
        for (qsizetype i = 0; i < made.size(); ++i)
            result.files << SavedFile{made[i], targets[i], i == 0 ? result.taken : QString(), i > 0};
        return result;
    }
    throw Error(Text::tr("No free name for %1 in %2").arg(display_text(set.media.fileName()), display_path(folder)));
}

} // namespace kestrow
