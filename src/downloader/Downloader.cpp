#include "downloader/Downloader.h"

#include "common/ChildProcess.h"
#include "common/Console.h"
#include "common/DisplayText.h"
#include "common/Error.h"
#include "common/JsonMembers.h"
#include "common/Numbers.h"
#include "common/Paths.h"
#include "downloader/PlaylistArchive.h"
#include "engine/EngineFailure.h"
#include "engine/YtDlpArguments.h"
#include "settings/AppSettings.h"
#include "system/PathLimits.h"
#include "system/SystemPaths.h"
#include "update/EngineStore.h"
#include "update/EngineUpdater.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QMutex>
#include <QScopeGuard>
#include <QUrl>
#include <QUrlQuery>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Downloader)
};
} // namespace

namespace {

// Found like the other tools but not test-run: a second Python start would cost every job
// about a tenth of its time. Its version comes from files beside it, or from its descriptions.
const Tool ENGINE_TOOL{ENGINE_NAME, ENGINE_NAME, QString()};

const QStringList YOUTUBE_HOSTS{QStringLiteral("www.youtube.com"), QStringLiteral("youtube.com"),
                                QStringLiteral("m.youtube.com")};
const QString YOUTUBE_SHORT = QStringLiteral("youtu.be");
const QStringList FACEBOOK_HOSTS{QStringLiteral("www.facebook.com"), QStringLiteral("facebook.com"),
                                 QStringLiteral("m.facebook.com")};
const QString FACEBOOK_SHORT = QStringLiteral("fb.watch");
const QStringList TIKTOK_HOSTS{QStringLiteral("www.tiktok.com"), QStringLiteral("tiktok.com"),
                               QStringLiteral("m.tiktok.com")};
const QStringList TIKTOK_SHORT{QStringLiteral("vm.tiktok.com"), QStringLiteral("vt.tiktok.com")};

QString host_of(const QUrl &url)
{
    return url.host(QUrl::FullyDecoded).toLower();
}

// First non-empty value of a query parameter, decoded.
QString first_query_value(const QUrl &url, const QString &name)
{
    const QUrlQuery query(url);
    for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
        if (item.first == name && !item.second.isEmpty())
            return item.second;
    }
    return {};
}

// Identifiers go back into a link encoded for where they stand, so they stay one value.
QString as_query_value(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!$'()*,;:@/?"));
}

QString as_path_segment(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!$&'()*+,;=:@"));
}

QString youtube_link(const QString &id)
{
    return QStringLiteral("https://www.youtube.com/watch?v=") + as_query_value(id);
}

// A number, 0 for missing or null.
double number_or_zero(const QJsonObject &object, const QString &key)
{
    return number_member(object, key).value_or(0.0);
}

QJsonArray formats_of(const MediaInfo &info)
{
    return info.value(QStringLiteral("formats")).toArray();
}

