// Which subtitles a description offers, which the next video starts with, and how a download
// reports them.
#include "downloader/Downloader.h"
#include "downloader/Subtitles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

QJsonObject recorded(const QString &name)
{
    return QJsonDocument::fromJson(test::read_file(qEnvironmentVariable("KESTROW_TEST_DATA") + u"/subtitles/"_s + name))
        .object();
}

QJsonObject described(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// "key:label" of each track, in order.
QStringList shown(const QList<SubtitleTrack> &tracks)
{
    QStringList items;
    for (const SubtitleTrack &track : tracks)
        items << track.key + u":"_s + subtitles::track_label(track);
    return items;
}

const QLocale ENGLISH(QLocale::English, QLocale::UnitedStates);

} // namespace

class TestSubtitles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offered_tracks_data();
    void offered_tracks();
    void remembered_languages_data();
    void remembered_languages();
    void placement_data();
    void placement();
    void subtitle_transfers_never_move_the_bar();
    void results_name_each_track();
};

void TestSubtitles::offered_tracks_data()
{
    QTest::addColumn<QJsonObject>("info");
    QTest::addColumn<QStringList>("expected");
    // The uploader's, by name; then the captions of the original speech only, none of the
    // machine translations and no live chat.
    QTest::newRow("recorded YouTube-like description")
        << recorded(u"youtube-like.json"_s)
        << QStringList{u"en:English"_s, u"de:German"_s, u"es-419:Spanish (Latin America)"_s,
                       u"en-orig:English (automatic)"_s};
    QTest::newRow("HTML5 tracks, regions named")
        << described(R"({"subtitles": {
        "fr": [{"ext": "vtt"}], "en-GB": [{"ext": "vtt"}], "de": [{"ext": "vtt"}], "en": [{"ext": "vtt"}]}})")
        << QStringList{u"en:English"_s, u"en-GB:English (United Kingdom)"_s, u"fr:French"_s, u"de:German"_s};
    QTest::newRow("no original marked: the video's language") << described(R"({"language": "fr", "automatic_captions": {
            "fr": [{"ext": "vtt"}], "de": [{"ext": "vtt"}], "en": [{"ext": "vtt"}]}})")
                                                              << QStringList{u"fr:French (automatic)"_s};
    QTest::newRow("one automatic track, nothing to tell it from")
        << described(R"({"automatic_captions": {"ja": [{"ext": "vtt"}]}})")
        << QStringList{u"ja:Japanese (automatic)"_s};
    QTest::newRow("translations only, no hint which is the original")
        << described(R"({"automatic_captions": {"ja": [{"ext": "vtt"}], "de": [{"ext": "vtt"}]}})") << QStringList();
    QTest::newRow("the uploader's track of the same key stands")
        << described(R"({"subtitles": {"de": [{"ext": "vtt"}]}, "automatic_captions": {"de": [{"ext": "vtt"}]}})")
        << QStringList{u"de:German"_s};
    QTest::newRow("unknown code: the engine's name, else the key")
        << described(R"({"subtitles": {"qaa": [{"ext": "vtt", "name": "Klingon"}], "zzz": [{"ext": "srt"}]}})")
        << QStringList{u"qaa:Klingon"_s, u"zzz:zzz"_s};
    QTest::newRow("JSON-only data and keys no list can name")
        << described(R"({"subtitles": {"chat": [{"ext": "json"}], "en,de": [{"ext": "vtt"}], " en": [{"ext": "vtt"}],
            "none": []}})")
        << QStringList();
    QTest::newRow("nothing offered") << described(R"({"title": "x"})") << QStringList();
}

void TestSubtitles::offered_tracks()
{
    QFETCH(QJsonObject, info);
    QFETCH(QStringList, expected);
    QCOMPARE(shown(subtitles::offered_tracks(info, ENGLISH)), expected);
}

void TestSubtitles::remembered_languages_data()
{
    QTest::addColumn<QStringList>("remembered");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("none remembered: none chosen") << QStringList() << QStringList() << QStringList();
    QTest::newRow("the uploader's in that language") << QStringList{u"de"_s} << QStringList{u"de"_s} << QStringList();
    QTest::newRow("another region of it") << QStringList{u"es-MX"_s} << QStringList{u"es-419"_s} << QStringList();
    QTest::newRow("the uploader's before the automatic")
        << QStringList{u"en"_s} << QStringList{u"en"_s} << QStringList();
    QTest::newRow("several, one not offered")
        << QStringList{u"fr"_s, u"de"_s, u"es"_s} << QStringList{u"de"_s, u"es-419"_s} << QStringList{u"fr"_s};
}

void TestSubtitles::remembered_languages()
{
    QFETCH(QStringList, remembered);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, missing);
    const QList<SubtitleTrack> offered = subtitles::offered_tracks(recorded(u"youtube-like.json"_s), ENGLISH);
    const QList<SubtitleTrack> chosen = subtitles::tracks_in(offered, remembered);
    QStringList chosen_keys;
    for (const SubtitleTrack &track : chosen)
        chosen_keys << track.key;
    QCOMPARE(chosen_keys, keys);
    QCOMPARE(subtitles::languages_missing(offered, remembered), missing);

    // Captions only: the automatic ones serve, and are remembered as the language, not the key.
    const QList<SubtitleTrack> captions
        = subtitles::offered_tracks(described(R"({"automatic_captions": {"en-orig": [{"ext": "vtt"}]}})"), ENGLISH);
    const QList<SubtitleTrack> english = subtitles::tracks_in(captions, {u"en-GB"_s});
    QCOMPARE(english.size(), 1);
    QCOMPARE(english[0].key, u"en-orig"_s);
    QCOMPARE(subtitles::languages_of(english), QStringList{u"en"_s});
}

