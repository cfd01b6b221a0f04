/*
 * Turns one queue entry into saved files. The link is analysed, unless the caller hands over the
 * analysis or the list, and the result decides the path: a playlist goes to the downloader whole,
 * while a single item first has its format, bitrate and subtitles settled from the entry's choice.
 * Both paths work on the one Downloader taken from the job, and a failure or a cancel leaves as an
 * exception instead of a return value.
 */
#include "queue/QueueJob.h"

#include "common/Error.h"
#include "downloader/Downloader.h"
#include "downloader/FormatChoice.h"
#include "downloader/Playlist.h"
#include "downloader/Subtitles.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Queue)
};
} // namespace

std::optional<VideoFormatEntry> queued_video_format(const QList<VideoFormatEntry> &formats, const QueueChoice &choice)
{
    // An id that this analysis does not offer is no error: the search falls through to the height,
    // or to the best quality when no height was chosen either.
    if (!choice.video_format.isEmpty()) {
        for (const VideoFormatEntry &format : formats) {
            if (format.format_id == choice.video_format)
                return format;
        }
    }
    const std::optional<qsizetype> pick = choice.height
        ? format_choice::format_at_height(formats, *choice.height)
        : format_choice::default_video_format(formats, format_choice::BEST_QUALITY);
    if (!pick)
        return std::nullopt;
    return formats[*pick];
}

namespace {

QStringList run_list(JobContext &job, Downloader &downloader, const Playlist &playlist, const QueueEntry &entry,
                     QList<int> *failed_items)
{
    const QueueChoice &choice = entry.choice;
    const bool video = choice.type == QStringLiteral("video");
    // Video passes a height and neither audio output nor bitrate, audio the reverse; a video
    // without a chosen height takes the first of playlist_heights(). The settings are loaded anew
    // here, so a list runs with the number of parallel jobs saved by then.
    const PlaylistOutcome outcome = downloader.download_playlist(
        playlist, choice.items, choice.type,
        video ? std::optional(choice.height.value_or(playlist_heights().first())) : std::nullopt,
        video ? std::nullopt : std::optional(choice.audio_output), video ? std::nullopt : choice.bitrate, choice.folder,
        AppSettings::load().jobs_at_once.value_or(AppSettings::DEFAULT_JOBS_AT_ONCE));
    // Logged before the throw below, which carries only the summary.
    for (const QString &line : outcome.failure_lines())
        job.log(line);
    // Filled before the throw, since a caller that catches it gets no return value.
    if (failed_items)
        *failed_items = outcome.failed_indices();
    if (!outcome.failed.isEmpty())
        // What was saved stays, and the list's archive skips it on a retry.
        throw Error(outcome.summary());
    return {outcome.folder};
}

} // namespace

QStringList run_queued_job(JobContext &job, const QueueEntry &entry,
                           const std::function<void(const QString &title)> &title_found,
                           const std::optional<QJsonObject> &analysis, const std::optional<Playlist> &list,
                           QList<int> *failed_items)
{
    const QueueChoice &choice = entry.choice;
    Downloader downloader = job.downloader();
    // A given list counts only for an entry with a list link, and then no analysis is made.
    if (list && !choice.list_link.isEmpty()) {
        if (!list->title.isEmpty())
            title_found(list->title);
        return run_list(job, downloader, *list, entry, failed_items);
    }
    const QString link = choice.list_link.isEmpty() ? entry.link : choice.list_link;
    const MediaInfo info = analysis ? *analysis : downloader.analyze(link);
    if (job.stop_token().stop_requested()) // the analysis ended as Cancel was pressed
        throw Cancelled();
    if (const QString title = info.value(QStringLiteral("title")).toString(); !title.isEmpty())
        title_found(title);
    if (const std::optional<Playlist> playlist = playlist_of(info, link))
        return run_list(job, downloader, *playlist, entry, failed_items);

    const bool video = choice.type == QStringLiteral("video");
    std::optional<VideoFormatEntry> format;
    std::optional<QString> output;
    std::optional<int> bitrate;
    if (video) {
        format = queued_video_format(Downloader::get_video_formats(info), choice);
        if (!format)
            throw Error(Text::tr("No video format was found for this link."));
    } else {
        output = choice.audio_output;
        bitrate = choice.bitrate.value_or(format_choice::recommended_bitrate(Downloader::get_best_audio_bitrate(info)));
    }
    // The tracks go in as a member of the downloader, not as an argument, so this has to come
    // before download().
    if (!choice.subtitle_languages.isEmpty())
        downloader.subtitles = subtitles::tracks_in(subtitles::offered_tracks(info), choice.subtitle_languages);
    downloader.download(entry.link, choice.type, format, output, bitrate, choice.folder);
    QStringList files;
    if (downloader.final_filepath)
        files << *downloader.final_filepath;
    // A subtitle path is returned only when its file is on disk, and once even if it is listed
    // twice.
    for (const QString &file : std::as_const(downloader.subtitle_files)) {
        if (QFileInfo::exists(file) && !files.contains(file))
            files << file;
    }
    return files;
}

} // namespace kestrow