QString join_folder(const QString &folder, const QString &name)
{
    // Qt's separator on every system; Windows takes it too.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace

Downloader::Downloader(LogCallback log_callback, ProgressCallback progress_callback)
    : log_callback(std::move(log_callback)), progress_callback(std::move(progress_callback))
{
}

// ---- Links

QString Downloader::normalize_url(const QString &url)
{
    const QString text = url.trimmed();
    const QUrl parsed(text, QUrl::TolerantMode);
    const QString host = host_of(parsed);
    if (host.isEmpty())
        return text;

    if (YOUTUBE_HOSTS.contains(host)) {
        const QString id = first_query_value(parsed, QStringLiteral("v"));
        if (!id.isEmpty())
            return youtube_link(id);
    }
    if (host == YOUTUBE_SHORT) {
        QString id = parsed.path(QUrl::FullyDecoded);
        while (id.startsWith(QLatin1Char('/')))
            id.remove(0, 1);
        while (id.endsWith(QLatin1Char('/')))
            id.chop(1);
        if (!id.isEmpty())
            return youtube_link(id);
    }
    if (FACEBOOK_HOSTS.contains(host)) {
        const QString id = first_query_value(parsed, QStringLiteral("v"));
        if (!id.isEmpty())
            return QStringLiteral("https://www.facebook.com/watch/?v=") + as_query_value(id);
    }
    if (TIKTOK_HOSTS.contains(host)) {
        const QStringList segments = parsed.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (segments.size() >= 3 && segments[1] == QStringLiteral("video"))
            return QStringLiteral("https://www.tiktok.com/%1/video/%2")
                .arg(as_path_segment(segments[0]), as_path_segment(segments[2]));
    }
    return text;
}

QString Downloader::get_platform(const QString &url) const
{
    const QString host = host_of(QUrl(url, QUrl::TolerantMode));
    if (host.isEmpty())
        return QStringLiteral("Unknown");
    if (YOUTUBE_HOSTS.contains(host) || host == YOUTUBE_SHORT)
        return QStringLiteral("YouTube");
    if (FACEBOOK_HOSTS.contains(host) || host == FACEBOOK_SHORT)
        return QStringLiteral("Facebook");
    if (TIKTOK_HOSTS.contains(host) || TIKTOK_SHORT.contains(host))
        return QStringLiteral("TikTok");
    return QStringLiteral("Unknown");
}

void Downloader::remove_what_earlier_runs_left()
{
    // A list's job works inside the list's own folder, one level down.
    const QString download_folder
        = expand_home(AppSettings::load().saved_path.value_or(AppSettings::default_saved_path()));
    QStringList folders{download_folder};
    for (const QFileInfo &sub :
         QDir(download_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        folders << sub.absoluteFilePath();
    remove_abandoned_jobs(folders);
    AppSettings::remove_stale_temporaries();
    EngineStore(user_data_folder()).remove_abandoned_stages();
}

void Downloader::end_all_processes()
{
    ChildProcess::end_all();
    BundledBinaries::wait_for_test_runs();
}

// ---- Engine setup and cookie file

void Downloader::log(const QString &message) const
{
    if (log_callback)
        log_callback(message);
}

QString Downloader::get_cookie_file()
{
    const RunMode mode = RunMode::current();
    const QString name = QStringLiteral("cookies.txt");
    if (mode.system_install)
        return user_data_folder() + QLatin1Char('/') + name;
    if (mode.packaged && mode.macos_bundle)
        return QDir::cleanPath(mode.executable_dir + QStringLiteral("/../Resources/") + name);
    if (mode.packaged && mode.unpacked_data_dir)
        return QDir(*mode.unpacked_data_dir).filePath(name);
    if (mode.packaged)
        return QDir(mode.executable_dir).filePath(name);
    return QDir(mode.project_root).filePath(name);
}

QString Downloader::check_cookie_file() const
{
    const QString path = get_cookie_file();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        throw JobFailure(own_failure(FailureKind::CookieFileMissing, path),
                         Text::tr("cookies.txt not found:\n%1").arg(display_path(path)));
    if (!info.isFile())
        throw Error(Text::tr("cookies.txt is not a file:\n%1").arg(display_path(path)));
    return path;
}

bool Downloader::save_cookies(EngineInstance &instance, const QString &cookie_file) const
{
    const QString failure = cookie_save_failure(instance, cookie_file);
    if (!failure.isEmpty())
        log(failure);
    return failure.isEmpty();
}

QString Downloader::cookie_save_failure(EngineInstance &instance, const QString &cookie_file)
{
    if (!instance.has_cookie_jar())
        return Text::tr("Cookie jar is not available.");
    try {
        const QString dir = QFileInfo(cookie_file).absolutePath();
        if (const QString reason = make_folder(dir); !reason.isEmpty())
            throw Error(Text::tr("could not create the folder %1 (%2)").arg(display_path(dir), reason));
        instance.save_cookie_jar(cookie_file);
        return {};
    } catch (const Error &error) {
        return Text::tr("Could not save cookies.txt: %1").arg(error.message());
    } catch (const std::exception &error) {
        return Text::tr("Could not save cookies.txt: %1").arg(QString::fromUtf8(error.what()));
    }
}

std::pair<std::optional<QString>, std::optional<QString>> Downloader::prepare(bool log_details)
{
    const LogCallback callback = log_details ? LogCallback([this](const QString &m) { log(m); }) : LogCallback();
    // Deno, then FFmpeg, then the engine. Their test runs go on together while the job
    // starts: the job needs none of their answers, only the console shows them.
    m_tools = BundledBinaries::start_setup_binaries({Tool::DENO, Tool::FFMPEG, ENGINE_TOOL}, callback);
    m_engine = choose_engine(m_tools->path(ENGINE_TOOL.name), EngineStore(user_data_folder()));
    if (!m_engine.reason.isEmpty()) {
        Console::print(m_engine.reason);
        // Not the engine the program carries or the user placed beside it: the log says so too.
        if (m_engine.kind == EngineChoice::Kind::OnPath)
            log(m_engine.reason);
    }
    return {m_tools->path(Tool::DENO.name), m_tools->path(Tool::FFMPEG.name)};
}

std::optional<EngineTool> Downloader::engine_tool() const
{
    if (m_engine.path.isEmpty())
        return std::nullopt;
    return EngineTool{m_engine.path,
                      BundledBinaries::get_bundle_directory(QStringLiteral("deno-cache")).value_or(QString()),
                      m_engine.version, m_tools ? m_tools->search_path : std::nullopt};
}

EngineOptions Downloader::create_options(const std::optional<QString> &deno_path,
                                         const std::optional<QString> &ffmpeg_path)
{
    EngineOptions options;
    options.progress_hooks = std::vector<ProgressHook>{[this](const ProgressEvent &event) { progress_hook(event); }};
    options.postprocessor_hooks = {[this](const PostprocessEvent &event) { postprocessor_hook(event); }};
    // The engine's debug header runs six programs before any work (about a fifth of an
    // analysis): only for a bug report.
    options.verbose = qEnvironmentVariable("KESTROW_ENGINE_VERBOSE") == QStringLiteral("1");
    options.quiet = false;
    options.no_warnings = false;
    options.noplaylist = true;
    options.ca_certs = ca_bundle_file();
    // Fragmented streams (DASH, HLS): 4 at once took a throttled 20-piece download from 8.2 s to
    // 4.7 s; 8 gained little more, and more connections are what sites throttle.
    options.concurrent_fragments = 4;
    if (deno_path && !deno_path->isEmpty())
        options.js_runtimes.insert(QStringLiteral("deno"), JsRuntimeSettings{*deno_path});
    if (ffmpeg_path && !ffmpeg_path->isEmpty())
        options.ffmpeg_location = *ffmpeg_path;
    options.stop_token = stop_token;
    options.job_log = [this](const QString &line) { log(line); };
    return options;
}

void Downloader::throw_if_cancelled() const
{
    if (stop_token.stop_requested())
        throw Cancelled();
}

namespace {
// Held while a job gets the engine for the first use: jobs at once that all found none get
// one install between them, the others waiting for it.
QMutex g_first_install;
} // namespace

void Downloader::install_engine_for_first_use()
{
    while (!g_first_install.tryLock(100))
        throw_if_cancelled();
    const auto unlock = qScopeGuard([] { g_first_install.unlock(); });
    m_engine = choose_engine(std::nullopt, EngineStore(user_data_folder()));
    if (!m_engine.path.isEmpty())
        return; // another job installed it meanwhile
    log(Text::tr("No %1 is installed yet: getting the current release.").arg(ENGINE_NAME));
    EngineUpdater updater(*engine_source, user_data_folder(),
                          BundledBinaries::get_bundle_directory(QStringLiteral("deno-cache")).value_or(QString()));
    updater.stop_token = stop_token;
    updater.progress_callback = install_progress_callback;
    const UpdateResult result = updater.run(std::nullopt);
    if (result.outcome == UpdateResult::Outcome::Failed)
        throw Error(Text::tr("%1 is not installed, and the current release could not be installed: %2. "
                             "Connect to the internet and start the job again.")
                        .arg(ENGINE_NAME, result.reason));
    m_engine = choose_engine(std::nullopt, EngineStore(user_data_folder()));
    if (m_engine.path.isEmpty())
        throw Error(Text::tr("%1 %2 was installed but cannot be found.").arg(ENGINE_NAME, result.version));
    log(Text::tr("%1 %2 installed; this job runs it: %3")
            .arg(ENGINE_NAME, result.version, display_path(m_engine.path)));
}

template<typename Operation>
auto Downloader::use_engine(const EngineOptions &options, const QString &cookie_file, Operation operation)
{
    return with_engine([&] { return use_engine_once(options, cookie_file, operation); });
}

template<typename Attempt> auto Downloader::with_engine(Attempt attempt)
{
    if (m_engine.path.isEmpty() && engine_source)
        install_engine_for_first_use();
    try {
        return attempt();
    } catch (const EngineStartFailure &failure) {
        if (m_engine.kind != EngineChoice::Kind::Updated || !m_engine.fallback_path)
            throw;
        const QString version = m_engine.version.value_or(QString());
        const EngineStore store(user_data_folder());
        store.set_aside(version);
        m_engine = choose_engine(m_engine.fallback_path, store);
        const QString note = Text::tr("The updated %1 %2 did not start (%3); it is set aside, and the job runs "
                                      "again with the carried %1.")
                                 .arg(ENGINE_NAME, version, failure.message());
        Console::print(note);
        log(note);
        return attempt();
    }
}

template<typename Operation>
auto Downloader::use_engine_once(const EngineOptions &options, const QString &cookie_file, Operation operation)
{
    throw_if_cancelled();
    // What a download that did not end well made goes with the instance: it never left the
    // instance's own folder.
    const std::unique_ptr<EngineInstance> instance = engine_factory()(options, engine_tool());
    try {
        auto result = operation(*instance);
        save_cookies(*instance, cookie_file);
        return result;
    } catch (const Cancelled &) {
        // The engine was ended before it could write its jar: nothing of it is kept.
        log(Text::tr("cookies.txt was left as it was, as the job was cancelled."));
        throw;
    } catch (...) {
        save_cookies(*instance, cookie_file);
        throw;
    }
}

// ---- Analysis

MediaInfo Downloader::analyze(const QString &url)
{
    const QString link = normalize_url(url);
    log(Text::tr("Analyzing URL: %1").arg(display_text(link)));
    const QString cookie_file = check_cookie_file();
    const auto [deno, ffmpeg] = prepare(true);
    log(Text::tr("Platform: %1").arg(get_platform(link)));

    EngineOptions options = create_options(deno, ffmpeg);
    options.cookiefile = cookie_file;
    options.skip_download = true;
    options.flat_playlist = true;
    options.progress_hooks.reset();
    const MediaInfo info
        = use_engine(options, cookie_file, [&link](EngineInstance &engine) { return engine.extract_info(link); });

    QString title_text = member_as_text(info, QStringLiteral("title"));
    if (title_text.isEmpty()) // missing, null or empty
        title_text = QStringLiteral("Unknown");
    log(Text::tr("Title: %1").arg(display_text(title_text)));

    const double duration = number_or_zero(info, QStringLiteral("duration"));
    if (const std::optional<qint64> seconds = whole_number<qint64>(std::floor(duration)); duration != 0 && seconds) {
        log(Text::tr("Duration: %1:%2").arg(*seconds / 60).arg(*seconds % 60, 2, 10, QLatin1Char('0')));
    }
    if (const std::optional<Playlist> playlist = playlist_of(info, link))
        log(Text::tr("Playlist: %n items", nullptr, playlist->count));
    return info;
}

std::optional<Playlist> Downloader::analyze_playlist(const QString &list_link)
{
    log(Text::tr("Analyzing the playlist: %1").arg(display_text(list_link)));
    const QString cookie_file = check_cookie_file();
    const auto [deno, ffmpeg] = prepare(false);
    EngineOptions options = create_options(deno, ffmpeg);
    options.cookiefile = cookie_file;
    options.skip_download = true;
    options.flat_playlist = true;
    options.noplaylist = false;
    options.progress_hooks.reset();
    const MediaInfo info = use_engine(options, cookie_file,
                                      [&list_link](EngineInstance &engine) { return engine.extract_info(list_link); });
    std::optional<Playlist> playlist = playlist_of(info, list_link);
    if (playlist)
        log(Text::tr("Playlist: %1, %n items", nullptr, playlist->count).arg(display_text(playlist->title)));
    return playlist;
}

QList<VideoFormatEntry> Downloader::get_video_formats(const MediaInfo &info)
{
    QList<VideoFormatEntry> kept;
    auto score = [](const VideoFormatEntry &e) { return std::tuple(e.has_audio ? 1 : 0, e.tbr, e.fps); };
    for (const QJsonValue &value : formats_of(info)) {
        const QJsonObject format = value.toObject();
        const QString ext = text_member(format, QStringLiteral("ext")).value_or(QString()).toLower();
        QString vcodec = text_member(format, QStringLiteral("vcodec")).value_or(QString());
        if (vcodec.isEmpty())
            vcodec = QStringLiteral("none");
        const std::optional<int> height = whole_number<int>(number_or_zero(format, QStringLiteral("height")));
        if (ext != QStringLiteral("mp4") || vcodec == QStringLiteral("none") || !height || *height < 360)
            continue;
        VideoFormatEntry entry;
        entry.format_id = member_as_text(format, QStringLiteral("format_id"));
        entry.height = *height;
        entry.ext = ext;
        entry.acodec = text_member(format, QStringLiteral("acodec"));
        entry.has_audio = entry.acodec && !entry.acodec->isEmpty() && *entry.acodec != QStringLiteral("none");
        entry.fps = number_or_zero(format, QStringLiteral("fps"));
        entry.tbr = number_or_zero(format, QStringLiteral("tbr"));
        entry.vcodec = vcodec;
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&](const VideoFormatEntry &k) { return k.height == entry.height; });
        if (same == kept.end())
            kept.append(entry);
        else if (score(entry) > score(*same))
            *same = entry;
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const VideoFormatEntry &a, const VideoFormatEntry &b) { return a.height > b.height; });
    return kept;
}

