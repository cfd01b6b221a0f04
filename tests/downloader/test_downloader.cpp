#include "common/Error.h"
#include "downloader/Downloader.h"
#include "engine/EngineFailure.h"
#include "support/ScriptedEngine.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"
#include "system/PathLimits.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;
using test::EngineScript;
using test::Sandbox;

namespace {

MediaInfo info_from(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

struct Recorder
{
    QStringList lines;
    QList<std::tuple<double, QString, QString>> progress;
    Downloader make()
    {
        return Downloader([this](const QString &m) { lines << m; },
                          [this](double p, const QString &s, const QString &e) {
                              progress.append({p, s, e});
                          });
    }
};

ProgressEvent downloading(std::optional<double> done, std::optional<double> total, std::optional<double> estimate,
                          std::optional<double> speed = 2048, std::optional<double> eta = 65)
{
    ProgressEvent event;
    event.status = u"downloading"_s;
    event.downloaded_bytes = done;
    event.total_bytes = total;
    event.total_bytes_estimate = estimate;
    event.speed = speed;
    event.eta = eta;
    return event;
}

PostprocessEvent pp(const QString &status, const QString &step, std::optional<QString> filepath = std::nullopt)
{
    PostprocessEvent event;
    event.status = status;
    event.postprocessor = step;
    if (filepath)
        event.info_dict = PostprocessInfo{filepath};
    return event;
}

} // namespace

class TestDownloader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void video_formats_data();
    void video_formats();
    void audio_formats_data();
    void audio_formats();
    void analyze_logs_and_options_data();
    void analyze_logs_and_options();
    void engine_failure_still_rewrites_cookies();
    void engine_from_path_is_named_data();
    void engine_from_path_is_named();
    void cookie_file_problems_data();
    void cookie_file_problems();
    void cookie_locations_data();
    void cookie_locations();
    void jar_missing_or_unwritable();
    void create_options_without_tools();
    void download_options_data();
    void download_options();
    void unsupported_output_after_folder_is_made();
    void folder_too_deep_for_a_name_stops_the_job_data();
    void folder_too_deep_for_a_name_stops_the_job();
    void engine_status_fails_the_download();
    void progress_hook_data();
    void progress_hook();
    void notices_once_and_final_file();
    void speed_and_eta_data();
    void speed_and_eta();
};

void TestDownloader::video_formats_data()
{
    QTest::addColumn<QByteArray>("formats");
    QTest::addColumn<QStringList>("expected"); // "height:format_id"
    QTest::newRow("only webm") << QByteArray(R"([{"format_id":"1","ext":"webm","vcodec":"vp9","height":1080}])")
                               << QStringList{};
    QTest::newRow("mp4 below 360 and audio only") << QByteArray(
        R"([{"format_id":"a","ext":"mp4","vcodec":"avc1","height":240},{"format_id":"b","ext":"m4a","vcodec":"none","acodec":"mp4a"},{"format_id":"c","ext":"MP4","height":480}])")
                                                  << QStringList{};
    QTest::newRow("sound beats a higher bitrate") << QByteArray(
        R"([{"format_id":"silent","ext":"mp4","vcodec":"avc1","acodec":"none","height":1080,"tbr":900},{"format_id":"sound","ext":"mp4","vcodec":"avc1","acodec":"mp4a","height":1080,"tbr":500}])")
                                                  << QStringList{u"1080:sound"_s};
    QTest::newRow("equal tbr: more fps wins, full tie keeps the first") << QByteArray(
        R"([{"format_id":"a","ext":"mp4","vcodec":"avc1","height":720,"tbr":1000,"fps":30},{"format_id":"b","ext":"mp4","vcodec":"avc1","height":720,"tbr":1000,"fps":60},{"format_id":"c","ext":"mp4","vcodec":"avc1","height":720,"tbr":1000,"fps":60}])")
                                                                        << QStringList{u"720:b"_s};
    QTest::newRow("heights falling, above 1080 first") << QByteArray(
        R"([{"format_id":"3","ext":"mp4","vcodec":"avc1","height":360},{"format_id":"7","ext":"mp4","vcodec":"avc1","height":1080},{"format_id":"9","ext":"mp4","vcodec":"avc1","height":2160},{"format_id":"5","ext":"mp4","vcodec":"avc1","height":480},{"format_id":"6","ext":"mp4","vcodec":"avc1","height":720,"tbr":null,"fps":null}])")
                                                       << QStringList{u"2160:9"_s, u"1080:7"_s, u"720:6"_s, u"480:5"_s,
                                                                      u"360:3"_s};
    QTest::newRow("no formats member") << QByteArray() << QStringList{};
    QTest::newRow("heights no integer holds") << QByteArray(
        R"([{"format_id":"big","ext":"mp4","vcodec":"avc1","height":1e308},{"format_id":"neg","ext":"mp4","vcodec":"avc1","height":-1e308},{"format_id":"ok","ext":"mp4","vcodec":"avc1","height":720,"fps":1e308,"tbr":-1e308}])")
                                              << QStringList{u"720:ok"_s};
}

