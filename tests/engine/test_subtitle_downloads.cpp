// Subtitles with the real yt-dlp and FFmpeg, on pages with <track> elements served from 127.0.0.1.
#include "downloader/Downloader.h"
#include "engine/YtDlpEngine.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs whole downloads from a local MediaServer and checks the files left in the folder, the
// streams inside them and the lines logged. Three tests let Downloader do the work: analyze() a
// page, choose tracks from what it offers, then download(). Two others take options from prepare()
// and create_options() and open YtDlpEngine themselves. EngineRun gathers log lines and progress
// in the order they arrive, which the checks rely on. Depending on the format, a subtitle is
// expected as a stream inside the media or as an .srt file beside it.
struct EngineRun
{
    test::Sandbox sandbox{true};
    QStringList lines;
    QList<double> progress;
    // Both callbacks hold this, so the EngineRun must outlive the Downloader and must not be
    // moved; the tests declare job first, which destroys it last.
    Downloader make()
    {
        return Downloader([this](const QString &m) { lines << m; },
                          [this](double percent, const QString &, const QString &) { progress << percent; });
    }
};

// "type:codec:language" of each stream, sorted.
QStringList streams_of(const QString &path)
{
    QStringList streams;
    for (const QJsonValue &value : test::probe_media(path).value(u"streams"_s).toArray()) {
        const QJsonObject stream = value.toObject();
        QString item = stream.value(u"codec_type"_s).toString() + u":"_s + stream.value(u"codec_name"_s).toString();
        // Only subtitles carry their language, as in "subtitle:mov_text:deu"; an untagged one
        // would end in a bare colon and match no row.
        if (stream.value(u"codec_type"_s) == u"subtitle"_s)
            item += u":"_s + stream.value(u"tags"_s).toObject().value(u"language"_s).toString();
        streams << item;
    }
    // Sorted so that the order of streams in the container does not matter; the expected lists in
    // the data rows must therefore be written in sorted order.
    streams.sort();
    return streams;
}

// Hidden entries and folders count too, so a leftover partial file or working folder makes the
// comparisons fail.
QStringList files_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The tracks of that page the analysis offers, by key.
QList<SubtitleTrack> tracks_of(const MediaInfo &info, const QStringList &keys)
{
    QList<SubtitleTrack> chosen;
    const QList<SubtitleTrack> offered = subtitles::offered_tracks(info);
    for (const QString &key : keys) {
        auto found = std::find_if(offered.begin(), offered.end(), [&](const SubtitleTrack &t) { return t.key == key; });
        // A key that is not offered becomes a track made from the key alone, which lets a row ask
        // for "xx". The result thus has one track per key, in the order of keys.
        chosen << (found != offered.end() ? *found : SubtitleTrack{key, key, false, key});
    }
    return chosen;
}

} // namespace

class TestSubtitleDownloads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void downloads_data();
    void downloads();
    void containers_that_take_webvtt_data();
    void containers_that_take_webvtt();
    void cancel_while_a_subtitle_is_fetched_data();
    void cancel_while_a_subtitle_is_fetched();
    void side_files_follow_their_media_data();
    void side_files_follow_their_media();
    void list_item_side_files_follow_it();

private:
    std::unique_ptr<test::MediaServer> m_server;
};

void TestSubtitleDownloads::initTestCase()
{
    // Qt Test runs no test function when initTestCase() is skipped or fails, so the others use
    // m_server without checking it.
    KESTROW_SKIP_WITHOUT_REAL_ENGINE();
    m_server = std::make_unique<test::MediaServer>();
    QVERIFY(m_server->started());
}