QList<AudioFormatEntry> Downloader::get_audio_formats(const MediaInfo &info)
{
    QList<AudioFormatEntry> audio;
    for (const QJsonValue &value : formats_of(info)) {
        const QJsonObject format = value.toObject();
        const std::optional<QString> acodec = text_member(format, QStringLiteral("acodec"));
        const QJsonValue vcodec = format.value(QStringLiteral("vcodec"));
        const bool no_picture = vcodec.isUndefined() || vcodec.isNull() || vcodec.toString() == QStringLiteral("none");
        if (!acodec || acodec->isEmpty() || *acodec == QStringLiteral("none") || !no_picture)
            continue;
        AudioFormatEntry entry;
        entry.format_id = member_as_text(format, QStringLiteral("format_id"));
        entry.ext = text_member(format, QStringLiteral("ext")).value_or(QString());
        entry.abr = number_or_zero(format, QStringLiteral("abr"));
        entry.acodec = *acodec;
        entry.asr = number_member(format, QStringLiteral("asr"));
        const double filesize = number_or_zero(format, QStringLiteral("filesize"));
        entry.filesize = filesize != 0 ? std::optional<double>(filesize)
                                       : number_member(format, QStringLiteral("filesize_approx"));
        entry.tbr = number_member(format, QStringLiteral("tbr"));
        audio.append(entry);
    }
    std::stable_sort(audio.begin(), audio.end(), [](const AudioFormatEntry &a, const AudioFormatEntry &b) {
        if (a.abr != b.abr)
            return a.abr > b.abr;
        return a.filesize.value_or(0) > b.filesize.value_or(0);
    });
    return audio;
}