void TestDownloader::video_formats()
{
    QFETCH(QByteArray, formats);
    QFETCH(QStringList, expected);
    const MediaInfo info = formats.isEmpty() ? MediaInfo() : info_from("{}");
    MediaInfo with = info;
    if (!formats.isEmpty())
        with.insert(u"formats"_s, QJsonDocument::fromJson(formats).array());
    QStringList got;
    for (const VideoFormatEntry &entry : Downloader::get_video_formats(with))
        got << u"%1:%2"_s.arg(entry.height).arg(entry.format_id);
    QCOMPARE(got, expected);
}

void TestDownloader::audio_formats_data()
{
    QTest::addColumn<QByteArray>("formats");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("best"); // -1: none
    QTest::newRow("bitrate, then size; no abr last; muxed never") << QByteArray(
        R"([{"format_id":"noabr","acodec":"opus","vcodec":"none"},{"format_id":"small","acodec":"mp4a","abr":128,"filesize":100},{"format_id":"big","acodec":"mp4a","abr":128,"filesize_approx":500},{"format_id":"best","acodec":"opus","vcodec":"none","abr":129.5},{"format_id":"muxed","acodec":"mp4a","vcodec":"avc1","abr":192}])")
                                                                  << QStringList{u"best"_s, u"big"_s, u"small"_s,
                                                                                 u"noabr"_s}
                                                                  << 129;
    QTest::newRow("no audio-only streams") << QByteArray(
        R"([{"format_id":"m","acodec":"mp4a","vcodec":"avc1","abr":128},{"format_id":"v","acodec":"none","vcodec":"avc1"}])")
                                           << QStringList{} << -1;
    QTest::newRow("zero abr gives no bitrate")
        << QByteArray(R"([{"format_id":"z","acodec":"mp4a","abr":0}])") << QStringList{u"z"_s} << -1;
    QTest::newRow("an abr no integer holds is ignored") << QByteArray(
        R"([{"format_id":"huge","acodec":"mp4a","abr":1e308},{"format_id":"real","acodec":"mp4a","abr":160}])")
                                                        << QStringList{u"huge"_s, u"real"_s} << 160;
}

void TestDownloader::audio_formats()
{
    QFETCH(QByteArray, formats);
    QFETCH(QStringList, expected);
    QFETCH(int, best);
    MediaInfo info;
    info.insert(u"formats"_s, QJsonDocument::fromJson(formats).array());
    QStringList got;
    for (const AudioFormatEntry &entry : Downloader::get_audio_formats(info))
        got << entry.format_id;
    QCOMPARE(got, expected);
    QCOMPARE(Downloader::get_best_audio_bitrate(info), best < 0 ? std::nullopt : std::optional<int>(best));
}

