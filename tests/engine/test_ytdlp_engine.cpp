// The adapter with the real yt-dlp and FFmpeg, on media served from 127.0.0.1.
#include "common/Error.h"
#include "downloader/Downloader.h"
#include "engine/YtDlpEngine.h"
#include "support/TestSupport.h"

#include "common/ChildProcess.h"
#include "engine/Engine.h"
#include "engine/EngineFailure.h"
#include "system/PathLimits.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <filesystem>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(kestrow::FailureKind)

namespace {

struct EngineRun
{
    test::Sandbox sandbox{true};
    QStringList lines;
    Downloader make()
    {
        return Downloader([this](const QString &m) { lines << m; }, [](double, const QString &, const QString &) {});
    }
};

QStringList stream_types(const QJsonObject &probe)
{
    QStringList types;
    for (const QJsonValue &stream : probe.value(u"streams"_s).toArray())
        types << stream.toObject().value(u"codec_type"_s).toString() + u":"_s
                + stream.toObject().value(u"codec_name"_s).toString();
    types.sort();
    return types;
}

// The choice of a video row; none for a height of 0 (audio).
std::optional<VideoFormatEntry> video_entry(int height, bool has_audio)
{
    if (!height)
        return std::nullopt;
    VideoFormatEntry entry;
    entry.height = height;
    entry.has_audio = has_audio;
    return entry;
}

} // namespace

class TestYtDlpEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void analyze_lists_the_formats();
    void downloads_data();
    void downloads();
    void cookies_set_by_the_server_are_saved();
    void missing_page_fails_with_the_engine_message();
    void failures_told_plainly_data();
    void failures_told_plainly();
    void link_starting_with_dash_starts_nothing();
    void long_title_and_percent_folder();
    void saved_names_are_windows_safe_data();
    void saved_names_are_windows_safe();
    void long_folder_keeps_the_path_within_the_limit_data();
    void long_folder_keeps_the_path_within_the_limit();
    void cancel_leaves_the_folder_as_it_was_data();
    void cancel_leaves_the_folder_as_it_was();
    void a_file_there_before_is_never_the_jobs_data();
    void a_file_there_before_is_never_the_jobs();
    void two_jobs_of_one_title_in_one_folder_data();
    void two_jobs_of_one_title_in_one_folder();
    void killed_program_leaves_the_folder_as_it_was_data();
    void killed_program_leaves_the_folder_as_it_was();

private:
    std::unique_ptr<test::MediaServer> m_server;
    std::optional<test::ScopedTemp> m_tmp;
};

void TestYtDlpEngine::initTestCase()
{
    KESTROW_SKIP_WITHOUT_REAL_ENGINE();
    m_server = std::make_unique<test::MediaServer>();
    QVERIFY(m_server->started());
}

void TestYtDlpEngine::init()
{
    // Each job's private cookie folder must be gone afterwards: watch a temporary folder of our own.
    m_tmp.emplace();
}

void TestYtDlpEngine::cleanup()
{
    QVERIFY2(m_tmp->left().isEmpty(), qPrintable(m_tmp->left().join(u", "_s)));
    m_tmp.reset();
}

void TestYtDlpEngine::analyze_lists_the_formats()
{
    EngineRun job;
    const MediaInfo info = job.make().analyze(m_server->url(u"/c/dash.html"_s));
    QVERIFY(job.lines.contains(u"Title: Local Test Clip"_s));
    QVERIFY(job.lines.contains(u"Duration: 0:06"_s));
    QVERIFY(job.lines.contains(u"Platform: Unknown"_s));
    QStringList videos;
    for (const VideoFormatEntry &e : Downloader::get_video_formats(info))
        videos << u"%1 %2 %3 %4fps %5"_s.arg(e.height).arg(e.format_id).arg(e.has_audio).arg(e.fps).arg(e.tbr);
    // At 360 the muxed stream wins over the picture-only one.
    QCOMPARE(videos, (QStringList{u"1080 0 0 30fps 2000"_s, u"720 1 0 30fps 1000"_s, u"360 muxed360 1 30fps 600"_s}));
    const QList<AudioFormatEntry> audio = Downloader::get_audio_formats(info);
    QCOMPARE(audio.size(), 1);
    QCOMPARE(audio[0].acodec, u"mp4a.40.2"_s);
    QCOMPARE(audio[0].abr, 128.0);
    QCOMPARE(audio[0].asr, std::optional(48000.0));
    if (test::engine_generation() == u"2023"_s) // only 2023.03.04 estimates the size of a DASH stream
        QVERIFY(audio[0].filesize.value_or(0) > 0);
    QCOMPARE(Downloader::get_best_audio_bitrate(info), std::optional(128));
    // No debug header unless asked for; the console names the release all the same.
    QCOMPARE(job.sandbox.console().filter(u"[debug] "_s), QStringList());
    QVERIFY2(
        !job.sandbox.console().filter(QRegularExpression(u"^yt-dlp version: \\d{4}\\.\\d\\d\\.\\d\\d"_s)).isEmpty(),
        qPrintable(job.sandbox.console().join(u"\n"_s)));
    // Asked for, for a bug report: the header, and in it the Deno the current release found
    // without being told in a way the older one refuses.
    qputenv("KESTROW_ENGINE_VERBOSE", "1");
    const auto unset = qScopeGuard([] { qunsetenv("KESTROW_ENGINE_VERBOSE"); });
    job.make().analyze(m_server->url(u"/c/dash.html"_s));
    QVERIFY(!job.sandbox.console().filter(u"[debug] Command-line config"_s).isEmpty());
    if (test::engine_generation() == u"current"_s)
        QVERIFY(!job.sandbox.console().filter(u"[debug] JS runtimes: deno-"_s).isEmpty());
}