std::optional<int> Downloader::get_best_audio_bitrate(const MediaInfo &info)
{
    std::optional<int> best;
    for (const AudioFormatEntry &entry : get_audio_formats(info)) {
        const std::optional<int> abr = whole_number<int>(entry.abr);
        if (entry.abr != 0 && abr && (!best || *abr > *best))
            best = abr;
    }
    return best;
}

// ---- Download

namespace {

// Why a file was saved under a number: its own name, or that of a file that goes with it, was
// taken.
QString taken_line(const QString &taken, const QString &saved, bool with_sides)
{
    if (with_sides)
        return Text::tr("%1 was taken: saved as %2, with the files that go with it under the same name")
            .arg(display_text(taken), display_path(saved));
    return Text::tr("%1 was taken: saved as %2").arg(display_text(taken), display_path(saved));
}

// The download type and audio format as the core compares them, in lower case: a caller may
// write them in any case ("Video", "MP3").
struct MediaAsked
{
    QString type;
    std::optional<QString> output;
};

// A folder so deep that no file name fits in it stops the job before anything is made.
void refuse_too_long_path(const EngineOptions &options, const QString &folder)
{
    if (options.outtmpl && !ytdlp_download_fits(*options.outtmpl, path_limits()))
        throw JobFailure(own_failure(FailureKind::PathTooLong, folder));
}

MediaAsked lower_cased(const QString &download_type, const std::optional<QString> &audio_format)
{
    return {download_type.toLower(), audio_format ? std::optional(audio_format->toLower()) : std::nullopt};
}

} // namespace