void TestDownloader::analyze_logs_and_options_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QStringList>("tail"); // log lines after "Platform: ..."
    QTest::newRow("title and duration") << QByteArray(R"({"title":"Clip","duration":3725.4})")
                                        << QStringList{u"Title: Clip"_s, u"Duration: 62:05"_s};
    QTest::newRow("missing title, zero duration")
        << QByteArray(R"({"duration":0})") << QStringList{u"Title: Unknown"_s};
    QTest::newRow("empty title, no duration") << QByteArray(R"({"title":""})") << QStringList{u"Title: Unknown"_s};
    QTest::newRow("short") << QByteArray(R"({"title":"A","duration":59.9})")
                           << QStringList{u"Title: A"_s, u"Duration: 0:59"_s};
}

void TestDownloader::analyze_logs_and_options()
{
    QFETCH(QByteArray, description);
    QFETCH(QStringList, tail);
    Sandbox sandbox;
    EngineScript script;
    script.description = QJsonDocument::fromJson(description).object();
    script.install();
    Recorder recorder;
    Downloader downloader = recorder.make();
    downloader.analyze(u" https://m.youtube.com/watch?v=abc&t=1 "_s);
    QCOMPARE(recorder.lines,
             QStringList({u"Analyzing URL: https://www.youtube.com/watch?v=abc"_s, u"Deno not found."_s,
                          u"FFmpeg not found."_s, u"yt-dlp not found."_s, u"Platform: YouTube"_s})
                 + tail);
    const EngineOptions &options = *script.opened_with;
    QVERIFY(options.skip_download);
    QVERIFY(!options.progress_hooks);
    QCOMPARE(options.postprocessor_hooks.size(), size_t(1));
    QCOMPARE(options.cookiefile, std::optional(sandbox.cookie_file()));
    QVERIFY(!options.verbose && !options.quiet && !options.no_warnings && options.noplaylist);
    QCOMPARE(test::read_file(sandbox.cookie_file()), *script.jar);
}

void TestDownloader::engine_failure_still_rewrites_cookies()
{
    Sandbox sandbox;
    EngineScript script;
    script.failure = u"ERROR: [generic] Unable to download webpage: HTTP Error 404"_s;
    script.install();
    Recorder recorder;
    Downloader downloader = recorder.make();
    try {
        downloader.analyze(u"http://127.0.0.1:1/x"_s);
        QFAIL("analyze should fail");
    } catch (const Error &error) {
        QCOMPARE(error.message(), *script.failure);
    }
    QCOMPARE(test::read_file(sandbox.cookie_file()), *script.jar);
    QCOMPARE(recorder.lines.last(), u"Platform: Unknown"_s);
}

void TestDownloader::engine_from_path_is_named_data()
{
    QTest::addColumn<bool>("own"); // the program's own engine is in its bin/
    QTest::newRow("own engine missing: the one on PATH is named") << false;
    QTest::newRow("own engine: nothing to say") << true;
}

void TestDownloader::engine_from_path_is_named()
{
    QFETCH(bool, own);
    Sandbox sandbox;
    QTemporaryDir system;
    const QString on_path = system.path() + u"/yt-dlp"_s;
    test::write_file(on_path, "#!/bin/sh\n");
    BundledBinaries::seam().find_executable = [&](const QString &name, const QStringList &) {
        return name == test::program_file(u"yt-dlp"_s) ? on_path : QString();
    };
    if (own) {
        const QString own_engine = test::program_file(sandbox.root() + u"/bin/yt-dlp"_s);
        test::write_file(own_engine, "#!/bin/sh\n");
        QFile::setPermissions(own_engine, QFile::ReadOwner | QFile::ExeOwner);
    }
    EngineScript script;
    script.install();
    Recorder recorder;
    recorder.make().analyze(u"http://127.0.0.1:1/x"_s);
    const QString note = u"Using the yt-dlp found on PATH, "_s + QDir::toNativeSeparators(on_path)
        + u": the program's own yt-dlp was not found."_s;
    QCOMPARE(recorder.lines.count(note), own ? 0 : 1);
    BundledBinaries::wait_for_test_runs();
    QCOMPARE(sandbox.console().count(note), own ? 0 : 1);
}