void TestYtDlpEngine::downloads_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("has_audio");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("streams");
    QTest::addColumn<QString>("notice");
    QTest::newRow("720 merged") << u"video"_s << 720 << false << "" << u"Local Test Clip 720p.mp4"_s
                                << QStringList{u"audio:aac"_s, u"video:h264"_s}
                                << u"Merging video and audio with FFmpeg..."_s;
    QTest::newRow("360 muxed") << u"video"_s << 360 << true << "" << u"Local Test Clip 360p.mp4"_s
                               << QStringList{u"audio:aac"_s, u"video:h264"_s} << "";
    QTest::newRow("mp3 192") << u"audio"_s << 0 << false << u"mp3"_s << u"Local Test Clip 192Kbps.mp3"_s
                             << QStringList{u"audio:mp3"_s} << u"Converting audio with FFmpeg..."_s;
    QTest::newRow("opus") << u"audio"_s << 0 << false << u"opus"_s << u"Local Test Clip.opus"_s
                          << QStringList{u"audio:opus"_s} << u"Converting audio with FFmpeg..."_s;
    QTest::newRow("m4a") << u"audio"_s << 0 << false << u"m4a"_s << u"Local Test Clip.m4a"_s
                         << QStringList{u"audio:aac"_s} << "";
    QTest::newRow("original") << u"audio"_s << 0 << false << u"original"_s << u"Local Test Clip.m4a"_s
                              << QStringList{u"audio:aac"_s} << "";
}

void TestYtDlpEngine::downloads()
{
    QFETCH(QString, type);
    QFETCH(int, height);
    QFETCH(bool, has_audio);
    QFETCH(QString, output);
    QFETCH(QString, file);
    QFETCH(QStringList, streams);
    QFETCH(QString, notice);
    EngineRun job;
    const std::optional<VideoFormatEntry> entry = video_entry(height, has_audio);
    const QString folder = job.sandbox.root() + u"/out"_s;
    QVERIFY(job.make().download(m_server->url(u"/c/dash.html"_s), type, entry,
                                output.isEmpty() ? std::nullopt : std::optional(output), 192, folder));
    const QString path = folder + u"/"_s + file;
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(QDir(folder).entryList().join(u", "_s)));
    QCOMPARE(job.lines.last(), u"Download completed: "_s + QDir::toNativeSeparators(path));
    QCOMPARE(job.lines.count(notice), notice.isEmpty() ? 0 : 1);
    const QJsonObject probe = test::probe_media(path);
    QCOMPARE(stream_types(probe), streams);
    for (const QJsonValue &stream : probe.value(u"streams"_s).toArray()) {
        if (stream.toObject().value(u"codec_type"_s) == u"video"_s)
            QCOMPARE(stream.toObject().value(u"height"_s).toInt(), height);
    }
    if (output == u"mp3"_s) {
        const double rate = probe.value(u"format"_s).toObject().value(u"bit_rate"_s).toString().toDouble();
        QVERIFY2(rate > 180000 && rate < 205000, qPrintable(QString::number(rate)));
    }
    // Nothing but the file itself is left in the folder, the job's own folder gone too.
    QCOMPARE(test::entries(folder), QStringList{file});
}

