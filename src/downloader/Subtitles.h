#pragma once

#include "engine/Engine.h"

#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrow {

// One subtitle track a video offers, as the engine describes it.
struct SubtitleTrack
{
    QString key; // the engine's own key, handed back exactly
    QString language; // the language it is in, as a tag ("en-orig" is "en")
    bool automatic = false; // speech recognition rather than the uploader's
    QString name; // the language's name in the interface language
};

// Where the chosen subtitles of a download end up.
enum class SubtitlePlacement {
    Embedded, // a stream of the file itself
    BesideAsSrt, // "<name>.<key>.srt" beside the file, which cannot hold them
};

// Which subtitles a video offers and how they are asked for, kept free of widgets and engine.
namespace subtitles {

// The uploader's tracks first, ordered by their language's name, then the automatic captions
// in the video's own language only (not their machine translations). Live chat and other
// tracks no file can hold are left out, as are keys the engine cannot be handed exactly.
QList<SubtitleTrack> offered_tracks(const QJsonObject &info, const QLocale &interface_locale = QLocale());

// The language's name in the interface language ("German", "English (United Kingdom)");
// fallback when the tag names no language Qt knows.
QString language_name(const QString &language, const QString &fallback, const QLocale &interface_locale = QLocale());

// What the choice shows for a track: its name, marked when it is automatic.
QString track_label(const SubtitleTrack &track);

// The offered tracks in the remembered languages: the uploader's in that very language, else
// the uploader's in the same language of another region, else the automatic one.
QList<SubtitleTrack> tracks_in(const QList<SubtitleTrack> &offered, const QStringList &languages);

// The remembered languages that none of the offered tracks is in.
QStringList languages_missing(const QList<SubtitleTrack> &offered, const QStringList &languages);

// The languages of the chosen tracks, as the next video's choice starts from.
QStringList languages_of(const QList<SubtitleTrack> &tracks);

// A subtitle file the engine writes, by its extension.
bool is_subtitle_file(const QString &path);

// Whether the download's file can hold subtitles: video and M4A can, MP3, Opus and the source's
// own audio (whatever it turns out to be) cannot. The type and format in lower case, as the
// window's choices give them ("video", "m4a").
SubtitlePlacement placement_for(const QString &download_type, const std::optional<QString> &audio_format);

// The key of the chosen track that a subtitle file the engine reported is of, if any.
std::optional<QString> key_of_file(const QString &path, const QStringList &keys);

// Asks the engine for the tracks, for a file of that placement.
void request(EngineOptions &options, const QList<SubtitleTrack> &tracks, SubtitlePlacement placement);

// What the job says before it starts: which tracks, and where they go.
QString plan_line(const QList<SubtitleTrack> &tracks, SubtitlePlacement placement);

// What became of each track once the download is done: embedded in the file, saved beside it,
// or not offered by the video. fetched: the subtitle files the engine reported written.
QStringList result_lines(const QList<SubtitleTrack> &tracks, const QStringList &fetched,
                         const std::optional<QString> &final_file, SubtitlePlacement placement, bool embedding_ran);

} // namespace subtitles
} // namespace kestrow