bool Downloader::download(const QString &url, const QString &download_type,
                          const std::optional<VideoFormatEntry> &video_format,
                          const std::optional<QString> &audio_format, std::optional<int> audio_bitrate,
                          const QString &saved_path)
{
    postprocessor_logged.clear();
    downloaded_filepath.reset();
    final_filepath.reset();
    subtitle_files.clear();
    subtitles_embedded = false;

    const QString link = normalize_url(url);
    const QString cookie_file = check_cookie_file();
    const auto [deno, ffmpeg] = prepare(false);
    EngineOptions options = create_options(deno, ffmpeg);
    options.cookiefile = cookie_file;

    const QString folder = expand_home(saved_path);
    if (const QString reason = make_folder(folder); !reason.isEmpty())
        throw JobFailure(own_failure(FailureKind::FolderNotWritable, folder),
                         Text::tr("Could not create the folder: %1 (%2)").arg(display_path(folder), reason));
    const MediaAsked media = lower_cased(download_type, audio_format);
    choose_media(options, media.type, video_format, media.output, audio_bitrate, folder);
    refuse_too_long_path(options, folder);
    const SubtitlePlacement placement = subtitles::placement_for(media.type, media.output);
    subtitles::request(options, subtitles, placement);
    if (!subtitles.isEmpty())
        log(subtitles::plan_line(subtitles, placement));

    log(QStringLiteral("Downloading..."));
    m_saved.clear();
    use_engine(options, cookie_file, [&link, this](EngineInstance &engine) {
        const int status = engine.download({link});
        if (status != 0)
            throw Error(Text::tr("%1 returned exit code %2").arg(ENGINE_NAME).arg(status));
        const QList<SavedFile> saved = engine.saved_files();
        for (qsizetype i = 0; i < saved.size(); ++i) {
            m_saved.insert(saved[i].made, saved[i].saved);
            if (!saved[i].taken.isEmpty())
                log(taken_line(saved[i].taken, saved[i].saved, i + 1 < saved.size() && saved[i + 1].side));
        }
        return status;
    });
    _log_final_file();
    if (!subtitles.isEmpty()) {
        // Each subtitle file as it was saved, or as converted to .srt and saved; one that is
        // neither is gone with the job's folder.
        QStringList fetched;
        for (const QString &made : std::as_const(subtitle_files)) {
            const QFileInfo info(made);
            const QString srt
                = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".srt");
            fetched << m_saved.value(info.absoluteFilePath(), m_saved.value(srt, made));
        }
        for (const QString &line :
             subtitles::result_lines(subtitles, fetched, final_filepath, placement, subtitles_embedded))
            log(line);
    }
    report_progress(100);
    return true;
}