void TestYtDlpEngine::cookies_set_by_the_server_are_saved()
{
    EngineRun job;
    QFile::setPermissions(job.sandbox.cookie_file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    job.make().analyze(m_server->url(u"/setcookie/c/dash.html"_s));
    const QByteArray jar = test::read_file(job.sandbox.cookie_file());
    QVERIFY2(jar.contains("\tsess\ts1") && jar.contains("\tpersist\tp1"), jar.constData());
    const QFile::Permissions mode_bits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(job.sandbox.cookie_file()) & mode_bits,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

void TestYtDlpEngine::missing_page_fails_with_the_engine_message()
{
    EngineRun job;
    try {
        job.make().analyze(m_server->url(u"/setcookie/status/404"_s));
        QFAIL("a missing page should fail");
    } catch (const JobFailure &failure) {
        QCOMPARE(failure.report().kind, FailureKind::NotFound);
        QVERIFY2(failure.report().engine_text.contains(u"HTTP Error 404"_s), qPrintable(failure.report().engine_text));
    }
    // A failed job still writes back what the engine kept.
    const QByteArray jar = test::read_file(job.sandbox.cookie_file());
    QVERIFY2(jar.contains("\tsess\ts1"), jar.constData());
}

namespace {

// A folder for PATH with what the engines themselves need, and no FFmpeg.
QString path_without_ffmpeg(const QString &folder)
{
    QDir().mkpath(folder);
    for (const char *tool : {"python3", "dirname", "readlink"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!found.isEmpty())
            QFile::link(found, folder + u"/"_s + QString::fromLatin1(tool));
    }
    return folder;
}

} // namespace

void TestYtDlpEngine::failures_told_plainly_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("job"); // "analyze", "video <height> <muxed>" or "audio <output>"
    QTest::addColumn<QString>("setting"); // "no ffmpeg", "disk full", "disk nearly full" or nothing
    QTest::addColumn<FailureKind>("kind");
    QTest::newRow("403") << u"/status/403"_s << u"analyze"_s << "" << FailureKind::Forbidden;
    // The page and its manifest come, every piece of media is refused.
    QTest::newRow("403 on every fragment")
        << u"/denied/c/dash.html"_s << u"video 720 0"_s << "" << FailureKind::Forbidden;
    QTest::newRow("429") << u"/status/429"_s << u"analyze"_s << "" << FailureKind::RateLimited;
    QTest::newRow("404") << u"/status/404"_s << u"analyze"_s << "" << FailureKind::NotFound;
    QTest::newRow("unsupported link") << u"/c/no-video.html"_s << u"analyze"_s << "" << FailureKind::UnsupportedLink;
    QTest::newRow("connection refused") << u"refused"_s << u"analyze"_s << "" << FailureKind::NoNetwork;
    QTest::newRow("format not offered") << u"/c/dash.html"_s << u"video 480 1"_s << ""
                                        << FailureKind::FormatNotAvailable;
    QTest::newRow("no FFmpeg for MP3: status 1")
        << u"/c/dash.html"_s << u"audio mp3"_s << u"no ffmpeg"_s << FailureKind::FfmpegMissing;
    QTest::newRow("no FFmpeg to merge: status 0, two pieces")
        << u"/c/dash.html"_s << u"video 720 0"_s << u"no ffmpeg"_s << FailureKind::FfmpegMissing;
    QTest::newRow("disk full") << u"/c/dash.html"_s << u"video 360 1"_s << u"disk full"_s << FailureKind::DiskFull;
    // Room for the download but not for its conversion: the engine passes on only FFmpeg's last line.
    QTest::newRow("disk full during the conversion")
        << u"/c/dash.html"_s << u"audio mp3"_s << u"disk nearly full"_s << FailureKind::DiskFull;
}

void TestYtDlpEngine::failures_told_plainly()
{
    QFETCH(QString, page);
    QFETCH(QString, job);
    QFETCH(QString, setting);
    QFETCH(FailureKind, kind);
    EngineRun j;
    const QString folder = j.sandbox.root() + u"/out"_s;
    QDir().mkpath(folder);
    const QByteArray path = qgetenv("PATH");
    if (setting == u"no ffmpeg"_s) {
        qputenv("PATH", path_without_ffmpeg(j.sandbox.root() + u"/path"_s).toLocal8Bit());
        // The older engine's own folder holds Debian's FFmpeg too: a copy of it stands apart.
        if (test::engine_generation() == u"2023"_s) {
            const QString engine = j.sandbox.root() + u"/bin/yt-dlp"_s;
            QFile::remove(engine);
            QVERIFY(QFile::copy(test::engine_program(), engine));
        }
    }
    // A page of the site's with no video on it.
    test::write_file(qEnvironmentVariable("KESTROW_TEST_MEDIA") + u"/c/no-video.html"_s,
                     "<!DOCTYPE html><html><head><title>Nothing</title></head><body><p>text</p></body></html>\n");
    // A folder on a file system with no room for the clip: the job never writes through a
    // name that was there before, so a link to /dev/full would not do.
    bool mounted = false;
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            QProcess::execute(u"umount"_s, {u"-l"_s, folder});
    });
    if (setting.startsWith(u"disk"_s)) {
        const QString size = setting == u"disk full"_s ? u"size=16k"_s : u"size=120k"_s;
        mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, size, u"kestrow-full"_s, folder}) == 0;
        if (!mounted)
            QSKIP("a full disk is a small file system here, which only root can mount");
    }
    const QString url = page == u"refused"_s ? u"http://127.0.0.1:1/clip.html"_s : m_server->url(page);
    const QStringList words = job.split(u' ');
    std::optional<FailureReport> report;
    QString message;
    try {
        Downloader downloader = j.make();
        if (words[0] == u"analyze"_s) {
            downloader.analyze(url);
        } else if (words[0] == u"video"_s) {
            VideoFormatEntry entry;
            entry.height = words[1].toInt();
            entry.has_audio = words[2] == u"1"_s;
            downloader.download(url, u"video"_s, entry, std::nullopt, std::nullopt, folder);
        } else {
            downloader.download(url, u"audio"_s, std::nullopt, words[1], 128, folder);
        }
    } catch (const JobFailure &failure) {
        report = failure.report();
        message = failure.message();
    } catch (const Error &error) {
        message = error.message();
    }
    qputenv("PATH", path);
    QVERIFY2(report, qPrintable(message + u" | "_s + j.lines.join(u"\n"_s)));
    QCOMPARE(report->kind, kind);
    QCOMPARE(message, report->sentence);
    // The engine's own words stay in the log, before the plain sentence the caller is given.
    QVERIFY2(!j.lines.filter(u"yt-dlp: "_s).isEmpty(), qPrintable(j.lines.join(u"\n"_s)));
    QVERIFY(j.lines.filter(u"Download completed"_s).isEmpty());
    if (setting == u"no ffmpeg"_s) // the pieces left apart are not a download
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    if (kind == FailureKind::DiskFull)
        QVERIFY2(message.contains(folder), qPrintable(message));
}

