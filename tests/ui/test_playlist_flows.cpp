// The playlist row through the real window and a scripted engine that replays recorded output.
#include "downloader/Playlist.h"
#include "support/ScriptedEngine.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "ui/PlaylistPanel.h"
#include "ui/QueueView.h"
#include "ui/WindowJobs.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;
using Kind = PlaylistItemEvent::Kind;

namespace {

// The first link names both a video and a list. The first test expects the window to break it into
// the other two, so they are compared with the links the engine was asked for.
const QString WATCH_IN_LIST = u"https://www.youtube.com/watch?v=vid00000002&list=PLkestrowFixture01&index=2"_s;
const QString WATCH = u"https://www.youtube.com/watch?v=vid00000002"_s;
const QString LIST = u"https://www.youtube.com/playlist?list=PLkestrowFixture01"_s;

// What the current engine printed for a flat description of a three-item YouTube list.
QJsonObject recorded_list()
{
    // Without KESTROW_TEST_DATA the path starts at "/records", the file does not open and the
    // whole program stops, not just one test. QVERIFY cannot be used here, because it returns
    // without a value.
    QFile file(qEnvironmentVariable("KESTROW_TEST_DATA") + u"/records/youtube-flat-playlist.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no recorded playlist");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// One sound-only and one picture-only format. The height of 720 is what puts "720p" in the file
// name the first test expects for a single video.
QJsonObject one_video()
{
    return QJsonDocument::fromJson(R"({"title":"Second talk","duration":62,"formats":[
        {"format_id":"a1","ext":"m4a","acodec":"mp4a","vcodec":"none","abr":128},
        {"format_id":"v720","ext":"mp4","vcodec":"avc1","acodec":"none","height":720,"fps":30,"tbr":800}]})")
        .object();
}

// Members are destroyed from last to first, so the window goes while the services, the script and
// the sandbox it worked with still exist. Keep root below them.
struct Flow
{
    test::Sandbox sandbox;
    test::EngineScript script;
    test::FakeServicesState services;
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    DownloaderApp *app = nullptr;

    Flow()
    {
        // The script is in place before the window is built. The file written next holds only a
        // word; the answers the tests rely on come from the script.
        script.install();
        test::write_file(test::program_file(sandbox.root() + u"/bin/yt-dlp"_s), "scripted");
        // The window's services work on the state kept in this struct, so a test can set
        // confirm_answer beforehand and read boxes afterwards.
        app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
        app->saved_path_var.set(sandbox.root() + u"/out"_s);
    }
    PlaylistPanel &panel() const { return *app->playlist_panel; }
    // False means the window was still busy after ten seconds. The result is taken before the
    // posted events are drained, so it says nothing about work those events might start.
    bool settle() const
    {
        const bool free = QTest::qWaitFor([this] { return test::window_idle(*app); }, 10000);
        test::drain_posted_events(); // the lines the job posted before it ended
        return free;
    }
    // Calls the slot directly instead of clicking. True means the window came to rest, not that
    // the analysis found anything, so tests check links, labels or the log as well.
    bool analyze(const QString &url)
    {
        app->url_var.set(url);
        app->start_analyze();
        return settle();
    }
    // A refused download also gives true, since the window is idle then too: the range "2-4" below
    // passes this check and is caught by its warning box.
    bool download()
    {
        QTest::mouseClick(app->download_button, Qt::LeftButton);
        return settle();
    }
    void choose(PlaylistPanel::Scope scope) const
    {
        // Looks the entry up by its stored value, so the order of the entries does not matter. A
        // scope that is not offered gives -1, which leaves the box with no selection.
        panel().scope_combo->setCurrentIndex(panel().scope_combo->findData(int(scope)));
    }
    // Split into lines, so contains() in the tests matches a complete log line and not a part of
    // one.
    QStringList log() const { return app->log_text->toPlainText().split(u"\n"_s, Qt::SkipEmptyParts); }
};

} // namespace

class TestPlaylistFlows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void video_in_a_list_offers_both_data();
    void video_in_a_list_offers_both();
    void list_link_takes_a_range_and_refuses_a_bad_one();
    void long_list_asks_first_data();
    void long_list_asks_first();
    void retry_asks_for_the_failed_items_only();
};

void TestPlaylistFlows::video_in_a_list_offers_both_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("this video, the default") << false;
    QTest::newRow("whole playlist") << true;
}