void TestSubtitleDownloads::downloads_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("has_audio");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("streams");
    QTest::addColumn<QStringList>("beside"); // the files beside it
    QTest::addColumn<QStringList>("missing"); // keys the video does not have
    // MP4 gets its subtitles as mov_text with three-letter languages, so the keys de and en show
    // up as deu and eng. Nothing is expected beside the file.
    QTest::newRow("MP4, merged") << u"video"_s << 720 << false << "" << QStringList{u"en"_s, u"de"_s}
                                 << u"Subtitled Clip (1) 720p.mp4"_s
                                 << QStringList{u"audio:aac"_s, u"subtitle:mov_text:deu"_s, u"subtitle:mov_text:eng"_s,
                                                u"video:h264"_s}
                                 << QStringList() << QStringList();
    QTest::newRow("MP4, one stream") << u"video"_s << 360 << true << "" << QStringList{u"fr"_s}
                                     << u"Subtitled Clip (1) 360p.mp4"_s
                                     << QStringList{u"audio:aac"_s, u"subtitle:mov_text:fra"_s, u"video:h264"_s}
                                     << QStringList() << QStringList();
    // The region is not kept in the stream's tag: en-GB comes out as eng.
    QTest::newRow("M4A") << u"audio"_s << 0 << false << u"m4a"_s << QStringList{u"en-GB"_s}
                         << u"Subtitled Clip (1).m4a"_s << QStringList{u"audio:aac"_s, u"subtitle:mov_text:eng"_s}
                         << QStringList() << QStringList();
    // The MP3 holds only its audio; each subtitle goes beside it with the key between the stem and
    // .srt.
    QTest::newRow("MP3") << u"audio"_s << 0 << false << u"mp3"_s << QStringList{u"en"_s, u"de"_s}
                         << u"Subtitled Clip (1) 128Kbps.mp3"_s << QStringList{u"audio:mp3"_s}
                         << QStringList{u"Subtitled Clip (1) 128Kbps.de.srt"_s, u"Subtitled Clip (1) 128Kbps.en.srt"_s}
                         << QStringList();
    QTest::newRow("Opus") << u"audio"_s << 0 << false << u"opus"_s << QStringList{u"de"_s}
                          << u"Subtitled Clip (1).opus"_s << QStringList{u"audio:opus"_s}
                          << QStringList{u"Subtitled Clip (1).de.srt"_s} << QStringList();
    QTest::newRow("a language not offered")
        << u"video"_s << 720 << false << "" << QStringList{u"xx"_s, u"de"_s} << u"Subtitled Clip (1) 720p.mp4"_s
        << QStringList{u"audio:aac"_s, u"subtitle:mov_text:deu"_s, u"video:h264"_s} << QStringList()
        << QStringList{u"xx"_s};
    QTest::newRow("no language offered") << u"audio"_s << 0 << false << u"mp3"_s << QStringList{u"xx"_s}
                                         << u"Subtitled Clip (1) 128Kbps.mp3"_s << QStringList{u"audio:mp3"_s}
                                         << QStringList() << QStringList{u"xx"_s};
}

// Follows one job from analysis to log: the tracks come from the analysis and have to be set
// before download(), then folder, streams, messages and progress are compared with the row.
void TestSubtitleDownloads::downloads()
{
    QFETCH(QString, type);
    QFETCH(int, height);
    QFETCH(bool, has_audio);
    QFETCH(QString, output);
    QFETCH(QStringList, keys);
    QFETCH(QString, file);
    QFETCH(QStringList, streams);
    QFETCH(QStringList, beside);
    QFETCH(QStringList, missing);
    EngineRun job;
    const QString url = m_server->url(u"/subs/dash-subs.html"_s);
    Downloader downloader = job.make();
    const MediaInfo info = downloader.analyze(url);
    downloader.subtitles = tracks_of(info, keys);
    std::optional<VideoFormatEntry> entry;
    if (height) {
        entry = VideoFormatEntry();
        entry->height = height;
        entry->has_audio = has_audio;
    }
    const QString folder = job.sandbox.root() + u"/out"_s;
    QVERIFY(
        downloader.download(url, type, entry, output.isEmpty() ? std::nullopt : std::optional(output), 128, folder));
    const QString path = folder + u"/"_s + file;
    QStringList expected_files = QStringList(beside) << file;
    expected_files.sort();
    QCOMPARE(files_in(folder), expected_files);
    QCOMPARE(streams_of(path), streams);
    // SRT starts with a cue number and has a comma before the milliseconds, where WebVTT starts
    // with its own header and uses a dot. This shows the track was converted, not just renamed.
    for (const QString &name : beside)
        QVERIFY(test::read_file(folder + u"/"_s + name).startsWith("1\n00:00:00,000 --> 00:00:01,500\nFirst line ("));

    // Said before, and for each track after: where it went, or that the video has none.
    const QStringList lines = job.lines;
    const qsizetype plan = lines.indexOf(QRegularExpression(u"^Subtitles: .*"_s));
    const qsizetype done = lines.indexOf(u"Download completed: "_s + QDir::toNativeSeparators(path));
    // indexOf() gives -1 for a missing line. The plan must be found, so plan < -1 is false when
    // "Downloading..." is missing, and done > plan fails when the completion line is.
    QVERIFY2(plan >= 0 && plan < lines.indexOf(u"Downloading..."_s) && done > plan, qPrintable(lines.join(u"\n"_s)));
    QCOMPARE(lines.mid(done + 1).size(), keys.size());
    for (const QString &key : keys) {
        // An embedded or missing track is named as "(de)", a saved one by its file ending in
        // ".de.srt". value(0) is empty when a filter finds nothing, so said holds whichever line
        // there is.
        const QStringList about = lines.mid(done + 1).filter(u"("_s + key + u")"_s);
        const QString said = about.value(0) + lines.mid(done + 1).filter(u"."_s + key + u".srt"_s).value(0);
        // Missing keys are tested first: in the row with xx and de, beside is empty as well, and
        // xx would otherwise be expected as embedded.
        if (missing.contains(key))
            QVERIFY2(said.startsWith(u"No "_s) && said.contains(u"it is saved without them"_s), qPrintable(said));
        else if (beside.isEmpty())
            QVERIFY2(said.startsWith(u"Subtitles embedded: "_s) && said.endsWith(QDir::toNativeSeparators(path)),
                     qPrintable(said));
        else
            QVERIFY2(said
                         == u"Subtitles saved: "_s
                             + QDir::toNativeSeparators(folder + u"/"_s + file.section(u'.', 0, -2) + u"."_s + key
                                                        + u".srt"_s),
                     qPrintable(said));
    }
    // Each subtitle's transfer was seen, and none of them stood for the job: nothing came to 100
    // before the media's own transfer began.
    QCOMPARE(downloader.subtitle_files.size(), keys.size() - missing.size());
    QVERIFY(!job.progress.isEmpty());
    QVERIFY2(job.progress.first() < 100, qPrintable(QString::number(job.progress.first())));
}