void TestYtDlpEngine::link_starting_with_dash_starts_nothing()
{
    EngineRun job;
    const QString witness = job.sandbox.root() + u"/pwned"_s;
    try {
        job.make().download(u"--exec=touch "_s + witness, u"audio"_s, std::nullopt, u"original"_s, std::nullopt,
                            job.sandbox.root() + u"/out"_s);
        QFAIL("such a link should fail");
    } catch (const Error &error) {
        QVERIFY2(error.message().contains(u"is not a valid URL"_s), qPrintable(error.message()));
    }
    QVERIFY(!QFileInfo::exists(witness));
}

void TestYtDlpEngine::long_title_and_percent_folder()
{
    EngineRun job;
    const QString folder = job.sandbox.root() + u"/50% off %(id)s"_s;
    QVERIFY(job.make().download(m_server->url(u"/c/long.html"_s), u"audio"_s, std::nullopt, u"original"_s, std::nullopt,
                                folder));
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(files[0].startsWith(u"Ä⧸Ä⧸"_s));
    QVERIFY(files[0].toUtf8().size() <= 255);
    QCOMPARE(job.lines.last(), u"Download completed: "_s + QDir::toNativeSeparators(folder + u"/"_s + files[0]));
}

namespace {

QString titled_page(const test::MediaServer &server, const QString &title)
{
    return server.url(u"/titled?t="_s + QString::fromLatin1(QUrl::toPercentEncoding(title)));
}

} // namespace

void TestYtDlpEngine::saved_names_are_windows_safe_data()
{
    // Windows opens a device for a name whose part before the first dot, trailing spaces
    // aside, is a device's; every other name is kept as it was.
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("height"); // 0: audio as M4A
    QTest::addColumn<QString>("file");
    QTest::newRow("device") << u"CON"_s << 0 << u"CON_.m4a"_s;
    QTest::newRow("any case, with an extension") << u"nul.txt"_s << 0 << u"nul_.txt.m4a"_s;
    QTest::newRow("spaces before the extension") << u"Aux  .tar.gz"_s << 0 << u"Aux_  .tar.gz.m4a"_s;
    QTest::newRow("superscript digit") << u"com\u00B9"_s << 0 << u"com\u00B9_.m4a"_s;
    QTest::newRow("console input") << u"CONIN$"_s << 0 << u"CONIN$_.m4a"_s;
    QTest::newRow("printer port") << u"LPT9"_s << 0 << u"LPT9_.m4a"_s;
    QTest::newRow("colon look-alike") << u"PRN: live"_s << 0 << u"PRN\uFF1A live.m4a"_s;
    QTest::newRow("two digits") << u"COM10"_s << 0 << u"COM10.m4a"_s;
    QTest::newRow("a word that starts so") << u"Con Air"_s << 0 << u"Con Air.m4a"_s;
    QTest::newRow("ends in dots") << u"Wait..."_s << 0 << u"Wait....m4a"_s;
    QTest::newRow("ends in a space") << u"Intro "_s << 0 << u"Intro .m4a"_s;
    QTest::newRow("device then the quality") << u"CON"_s << 360 << u"CON 360p.mp4"_s;
    QTest::newRow("device with a dot then the quality") << u"nul.x"_s << 360 << u"nul_.x 360p.mp4"_s;
}

void TestYtDlpEngine::saved_names_are_windows_safe()
{
    QFETCH(QString, title);
    QFETCH(int, height);
    QFETCH(QString, file);
    EngineRun job;
    const std::optional<VideoFormatEntry> entry = video_entry(height, true);
    const QString folder = job.sandbox.root() + u"/out"_s;
    QVERIFY(job.make().download(titled_page(*m_server, title), height ? u"video"_s : u"audio"_s, entry,
                                height ? std::nullopt : std::optional(u"m4a"_s), std::nullopt, folder));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{file});
    QCOMPARE(job.lines.last(), u"Download completed: "_s + QDir::toNativeSeparators(folder + u"/"_s + file));
}