void TestSubtitles::placement_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("embedded");
    QTest::newRow("video") << u"video"_s << "" << true;
    QTest::newRow("M4A") << u"audio"_s << u"m4a"_s << true;
    QTest::newRow("MP3") << u"audio"_s << u"mp3"_s << false;
    QTest::newRow("Opus") << u"audio"_s << u"opus"_s << false;
    QTest::newRow("original audio") << u"audio"_s << u"original"_s << false;
    QTest::newRow("audio with no output named: MP3") << u"audio"_s << "" << false;
}

void TestSubtitles::placement()
{
    QFETCH(QString, type);
    QFETCH(QString, output);
    QFETCH(bool, embedded);
    const SubtitlePlacement placement
        = subtitles::placement_for(type, output.isEmpty() ? std::nullopt : std::optional(output));
    QCOMPARE(placement == SubtitlePlacement::Embedded, embedded);
    EngineOptions options;
    const QList<SubtitleTrack> tracks = subtitles::offered_tracks(recorded(u"youtube-like.json"_s), ENGLISH);
    subtitles::request(options, {tracks[1], tracks[3]}, placement); // German, English (automatic)
    QCOMPARE(options.subtitleslangs, (QStringList{u"de"_s, u"en-orig"_s}));
    QVERIFY(options.writesubtitles && options.writeautomaticsub);
    QCOMPARE(options.embedsubtitles, embedded);
    QCOMPARE(options.convertsubtitles, embedded ? std::nullopt : std::optional(u"srt"_s));

    // The uploader's alone never asks for automatic captions, which would stand in for a
    // missing track with a machine translation.
    EngineOptions uploader_only;
    subtitles::request(uploader_only, {tracks[0]}, placement);
    QVERIFY(uploader_only.writesubtitles && !uploader_only.writeautomaticsub);
}

void TestSubtitles::subtitle_transfers_never_move_the_bar()
{
    QList<double> reported;
    Downloader downloader({}, [&](double percent, const QString &, const QString &) { reported << percent; });
    ProgressEvent whole;
    whole.status = u"downloading"_s;
    whole.downloaded_bytes = 120;
    whole.total_bytes = 120;
    whole.filename = u"/d/Clip 720p.en.vtt"_s;
    downloader.progress_hook(whole);
    ProgressEvent finished;
    finished.status = u"finished"_s;
    finished.filename = u"/d/Clip 720p.en.vtt"_s;
    downloader.progress_hook(finished);
    QCOMPARE(reported, QList<double>());
    QCOMPARE(downloader.subtitle_files, QStringList{u"/d/Clip 720p.en.vtt"_s});
    QVERIFY(!downloader.downloaded_filepath); // never taken for the job's file
    whole.filename = u"/d/Clip 720p.f1.mp4"_s;
    whole.downloaded_bytes = 60;
    downloader.progress_hook(whole);
    QCOMPARE(reported, QList<double>{50});
}

void TestSubtitles::results_name_each_track()
{
    test::ScopedTemp temp;
    const QString folder = temp.path();
    const QList<SubtitleTrack> tracks = subtitles::offered_tracks(recorded(u"youtube-like.json"_s), ENGLISH);
    // en turned into .srt beside the file; de fetched and kept as it came; es-419 never fetched.
    test::write_file(folder + u"/Clip.en.srt"_s, "1\n");
    test::write_file(folder + u"/Clip.de.vtt"_s, "WEBVTT\n");
    const QStringList fetched{folder + u"/Clip.en.vtt"_s, folder + u"/Clip.de.vtt"_s};
    const QStringList lines = subtitles::result_lines({tracks[0], tracks[1], tracks[2]}, fetched,
                                                      folder + u"/Clip.mp3"_s, SubtitlePlacement::BesideAsSrt, false);
    QCOMPARE(
        lines,
        (QStringList{u"Subtitles saved: "_s + QDir::toNativeSeparators(folder + u"/Clip.en.srt"_s),
                     u"Subtitles saved: "_s + QDir::toNativeSeparators(folder + u"/Clip.de.vtt"_s),
                     u"No Spanish (Latin America) (es-419) subtitles in this video; it is saved without them."_s}));
    // Embedded: the fetched file is gone into the video.
    const QStringList embedded
        = subtitles::result_lines({tracks[3]}, {folder + u"/Clip 720p.en-orig.vtt"_s}, folder + u"/Clip 720p.mp4"_s,
                                  SubtitlePlacement::Embedded, true);
    QCOMPARE(embedded,
             QStringList{u"Subtitles embedded: English (automatic) (en-orig), from Clip 720p.en-orig.vtt, in "_s
                         + QDir::toNativeSeparators(folder + u"/Clip 720p.mp4"_s)});
}

QTEST_GUILESS_MAIN(TestSubtitles)
#include "test_subtitles.moc"