void TestSubtitleDownloads::containers_that_take_webvtt_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("merge");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("streams");
    // WebM and MKV keep the tracks as webvtt, where MP4 has mov_text. No merge format is given
    // here, so the option is left unset.
    QTest::newRow("WebM") << u"/subs/webm-subs.html"_s << u"best"_s << "" << u"Subtitled WebM (1).webm"_s
                          << QStringList{u"audio:opus"_s, u"subtitle:webvtt:deu"_s, u"subtitle:webvtt:eng"_s,
                                         u"video:vp9"_s};
    QTest::newRow("MKV") << u"/subs/dash-subs.html"_s << u"bestvideo[height=360]+bestaudio"_s << u"mkv"_s
                         << u"Subtitled Clip (1).mkv"_s
                         << QStringList{u"audio:aac"_s, u"subtitle:webvtt:deu"_s, u"subtitle:webvtt:eng"_s,
                                        u"video:h264"_s};
}

// No window choice makes these containers today; the engine is asked directly, as a job would.
void TestSubtitleDownloads::containers_that_take_webvtt()
{
    QFETCH(QString, page);
    QFETCH(QString, format);
    QFETCH(QString, merge);
    QFETCH(QString, file);
    QFETCH(QStringList, streams);
    EngineRun job;
    Downloader downloader = job.make();
    const auto [deno, ffmpeg] = downloader.prepare(false);
    EngineOptions options = downloader.create_options(deno, ffmpeg);
    const QString folder = job.sandbox.root() + u"/out"_s;
    QDir().mkpath(folder);
    options.format = format;
    if (!merge.isEmpty())
        options.merge_output_format = merge;
    options.outtmpl = folder + u"/%(title)s.%(ext)s"_s;
    // No page was analyzed, so the tracks are looked up in an empty MediaInfo. The request has to
    // be in the options before open() is given them.
    subtitles::request(options, tracks_of({}, {u"en"_s, u"de"_s}), SubtitlePlacement::Embedded);
    std::unique_ptr<YtDlpEngine> engine(YtDlpEngine::open(options, EngineTool{test::engine_program(), {}, {}}));
    QCOMPARE(engine->download({m_server->url(page)}), 0);
    engine.reset(); // its working folder goes with it
    // The engine has to be gone by now, as files_in() would also list its working folder.
    QCOMPARE(files_in(folder), QStringList{file});
    QCOMPARE(streams_of(folder + u"/"_s + file), streams);
    // The options came from this downloader, which is how it gets to know of both subtitles
    // although the engine was opened directly.
    QCOMPARE(downloader.subtitle_files.size(), 2);
}