void TestYtDlpEngine::long_folder_keeps_the_path_within_the_limit_data()
{
    // How much room the folder leaves for the title, and the title; the name keeps the title's
    // start, the quality and the extension, ends the cut on a whole character with no space or
    // dot before the quality, and a folder with no room stops the job before anything is made.
    QTest::addColumn<int>("room"); // units of path the folder leaves for the name; 0: none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("start"); // what the saved name starts with; empty: the job fails
    QTest::newRow("long title") << 150 << u"A long title "_s + QString(237, u'x') << u"A long title xxx"_s;
    QTest::newRow("spaces and dots where it is cut")
        << 150 << QString(30, u'w') + QString(200, u' ') + u".. ."_s.repeated(20) << QString(30, u'w');
    QTest::newRow("characters of several bytes") << 150 << u"Ä€😀"_s.repeated(40) << u"Ä€"_s;
    QTest::newRow("no room for a name") << 60 << u"Short"_s << QString();
}

void TestYtDlpEngine::long_folder_keeps_the_path_within_the_limit()
{
    QFETCH(int, room);
    QFETCH(QString, title);
    QFETCH(QString, start);
    EngineRun job;
    const PathLimits limits = path_limits();
    QString folder = job.sandbox.root();
    while (limits.length_of(folder) < limits.path_length - room)
        folder += u"/"_s + QString(qMin(200, limits.path_length - room - limits.length_of(folder)), u'd');
    QVERIFY(QDir().mkpath(folder));
    const std::optional<VideoFormatEntry> entry = video_entry(360, true);
    Downloader downloader = job.make();
    if (start.isEmpty()) {
        try {
            downloader.download(titled_page(*m_server, title), u"video"_s, entry, std::nullopt, std::nullopt, folder);
            QFAIL("the job went on");
        } catch (const JobFailure &failure) {
            QCOMPARE(failure.report().kind, FailureKind::PathTooLong);
            QVERIFY2(failure.report().sentence.contains(QDir::toNativeSeparators(folder)),
                     qPrintable(failure.report().sentence));
            QCOMPARE(failure.report().actions, QList{FailureAction::ChooseAnotherFolder});
        }
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        return;
    }
    QVERIFY(downloader.download(titled_page(*m_server, title), u"video"_s, entry, std::nullopt, std::nullopt, folder));
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].startsWith(start) && files[0].endsWith(u" 360p.mp4"_s), qPrintable(files[0]));
    const QString cut = files[0].chopped(int(u" 360p.mp4"_s.size()));
    QVERIFY2(title.startsWith(cut) && cut.size() < title.size(), qPrintable(cut));
    QVERIFY2(!cut.endsWith(u' ') && !cut.endsWith(u'.'), qPrintable(files[0]));
    const QString path = folder + u"/"_s + files[0];
    QVERIFY2(limits.length_of(path) <= limits.path_length, qPrintable(QString::number(limits.length_of(path))));
    QCOMPARE(job.lines.last(), u"Download completed: "_s + QDir::toNativeSeparators(path));
}

namespace {

using test::entries;

// A file the running job is making, matching the pattern, with something in it.
bool any_entry(const QString &folder, const QString &pattern)
{
    const QRegularExpression wanted(pattern);
    for (const QString &name : test::working_files(folder)) {
        if (wanted.match(name).hasMatch() && QFileInfo(folder + u"/"_s + name).size() > 0)
            return true;
    }
    return false;
}

double duration_of(const QString &path)
{
    return test::probe_media(path).value(u"format"_s).toObject().value(u"duration"_s).toString().toDouble();
}

// One job of the cancel table: what it downloads, and what to see before stopping it.
struct CancelCase
{
    QString page;
    bool video = false;
    QString output;
    QString stop_when; // the console shows this, or a non-empty file of the folder matches it
    QString file; // what the same job makes when let run; empty for an analysis
};

void run_case(Downloader &downloader, const CancelCase &c, const QString &url, const QString &folder)
{
    if (c.file.isEmpty()) {
        downloader.analyze(url);
        return;
    }
    std::optional<VideoFormatEntry> entry;
    if (c.video) {
        entry = VideoFormatEntry();
        entry->height = 720;
    }
    downloader.download(url, c.video ? u"video"_s : u"audio"_s, entry,
                        c.output.isEmpty() ? std::nullopt : std::optional(c.output), 128, folder);
}

// Runs the case to its end: it must save a whole clip as saved, in the folder.
void expect_whole_download(const CancelCase &c, const QString &url, const QString &folder, const QString &saved)
{
    test::LoggedJob job([&](Downloader &d) { run_case(d, c, url, folder); });
    QVERIFY(job.wait());
    QCOMPARE(job.outcome(), u"done"_s);
    const QString path = folder + u"/"_s + saved;
    QCOMPARE(job.lines().last(), u"Download completed: "_s + QDir::toNativeSeparators(path));
    const double seconds = duration_of(path);
    QVERIFY2(seconds > 3.8 && seconds < 4.3, qPrintable(QString::number(seconds)));
}

} // namespace

