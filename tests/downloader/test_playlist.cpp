// Playlists in the core: item ranges, folder names, links, and how a job's items end.
#include "downloader/Playlist.h"
#include "downloader/PlaylistArchive.h"
#include "engine/YtDlpPlaylistOutput.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

#include <thread>
#include <vector>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;
using Kind = PlaylistItemEvent::Kind;

namespace {

Playlist five_items()
{
    Playlist playlist;
    playlist.title = u"Fixture feed"_s;
    playlist.count = 5;
    for (int i = 1; i <= 5; ++i)
        playlist.entries.append({i, u"Episode %1"_s.arg(i)});
    return playlist;
}

} // namespace

class TestPlaylist : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void item_range_data();
    void item_range();
    void folder_name_data();
    void folder_name();
    void list_link_data();
    void list_link();
    void item_template_data();
    void item_template();
    void description_of_a_list();
    void engine_output_of_both_generations_data();
    void engine_output_of_both_generations();
    void outcome_when_errors_do_not_match_items();
    void side_files_move_nothing();
    void progress_at_once();
    void archive_is_per_folder_in_the_data_folder();
    void archive_counts_only_items_whose_file_is_there();
    void archive_is_private_data();
    void archive_writers_at_once_lose_no_item();
};

void TestPlaylist::item_range_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QString>("engine_text"); // empty: all, no selection handed on
    QTest::addColumn<QString>("error");
    QTest::newRow("all") << u"all"_s << 3 << QList<int>{1, 2, 3} << QString() << QString();
    QTest::newRow("All, spaced") << u"  ALL "_s << 2 << QList<int>{1, 2} << QString() << QString();
    QTest::newRow("empty is all") << u""_s << 2 << QList<int>{1, 2} << QString() << QString();
    QTest::newRow("range and one") << u"1-3,5"_s << 20 << QList<int>{1, 2, 3, 5} << u"1-3,5"_s << QString();
    QTest::newRow("spaces, order, twice") << u" 9 , 2-3,2"_s << 20 << QList<int>{2, 3, 9} << u"2-3,9"_s << QString();
    QTest::newRow("every item named") << u"1-2,3"_s << 3 << QList<int>{1, 2, 3} << QString() << QString();
    QTest::newRow("backwards") << u"5-2"_s << 9 << QList<int>{} << QString()
                               << u"\"5-2\" is not a range: items are counted from 1, the smaller number first."_s;
    QTest::newRow("zero") << u"0"_s << 9 << QList<int>{} << QString()
                          << u"\"0\" is not a range: items are counted from 1, the smaller number first."_s;
    QTest::newRow("past the end") << u"1-10"_s << 5 << QList<int>{} << QString()
                                  << u"The playlist has 5 items; there is no item 10."_s;
    QTest::newRow("words") << u"1-3,last"_s << 5 << QList<int>{} << QString()
                           << u"\"last\" is not an item number or a range such as 1-10. Write \"all\", or numbers and "
                              "ranges such as 1-10,15."_s;
    QTest::newRow("engine syntax is not ours") << u"1:3"_s << 5 << QList<int>{} << QString()
                                               << u"\"1:3\" is not an item number or a range such as 1-10. Write "
                                                  "\"all\", or numbers and ranges such as 1-10,15."_s;
    QTest::newRow("negative") << u"-1"_s << 5 << QList<int>{} << QString()
                              << u"\"-1\" is not an item number or a range such as 1-10. Write \"all\", or numbers "
                                 "and ranges such as 1-10,15."_s;
    QTest::newRow("empty part") << u"1,,2"_s << 5 << QList<int>{} << QString()
                                << u"\"\" is not an item number or a range such as 1-10. Write \"all\", or numbers "
                                   "and ranges such as 1-10,15."_s;
    QTest::newRow("empty list") << u"all"_s << 0 << QList<int>{} << QString() << u"The playlist has no items."_s;
}

void TestPlaylist::item_range()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QList<int>, indices);
    QFETCH(QString, engine_text);
    QFETCH(QString, error);
    const ItemRange range = parse_item_range(text, count);
    QCOMPARE(range.error, error);
    QCOMPARE(range.indices, indices);
    if (error.isEmpty()) {
        QCOMPARE(range.all, engine_text.isEmpty());
        if (!range.all)
            QCOMPARE(item_range_text(range.indices), engine_text);
    }
}