void TestSubtitleDownloads::cancel_while_a_subtitle_is_fetched_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("output");
    QTest::newRow("video") << u"video"_s << "";
    QTest::newRow("MP3") << u"audio"_s << u"mp3"_s;
}

// Stops a job in the middle of a subtitle and checks that the folder is as it was: the user's file
// is intact and nothing of the job's is left.
void TestSubtitleDownloads::cancel_while_a_subtitle_is_fetched()
{
    QFETCH(QString, type);
    QFETCH(QString, output);
    test::Sandbox sandbox(true);
    const QString folder = sandbox.root() + u"/out"_s;
    QDir().mkpath(folder);
    test::write_file(folder + u"/Stalled Subtitles (1).txt"_s, "the user's own");
    const QStringList before = files_in(folder);
    const QString url = m_server->url(u"/subs/stall-subs.html"_s);
    test::LoggedJob job([&](Downloader &d) {
        const MediaInfo info = d.analyze(url);
        // English comes whole; German never answers.
        d.subtitles = tracks_of(info, {u"en"_s, u"de"_s});
        std::optional<VideoFormatEntry> entry;
        if (type == u"video"_s) {
            entry = VideoFormatEntry();
            entry->height = 720;
        }
        d.download(url, type, entry, output.isEmpty() ? std::nullopt : std::optional(output), 128, folder);
    });
    // Stopping is useful only once the console names the German file, whose transfer then hangs;
    // an earlier stop would test a different moment. The wait ends after 60 seconds, and a last
    // look accepts .de.vtt after any stem.
    QVERIFY2(QTest::qWaitFor([&] { return !sandbox.console().filter(u"clip.de.vtt"_s).isEmpty(); }, 60000)
                 || !sandbox.console().filter(QRegularExpression(u"\\.de\\.vtt"_s)).isEmpty(),
             qPrintable(job.lines().join(u"\n"_s)));
    job.request_stop();
    QVERIFY(job.wait());
    QCOMPARE(job.outcome(), u"cancelled"_s);
    QCOMPARE(test::read_file(folder + u"/Stalled Subtitles (1).txt"_s), QByteArray("the user's own"));
    // What remains once the earlier names are taken out is the job's own: a partial file, the
    // finished English subtitle or a working folder would show here.
    QStringList left = files_in(folder);
    for (const QString &name : before)
        left.removeOne(name);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u", "_s) + u" | "_s + job.lines().join(u"\n"_s)));
}

void TestSubtitleDownloads::side_files_follow_their_media_data()
{
    QTest::addColumn<QStringList>("there"); // the user's, in the download folder before
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("number");
    QTest::newRow("the media's name taken")
        << QStringList{u"Subtitled Clip (1) 128Kbps.mp3"_s} << u"Subtitled Clip (1) 128Kbps.mp3"_s << u" (2)"_s;
    QTest::newRow("a side file's name taken")
        << QStringList{u"Subtitled Clip (1) 128Kbps.de.srt"_s} << u"Subtitled Clip (1) 128Kbps.de.srt"_s << u" (2)"_s;
    // The plain name is blocked by the MP3 and (2) by its English subtitle, so the set goes on to
    // (3), while the log names only the MP3.
    QTest::newRow("both taken") << QStringList{u"Subtitled Clip (1) 128Kbps.mp3"_s,
                                               u"Subtitled Clip (1) 128Kbps (2).en.srt"_s}
                                << u"Subtitled Clip (1) 128Kbps.mp3"_s << u" (3)"_s;
}