void TestYtDlpEngine::cancel_leaves_the_folder_as_it_was_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("stop_when");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("there_before"); // a file of the job's names made before it: it stays
    // Another instance's download of the same title, finished into the folder while this job
    // runs: it stays too.
    QTest::addColumn<QString>("appears");
    QTest::newRow("analysis") << u"/stall/c/dash.html"_s << false << "" << u"request:/stall/c/dash.html"_s << ""
                              << ""
                              << "";
    QTest::newRow("fragmented download") << u"/c/slow.html"_s << true << "" << u"-Frag[1-8](\\.part)?$"_s
                                         << u"Slow Test Clip 720p.mp4"_s
                                         << u"Slow Test Clip 720p.f1.mp4.part-Frag99.part"_s
                                         << u"Slow Test Clip 720p.mp4"_s;
    QTest::newRow("MP3 of a slow clip") << u"/c/slow.html"_s << false << u"mp3"_s << u"-Frag[1-8](\\.part)?$"_s
                                        << u"Slow Test Clip 128Kbps.mp3"_s << "" << u"Slow Test Clip 128Kbps.mp3"_s;
    QTest::newRow("merge") << u"/c/dash.html"_s << true << "" << u"\\.temp\\.mp4$"_s << u"Local Test Clip 720p.mp4"_s
                           << u"Local Test Clip 720p.temp.mp4.part"_s << "";
    QTest::newRow("MP3 conversion") << u"/c/dash.html"_s << false << u"mp3"_s << u"128Kbps\\.mp3$"_s
                                    << u"Local Test Clip 128Kbps.mp3"_s << u"Local Test Clip 128Kbps.mp3.part"_s << "";
}

void TestYtDlpEngine::cancel_leaves_the_folder_as_it_was()
{
    QFETCH(QString, page);
    QFETCH(bool, video);
    QFETCH(QString, output);
    QFETCH(QString, stop_when);
    QFETCH(QString, file);
    QFETCH(QString, there_before);
    QFETCH(QString, appears);
    test::Sandbox sandbox(true);
    test::place_playback_speed_ffmpeg(sandbox.root() + u"/bin"_s);
    const QString folder = sandbox.root() + u"/out"_s;
    QDir().mkpath(folder);
    if (!there_before.isEmpty())
        test::write_file(folder + u"/"_s + there_before, "the user's own");
    const QStringList before = entries(folder);
    const QByteArray cookies = test::read_file(sandbox.cookie_file());
    const CancelCase c{page, video, output, stop_when, file};
    const QString url = m_server->url(page);
    m_server->take_requests();
    QStringList requests; // that the server has had since the job began
    {
        test::LoggedJob job([&](Downloader &d) { run_case(d, c, url, folder); });
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         if (stop_when.startsWith(u"request:"_s)) {
                             requests << m_server->take_requests();
                             return requests.contains(stop_when.mid(8));
                         }
                         return any_entry(folder, stop_when);
                     },
                     60000),
                 qPrintable(entries(folder).join(u", "_s) + u" | "_s + job.lines().join(u"\n"_s)));
        QVERIFY(!test::processes_mentioning(url).isEmpty() || !test::processes_mentioning(folder).isEmpty());
        QStringList expected = before;
        if (!appears.isEmpty()) {
            // Finished elsewhere and moved in whole, as a download ends.
            test::write_file(sandbox.root() + u"/finished"_s, "another instance's");
            QVERIFY(QFile::rename(sandbox.root() + u"/finished"_s, folder + u"/"_s + appears));
            expected = (QStringList(before) << appears);
            expected.sort();
        }
        job.request_stop();
        QVERIFY(job.wait());
        QCOMPARE(job.outcome(), u"cancelled"_s);
        // By the time the job reports, its processes are gone and so is what it made.
        QCOMPARE(test::processes_mentioning(url), QStringList());
        QCOMPARE(test::processes_mentioning(folder), QStringList());
        QCOMPARE(entries(folder), expected);
        if (!appears.isEmpty())
            QCOMPARE(test::read_file(folder + u"/"_s + appears), QByteArray("another instance's"));
        if (!there_before.isEmpty())
            QCOMPARE(test::read_file(folder + u"/"_s + there_before), QByteArray("the user's own"));
        QVERIFY(job.lines().contains(u"cookies.txt was left as it was, as the job was cancelled."_s));
        QVERIFY(!job.lines().contains(u"Cookie jar is not available."_s));
        QCOMPARE(test::read_file(sandbox.cookie_file()), cookies);
    }
    if (file.isEmpty())
        return;
    QFile::remove(folder + u"/"_s + appears);
    // The same job again makes a whole file.
    expect_whole_download(c, url, folder, file);
}

void TestYtDlpEngine::a_file_there_before_is_never_the_jobs_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("there"); // a file of the user's under a name the job uses
    QTest::addColumn<QString>("link"); // "symbolic" or "hard": there is a link to a file elsewhere
    QTest::addColumn<QString>("saved"); // what the job saves
    QTest::newRow("MP3 under the final name")
        << false << u"mp3"_s << u"Local Test Clip 128Kbps.mp3"_s << "" << u"Local Test Clip 128Kbps (2).mp3"_s;
    QTest::newRow("the conversion's source name")
        << false << u"mp3"_s << u"Local Test Clip 128Kbps.m4a"_s << "" << u"Local Test Clip 128Kbps.mp3"_s;
    QTest::newRow("merge under the final name")
        << true << "" << u"Local Test Clip 720p.mp4"_s << "" << u"Local Test Clip 720p (2).mp4"_s;
    QTest::newRow("a stream's working name")
        << true << "" << u"Local Test Clip 720p.f1.mp4.part"_s << "" << u"Local Test Clip 720p.mp4"_s;
    QTest::newRow("symbolic link under the working name")
        << false << u"original"_s << u"Local Test Clip.m4a.part"_s << u"symbolic"_s << u"Local Test Clip.m4a"_s;
    QTest::newRow("hard link under the working name")
        << false << u"original"_s << u"Local Test Clip.m4a.part"_s << u"hard"_s << u"Local Test Clip.m4a"_s;
}