void TestPlaylist::folder_name_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << u"Fixture feed"_s << u"x"_s << u"Fixture feed"_s;
    QTest::newRow("separators") << u"a/b\\c"_s << u"x"_s << u"a\u29F8b\u29F9c"_s;
    QTest::newRow("only a separator") << u"/"_s << u"x"_s << u"\u29F8"_s;
    QTest::newRow("Windows' forbidden") << u"Q: \"A\" <b>*?|"_s << u"x"_s
                                        << u"Q\uFF1A \uFF02A\uFF02 \uFF1Cb\uFF1E\uFF0A\uFF1F\uFF5C"_s;
    QTest::newRow("parent") << u".."_s << u"PL1"_s << u"PL1"_s;
    QTest::newRow("dots and spaces around") << u" . Talks . "_s << u"x"_s << u"Talks"_s;
    QTest::newRow("control characters") << u"a\nb\tc\u0007"_s << u"x"_s << u"a b c"_s;
    QTest::newRow("NA") << u"NA"_s << u"PL2"_s << u"PL2"_s;
    QTest::newRow("no title, a feed's link") << u""_s << u"http://127.0.0.1:80/p/feed.xml"_s << u"Playlist"_s;
    QTest::newRow("nothing at all") << u""_s << u""_s << u"Playlist"_s;
    QTest::newRow("device name") << u"con"_s << u"x"_s << u"con_"_s;
    QTest::newRow("percent stays") << u"100% %(title)s"_s << u"x"_s << u"100% %(title)s"_s;
}

void TestPlaylist::folder_name()
{
    QFETCH(QString, title);
    QFETCH(QString, id);
    QFETCH(QString, folder);
    QCOMPARE(playlist_folder_name(title, id), folder);
}

void TestPlaylist::list_link_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("list"); // empty: none
    QTest::newRow("watch in a list") << u"https://www.youtube.com/watch?v=abc&list=PLx_1-2"_s
                                     << u"https://www.youtube.com/playlist?list=PLx_1-2"_s;
    QTest::newRow("list first, mobile") << u"https://m.youtube.com/watch?list=PLy&v=abc&index=3"_s
                                        << u"https://www.youtube.com/playlist?list=PLy"_s;
    QTest::newRow("short link") << u"https://youtu.be/abc?list=PLz"_s << u"https://www.youtube.com/playlist?list=PLz"_s;
    QTest::newRow("a list alone is a list already") << u"https://www.youtube.com/playlist?list=PLx"_s << QString();
    QTest::newRow("no list") << u"https://www.youtube.com/watch?v=abc"_s << QString();
    QTest::newRow("list that is not an id") << u"https://www.youtube.com/watch?v=abc&list=a%26b"_s << QString();
    QTest::newRow("another site") << u"https://example.com/watch?v=abc&list=PLx"_s << QString();
}

void TestPlaylist::list_link()
{
    QFETCH(QString, url);
    QFETCH(QString, list);
    QCOMPARE(playlist_link_of(url).value_or(QString()), list);
}

void TestPlaylist::item_template_data()
{
    QTest::addColumn<QString>("single");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("item");
    QTest::newRow("video") << u"%(title)s 1080p.%(ext)s"_s << 5 << u"%(playlist_index)02d - %(title)s.%(ext)s"_s;
    QTest::newRow("mp3") << u"%(title)s 128Kbps.%(ext)s"_s << 100 << u"%(playlist_index)03d - %(title)s.%(ext)s"_s;
    QTest::newRow("m4a") << u"%(title)s.m4a"_s << 1700 << u"%(playlist_index)04d - %(title)s.m4a"_s;
}

void TestPlaylist::item_template()
{
    QFETCH(QString, single);
    QFETCH(int, count);
    QFETCH(QString, item);
    QCOMPARE(playlist_item_template(single, count), item);
}