// The MP3 and its subtitles take one free name together, and the log says where each went.
void TestSubtitleDownloads::side_files_follow_their_media()
{
    QFETCH(QStringList, there);
    QFETCH(QString, taken);
    QFETCH(QString, number);
    EngineRun job;
    const QString folder = job.sandbox.root() + u"/out"_s;
    for (const QString &name : there)
        test::write_file(folder + u"/"_s + name, "the user's own");
    const QString url = m_server->url(u"/subs/dash-subs.html"_s);
    Downloader downloader = job.make();
    downloader.subtitles = tracks_of(downloader.analyze(url), {u"en"_s, u"de"_s});
    QVERIFY(downloader.download(url, u"audio"_s, std::nullopt, u"mp3"_s, 128, folder));

    // The number follows the whole stem: "Subtitled Clip (1) 128Kbps (2)". The (1) belongs to the
    // title and is not counted up.
    const QString stem = folder + u"/Subtitled Clip (1) 128Kbps"_s + number;
    QStringList expected = QStringList(there)
        << QFileInfo(stem + u".mp3"_s).fileName() << QFileInfo(stem + u".en.srt"_s).fileName()
        << QFileInfo(stem + u".de.srt"_s).fileName();
    expected.sort();
    QCOMPARE(files_in(folder), expected);
    for (const QString &name : there)
        QCOMPARE(test::read_file(folder + u"/"_s + name), QByteArray("the user's own"));
    QCOMPARE(streams_of(stem + u".mp3"_s), QStringList{u"audio:mp3"_s});
    QVERIFY(test::read_file(stem + u".de.srt"_s).contains("First line (de)"));

    const QStringList lines = job.lines;
    const qsizetype done = lines.indexOf(u"Download completed: "_s + QDir::toNativeSeparators(stem + u".mp3"_s));
    // done must be above 0, not merely found, because the line before it is read next.
    QVERIFY2(done > 0, qPrintable(lines.join(u"\n"_s)));
    QCOMPARE(lines[done - 1],
             taken + u" was taken: saved as "_s + QDir::toNativeSeparators(stem + u".mp3"_s)
                 + u", with the files that go with it under the same name"_s);
    // The subtitles are reported in the order they were requested, English before German, not in
    // order of name.
    QCOMPARE(lines.mid(done + 1),
             (QStringList{u"Subtitles saved: "_s + QDir::toNativeSeparators(stem + u".en.srt"_s),
                          u"Subtitles saved: "_s + QDir::toNativeSeparators(stem + u".de.srt"_s)}));
}

// A list's item and its subtitles leave the job's folder under one name, as a single video's do.
void TestSubtitleDownloads::list_item_side_files_follow_it()
{
    EngineRun job;
    Downloader downloader = job.make();
    const auto [deno, ffmpeg] = downloader.prepare(false);
    EngineOptions options = downloader.create_options(deno, ffmpeg);
    const QString folder = job.sandbox.root() + u"/out"_s;
    // Only the first item's subtitle name is occupied, so the first item moves to (2) as a whole
    // and the second keeps its plain name: numbers are chosen per item, not for the list.
    test::write_file(folder + u"/01 - Subtitled List (1).en.srt"_s, "the user's own");
    options.noplaylist = false;
    options.format = u"best"_s;
    // The index is padded to two digits, giving "01 - " and "02 - " before the titles.
    options.outtmpl = folder + u"/%(playlist_index)02d - %(title)s.%(ext)s"_s;
    subtitles::request(options, tracks_of({}, {u"en"_s}), SubtitlePlacement::BesideAsSrt);
    QList<PlaylistItemEvent> saved;
    // The hook can report other kinds of events too, so only Saved ones are collected. It writes
    // to saved by reference, which therefore is declared before the engine.
    options.playlist_item_hook = [&saved](const PlaylistItemEvent &event) {
        if (event.kind == PlaylistItemEvent::Kind::Saved)
            saved << event;
    };
    std::unique_ptr<YtDlpEngine> engine(YtDlpEngine::open(options, EngineTool{test::engine_program(), {}, {}}));
    QCOMPARE(engine->download({m_server->url(u"/subs/list-subs.html"_s)}), 0);
    engine.reset();
    QCOMPARE(files_in(folder),
             (QStringList{u"01 - Subtitled List (1) (2).en.srt"_s, u"01 - Subtitled List (1) (2).webm"_s,
                          u"01 - Subtitled List (1).en.srt"_s, u"02 - Subtitled List (2).en.srt"_s,
                          u"02 - Subtitled List (2).webm"_s}));
    QCOMPARE(test::read_file(folder + u"/01 - Subtitled List (1).en.srt"_s), QByteArray("the user's own"));
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved[0].file, folder + u"/01 - Subtitled List (1) (2).webm"_s);
    QCOMPARE(saved[0].sides, QStringList{folder + u"/01 - Subtitled List (1) (2).en.srt"_s});
    QCOMPARE(saved[0].taken, u"01 - Subtitled List (1).en.srt"_s);
    QCOMPARE(saved[1].file, folder + u"/02 - Subtitled List (2).webm"_s);
    QCOMPARE(saved[1].sides, QStringList{folder + u"/02 - Subtitled List (2).en.srt"_s});
    QVERIFY(saved[1].taken.isEmpty());
}

KESTROW_TEST_MAIN(TestSubtitleDownloads)
#include "test_subtitle_downloads.moc"