void TestYtDlpEngine::a_file_there_before_is_never_the_jobs()
{
    // Nothing of the job is resumed from, taken for done from, or written through a name that
    // was there before it: the job makes its own whole file, and the user's stays as it was.
    QFETCH(bool, video);
    QFETCH(QString, output);
    QFETCH(QString, there);
    QFETCH(QString, link);
    QFETCH(QString, saved);
    test::Sandbox sandbox(true);
    const QString folder = sandbox.root() + u"/out"_s;
    const QString elsewhere = sandbox.root() + u"/elsewhere"_s;
    test::write_file(elsewhere, "the user's own");
    QDir().mkpath(folder);
    const QString planted = folder + u"/"_s + there;
    if (link == u"symbolic"_s)
        QVERIFY(QFile::link(elsewhere, planted));
    else if (link == u"hard"_s) {
        std::error_code error;
        std::filesystem::create_hard_link(elsewhere.toStdString(), planted.toStdString(), error);
        QVERIFY2(!error, error.message().c_str());
    } else
        test::write_file(planted, "the user's own");
    const QStringList before = entries(folder);
    const CancelCase c{u"/c/dash.html"_s, video, output, {}, saved};
    expect_whole_download(c, m_server->url(c.page), folder, saved);
    if (QTest::currentTestFailed())
        return;
    QStringList expected = QStringList(before) << saved;
    expected.sort();
    QCOMPARE(entries(folder), expected);
    QCOMPARE(test::read_file(planted), QByteArray("the user's own"));
    QCOMPARE(test::read_file(elsewhere), QByteArray("the user's own"));
}

void TestYtDlpEngine::two_jobs_of_one_title_in_one_folder_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("cancel_first"); // the slow one is cancelled while the other finishes
    for (const bool cancel : {false, true}) {
        const char *how = cancel ? "one cancelled" : "both finish";
        QTest::addRow("original, %s", how) << false << u"original"_s << u"Slow Test Clip.m4a"_s << cancel;
        QTest::addRow("MP3, %s", how) << false << u"mp3"_s << u"Slow Test Clip 128Kbps.mp3"_s << cancel;
        QTest::addRow("merge, %s", how) << true << "" << u"Slow Test Clip 720p.mp4"_s << cancel;
    }
}

void TestYtDlpEngine::two_jobs_of_one_title_in_one_folder()
{
    // Two jobs (two instances, as far as the folder can tell) of one title into one folder:
    // neither takes, cuts or removes the other's file, and each ends with its own whole file.
    QFETCH(bool, video);
    QFETCH(QString, output);
    QFETCH(QString, file);
    QFETCH(bool, cancel_first);
    test::Sandbox sandbox(true);
    const QString folder = sandbox.root() + u"/out"_s;
    const CancelCase c{u"/c/slow.html"_s, video, output, {}, file};
    const QString url = m_server->url(c.page);
    test::LoggedJob first([&](Downloader &d) { run_case(d, c, url, folder); });
    QVERIFY(QTest::qWaitFor([&] { return !test::working_files(folder).isEmpty(); }, 60000));
    test::LoggedJob second([&](Downloader &d) { run_case(d, c, url, folder); });
    if (cancel_first) {
        QVERIFY(QTest::qWaitFor([&] { return test::working_files(folder).size() >= 2; }, 60000));
        first.request_stop();
    }
    QVERIFY(first.wait(240000));
    QVERIFY(second.wait(240000));
    QStringList saved;
    for (const test::LoggedJob *job : {&first, &second}) {
        if (job == &first && cancel_first) {
            QCOMPARE(job->outcome(), u"cancelled"_s);
            continue;
        }
        QCOMPARE(job->outcome(), u"done"_s);
        saved << job->lines().last().mid(u"Download completed: "_s.size());
    }
    QStringList expected{folder + u"/"_s + file};
    if (!cancel_first)
        expected << folder + u"/"_s
                + QString(file).replace(u"."_s + QFileInfo(file).suffix(), u" (2)."_s + QFileInfo(file).suffix());
    saved.sort();
    expected.sort();
    QCOMPARE(saved, expected);
    const QString wrong = test::whole_clips_alone(saved, folder);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

namespace {

// The program of ours killed_program_leaves_the_folder_as_it_was runs, and its guardian.
QList<qint64> program_and_guardian(qint64 program)
{
    QList<qint64> pids{program};
    const QString exe = QFileInfo(u"/proc/%1/exe"_s.arg(program)).symLinkTarget();
    for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        const QByteArray stat = test::read_file(u"/proc/"_s + pid + u"/stat"_s);
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == program
            && QFileInfo(u"/proc/"_s + pid + u"/exe"_s).symLinkTarget() == exe)
            pids << pid.toLongLong();
    }
    return pids;
}

} // namespace