void TestDownloader::cookie_file_problems_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("missing") << u"missing"_s << u"cookies.txt not found:\n"_s;
    QTest::newRow("a directory") << u"dir"_s << u"cookies.txt is not a file:\n"_s;
}

void TestDownloader::cookie_file_problems()
{
    QFETCH(QString, kind);
    QFETCH(QString, prefix);
    Sandbox sandbox;
    QFile::remove(sandbox.cookie_file());
    if (kind == u"dir"_s)
        QDir().mkpath(sandbox.cookie_file());
    EngineScript script;
    script.install();
    for (int job = 0; job < 2; ++job) {
        try {
            Downloader downloader;
            if (job == 0)
                downloader.analyze(u"https://youtu.be/x"_s);
            else
                downloader.download(u"https://youtu.be/x"_s, u"audio"_s, std::nullopt, u"mp3"_s, 128,
                                    sandbox.root() + u"/out"_s);
            QFAIL("the job should fail");
        } catch (const Error &error) {
            QCOMPARE(error.message(), prefix + QDir::toNativeSeparators(sandbox.cookie_file()));
        }
    }
    QCOMPARE(script.opened, 0);
}

void TestDownloader::cookie_locations_data()
{
    QTest::addColumn<bool>("packaged");
    QTest::addColumn<QString>("exe_dir");
    QTest::addColumn<bool>("bundle");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unpackaged: project root") << false << u"/x/build/app"_s << false << u"/x/cookies.txt"_s;
    QTest::newRow("packaged: beside the program") << true << u"/opt/k"_s << false << u"/opt/k/cookies.txt"_s;
    QTest::newRow("macos bundle: Resources")
        << true << u"/A/K.app/Contents/MacOS"_s << true << u"/A/K.app/Contents/Resources/cookies.txt"_s;
}

void TestDownloader::cookie_locations()
{
    QFETCH(bool, packaged);
    QFETCH(QString, exe_dir);
    QFETCH(bool, bundle);
    RunMode mode;
    mode.packaged = packaged;
    mode.executable_dir = exe_dir;
    mode.macos_bundle = bundle;
    mode.project_root = packaged ? exe_dir : u"/x"_s;
    RunMode::set_current_for_tests(mode);
    QTEST(Downloader::get_cookie_file(), "expected");
    RunMode::set_current_for_tests(std::nullopt);
}

void TestDownloader::jar_missing_or_unwritable()
{
    Sandbox sandbox;
    EngineScript script;
    script.install();
    script.jar.reset();
    Recorder recorder;
    Downloader downloader = recorder.make();
    downloader.analyze(u"http://127.0.0.1/x"_s);
    QCOMPARE(recorder.lines.count(u"Cookie jar is not available."_s), 1);
    QCOMPARE(test::read_file(sandbox.cookie_file()), test::cookie_header());

    // A write that fails (root ignores mode bits, so a size limit makes it fail)
    // costs one log line, never the job, and leaves the old file whole.
    KESTROW_SKIP_WITHOUT_SIZE_LIMIT();
    script.jar = QByteArray(4096, '#');
    const QString made = sandbox.root() + u"/out/made.m4a"_s;
    test::write_file(made, "whole");
    script.events = {ProgressEvent{u"finished"_s, {}, {}, {}, {}, {}, made, {}}};
    recorder.lines.clear();
    bool ok = false;
    try {
        test::FileSizeLimit limit(100);
        ok = downloader.download(u"http://127.0.0.1/x"_s, u"audio"_s, std::nullopt, u"original"_s, std::nullopt,
                                 sandbox.root() + u"/out"_s);
    } catch (...) {
    }
    QVERIFY(ok);
    QCOMPARE(recorder.lines.filter(u"Could not save cookies.txt: "_s).size(), 1);
    QCOMPARE(test::read_file(sandbox.cookie_file()), test::cookie_header());
}