void TestPlaylist::description_of_a_list()
{
    // A flat description as both generations print it: no index in the entries, one null.
    const QJsonObject info = QJsonDocument::fromJson(R"({"_type":"playlist","id":"PLx","title":"Talks",
        "playlist_count":4,"entries":[{"_type":"url","id":"a","title":"First"},{"_type":"url","title":"Second"},
        null,{"_type":"url","title":"Fourth"}]})")
                                 .object();
    const std::optional<Playlist> playlist = playlist_of(info, u"link"_s);
    QVERIFY(playlist);
    QCOMPARE(playlist->title, u"Talks"_s);
    QCOMPARE(playlist->count, 4);
    QCOMPARE(playlist->title_of(2), u"Second"_s);
    QCOMPARE(playlist->title_of(3), QString());
    QCOMPARE(playlist->title_of(4), u"Fourth"_s);
    QVERIFY(!playlist_of(QJsonObject{{u"title"_s, u"One video"_s}}, u"link"_s));
    const std::optional<Playlist> empty
        = playlist_of(QJsonObject{{u"_type"_s, u"playlist"_s}, {u"entries"_s, QJsonArray()}}, {});
    QVERIFY(empty);
    QCOMPARE(empty->count, 0);
}

void TestPlaylist::engine_output_of_both_generations_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("skip");
    QTest::newRow("2023.03.04")
        << u"ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404: "
           "'Not Found'>); please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the "
           "appropriate issue template. Confirm you are on the latest version using  yt-dlp -U"_s
        << u"[download] Episode 1 has already been recorded in the archive"_s;
    QTest::newRow("current")
        << u"ERROR: [generic] ep3: Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404: "
           "Not Found>)"_s
        << u"[download] ep1: Episode 1 has already been recorded in the archive"_s;
}

void TestPlaylist::engine_output_of_both_generations()
{
    QFETCH(QString, failure);
    QFETCH(QString, skip);
    const Playlist playlist = five_items();
    PlaylistTracker tracker(playlist, {1, 2, 3, 4, 5});
    YtDlpPlaylistOutput output([&tracker](const PlaylistItemEvent &event) { tracker.on_item(event); });
    const QJsonObject moved{{u"filepath"_s, u"x.mp4"_s}};
    output.output_line(u"[download] Downloading playlist: Fixture feed"_s);
    output.output_line(u"[generic] Playlist Fixture feed: Downloading 5 items of 5"_s);
    for (int item = 1; item <= 5; ++item) {
        output.output_line(u"[download] Downloading item %1 of 5"_s.arg(item));
        if (item == 1) {
            output.output_line(skip);
        } else if (item == 3) {
            output.error_line(failure);
        } else {
            QJsonObject info = moved;
            info.insert(u"playlist_autonumber"_s, item);
            output.postprocess(u"started"_s, u"MoveFiles"_s, info);
            if (item != 5) // item 5's last step never finished
                output.postprocess(u"finished"_s, u"MoveFiles"_s, info);
        }
    }
    output.error_line(u"WARNING: not a failure"_s);
    const PlaylistOutcome outcome = tracker.outcome(u"/f"_s);
    QCOMPARE(outcome.asked, 5);
    QCOMPARE(outcome.saved, 2);
    QCOMPARE(outcome.already_saved, 1);
    QCOMPARE(outcome.failed_indices(), (QList<int>{3, 5}));
    // Two failed items, one engine error: each item gets the lines said while it was the current one.
    QCOMPARE(outcome.failed[0].title, u"Episode 3"_s);
    // In plain words, as a whole job's failure is told.
    QCOMPARE(outcome.failed[0].reason, u"The site has nothing at this link (HTTP 404). Check the link."_s);
    QCOMPARE(outcome.failed[1].reason, u"the engine gave no reason"_s);
    QCOMPARE(outcome.summary(), u"Saved 2 of 5 items. 1 already saved in this folder, skipped. Failed: 3, 5."_s);
    QCOMPARE(outcome.failure_lines().value(1), u"Item 5 \"Episode 5\" failed: the engine gave no reason"_s);
    // A failure of no known kind keeps the engine's words.
    QString reason;
    YtDlpPlaylistOutput unknown([&reason](const PlaylistItemEvent &event) { reason = event.reason; });
    unknown.error_line(u"ERROR: [generic] ep2: Something odd"_s);
    QCOMPARE(reason, u"[generic] ep2: Something odd"_s);
}