void TestYtDlpEngine::killed_program_leaves_the_folder_as_it_was_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("stop_when"); // a non-empty working file matches it
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("guardian_too"); // killed in the same instant
    QTest::newRow("fragmented download") << u"/c/slow.html"_s << true << "" << u"-Frag[1-8](\\.part)?$"_s
                                         << u"Slow Test Clip 720p.mp4"_s << false;
    QTest::newRow("merge") << u"/c/dash.html"_s << true << "" << u"\\.temp\\.mp4$"_s << u"Local Test Clip 720p.mp4"_s
                           << false;
    QTest::newRow("MP3 conversion") << u"/c/dash.html"_s << false << u"mp3"_s << u"128Kbps\\.mp3$"_s
                                    << u"Local Test Clip 128Kbps.mp3"_s << false;
    QTest::newRow("MP3 conversion, guardian too")
        << u"/c/dash.html"_s << false << u"mp3"_s << u"128Kbps\\.mp3$"_s << u"Local Test Clip 128Kbps.mp3"_s << true;
}

void TestYtDlpEngine::killed_program_leaves_the_folder_as_it_was()
{
    // A real program, killed with SIGKILL at a stage of its job: the download folder stays byte
    // for byte as it was, but for the job's own folder, which the next start removes; the same
    // job then makes a whole file rather than take a cut one for done.
    QFETCH(QString, page);
    QFETCH(bool, video);
    QFETCH(QString, output);
    QFETCH(QString, stop_when);
    QFETCH(QString, file);
    QFETCH(bool, guardian_too);
    test::Sandbox sandbox(true);
    test::place_playback_speed_ffmpeg(sandbox.root() + u"/bin"_s);
    const QString folder = sandbox.root() + u"/out"_s;
    test::write_file(folder + u"/"_s + file + u".part"_s, "the user's own");
    const QStringList before = entries(folder);
    const QString url = m_server->url(page);
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setArguments({u"--download"_s, sandbox.root(), url, folder, video ? u"video"_s : u"audio"_s, output});
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    QVERIFY(program.waitForStarted());
    QVERIFY2(QTest::qWaitFor([&] { return any_entry(folder, stop_when); }, 60000),
             qPrintable(test::working_files(folder).join(u", "_s)));
    const QList<qint64> killed
        = guardian_too ? program_and_guardian(program.processId()) : QList<qint64>{program.processId()};
    QCOMPARE(killed.size(), guardian_too ? 2 : 1);
    for (const qint64 pid : killed)
        test::kill_now(pid);
    QVERIFY(program.waitForFinished());
    // Its engine ends with it, the guardian or not; nothing goes on writing into the folder.
    QVERIFY2(QTest::qWaitFor([&] { return test::processes_mentioning(url).isEmpty(); }, 30000),
             qPrintable(test::processes_mentioning(url).join(u"\n"_s)));
    QVERIFY2(QTest::qWaitFor([&] { return test::processes_mentioning(folder).isEmpty(); }, 30000),
             qPrintable(test::processes_mentioning(folder).join(u"\n"_s)));
    QCOMPARE(entries(folder).size(), before.size() + 1); // its own folder, and nothing else
    // The job's folder goes with the sweep, and its cookie copy's folder in the temporary
    // folder. A killed process reads as gone a moment before its files are closed, and it lets
    // go of the two folders' locks one after the other: a sweep can find the first still in
    // use and the second free, so it is done only when both are gone.
    const auto cookie_copies = [&] { return m_tmp->left().filter(u"kestrow-"_s); };
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     remove_abandoned_jobs({folder});
                     return entries(folder) == before && cookie_copies().isEmpty();
                 },
                 30000),
             qPrintable((entries(folder) + cookie_copies()).join(u", "_s)));
    QCOMPARE(test::read_file(folder + u"/"_s + file + u".part"_s), QByteArray("the user's own"));
    expect_whole_download(CancelCase{page, video, output, {}, file}, url, folder, file);
}

// The program that killed_program_leaves_the_folder_as_it_was kills: one download.
static int run_download(const QString &root, const QString &url, const QString &folder, const QString &type,
                        const QString &output)
{
    RunMode mode;
    mode.packaged = false;
    mode.project_root = root;
    mode.executable_dir = root;
    RunMode::set_current_for_tests(mode);
    std::optional<VideoFormatEntry> entry;
    if (type == u"video"_s) {
        entry = VideoFormatEntry();
        entry->height = 720;
    }
    Downloader downloader;
    downloader.download(url, type, entry, output.isEmpty() ? std::nullopt : std::optional(output), 128, folder);
    return 0;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 7 && QByteArray(argv[1]) == "--download")
        return run_download(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                            QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]),
                            QString::fromLocal8Bit(argv[6]));
    TestYtDlpEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ytdlp_engine.moc"
