#pragma once

#include "engine/Engine.h"
#include "system/FileMove.h"

#include <QFileInfo>
#include <QList>
#include <QString>

#include <functional>

namespace kestrow {

// A finished file and the files that go with it ("Title.en.srt" beside "Title.mp3"), which a
// player pairs with it by name: they leave the job's folder under one name.
struct FileSet
{
    QFileInfo media;
    QFileInfoList sides;
};

// Media and those of files that go with it: named as media is without its extension, then a
// dot and more (never a name of the same stem, "Title.jpg" beside "Title.webm").
FileSet file_set_of(const QFileInfo &media, const QFileInfoList &files);

// The sets that files make: a file that goes with none of the others is the media of a set,
// with the files that go with it.
QList<FileSet> file_sets(const QFileInfoList &files);

// How a set was saved: each file where it went, the media's first.
struct SavedSet
{
    QList<SavedFile> files;
    // The name in the folder that moved the set to a number, empty when the set kept its names.
    QString taken;
};

using FileMover = std::function<MoveResult(const QString &from, const QString &to, QString *reason)>;

// Moves the set into folder, without replacing anything, under the first number whose names
// are all free there. A name taken between the check and the move sends the whole set on to
// the next number, with what it had moved of the set moved back; a failure moves it all back
// too. Throws Error when no number up to most_numbers is free, or a file cannot be moved.
SavedSet save_file_set(const FileSet &set, const QString &folder, const FileMover &move = move_without_replacing,
                       int most_numbers = 9999);

} // namespace kestrow