void TestPlaylistFlows::video_in_a_list_offers_both()
{
    QFETCH(bool, whole);
    Flow flow;
    // Answers in the order they are asked for: the video first, then the list. The check on links
    // below confirms that order.
    flow.script.descriptions = {one_video(), recorded_list()};
    QVERIFY(flow.analyze(WATCH_IN_LIST));
    // The video as today, then its list, flat.
    QCOMPARE(flow.script.links, (QStringList{WATCH, LIST}));
    QVERIFY(flow.script.opened_with->flat_playlist);
    // Flow does not show root, and isVisible() is false inside a hidden window. isVisibleTo() asks
    // whether the widget would appear if root did.
    QVERIFY(flow.panel().isVisibleTo(flow.root.get()));
    QVERIFY(flow.panel().scope_combo->isVisibleTo(flow.root.get()));
    QCOMPARE(flow.panel().scope_combo->currentText(), u"This video"_s);
    QCOMPARE(flow.panel().scope_combo->itemText(1), u"Whole playlist (3 items)"_s);
    QCOMPARE(flow.panel().title_label->text(), u"Playlist: Talks: part 1/2 (3 items)"_s);
    // The analysis has rewritten the field: the list part of the link is gone, and the panel now
    // stands for the list.
    QCOMPARE(flow.app->url_var.get(), WATCH);
    flow.app->download_type_var.set(u"Video"_s);
    flow.app->on_download_type_changed(u"Video"_s); // as a pick in the list does
    if (whole)
        flow.choose(PlaylistPanel::Scope::WholeList);
    // A list's items are not known one by one: its own height rule stands for the Format field.
    QCOMPARE(flow.app->video_frame->isHidden(), whole);
    QCOMPARE(flow.panel().height_combo->isHidden(), !whole);
    QVERIFY(flow.download());
    QCOMPARE(flow.script.links.last(), whole ? LIST : WATCH);
    // For the whole list several engines were opened and these are the options of the last one, so
    // the checks below stay with what does not depend on the item.
    const EngineOptions &options = *flow.script.opened_with;
    if (!whole) {
        QVERIFY(options.noplaylist);
        QCOMPARE(options.outtmpl, std::optional(flow.sandbox.root() + u"/out/%(title)s 720p.%(ext)s"_s));
        return;
    }
    QVERIFY(!options.noplaylist);
    // Its items at once, each asked for alone.
    flow.script.items_asked.sort();
    // Items that run side by side may ask in any order, hence the sort before the comparison.
    QCOMPARE(flow.script.items_asked, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    // The list's own folder, its title made safe; every item by the same rule, numbered.
    QCOMPARE(options.outtmpl,
             std::optional(flow.sandbox.root()
                           + u"/out/Talks\uFF1A part 1\u29F82/%(playlist_index)02d - %(title)s.%(ext)s"_s));
    QCOMPARE(options.format, std::optional(playlist_video_format(flow.panel().video_height())));
    // An empty list is not the same as no value: the option is set, and it holds no entries.
    QCOMPARE(options.download_archive, std::optional(QStringList())); // nothing saved there yet
}

void TestPlaylistFlows::list_link_takes_a_range_and_refuses_a_bad_one()
{
    Flow flow;
    flow.script.descriptions = {recorded_list()};
    QVERIFY(flow.analyze(LIST));
    QCOMPARE(flow.script.links, QStringList{LIST});
    QVERIFY(flow.panel().isVisibleTo(flow.root.get()));
    QVERIFY(!flow.panel().scope_combo->isVisibleTo(flow.root.get())); // a list link is the list
    QVERIFY(flow.log().contains(u"Playlist: 3 items"_s));
    // The range starts inside the list and ends one past it. The whole request is refused; items 2
    // and 3 are not fetched on their own.
    flow.panel().items_entry->setText(u"2-4"_s);
    QVERIFY(flow.download());
    QCOMPARE(flow.services.boxes, QStringList{u"warning|Download|The playlist has 3 items; there is no item 4."_s});
    // The one engine opened so far is the one that analysed the link.
    QCOMPARE(flow.script.opened, 1); // nothing started
    flow.panel().items_entry->setText(u"2-3"_s);
    flow.app->download_type_var.set(u"Audio"_s);
    flow.app->audio_format_var.set(u"MP3"_s);
    QVERIFY(flow.download());
    // One engine for the analysis, plus one each for items 2 and 3.
    QCOMPARE(flow.script.opened, 3);
    flow.script.items_asked.sort();
    QCOMPARE(flow.script.items_asked, (QStringList{u"2"_s, u"3"_s}));
    QCOMPARE(flow.script.opened_with->postprocessors.at(0).preferredcodec, u"mp3"_s);
}

void TestPlaylistFlows::long_list_asks_first_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestPlaylistFlows::long_list_asks_first()
{
    QFETCH(bool, yes);
    Flow flow;
    QJsonObject list = recorded_list();
    // Only the count changes; the recorded entries stay as they were. The title and the question
    // must therefore take 1700 from playlist_count, not from the number of entries.
    list.insert(u"playlist_count"_s, 1700);
    flow.script.descriptions = {list};
    // Set before the download, because the click asks the question and needs the answer at once.
    flow.services.confirm_answer = yes;
    QVERIFY(flow.analyze(LIST));
    QCOMPARE(flow.panel().title_label->text(), u"Playlist: Talks: part 1/2 (1700 items)"_s);
    QVERIFY(flow.download());
    QCOMPARE(flow.services.boxes,
             QStringList{u"question|Download|This will download 1700 items of \"Talks: part 1/2\". Go ahead?"_s});
    // So many items go through one engine, which reads the list once.
    QCOMPARE(flow.script.items_asked, yes ? QStringList{QString()} : QStringList());
    // A hundred items or fewer start at once, and each by an engine of its own.
    flow.services.boxes.clear();
    // Both records are emptied so that the checks below see the second download alone.
    flow.script.items_asked.clear();
    // Exactly 100 items is the largest choice that starts without a question. In the "no" row it
    // also shows that the earlier refusal does not block a later download.
    flow.panel().items_entry->setText(u"1-100"_s);
    QVERIFY(flow.download());
    QCOMPARE(flow.services.boxes, QStringList());
    QCOMPARE(flow.script.items_asked.size(), 100);
}

void TestPlaylistFlows::retry_asks_for_the_failed_items_only()
{
    Flow flow;
    flow.script.descriptions = {recorded_list()};
    QVERIFY(flow.analyze(LIST));
    QVERIFY(!flow.panel().retry_button->isVisibleTo(flow.root.get()));
    // The first number is the item and the second, on Started, how many the run has. The events
    // carry no title, so "Second talk" in the log line below has to come from the analysed list.
    flow.script.item_events = {{Kind::Started, 1, 3, {}, {}, {}, {}, {}},
                               {Kind::Saved, 1, 0, {}, {}, {}, {}, {}},
                               {Kind::Started, 2, 3, {}, {}, {}, {}, {}},
                               {Kind::Failed, 2, 0, u"[youtube] vid00000002: Video unavailable"_s, {}, {}, {}, {}},
                               {Kind::Started, 3, 3, {}, {}, {}, {}, {}},
                               {Kind::Saved, 3, 0, {}, {}, {}, {}, {}}};
    flow.script.status = 1;
    flow.script.failure = u"[youtube] vid00000002: Video unavailable"_s;
    QVERIFY(flow.download());
    // The list's row failed and says how far it came; its Retry asks for the failed item only.
    QCOMPARE(flow.app->progress_label->text(), u"Failed: Saved 2 of 3 items. Failed: 2."_s);
    QVERIFY(flow.log().contains(u"Item 2 \"Second talk\" failed: [youtube] vid00000002: Video unavailable"_s));
    QueueView &queue = flow.app->queue_part();
    // This is the queue's own button, not the panel's checked above. It is enabled here without
    // the test selecting a row.
    QVERIFY(queue.retry_button->isEnabled());
    // The retried run counts afresh: list item 2 is now item 1 of 1. The script is changed before
    // the click so that the new run no longer meets the old failure.
    flow.script.item_events = {{Kind::Started, 1, 1, {}, {}, {}, {}, {}}, {Kind::Saved, 1, 0, {}, {}, {}, {}, {}}};
    flow.script.failure.reset();
    flow.script.status = 0;
    QTest::mouseClick(queue.retry_button, Qt::LeftButton);
    QVERIFY(flow.settle());
    // The list's own number is asked for, though the events of this run call the item 1.
    QCOMPARE(flow.script.opened_with->playlist_items, std::optional(u"2"_s));
    // The retry finishes in the first row, the one that had failed.
    QCOMPARE(flow.app->queue().entries().first().state, QueueState::Done);
    QVERIFY(!queue.retry_button->isEnabled());
}

KESTROW_WINDOW_TEST_MAIN(TestPlaylistFlows)
#include "test_playlist_flows.moc"