void TestDownloader::create_options_without_tools()
{
    Downloader downloader;
    const EngineOptions none = downloader.create_options();
    QVERIFY(none.js_runtimes.isEmpty());
    QVERIFY(!none.ffmpeg_location);
    QCOMPARE(none.progress_hooks->size(), size_t(1));
    const EngineOptions both = downloader.create_options(u"/t/deno"_s, u"/t/ffmpeg"_s);
    QCOMPARE(both.js_runtimes.value(u"deno"_s).path, u"/t/deno"_s);
    QCOMPARE(both.ffmpeg_location, std::optional(u"/t/ffmpeg"_s));
}

void TestDownloader::download_options_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("height"); // 0: no video entry
    QTest::addColumn<bool>("has_audio");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<QString>("format"); // what the engine is asked to select
    QTest::addColumn<QString>("written"); // the extension the engine ends up with
    QTest::addColumn<QString>("file"); // the file the job then reports
    QTest::addColumn<QString>("steps"); // "codec/quality"
    QTest::newRow("video with sound") << u"video"_s << 720 << true << "" << 0 << u"best[ext=mp4][height=720]"_s
                                      << u"mp4"_s << u"Clip 720p.mp4"_s << "";
    QTest::newRow("video only, merged") << u"VIDEO"_s << 1080 << false << "" << 0
                                        << u"bestvideo[ext=mp4][height=1080]+bestaudio"_s << u"mp4"_s
                                        << u"Clip 1080p.mp4"_s << "";
    QTest::newRow("mp3 at 192") << u"audio"_s << 0 << false << u"MP3"_s << 192 << u"bestaudio/best"_s << u"mp3"_s
                                << u"Clip 192Kbps.mp3"_s << u"mp3/192"_s;
    QTest::newRow("mp3 without bitrate") << u"audio"_s << 0 << false << u"mp3"_s << 0 << u"bestaudio/best"_s << u"mp3"_s
                                         << u"Clip 128Kbps.mp3"_s << u"mp3/128"_s;
    QTest::newRow("no output is mp3") << u"audio"_s << 0 << false << QString() << 256 << u"bestaudio/best"_s << u"mp3"_s
                                      << u"Clip 256Kbps.mp3"_s << u"mp3/256"_s;
    QTest::newRow("original keeps the stream's extension")
        << u"audio"_s << 0 << false << u"original"_s << 0 << u"bestaudio/best"_s << u"webm"_s << u"Clip.webm"_s << "";
    QTest::newRow("m4a whatever was fetched")
        << u"audio"_s << 0 << false << u"m4a"_s << 0 << u"bestaudio[ext=m4a]/bestaudio/best"_s << u"webm"_s
        << u"Clip.m4a"_s << "";
    QTest::newRow("opus") << u"audio"_s << 0 << false << u"Opus"_s << 0
                          << u"bestaudio[acodec^=opus]/bestaudio[ext=webm]/bestaudio/best"_s << u"opus"_s
                          << u"Clip.opus"_s << u"opus/"_s;
}