PlaylistOutcome Downloader::download_playlist(const Playlist &playlist, const QList<int> &indices,
                                              const QString &download_type, std::optional<int> video_height,
                                              const std::optional<QString> &audio_format,
                                              std::optional<int> audio_bitrate, const QString &saved_path,
                                              int jobs_at_once)
{
    postprocessor_logged.clear();
    const QList<int> asked = indices.isEmpty() ? parse_item_range(QString(), playlist.count).indices : indices;
    if (asked.isEmpty())
        throw Error(Text::tr("The playlist has no items."));
    const QString cookie_file = check_cookie_file();
    const auto [deno, ffmpeg] = prepare(false);
    EngineOptions options = create_options(deno, ffmpeg);
    options.cookiefile = cookie_file;
    options.noplaylist = false;

    // The list's own folder, always one level inside the download folder.
    const QString folder = join_folder(expand_home(saved_path), playlist_folder_name(playlist.title, playlist.id));
    std::optional<VideoFormatEntry> video;
    if (video_height) {
        video.emplace();
        video->height = *video_height;
        video->ext = QStringLiteral("mp4");
    }
    const MediaAsked media = lower_cased(download_type, audio_format);
    choose_media(options, media.type, video, media.output, audio_bitrate, folder);
    if (video)
        options.format = playlist_video_format(*video_height);
    const QString prefix = join_folder(folder, QString());
    options.outtmpl = prefix + playlist_item_template(options.outtmpl->mid(prefix.size()), playlist.count);
    refuse_too_long_path(options, expand_home(saved_path));
    if (const QString reason = make_folder(folder); !reason.isEmpty())
        throw JobFailure(own_failure(FailureKind::FolderNotWritable, folder),
                         Text::tr("Could not create the folder: %1 (%2)").arg(display_path(folder), reason));
    if (asked.size() != playlist.count)
        options.playlist_items = item_range_text(asked);
    const PlaylistArchive archive(playlist_archive_path(folder), folder);
    QString unreadable;
    options.download_archive = archive.saved_ids(&unreadable);
    if (!unreadable.isEmpty())
        log(Text::tr("The record of the items saved in this folder could not be read (%1): every item is fetched.")
                .arg(unreadable));

    const int jobs = std::clamp(jobs_at_once, 1, MOST_JOBS_AT_ONCE);
    // Each item's engine starts anew and reads the list up to its item (YouTube's a hundred
    // items a page): a longer list goes through one engine, which reads it once.
    const bool at_once = jobs > 1 && asked.size() > 1 && asked.size() <= MOST_ITEMS_AT_ONCE;
    PlaylistTracker tracker(playlist, asked, at_once);
    m_playlist = &tracker;
    const auto forget_tracker = qScopeGuard([this] { m_playlist = nullptr; });
    const PlaylistItemHook on_item = [&](const PlaylistItemEvent &event) {
        tracker.on_item(event);
        const int index = event.position >= 1 && event.position <= asked.size() ? asked[event.position - 1] : 0;
        if (event.kind == PlaylistItemEvent::Kind::Started) {
            log(Text::tr("Item %1 of %2: %3")
                    .arg(event.position)
                    .arg(asked.size())
                    .arg(display_text(playlist.title_of(index))));
            report_item_progress(event.position, 0);
        } else if (event.kind == PlaylistItemEvent::Kind::Saved) {
            if (!event.taken.isEmpty())
                log(taken_line(event.taken, event.file, !event.sides.isEmpty()));
            // Only now that its file is in the folder does the item count as saved there.
            if (!event.file.isEmpty()) {
                if (const QString reason = archive.record(event.archive_id, QFileInfo(event.file).fileName());
                    !reason.isEmpty())
                    log(Text::tr("Item %1 is saved but could not be recorded as saved (%2): the next run of the "
                                 "list fetches it again.")
                            .arg(index)
                            .arg(reason));
            }
        } else if (event.kind == PlaylistItemEvent::Kind::AlreadySaved) {
            log(Text::tr("Item %1 is already saved in this folder: skipped.").arg(index));
        }
    };

    log(Text::tr("Downloading %n items into %1", nullptr, int(asked.size())).arg(display_path(folder)));
    try {
        if (at_once) {
            with_engine([&] {
                download_items_at_once(playlist, asked, options, cookie_file, jobs, tracker, on_item);
                return 0;
            });
        } else {
            options.playlist_item_hook = on_item;
            use_engine(options, cookie_file,
                       [&playlist](EngineInstance &engine) { return engine.download({playlist.link}); });
        }
    } catch (const Cancelled &) {
        throw;
    } catch (const Error &) {
        // A list whose items failed one by one still ends with its summary; an engine that
        // never got to the items fails the job.
        if (!tracker.reached_items())
            throw;
    }
    const PlaylistOutcome outcome = tracker.outcome(folder);
    for (const QString &line : outcome.failure_lines())
        log(line);
    log(outcome.summary());
    return outcome;
}

namespace {

// What the items' threads hand to the job's thread, which alone logs, reports and records, in
// the order the tasks came.
class ItemTasks
{
public:
    explicit ItemTasks(int threads) : m_running(threads) { }

    void post(std::function<void()> task)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_changed.notify_all();
    }
    void thread_ended()
    {
        {
            const std::lock_guard lock(m_mutex);
            --m_running;
        }
        m_changed.notify_all();
    }
    // Runs the tasks until every thread has ended and its last task has run. A task that
    // throws stops none of the others: the first failure is returned.
    std::exception_ptr run_until_ended()
    {
        std::exception_ptr failure;
        for (;;) {
            std::deque<std::function<void()>> tasks;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_tasks.empty() || m_running == 0; });
                if (m_tasks.empty())
                    return failure;
                tasks.swap(m_tasks);
            }
            for (const std::function<void()> &task : tasks) {
                try {
                    task();
                } catch (...) {
                    if (!failure)
                        failure = std::current_exception();
                }
            }
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_tasks;
    int m_running;
};

} // namespace