void TestPlaylist::outcome_when_errors_do_not_match_items()
{
    // A range (items 2 and 4 of the list); the error line came in after the engine moved on:
    // one error for one failed item is that item's.
    PlaylistTracker tracker(five_items(), {2, 4});
    tracker.on_item({Kind::Started, 1, 2, {}, {}, {}, {}, {}});
    tracker.on_item({Kind::Started, 2, 2, {}, {}, {}, {}, {}});
    tracker.on_item({Kind::Failed, 2, 0, u"HTTP Error 403: Forbidden"_s, {}, {}, {}, {}});
    tracker.on_item({Kind::Saved, 2, 0, {}, {}, {}, {}, {}});
    const PlaylistOutcome outcome = tracker.outcome({});
    QCOMPARE(outcome.failed.size(), 1);
    QCOMPARE(outcome.failed[0].index, 2);
    QCOMPARE(outcome.failed[0].title, u"Episode 2"_s);
    QCOMPARE(outcome.failed[0].reason, u"HTTP Error 403: Forbidden"_s);
    // An engine that stopped early: the items it never reached failed too, and say so.
    PlaylistTracker early(five_items(), {1, 2});
    early.on_item({Kind::Started, 1, 2, {}, {}, {}, {}, {}});
    early.on_item({Kind::Saved, 1, 0, {}, {}, {}, {}, {}});
    QCOMPARE(early.outcome({}).failure_lines(),
             QStringList{u"Item 2 \"Episode 2\" failed: the engine did not get to it"_s});
}

void TestPlaylist::side_files_move_nothing()
{
    PlaylistTracker tracker(five_items(), {1, 2, 3, 4});
    QVERIFY(!tracker.on_transfer(std::nullopt, 100)); // a subtitle's transfer
    QVERIFY(!tracker.on_transfer(0, 50));
    QVERIFY(!tracker.on_transfer(5, 50));
    const std::optional<PlaylistProgress> third = tracker.on_transfer(3, 50);
    QVERIFY(third);
    QCOMPARE(third->position, 3);
    QCOMPARE(third->count, 4);
    QCOMPARE(third->item_percent, 50.0);
    QCOMPARE(third->overall_percent, 62.5);
    QCOMPARE(tracker.on_transfer(4, 150)->overall_percent, 100.0);
}

void TestPlaylist::progress_at_once()
{
    // Items ending in any order: each ended one whole, each running one its own part, the bar
    // never back, a late report of an ended item none.
    PlaylistTracker tracker(five_items(), {1, 2, 3, 4}, true);
    QCOMPARE(tracker.on_transfer(3, 50)->overall_percent, 12.5);
    QCOMPARE(tracker.on_transfer(1, 100)->overall_percent, 37.5);
    tracker.item_ended(1);
    QCOMPARE(tracker.on_transfer(3, 40)->overall_percent, 37.5); // its second stream starts low
    QVERIFY(!tracker.on_transfer(1, 10));
    tracker.item_ended(2); // it failed, or was already saved
    tracker.item_ended(3);
    QCOMPARE(tracker.on_transfer(4, 100)->overall_percent, 100.0);
}

void TestPlaylist::archive_is_per_folder_in_the_data_folder()
{
    test::ScopedHome home;
    const QString a = playlist_archive_path(home.path() + u"/Videos/Talks"_s);
    QVERIFY(a.startsWith(user_data_folder() + u"/"_s));
    QCOMPARE(playlist_archive_path(home.path() + u"/Videos/./Talks/"_s), a);
    QVERIFY(playlist_archive_path(home.path() + u"/Videos/Talks 2"_s) != a);
}