void TestDownloader::download_options()
{
    QFETCH(QString, type);
    QFETCH(int, height);
    QFETCH(bool, has_audio);
    QFETCH(QString, output);
    QFETCH(int, bitrate);
    QFETCH(QString, written);
    Sandbox sandbox;
    EngineScript script;
    // The engine fills in the name it was given, as yt-dlp does, writes the file and says so.
    script.during = [&script, written] {
        const EngineOptions &asked = *script.opened_with;
        QString path = asked.outtmpl.value_or(QString());
        path.replace(u"%(title)s"_s, u"Clip"_s).replace(u"%(ext)s"_s, written);
        test::write_file(path, "media");
        PostprocessEvent moved;
        moved.status = u"finished"_s;
        moved.postprocessor = u"MoveFiles"_s;
        moved.info_dict = PostprocessInfo{path};
        for (const PostprocessorHook &hook : asked.postprocessor_hooks)
            hook(moved);
    };
    script.install();
    std::optional<VideoFormatEntry> entry;
    if (height) {
        entry = VideoFormatEntry();
        entry->height = height;
        entry->has_audio = has_audio;
        entry->format_id = u"unused"_s;
    }
    QStringList lines;
    Downloader downloader([&lines](const QString &m) { lines << m; });
    // A leading "~" is the home folder.
    QVERIFY(downloader.download(u"http://127.0.0.1/x"_s, type, entry,
                                output.isNull() ? std::nullopt : std::optional(output),
                                bitrate ? std::optional(bitrate) : std::nullopt, u"~/Music/new"_s));
    const QString folder = home_folder() + u"/Music/new"_s;
    QFETCH(QString, file);
    QCOMPARE(lines.last(), u"Download completed: "_s + QDir::toNativeSeparators(folder + u"/"_s + file));
    const EngineOptions &options = *script.opened_with;
    QTEST(options.format.value_or(QString()), "format");
    QCOMPARE(options.merge_output_format, height ? std::optional(u"mp4"_s) : std::nullopt);
    QStringList steps;
    for (const PostprocessorStep &step : options.postprocessors) {
        QCOMPARE(step.key, AUDIO_EXTRACTION_KEY);
        steps << step.preferredcodec + u"/"_s + step.preferredquality.value_or(QString());
    }
    QTEST(steps.join(u","_s), "steps");
    QCOMPARE(options.cookiefile, std::optional(sandbox.cookie_file()));
}

void TestDownloader::folder_too_deep_for_a_name_stops_the_job_data()
{
    // By this system's own limits (Windows without long paths: 259 units a path).
    QTest::addColumn<int>("room"); // units of path the folder leaves for the name
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("fits");
    QTest::newRow("room for a cut title") << 150 << u"video"_s << true;
    QTest::newRow("the job's folder takes the room, video") << 60 << u"video"_s << false;
    QTest::newRow("the job's folder takes the room, audio") << 70 << u"audio"_s << false;
}

void TestDownloader::folder_too_deep_for_a_name_stops_the_job()
{
    QFETCH(int, room);
    QFETCH(QString, type);
    QFETCH(bool, fits);
    Sandbox sandbox;
    EngineScript script;
    script.install();
    const PathLimits limits = path_limits();
    QString folder = sandbox.root();
    while (limits.length_of(folder) < limits.path_length - room)
        folder += u"/"_s + QString(qMin(200, limits.path_length - room - limits.length_of(folder)), u'd');
    VideoFormatEntry entry;
    entry.height = 1080;
    entry.ext = u"mp4"_s;
    const auto video = type == u"video"_s ? std::optional(entry) : std::nullopt;
    try {
        QVERIFY(Downloader().download(u"http://127.0.0.1/x"_s, type, video, u"mp3"_s, 128, folder));
        QVERIFY(fits);
    } catch (const JobFailure &failure) {
        QVERIFY2(!fits, qPrintable(failure.message()));
        QCOMPARE(failure.report().kind, FailureKind::PathTooLong);
        QVERIFY2(failure.message().contains(QDir::toNativeSeparators(folder)), qPrintable(failure.message()));
        QCOMPARE(failure.report().actions, QList{FailureAction::ChooseAnotherFolder});
    } catch (const Error &error) {
        // The script makes no file: a job that got to its engine ends so.
        QVERIFY2(fits, qPrintable(error.message()));
    }
    QCOMPARE(script.opened, fits ? 1 : 0);
}