void Downloader::download_items_at_once(const Playlist &playlist, const QList<int> &asked, const EngineOptions &options,
                                        const QString &cookie_file, int jobs, PlaylistTracker &tracker,
                                        const PlaylistItemHook &on_item)
{
    throw_if_cancelled();
    const int count = int(asked.size());
    const int threads = std::min(jobs, count);
    const std::optional<EngineTool> tool = engine_tool();
    ItemTasks tasks(threads);
    std::atomic<int> next{0};
    std::mutex jar_writes; // the cookie file's lock serves other programs; this, our own threads
    // On the job's thread only, from the items' last tasks.
    bool cancelled = false;
    std::optional<QString> start_failure; // an engine that did not start
    QString first_failure;

    // One item, its place in the list handed on as the engine's own for a list of one: each
    // event names its item, and the file is numbered by its place in the whole list.
    const auto run_item = [&](int position) {
        EngineOptions item = options;
        item.playlist_items = QString::number(asked[position - 1]);
        item.progress_hooks = std::vector<ProgressHook>{[&tasks, position, this](const ProgressEvent &event) {
            ProgressEvent own = event;
            if (own.playlist_position)
                own.playlist_position = position;
            tasks.post([this, own] { progress_hook(own); });
        }};
        item.postprocessor_hooks = {[&tasks, this](const PostprocessEvent &event) {
            tasks.post([this, event] { postprocessor_hook(event); });
        }};
        item.playlist_item_hook = [&tasks, &on_item, position, count](PlaylistItemEvent event) {
            event.position = position;
            if (event.kind == PlaylistItemEvent::Kind::Started)
                event.count = count;
            tasks.post([&on_item, event] { on_item(event); });
        };
        item.job_log = [&tasks, this](const QString &line) { tasks.post([this, line] { log(line); }); };
        const auto save_jar = [&](EngineInstance &instance) {
            const std::lock_guard lock(jar_writes);
            if (const QString failure = cookie_save_failure(instance, cookie_file); !failure.isEmpty())
                tasks.post([this, failure] { log(failure); });
        };
        QString failure;
        bool was_cancelled = false;
        bool did_not_start = false;
        try {
            const std::unique_ptr<EngineInstance> instance = engine_factory()(item, tool);
            try {
                instance->download({playlist.link});
            } catch (const Cancelled &) {
                throw; // the engine was ended before it could write its jar
            } catch (...) {
                save_jar(*instance);
                throw;
            }
            save_jar(*instance);
        } catch (const Cancelled &) {
            was_cancelled = true;
        } catch (const EngineStartFailure &error) {
            did_not_start = true;
            failure = error.message();
        } catch (const Error &error) {
            failure = error.message();
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
        tasks.post([=, &tracker, &on_item, &cancelled, &start_failure, &first_failure] {
            cancelled = cancelled || was_cancelled;
            if (did_not_start && !start_failure)
                start_failure = failure;
            if (first_failure.isEmpty())
                first_failure = failure;
            // A run that failed after its item was saved, or that told its item's failure
            // already, adds nothing.
            if (!failure.isEmpty() && !tracker.item_saved(position) && !tracker.item_failed(position))
                on_item(PlaylistItemEvent{PlaylistItemEvent::Kind::Failed, position, 0, failure, {}, {}, {}, {}});
            tracker.item_ended(position);
        });
    };

    // Items start in list order, each as soon as one of the threads is free.
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([&] {
            const auto ended = qScopeGuard([&tasks] { tasks.thread_ended(); });
            for (int i = next++; i < count && !stop_token.stop_requested(); i = next++)
                run_item(i + 1);
        }));
        workers.back()->start();
    }
    const std::exception_ptr task_failure = tasks.run_until_ended();
    for (const std::unique_ptr<QThread> &worker : workers)
        worker->wait();
    if (task_failure)
        std::rethrow_exception(task_failure);
    if (cancelled || stop_token.stop_requested()) {
        log(Text::tr("cookies.txt was left as it was, as the job was cancelled."));
        throw Cancelled();
    }
    // An engine that never got to its item: the whole job's failure, as for one engine.
    if (!tracker.reached_items()) {
        if (start_failure)
            throw EngineStartFailure(*start_failure);
        if (!first_failure.isEmpty())
            throw Error(first_failure);
    }
}

void Downloader::choose_media(EngineOptions &options, const QString &download_type,
                              const std::optional<VideoFormatEntry> &video_format,
                              const std::optional<QString> &audio_format, std::optional<int> audio_bitrate,
                              const QString &folder)
{
    if (download_type == QStringLiteral("video")) {
        if (!video_format)
            throw Error(Text::tr("No video format selected."));
        const int height = video_format->height;
        options.format = video_format->has_audio
            ? QStringLiteral("best[ext=mp4][height=%1]").arg(height)
            : QStringLiteral("bestvideo[ext=mp4][height=%1]+bestaudio").arg(height);
        options.merge_output_format = QStringLiteral("mp4");
        options.outtmpl = join_folder(folder, QStringLiteral("%(title)s %1p.%(ext)s").arg(height));
    } else {
        const QString output = audio_format.value_or(QStringLiteral("mp3"));
        if (output == QStringLiteral("original")) {
            options.format = QStringLiteral("bestaudio/best");
            options.outtmpl = join_folder(folder, QStringLiteral("%(title)s.%(ext)s"));
        } else if (output == QStringLiteral("mp3")) {
            const int bitrate = audio_bitrate && *audio_bitrate != 0 ? *audio_bitrate : 128;
            options.format = QStringLiteral("bestaudio/best");
            options.outtmpl = join_folder(folder, QStringLiteral("%(title)s %1Kbps.%(ext)s").arg(bitrate));
            options.postprocessors = {{AUDIO_EXTRACTION_KEY, QStringLiteral("mp3"), QString::number(bitrate)}};
        } else if (output == QStringLiteral("m4a")) {
            options.format = QStringLiteral("bestaudio[ext=m4a]/bestaudio/best");
            options.outtmpl = join_folder(folder, QStringLiteral("%(title)s.m4a"));
        } else if (output == QStringLiteral("opus")) {
            options.format = QStringLiteral("bestaudio[acodec^=opus]/bestaudio[ext=webm]/bestaudio/best");
            options.outtmpl = join_folder(folder, QStringLiteral("%(title)s.opus"));
            options.postprocessors = {{AUDIO_EXTRACTION_KEY, QStringLiteral("opus"), std::nullopt}};
        } else {
            throw Error(Text::tr("Unsupported audio format: %1").arg(audio_format.value_or(QString())));
        }
    }
}

