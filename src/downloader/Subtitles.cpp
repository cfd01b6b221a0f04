#include "downloader/Subtitles.h"

#include "common/DisplayText.h"
#include "common/JsonMembers.h"
#include "engine/YtDlpSubtitleArguments.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace kestrow::subtitles {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Subtitles)
};
} // namespace

namespace {

const QString ORIGINAL_SUFFIX = QStringLiteral("-orig");
const QSet<QString> SUBTITLE_EXTENSIONS{
    QStringLiteral("vtt"),  QStringLiteral("srt"),   QStringLiteral("ass"),  QStringLiteral("ssa"),
    QStringLiteral("ttml"), QStringLiteral("dfxp"),  QStringLiteral("srv1"), QStringLiteral("srv2"),
    QStringLiteral("srv3"), QStringLiteral("json3"), QStringLiteral("sbv"),  QStringLiteral("lrc"),
};

// A track some file can hold: live chat replays and other data come as JSON only.
bool holds_text(const QJsonValue &formats)
{
    for (const QJsonValue &format : formats.toArray()) {
        const QString ext = text_member(format.toObject(), QStringLiteral("ext")).value_or(QString()).toLower();
        if (!ext.isEmpty() && ext != QStringLiteral("json"))
            return true;
    }
    return false;
}

QString engine_name(const QJsonValue &formats)
{
    for (const QJsonValue &format : formats.toArray()) {
        if (const std::optional<QString> name = text_member(format.toObject(), QStringLiteral("name")))
            return *name;
    }
    return {};
}

// The language a tag's first part names, the same for "de", "de-AT" and "DE".
QString primary_language(const QString &language)
{
    return language.section(QLatin1Char('-'), 0, 0).toLower();
}

SubtitleTrack make_track(const QString &key, const QString &language, bool automatic, const QJsonValue &formats,
                         const QLocale &interface_locale)
{
    QString fallback = engine_name(formats);
    if (fallback.isEmpty())
        fallback = language;
    return {key, language, automatic, language_name(language, fallback, interface_locale)};
}

// The language of the video's own speech, as far as the description tells it.
QStringList original_caption_keys(const QJsonObject &info, const QJsonObject &automatic)
{
    QStringList keys;
    // Where the engine marks the captions of the original speech, those are the ones.
    for (auto it = automatic.begin(); it != automatic.end(); ++it) {
        if (it.key().endsWith(ORIGINAL_SUFFIX) && it.key().size() > ORIGINAL_SUFFIX.size())
            keys << it.key();
    }
    if (!keys.isEmpty())
        return keys;
    const QString language = text_member(info, QStringLiteral("language")).value_or(QString());
    if (!language.isEmpty() && automatic.contains(language))
        return {language};
    if (automatic.size() == 1) // one track: no translations to tell it from
        return automatic.keys();
    return {};
}

} // namespace

QString language_name(const QString &language, const QString &fallback, const QLocale &interface_locale)
{
    const QLocale locale(language);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return fallback;
    // Qt names languages in English, or in their own language: the interface's own language
    // in its own words, every other one in English.
    QString name = locale.language() == interface_locale.language() && interface_locale.language() != QLocale::English
        ? locale.nativeLanguageName()
        : QLocale::languageToString(locale.language());
    // A script or region only when the tag names one: "de" is German, not German (Germany).
    QStringList details;
    const QStringList parts = language.split(QLatin1Char('-'));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4 && locale.script() != QLocale::AnyScript)
            details << QLocale::scriptToString(locale.script());
        else if ((parts[i].size() == 2 || parts[i].size() == 3) && locale.territory() != QLocale::AnyTerritory)
            details << QLocale::territoryToString(locale.territory());
    }
    if (!details.isEmpty())
        name += QStringLiteral(" (%1)").arg(details.join(QStringLiteral(", ")));
    return name;
}

QString track_label(const SubtitleTrack &track)
{
    return track.automatic ? Text::tr("%1 (automatic)").arg(track.name) : track.name;
}