void TestDownloader::unsupported_output_after_folder_is_made()
{
    Sandbox sandbox;
    EngineScript script;
    script.install();
    const QString folder = sandbox.root() + u"/made/first"_s;
    try {
        Downloader().download(u"http://127.0.0.1/x"_s, u"audio"_s, std::nullopt, u"flac"_s, 128, folder);
        QFAIL("flac should be refused");
    } catch (const Error &error) {
        QCOMPARE(error.message(), u"Unsupported audio format: flac"_s);
    }
    QVERIFY(QFileInfo(folder).isDir());
    try {
        Downloader().download(u"http://127.0.0.1/x"_s, u"video"_s, std::nullopt, std::nullopt, std::nullopt, folder);
        QFAIL("a video without a format should be refused");
    } catch (const Error &error) {
        QCOMPARE(error.message(), u"No video format selected."_s);
    }
    // A folder that cannot be made fails with the system's reason.
    test::write_file(sandbox.root() + u"/a file"_s, "");
    const QString under_a_file = sandbox.root() + u"/a file/sub"_s;
    try {
        Downloader().download(u"http://127.0.0.1/x"_s, u"audio"_s, std::nullopt, u"mp3"_s, 128, under_a_file);
        QFAIL("a folder under a file cannot be made");
    } catch (const Error &error) {
        QCOMPARE(error.message(),
                 u"Could not create the folder: %1 (Not a directory)"_s.arg(QDir::toNativeSeparators(under_a_file)));
    }
    QCOMPARE(script.opened, 0);
}

void TestDownloader::engine_status_fails_the_download()
{
    Sandbox sandbox;
    EngineScript script;
    script.status = 1;
    script.install();
    Recorder recorder;
    try {
        recorder.make().download(u"http://127.0.0.1/x"_s, u"audio"_s, std::nullopt, u"mp3"_s, 128, sandbox.root());
        QFAIL("status 1 should fail");
    } catch (const Error &error) {
        QCOMPARE(error.message(), u"yt-dlp returned exit code 1"_s);
    }
    QCOMPARE(recorder.lines, QStringList{u"Downloading..."_s});
    QCOMPARE(test::read_file(sandbox.cookie_file()), *script.jar);
}

void TestDownloader::progress_hook_data()
{
    QTest::addColumn<double>("done");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("estimate");
    QTest::addColumn<double>("percent");
    QTest::newRow("exact size") << 512.0 << 2048.0 << 0.0 << 25.0;
    QTest::newRow("estimate when size is zero") << 300.0 << 0.0 << 600.0 << 50.0;
    QTest::newRow("no size at all") << 300.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("not limited to 100") << 300.0 << 200.0 << 0.0 << 150.0;
    // A percentage that is not a number never reaches the bar: as good as no size.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("size NaN") << 300.0 << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0.0;
    QTest::newRow("received infinite") << inf << 200.0 << 0.0 << 0.0;
    QTest::newRow("1e308 of a tiny size") << 1e308 << 1e-10 << 0.0 << 0.0;
}

void TestDownloader::progress_hook()
{
    QFETCH(double, done);
    QFETCH(double, total);
    QFETCH(double, estimate);
    QFETCH(double, percent);
    Recorder recorder;
    Downloader downloader = recorder.make();
    downloader.progress_hook(downloading(done, total ? std::optional(total) : std::nullopt,
                                         estimate ? std::optional(estimate) : std::nullopt));
    QCOMPARE(recorder.progress.size(), 1);
    QCOMPARE(std::get<0>(recorder.progress[0]), percent);
    QCOMPARE(std::get<1>(recorder.progress[0]), u"2.0 KB/s"_s);
    QCOMPARE(std::get<2>(recorder.progress[0]), u"1m 5s"_s);
}