void Downloader::report_progress(double percent, const QString &speed, const QString &eta) const
{
    if (m_playlist) // a playlist's are reported by item
        return;
    if (progress_callback)
        progress_callback(percent, speed, eta);
}

void Downloader::report_item_progress(std::optional<int> position, double percent, const QString &speed,
                                      const QString &eta) const
{
    if (!m_playlist || !playlist_progress_callback)
        return;
    // A side file (a subtitle) has no place in the list: it moves neither the item nor the bar.
    if (const std::optional<PlaylistProgress> progress = m_playlist->on_transfer(position, percent))
        playlist_progress_callback(*progress, speed, eta);
}

void Downloader::progress_hook(const ProgressEvent &data)
{
    const QString status = data.status.value_or(QString());
    // A subtitle file's transfer is not the job's: it never moves the bar, whole or not.
    if (data.filename && subtitles::is_subtitle_file(*data.filename)) {
        if (status == QStringLiteral("finished"))
            subtitle_files << *data.filename;
        return;
    }
    if (status == QStringLiteral("downloading")) {
        double total = data.total_bytes.value_or(0);
        if (total == 0)
            total = data.total_bytes_estimate.value_or(0);
        const double received = data.downloaded_bytes.value_or(0);
        double percent = total != 0 ? received / total * 100.0 : 0.0;
        if (!std::isfinite(percent)) // sizes no transfer has: as good as unknown
            percent = 0;
        report_item_progress(data.playlist_position, percent, _speed_str(data.speed), _eta_str(data.eta));
        report_progress(percent, _speed_str(data.speed), _eta_str(data.eta));
    } else if (status == QStringLiteral("finished")) {
        if (data.filename && !data.filename->isEmpty())
            downloaded_filepath = *data.filename;
        report_item_progress(data.playlist_position, 99);
        report_progress(99);
    }
}

void Downloader::postprocessor_hook(const PostprocessEvent &data)
{
    const QString status = data.status.value_or(QString());
    if (status == QStringLiteral("started")) {
        const QString step = data.postprocessor.value_or(QString());
        QString notice;
        if (step == AUDIO_EXTRACTION_STEP)
            notice = Text::tr("Converting audio with FFmpeg...");
        else if (step == MERGE_STEP)
            notice = Text::tr("Merging video and audio with FFmpeg...");
        if (notice.isEmpty() || postprocessor_logged.contains(notice))
            return;
        postprocessor_logged.insert(notice);
        log(notice);
        report_progress(99);
    } else if (status == QStringLiteral("finished")) {
        if (data.postprocessor == EMBED_SUBTITLE_STEP)
            subtitles_embedded = true;
        const std::optional<QString> filepath = data.info_dict ? data.info_dict->filepath : std::optional<QString>();
        if (!filepath || filepath->isEmpty())
            return;
        if (const std::optional<QString> existing = _get_existing_filepath(filepath))
            final_filepath = *existing;
    }
}

QString Downloader::_speed_str(std::optional<double> speed)
{
    // Unknown, or nothing a real transfer could report.
    if (!speed || *speed <= 0 || !whole_number<qint64>(*speed))
        return {};
    double value = *speed;
    for (const char *unit : {"B/s", "KB/s", "MB/s", "GB/s"}) {
        if (value < 1024)
            return fixed(value, 1) + QLatin1Char(' ') + QLatin1String(unit);
        value /= 1024;
    }
    return fixed(value, 1) + QStringLiteral(" TB/s");
}

QString Downloader::_eta_str(std::optional<double> eta)
{
    const std::optional<qint64> whole = eta ? whole_number<qint64>(*eta) : std::nullopt;
    if (!whole || *eta < 0)
        return {};
    const qint64 seconds = *whole;
    if (seconds >= 3600)
        return QStringLiteral("%1h %2m").arg(seconds / 3600).arg(seconds % 3600 / 60);
    if (seconds >= 60)
        return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1s").arg(seconds);
}

std::optional<QString> Downloader::_get_existing_filepath(const std::optional<QString> &filepath)
{
    if (!filepath || filepath->isEmpty() || filepath->contains(QChar(0)))
        return std::nullopt;
    const QFileInfo info(*filepath);
    if (!info.isFile())
        return std::nullopt;
    return info.absoluteFilePath();
}

void Downloader::_log_final_file()
{
    // The engine reported where it made the file; the file is where it was saved since.
    std::optional<QString> reported = final_filepath ? final_filepath : downloaded_filepath;
    if (reported && !m_saved.isEmpty())
        reported = m_saved.value(QFileInfo(*reported).absoluteFilePath());
    const std::optional<QString> path = _get_existing_filepath(reported);
    // A job whose file is nowhere to be found did not complete, whatever the engine said.
    if (!path)
        throw Error(Text::tr("%1 reported success, but the file it made could not be found.").arg(ENGINE_NAME));
    final_filepath = *path;
    log(Text::tr("Download completed: %1").arg(display_path(*path)));
}

} // namespace kestrow
