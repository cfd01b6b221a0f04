#pragma once

#include "common/Error.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace kestrow {

// A transfer report. Every member may be missing.
struct ProgressEvent
{
    std::optional<QString> status;
    std::optional<double> total_bytes;
    std::optional<double> total_bytes_estimate;
    std::optional<double> downloaded_bytes;
    std::optional<double> speed;
    std::optional<double> eta;
    std::optional<QString> filename;
    // Inside a playlist: the item's place among those asked for, counted from 1. Side files
    // (subtitles, thumbnails) have none.
    std::optional<int> playlist_position;
};

struct PostprocessInfo
{
    std::optional<QString> filepath;
};

// A post-processing report. Every member may be missing.
struct PostprocessEvent
{
    std::optional<QString> status;
    std::optional<QString> postprocessor;
    std::optional<PostprocessInfo> info_dict;
};

// A finished file of a download: where the engine made it, and where it was saved.
struct SavedFile
{
    QString made;
    QString saved;
    // A media file: the name in the download folder that moved it and the files that go with it
    // to a number ("Title.en.srt" for "Title (2).mp3"), empty when they kept their names.
    QString taken;
    // Goes with the media file before it ("Title (2).en.srt" with "Title (2).mp3").
    bool side = false;
};

// What a playlist download says about its items, in the order it goes through them.
struct PlaylistItemEvent
{
    enum class Kind {
        Started, // position of count
        Saved, // the item's file is in its place
        AlreadySaved, // the download archive has it: not fetched again
        Failed, // reason: the engine's words; position: the item it was at, as far as known
    };
    Kind kind = Kind::Started;
    int position = 0; // among the items asked for, from 1
    int count = 0; // Started: how many were asked for
    QString reason; // Failed: in plain words where the kind is known, else the engine's
    QString file; // Saved: the item's file where it was saved
    QString archive_id; // Saved: the id a download archive knows the item by, empty when unknown
    QString taken; // Saved: the name in the folder that moved the item's files to a number
    QStringList sides; // Saved: the files that go with it ("Title.en.srt"), where they were saved
};

using ProgressHook = std::function<void(const ProgressEvent &)>;
using PlaylistItemHook = std::function<void(const PlaylistItemEvent &)>;
using PostprocessorHook = std::function<void(const PostprocessEvent &)>;

struct PostprocessorStep
{
    QString key;
    QString preferredcodec;
    std::optional<QString> preferredquality;
};

struct JsRuntimeSettings
{
    QString path;
};

// The engine as users know it, and the name of its executable.
inline const QString ENGINE_NAME = QStringLiteral("yt-dlp");

// The engine's names for its steps.
inline const QString AUDIO_EXTRACTION_KEY = QStringLiteral("FFmpegExtractAudio");
inline const QString AUDIO_EXTRACTION_STEP = QStringLiteral("ExtractAudio");
inline const QString MERGE_STEP = QStringLiteral("Merger");
inline const QString EMBED_SUBTITLE_STEP = QStringLiteral("EmbedSubtitle");

// The settings an engine instance is opened with.
struct EngineOptions
{
    std::optional<std::vector<ProgressHook>> progress_hooks;
    std::vector<PostprocessorHook> postprocessor_hooks;
    bool verbose = false;
    bool quiet = false;
    bool no_warnings = false;
    bool noplaylist = false;
    // Describing: a playlist's items as the list names them, with no request per item.
    bool flat_playlist = false;
    // Downloading a playlist: the items asked for ("1-3,7"), none for all of them.
    std::optional<QString> playlist_items;
    // The archive ids of items saved before, which the download skips. The engine works on a
    // copy of its own: an item counts as saved only once its Saved event has told its id.
    std::optional<QStringList> download_archive;
    std::optional<int> concurrent_fragments;
    PlaylistItemHook playlist_item_hook;
    QString ca_certs;
    QMap<QString, JsRuntimeSettings> js_runtimes;
    std::optional<QString> ffmpeg_location;
    std::optional<QString> cookiefile;
    bool skip_download = false;
    std::optional<QString> format;
    std::optional<QString> merge_output_format;
    std::optional<QString> outtmpl;
    std::vector<PostprocessorStep> postprocessors;
    // Subtitles: the description's exact keys, never patterns.
    bool writesubtitles = false; // of the uploader's tracks
    bool writeautomaticsub = false; // of the automatic captions
    QStringList subtitleslangs;
    std::optional<QString> subtitlesformat; // preference, as "vtt/best"
    bool embedsubtitles = false; // into the file, the fetched files then removed
    std::optional<QString> convertsubtitles; // the format the files beside it are turned into
    // The job's stop: requesting it ends the engine's processes at once.
    std::stop_token stop_token;
    // Where the engine's warnings that matter and the lines of its failures are said.
    std::function<void(const QString &)> job_log;
};

// The engine ended with a failure before it named itself: it did not get to start its work.
class EngineStartFailure : public Error
{
public:
    using Error::Error;
};

// One open engine instance. Operations fail by throwing Error, or Cancelled when the
// job's stop ended them.
class EngineInstance
{
public:
    virtual ~EngineInstance() = default;
    // The description of one link, fetching no media.
    virtual QJsonObject extract_info(const QString &url) = 0;
    // Downloads the links; the engine's status, 0 on success.
    virtual int download(const QStringList &urls) = 0;
    virtual bool has_cookie_jar() const = 0;
    // Writes the jar to path, keeping session and expired cookies.
    virtual void save_cookie_jar(const QString &path) = 0;
    // After a download that succeeded: where each file it finished was made, and the path it
    // has in the download folder now. Empty for an engine that writes there itself.
    virtual QList<SavedFile> saved_files() const { return {}; }
};

// The engine executable that tool discovery found.
struct EngineTool
{
    QString path;
    // The program's own Deno cache for the engine's JavaScript, empty for none.
    QString deno_cache;
    // Its release, when the program's own records name it (the version file beside it).
    std::optional<QString> version;
    // PATH the engine runs with, the tools' folders in front; none: the program's own.
    std::optional<QString> search_path = std::nullopt;
};

using EngineFactory
    = std::function<std::unique_ptr<EngineInstance>(const EngineOptions &, const std::optional<EngineTool> &)>;

// The factory jobs open engines with: the yt-dlp adapter unless a test replaced it.
EngineFactory &engine_factory();
void reset_engine_factory();

// At start: removes the private folders killed instances left, with the cookie copies and
// the unfinished files in them, in the temporary folder and in these download folders.
// Returns how many folders went.
int remove_abandoned_jobs(const QStringList &download_folders = {});

} // namespace kestrow