void TestDownloader::notices_once_and_final_file()
{
    Sandbox sandbox;
    const QString part = sandbox.root() + u"/Clip.f1.mp4"_s;
    const QString merged = sandbox.root() + u"/Clip 720p.mp4"_s;
    test::write_file(merged, "x");
    Recorder recorder;
    Downloader downloader = recorder.make();
    ProgressEvent finished;
    finished.status = u"finished"_s;
    finished.filename = part;
    downloader.progress_hook(finished);
    QCOMPARE(downloader.downloaded_filepath, std::optional(part));
    downloader.postprocessor_hook(pp(u"started"_s, MERGE_STEP));
    downloader.postprocessor_hook(pp(u"started"_s, MERGE_STEP));
    downloader.postprocessor_hook(pp(u"started"_s, u"MoveFiles"_s));
    downloader.postprocessor_hook(pp(u"finished"_s, MERGE_STEP, merged));
    // A later step naming a file that is gone leaves the existing one final.
    downloader.postprocessor_hook(pp(u"finished"_s, u"MoveFiles"_s, sandbox.root() + u"/gone.mp4"_s));
    downloader.postprocessor_hook(pp(u"finished"_s, u"MoveFiles"_s));
    downloader.postprocessor_hook(PostprocessEvent());
    QCOMPARE(recorder.lines, QStringList{u"Merging video and audio with FFmpeg..."_s});
    QCOMPARE(recorder.progress.size(), 2); // 99 on the finished transfer, 99 on the notice
    QCOMPARE(std::get<0>(recorder.progress[0]), 99.0);
    downloader._log_final_file();
    QCOMPARE(recorder.lines.last(), u"Download completed: "_s + QDir::toNativeSeparators(merged));

    // A job whose file is nowhere is a failure, never a completed download.
    Downloader lost = recorder.make();
    lost.downloaded_filepath = part; // never written
    const qsizetype logged = recorder.lines.size();
    QVERIFY_THROWS_EXCEPTION(Error, lost._log_final_file());
    QCOMPARE(recorder.lines.size(), logged);
    QCOMPARE(Downloader::_get_existing_filepath(sandbox.root()), std::nullopt); // a folder is not a file
    QCOMPARE(Downloader::_get_existing_filepath(u""_s), std::nullopt);
}

void TestDownloader::speed_and_eta_data()
{
    QTest::addColumn<double>("value"); // -1: missing
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("eta");
    QTest::newRow("missing") << -1.0 << QString() << QString();
    QTest::newRow("zero") << 0.0 << QString() << u"0s"_s;
    QTest::newRow("59.9") << 59.9 << u"59.9 B/s"_s << u"59s"_s;
    QTest::newRow("125") << 125.0 << u"125.0 B/s"_s << u"2m 5s"_s;
    QTest::newRow("1024") << 1024.0 << u"1.0 KB/s"_s << u"17m 4s"_s;
    QTest::newRow("1536") << 1536.0 << u"1.5 KB/s"_s << u"25m 36s"_s;
    QTest::newRow("3725") << 3725.0 << u"3.6 KB/s"_s << u"1h 2m"_s;
    QTest::newRow("1.5 MB") << 1572864.0 << u"1.5 MB/s"_s << u"436h 54m"_s;
    QTest::newRow("terabytes") << 3.0 * 1024 * 1024 * 1024 * 1024 << u"3.0 TB/s"_s << u"916259689h 48m"_s;
    // What no transfer reports shows as unknown: converting it would be undefined.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QString() << QString();
    QTest::newRow("infinity") << inf << QString() << QString();
    QTest::newRow("minus infinity") << -inf << QString() << QString();
    QTest::newRow("negative") << -5.0 << QString() << QString();
    QTest::newRow("9.3e18, past the largest integer") << 9.3e18 << QString() << QString();
    QTest::newRow("1e308") << 1e308 << QString() << QString();
    QTest::newRow("largest that fits") << 9.2e18 << u"8367351.3 TB/s"_s << u"2555555555555555h 33m"_s;
}

void TestDownloader::speed_and_eta()
{
    QFETCH(double, value);
    const std::optional<double> given = value == -1 ? std::nullopt : std::optional(value);
    QTEST(Downloader::_speed_str(given), "speed");
    QTEST(Downloader::_eta_str(given), "eta");
}

KESTROW_TEST_MAIN(TestDownloader)
#include "test_downloader.moc"