void TestPlaylist::archive_counts_only_items_whose_file_is_there()
{
    test::ScopedHome home;
    const QString folder = home.path() + u"/Talks"_s;
    const QString path = playlist_archive_path(folder);
    test::write_file(folder + u"/01 - One.mp4"_s, "1");
    test::write_file(home.path() + u"/elsewhere.mp4"_s, "x");
    // An id alone (an earlier record's), items whose file is there, gone, or outside the folder,
    // and a last line cut short.
    test::write_file(path,
                     "generic old\n"
                     "{\"id\":\"generic ep1\",\"file\":\"01 - One.mp4\"}\n"
                     "{\"id\":\"generic ep2\",\"file\":\"02 - Two.mp4\"}\n"
                     "{\"id\":\"generic ep3\",\"file\":\"../elsewhere.mp4\"}\n"
                     "{\"id\":\"generic ep4\",\"fi");
    const PlaylistArchive archive(path, folder);
    QCOMPARE(archive.saved_ids(), (QStringList{u"generic old"_s, u"generic ep1"_s}));
    // Saved again under another name: one record of it, the new one; the rest as it was.
    test::write_file(folder + u"/02 - Two.mp4"_s, "2");
    test::write_file(folder + u"/01 - One (2).mp4"_s, "1");
    QCOMPARE(archive.record(u"generic ep1"_s, u"01 - One (2).mp4"_s), QString());
    QVERIFY(QFile::remove(folder + u"/01 - One.mp4"_s));
    QCOMPARE(archive.saved_ids(), (QStringList{u"generic old"_s, u"generic ep2"_s, u"generic ep1"_s}));
    QCOMPARE(test::read_file(path).count("generic ep1"), 1);
    QVERIFY(!test::read_file(path).contains("ep4"));
    QVERIFY(!archive.record({}, u"x.mp4"_s).isEmpty()); // an item the engine named no id for
}

void TestPlaylist::archive_is_private_data()
{
#ifdef Q_OS_WIN
    QSKIP("mode bits and links as Unix has them");
#endif
    test::ScopedHome home;
    const QString folder = home.path() + u"/Talks"_s;
    test::write_file(folder + u"/01 - One.mp4"_s, "1");
    const QString path = playlist_archive_path(folder);
    QCOMPARE(PlaylistArchive(path, folder).record(u"generic ep1"_s, u"01 - One.mp4"_s), QString());
    // Readable by its owner alone, in a folder of the owner's alone.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(path).permissions() & others, QFile::Permissions());
    QCOMPARE(QFileInfo(QFileInfo(path).path()).permissions() & others, QFile::Permissions());
    // A link in the record's place, or in its folder's, is neither read nor written through.
    const QString store = QFileInfo(path).path();
    const QString elsewhere = home.path() + u"/elsewhere"_s;
    const QString outside = elsewhere + u"/"_s + QFileInfo(path).fileName();
    test::write_file(outside, "generic ep1\n");
    const auto refused = [&] {
        QString error;
        const PlaylistArchive archive(path, folder);
        return archive.saved_ids(&error).isEmpty() && error.endsWith(u"is a symbolic link"_s)
            && archive.record(u"generic ep2"_s, u"01 - One.mp4"_s).endsWith(u"is a symbolic link"_s);
    };
    QVERIFY(QDir(store).removeRecursively() && QFile::link(elsewhere, store));
    QVERIFY(refused());
    QVERIFY(QFile::remove(store) && QDir().mkpath(store) && QFile::link(outside, path));
    QVERIFY(refused());
    QCOMPARE(test::read_file(outside), QByteArray("generic ep1\n"));
}

void TestPlaylist::archive_writers_at_once_lose_no_item()
{
    // Items of one list finishing together, and another list job on the same folder.
    test::ScopedHome home;
    const QString folder = home.path() + u"/Talks"_s;
    constexpr int WRITERS = 6;
    constexpr int ITEMS = 20;
    for (int i = 0; i < WRITERS * ITEMS; ++i)
        test::write_file(folder + u"/%1.mp4"_s.arg(i), "x");
    std::vector<std::thread> writers;
    QStringList failures[WRITERS];
    for (int w = 0; w < WRITERS; ++w) {
        writers.emplace_back([&, w] {
            const PlaylistArchive archive(playlist_archive_path(folder), folder);
            for (int i = w * ITEMS; i < (w + 1) * ITEMS; ++i) {
                if (const QString reason = archive.record(u"generic ep%1"_s.arg(i), u"%1.mp4"_s.arg(i));
                    !reason.isEmpty())
                    failures[w] << reason;
            }
        });
    }
    for (std::thread &writer : writers)
        writer.join();
    for (const QStringList &failed : failures)
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u"; "_s)));
    QStringList ids = PlaylistArchive(playlist_archive_path(folder), folder).saved_ids();
    QCOMPARE(ids.size(), WRITERS * ITEMS);
    ids.removeDuplicates();
    QCOMPARE(ids.size(), WRITERS * ITEMS);
}

QTEST_GUILESS_MAIN(TestPlaylist)
#include "test_playlist.moc"