QList<SubtitleTrack> offered_tracks(const QJsonObject &info, const QLocale &interface_locale)
{
    QList<SubtitleTrack> uploaded;
    const QJsonObject subtitles = info.value(QStringLiteral("subtitles")).toObject();
    for (auto it = subtitles.begin(); it != subtitles.end(); ++it) {
        if (it.key() == QStringLiteral("live_chat") || !holds_text(it.value()) || ytdlp_key_pattern(it.key()).isEmpty())
            continue;
        uploaded << make_track(it.key(), it.key(), false, it.value(), interface_locale);
    }
    QCollator collator(interface_locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(uploaded.begin(), uploaded.end(), [&](const SubtitleTrack &a, const SubtitleTrack &b) {
        const int order = collator.compare(a.name, b.name);
        return order != 0 ? order < 0 : a.key < b.key;
    });

    QList<SubtitleTrack> tracks = uploaded;
    const QJsonObject automatic = info.value(QStringLiteral("automatic_captions")).toObject();
    for (const QString &key : original_caption_keys(info, automatic)) {
        // The uploader's track of the same key is the one the engine would give.
        if (subtitles.contains(key) || !holds_text(automatic.value(key)) || ytdlp_key_pattern(key).isEmpty())
            continue;
        const QString language = key.endsWith(ORIGINAL_SUFFIX) ? key.chopped(ORIGINAL_SUFFIX.size()) : key;
        tracks << make_track(key, language, true, automatic.value(key), interface_locale);
    }
    return tracks;
}

QList<SubtitleTrack> tracks_in(const QList<SubtitleTrack> &offered, const QStringList &languages)
{
    QList<SubtitleTrack> chosen;
    for (const QString &language : languages) {
        auto pick = [&](auto &&fits) -> const SubtitleTrack * {
            auto found = std::find_if(offered.begin(), offered.end(), fits);
            return found == offered.end() ? nullptr : &*found;
        };
        const SubtitleTrack *track = pick([&](const SubtitleTrack &t) {
            return !t.automatic && t.language.compare(language, Qt::CaseInsensitive) == 0;
        });
        if (!track)
            track = pick([&](const SubtitleTrack &t) {
                return !t.automatic && primary_language(t.language) == primary_language(language);
            });
        if (!track)
            track = pick([&](const SubtitleTrack &t) {
                return t.automatic && primary_language(t.language) == primary_language(language);
            });
        const bool again = track
            && std::any_of(chosen.begin(), chosen.end(), [&](const SubtitleTrack &t) { return t.key == track->key; });
        if (track && !again)
            chosen << *track;
    }
    return chosen;
}

QStringList languages_missing(const QList<SubtitleTrack> &offered, const QStringList &languages)
{
    QStringList missing;
    for (const QString &language : languages) {
        if (tracks_in(offered, {language}).isEmpty())
            missing << language;
    }
    return missing;
}

QStringList languages_of(const QList<SubtitleTrack> &tracks)
{
    QStringList languages;
    for (const SubtitleTrack &track : tracks) {
        if (!languages.contains(track.language))
            languages << track.language;
    }
    return languages;
}

bool is_subtitle_file(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QStringLiteral(".part")))
        name.chop(5);
    return SUBTITLE_EXTENSIONS.contains(QFileInfo(name).suffix().toLower());
}

std::optional<QString> key_of_file(const QString &path, const QStringList &keys)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QStringLiteral(".part")))
        name.chop(5);
    if (!is_subtitle_file(name))
        return std::nullopt;
    const QString stem = name.left(name.lastIndexOf(QLatin1Char('.')));
    std::optional<QString> found;
    for (const QString &key : keys) {
        if (stem.endsWith(QLatin1Char('.') + key) && (!found || key.size() > found->size()))
            found = key;
    }
    return found;
}

SubtitlePlacement placement_for(const QString &download_type, const std::optional<QString> &audio_format)
{
    if (download_type == QStringLiteral("video"))
        return SubtitlePlacement::Embedded;
    if (audio_format == QStringLiteral("m4a"))
        return SubtitlePlacement::Embedded;
    return SubtitlePlacement::BesideAsSrt;
}

void request(EngineOptions &options, const QList<SubtitleTrack> &tracks, SubtitlePlacement placement)
{
    if (tracks.isEmpty())
        return;
    for (const SubtitleTrack &track : tracks) {
        options.subtitleslangs << track.key;
        (track.automatic ? options.writeautomaticsub : options.writesubtitles) = true;
    }
    if (placement == SubtitlePlacement::Embedded) {
        // WebM takes WebVTT only; MP4 and M4A turn it into their own text streams.
        options.subtitlesformat = QStringLiteral("vtt/best");
        options.embedsubtitles = true;
    } else {
        options.subtitlesformat = QStringLiteral("srt/vtt/best");
        options.convertsubtitles = QStringLiteral("srt");
    }
}

namespace {

QString named(const SubtitleTrack &track)
{
    return QStringLiteral("%1 (%2)").arg(track_label(track), display_text(track.key));
}

} // namespace

QString plan_line(const QList<SubtitleTrack> &tracks, SubtitlePlacement placement)
{
    QStringList names;
    for (const SubtitleTrack &track : tracks)
        names << named(track);
    if (placement == SubtitlePlacement::Embedded)
        return Text::tr("Subtitles: %1, embedded in the file.").arg(names.join(QStringLiteral(", ")));
    return Text::tr("Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.")
        .arg(names.join(QStringLiteral(", ")));
}

QStringList result_lines(const QList<SubtitleTrack> &tracks, const QStringList &fetched,
                         const std::optional<QString> &final_file, SubtitlePlacement placement, bool embedding_ran)
{
    QStringList keys;
    for (const SubtitleTrack &track : tracks)
        keys << track.key;
    QStringList lines;
    for (const SubtitleTrack &track : tracks) {
        QString file;
        for (const QString &path : fetched) {
            if (key_of_file(path, keys) == track.key)
                file = path;
        }
        if (file.isEmpty()) {
            lines << Text::tr("No %1 subtitles in this video; it is saved without them.").arg(named(track));
            continue;
        }
        const QFileInfo fetched_file(file);
        // Embedding removes the fetched file once it is in the video.
        if (placement == SubtitlePlacement::Embedded && embedding_ran && !fetched_file.exists() && final_file) {
            lines << Text::tr("Subtitles embedded: %1, from %2, in %3")
                         .arg(named(track), display_text(fetched_file.fileName()), display_path(*final_file));
            continue;
        }
        const QString srt
            = fetched_file.path() + QLatin1Char('/') + fetched_file.completeBaseName() + QStringLiteral(".srt");
        const QString saved = QFileInfo(srt).isFile() ? srt : fetched_file.isFile() ? file : QString();
        if (saved.isEmpty())
            lines << Text::tr("The %1 subtitles were fetched but not kept.").arg(named(track));
        else
            lines << Text::tr("Subtitles saved: %1").arg(display_path(QFileInfo(saved).absoluteFilePath()));
    }
    return lines;
}

} // namespace kestrow::subtitles
