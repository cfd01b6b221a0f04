#pragma once

#include "binaries/BundledBinaries.h"
#include "downloader/FormatEntries.h"
#include "downloader/Playlist.h"
#include "downloader/Subtitles.h"
#include "engine/Engine.h"
#include "update/EngineChoice.h"
#include "update/EngineRelease.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

namespace kestrow {

using ProgressCallback = std::function<void(double percent, const QString &speed, const QString &eta)>;
using MediaInfo = QJsonObject;
using PlaylistProgressCallback
    = std::function<void(const PlaylistProgress &progress, const QString &speed, const QString &eta)>;

// One job, an analysis or a download, on the job's worker thread.
class Downloader
{
public:
    explicit Downloader(LogCallback log_callback = {}, ProgressCallback progress_callback = {});

    // For the program's end: every child process (engines, their FFmpeg, tool test runs) is
    // ended now and no new one starts; returns once the test runs have ended too. The jobs'
    // own threads then unwind on their own.
    static void end_all_processes();
    // For the program's start, off the UI thread: what killed instances left behind goes (their
    // private folders with the cookie copies and unfinished files, a half-written settings
    // temporary, an update's stages).
    static void remove_what_earlier_runs_left();

    // Links
    static QString normalize_url(const QString &url);
    QString get_platform(const QString &url) const;

    // Engine setup and cookie file
    void log(const QString &message) const;
    static QString get_cookie_file();
    QString check_cookie_file() const;
    bool save_cookies(EngineInstance &instance, const QString &cookie_file) const;
    std::pair<std::optional<QString>, std::optional<QString>> prepare(bool log_details = true);
    EngineOptions create_options(const std::optional<QString> &deno_path = std::nullopt,
                                 const std::optional<QString> &ffmpeg_path = std::nullopt);

    // Analysis
    MediaInfo analyze(const QString &url);
    static QList<VideoFormatEntry> get_video_formats(const MediaInfo &info);
    static QList<AudioFormatEntry> get_audio_formats(const MediaInfo &info);
    static std::optional<int> get_best_audio_bitrate(const MediaInfo &info);
    // The whole list a link to one of its videos belongs to, as its flat description tells it.
    std::optional<Playlist> analyze_playlist(const QString &list_link);

    // Download
    bool download(const QString &url, const QString &download_type, const std::optional<VideoFormatEntry> &video_format,
                  const std::optional<QString> &audio_format, std::optional<int> audio_bitrate,
                  const QString &saved_path);
    // One job for the items asked for (all when empty), each by the same rule, saved into a
    // folder named for the list inside saved_path. A failed item does not stop the others.
    // Up to jobs_at_once items (1 to MOST_JOBS_AT_ONCE) download at a time, each by an engine of
    // its own, when at most MOST_ITEMS_AT_ONCE are asked for; each enters the list's folder,
    // numbered by its place in the list, as it ends.
    PlaylistOutcome download_playlist(const Playlist &playlist, const QList<int> &indices, const QString &download_type,
                                      std::optional<int> video_height, const std::optional<QString> &audio_format,
                                      std::optional<int> audio_bitrate, const QString &saved_path,
                                      int jobs_at_once = DEFAULT_JOBS_AT_ONCE);
    // Sites answer many requests at once with 429s and sign-in checks.
    static constexpr int DEFAULT_JOBS_AT_ONCE = 3;
    static constexpr int MOST_JOBS_AT_ONCE = 6;
    static constexpr int MOST_ITEMS_AT_ONCE = 100;
    void progress_hook(const ProgressEvent &data);
    void postprocessor_hook(const PostprocessEvent &data);
    static QString _speed_str(std::optional<double> speed);
    static QString _eta_str(std::optional<double> eta);
    static std::optional<QString> _get_existing_filepath(const std::optional<QString> &filepath);
    void _log_final_file();

    LogCallback log_callback;
    ProgressCallback progress_callback;
    // A playlist job's reports, in place of progress_callback.
    PlaylistProgressCallback playlist_progress_callback;
    // The job's stop, when the caller can stop it.
    std::stop_token stop_token;
    // Where a job gets its engine from when none is installed: the current release, through
    // the update (signed, checked, tried, switched). None: such a job fails as "not found".
    std::optional<UpdateSource> engine_source;
    // The stages of getting it, as the update reports them.
    std::function<void(double percent, const QString &label)> install_progress_callback;
    QSet<QString> postprocessor_logged;
    std::optional<QString> downloaded_filepath;
    std::optional<QString> final_filepath;
    // The tracks the next download fetches, from its analysis; none unless chosen.
    QList<SubtitleTrack> subtitles;
    QStringList subtitle_files; // the subtitle files the engine reported written
    bool subtitles_embedded = false;

private:
    void install_engine_for_first_use();
    // The format, conversion and file name a download of that type gets, into folder. The type
    // and format in lower case.
    void choose_media(EngineOptions &options, const QString &download_type,
                      const std::optional<VideoFormatEntry> &video_format, const std::optional<QString> &audio_format,
                      std::optional<int> audio_bitrate, const QString &folder);
    void report_progress(double percent, const QString &speed = {}, const QString &eta = {}) const;
    void report_item_progress(std::optional<int> position, double percent, const QString &speed = {},
                              const QString &eta = {}) const;
    void throw_if_cancelled() const;
    // Opens an instance, runs the one operation, writes the cookies back either way.
    template<typename Operation>
    auto use_engine_once(const EngineOptions &options, const QString &cookie_file, Operation operation);
    // The same; an updated engine that does not start is set aside and the carried one runs.
    template<typename Operation>
    auto use_engine(const EngineOptions &options, const QString &cookie_file, Operation operation);
    // Runs the attempt with the chosen engine, installed first when there is none; an updated
    // engine that does not start is set aside and the attempt runs again with the carried one.
    template<typename Attempt> auto with_engine(Attempt attempt);
    // Why the instance's jar could not be written back; empty when it was. Any thread.
    static QString cookie_save_failure(EngineInstance &instance, const QString &cookie_file);
    // A list's items, each by an engine of its own, up to jobs at once; the events reach
    // on_item and the tracker on this thread, in the order they came.
    void download_items_at_once(const Playlist &playlist, const QList<int> &asked, const EngineOptions &options,
                                const QString &cookie_file, int jobs, PlaylistTracker &tracker,
                                const PlaylistItemHook &on_item);

    // The engine as the last prepare() found it, if it did.
    std::optional<EngineTool> engine_tool() const;

    QHash<QString, QString> m_saved; // where the engine made each finished file: where it is now
    std::shared_ptr<PendingToolSetup> m_tools; // Deno, FFmpeg, engine; test runs may still be going on
    EngineChoice m_engine;
    PlaylistTracker *m_playlist = nullptr; // while a playlist job runs
};

} // namespace kestrow
