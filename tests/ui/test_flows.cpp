// Analyze, Download and Paste & Download through the real window and a scripted engine.
#include "common/ChildProcess.h"
#include "downloader/FormatChoice.h"
#include "settings/AppSettings.h"
#include "support/ScriptedEngine.h"
#include "support/TestSupport.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "ui/QueueView.h"
#include "ui/SubtitleChoice.h"
#include "ui/WindowJobs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// Takes analysis, download, paste-and-download and cancelling through the real window, with a
// scripted engine in place of the program. A test builds a Flow, shapes the script, starts a job
// by button or method, waits with settle(), and reads widgets, log, queue and saved settings. The
// count of engine openings is the main evidence of what ran: an analysis takes one and a download
// another, so a download without an earlier analysis takes two. Functions set as script.during run
// on the job's thread and reach the window through blocking queued calls. The JSON built here is
// the engine's answer to an analysis.
QJsonObject description(const char *formats, const char *title = "Clip")
{
    QJsonObject info;
    info.insert(u"title"_s, QString::fromUtf8(title));
    info.insert(u"duration"_s, 125.0);
    info.insert(u"formats"_s, QJsonDocument::fromJson(QByteArray(formats)).array());
    return info;
}

// One audio-only entry and three with video, listed from the lowest height up, so the
// tallest-first order the tests expect cannot come from the input order. The uneven bitrate shows
// rounding: 129.4 becomes 129.
const char *const FORMATS = R"([
  {"format_id":"a1","ext":"webm","acodec":"opus","vcodec":"none","abr":129.4,"filesize":3565158},
  {"format_id":"v360","ext":"mp4","vcodec":"avc1","acodec":"mp4a","height":360,"fps":30,"tbr":600},
  {"format_id":"v720","ext":"mp4","vcodec":"avc1","acodec":"none","height":720,"fps":29.97,"tbr":800.6},
  {"format_id":"v1080","ext":"mp4","vcodec":"avc1","acodec":"none","height":1080,"fps":30,"tbr":2000}])";

// The window with its surroundings. Reverse destruction takes root down before the services, the
// script and the sandbox that the window uses, so the member order matters.
struct Flow
{
    test::Sandbox sandbox;
    test::EngineScript script;
    test::FakeServicesState services;
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    DownloaderApp *app = nullptr;

    Flow()
    {
        script.description = description(FORMATS);
        // Every download ends with a file to show for it.
        test::write_file(made(), "whole");
        script.events = {ProgressEvent{u"finished"_s, {}, {}, {}, {}, {}, made(), {}}};
        // Tests go on changing the script after this call, and later jobs follow the changes:
        // install() does not freeze the answers.
        script.install();
        // The scripted engine stands for an installed one: no job goes to get one.
        test::write_file(test::program_file(sandbox.root() + u"/bin/yt-dlp"_s), "scripted");
        app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
    }
    // Called from the constructor, which works because sandbox is the first member and already
    // exists there.
    QString made() const { return sandbox.root() + u"/made.mp3"_s; }
    QStringList log() const { return app->log_text->toPlainText().split(u"\n"_s, Qt::SkipEmptyParts); }
    // Analyze rests while the window's own job runs; Download and Paste & Download only queue,
    // and are always free.
    bool buttons(bool enabled) const
    {
        return app->analyze_button->isEnabled() == enabled && app->download_button->isEnabled()
            && app->paste_download_button->isEnabled();
    }
    // Waits for the jobs to end and every posted line to arrive.
    bool settle()
    {
        // Both conditions are needed: the Analyze button follows the window's own job, and a
        // queued download leaves it enabled, so just the queue tells when that one has ended.
        if (!QTest::qWaitFor([this] { return buttons(true) && test::queue_idle(*app); }, 10000))
            return false;
        test::drain_posted_events();
        return true;
    }
    // True means that the job ended, not that it succeeded:
    // failed_analysis_keeps_the_previous_list gets true from a failing analysis.
    bool analyze(const QString &url)
    {
        app->url_var.set(url);
        app->start_analyze();
        return settle();
    }
};

} // namespace

// Each test builds its own window and sandbox, so the slots do not depend on their order. A slot
// ending in _data fills the table for the slot of the same name.
class TestFlows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cancel_ends_the_job_data();
    void cancel_ends_the_job();
    void analysis_done_as_cancel_is_pressed_keeps_its_result();
    void download_done_as_cancel_is_pressed_keeps_its_result();
    void many_formats_reach_the_log_in_one_post();
    void progress_after_cancel_leaves_cancelling();
    void passing_states_end_with_the_job_data();
    void passing_states_end_with_the_job();
    void analyze_fills_the_format_list_and_log();
    void quality_switch_after_and_before_analysis();
    void empty_link_warns_and_starts_nothing_data();
    void empty_link_warns_and_starts_nothing();
    void mobile_link_is_made_canonical_before_the_worker();
    void failed_analysis_keeps_the_previous_list();
    void download_right_after_analyze_reuses_it();
    void changed_link_analyses_first();
    void video_with_no_format_warns();
    void progress_label_data();
    void progress_label();
    void failed_download_leaves_the_bar();
    void paste_and_download_data();
    void paste_and_download();
    void settings_that_cannot_be_saved_do_not_stop_a_download();
    void slow_tool_test_run_holds_no_result();
    void subtitle_choice_is_remembered_and_reaches_the_engine();
};

void TestFlows::analyze_fills_the_format_list_and_log()
{
    Flow flow;
    QVERIFY(flow.analyze(u"http://127.0.0.1/clip"_s));
    DownloaderApp &app = *flow.app;
    // The list and the log show the core's entries, tallest first, in the core's words.
    const QList<VideoFormatEntry> videos = Downloader::get_video_formats(flow.script.description);
    const QList<AudioFormatEntry> audios = Downloader::get_audio_formats(flow.script.description);
    QStringList labels;
    for (int i = 0; i < app.video_format_combo->count(); ++i)
        labels << app.video_format_combo->itemText(i);
    QStringList expected_labels;
    QStringList expected_log{u"Source audio: 129 kbps"_s, u"Video formats: 3"_s};
    for (const VideoFormatEntry &entry : videos) {
        expected_labels << format_choice::format_label(entry);
        expected_log << u"  "_s + format_choice::video_log_line(entry);
    }
    expected_log << u"Audio formats: 1"_s << u"  "_s + format_choice::audio_log_line(audios.value(0));
    QCOMPARE(labels, expected_labels);
    QVERIFY(labels.value(0).startsWith(u"1080p"_s) && labels.value(1).startsWith(u"720p"_s)
            && labels.value(2).startsWith(u"360p"_s));
    QCOMPARE(app.video_format_var.get(), labels.value(0));
    QCOMPARE(app.analyzed_url, std::optional(u"http://127.0.0.1/clip"_s));
    QCOMPARE(app.source_bitrate, std::optional(129));
    const QStringList log = flow.log();
    const qsizetype at = log.indexOf(u"Source audio: 129 kbps"_s);
    // Other lines, such as the link and the duration, must come before this one, so position 0 is
    // as wrong as not found.
    QVERIFY2(at > 0, qPrintable(log.join(u"\n"_s)));
    // Compares everything from that line to the end, so a line too many fails as well as a missing
    // one.
    QCOMPARE(log.mid(at), expected_log);
    QCOMPARE(log.first(), u"Analyzing URL: http://127.0.0.1/clip"_s);
    // From the scripted duration: 125 seconds are 2 minutes and 5 seconds.
    QVERIFY(log.contains(u"Duration: 2:05"_s));
    QCOMPARE(app.progress_label->text(), u"0%"_s);
}

void TestFlows::quality_switch_after_and_before_analysis()
{
    Flow flow;
    DownloaderApp &app = *flow.app;
    app.video_quality_var.set(u"Best quality"_s);
    // The handler is called by hand after the variable is set, in place of a user's choice in the
    // list.
    app.on_video_quality_changed(u"Best quality"_s);
    QCOMPARE(app.video_format_var.get(), QString()); // nothing analysed yet
    // Two entries on either side of the limit: "Best quality" must take the 2160 one at index 0,
    // and "Max 1080p" the next one at index 1.
    flow.script.description = description(R"([
        {"format_id":"4k","ext":"mp4","vcodec":"avc1","height":2160},
        {"format_id":"hd","ext":"mp4","vcodec":"avc1","height":1080}])");
    QVERIFY(flow.analyze(u"http://127.0.0.1/clip"_s));
    QCOMPARE(app.video_format_var.get(), app.video_format_combo->itemText(0));
    QVERIFY(app.video_format_var.get().startsWith(u"2160p"_s));
    // No new analysis follows: the choice is made again from the list already held.
    app.video_quality_var.set(u"Max 1080p"_s);
    app.on_video_quality_changed(u"Max 1080p"_s);
    QCOMPARE(app.video_format_var.get(), app.video_format_combo->itemText(1));
    QVERIFY(app.video_format_var.get().startsWith(u"1080p"_s));
}

void TestFlows::empty_link_warns_and_starts_nothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::newRow("analyze") << u"analyze"_s << u"warning|Analyze|Please enter a YouTube URL."_s;
    QTest::newRow("download") << u"download"_s << u"warning|Download|Please enter a YouTube URL."_s;
}

void TestFlows::empty_link_warns_and_starts_nothing()
{
    QFETCH(QString, button);
    QFETCH(QString, box);
    Flow flow;
    // Nothing at all and pure white space must be treated alike.
    for (const QString &text : {QString(), u"  \t "_s}) {
        flow.app->url_var.set(text);
        QTest::mouseClick(button == u"analyze"_s ? flow.app->analyze_button : flow.app->download_button,
                          Qt::LeftButton);
        // takeLast() also empties the list, so the second round cannot pass on the first round's
        // box.
        QCOMPARE(flow.services.boxes.takeLast(), box);
        QVERIFY(flow.buttons(true));
    }
    // A job takes the buttons as it starts: none started at the clicks, nor from what they
    // posted, all of it delivered now.
    test::drain_posted_events();
    QVERIFY(flow.buttons(true));
    QCOMPARE(flow.script.opened, 0);
}

void TestFlows::mobile_link_is_made_canonical_before_the_worker()
{
    Flow flow;
    flow.app->url_var.set(u"  https://m.youtube.com/watch?v=abc123&t=9 "_s);
    flow.app->start_analyze();
    // Checked before any waiting: the field is rewritten as the job starts. The outer spaces, the
    // mobile host and the time parameter are gone, and the video id stays.
    QCOMPARE(flow.app->url_var.get(), u"https://www.youtube.com/watch?v=abc123"_s);
    // The window's job holds the Analyze button from the moment start_analyze() returns.
    QVERIFY(flow.buttons(false));
    QVERIFY(flow.settle());
    QVERIFY(flow.log().contains(u"Platform: YouTube"_s));
}

void TestFlows::failed_analysis_keeps_the_previous_list()
{
    Flow flow;
    QVERIFY(flow.analyze(u"http://127.0.0.1/first"_s));
    // What the first analysis left. The failing second one must leave the list, the chosen format
    // and the analysed link as they were.
    const int count = flow.app->video_format_combo->count();
    const QString chosen = flow.app->video_format_var.get();
    flow.script.failure = u"Unsupported URL: http://127.0.0.1/second"_s;
    QVERIFY(flow.analyze(u"http://127.0.0.1/second"_s));
    QCOMPARE(flow.services.boxes, QStringList{u"error|Analyze failed|Unsupported URL: http://127.0.0.1/second"_s});
    QCOMPARE(flow.log().last(), u"Analyze failed: Unsupported URL: http://127.0.0.1/second"_s);
    QCOMPARE(flow.app->video_format_combo->count(), count);
    QCOMPARE(flow.app->video_format_var.get(), chosen);
    // Still the first link. Were it the second, a download of that link would reuse formats that
    // belong to another video.
    QCOMPARE(flow.app->analyzed_url, std::optional(u"http://127.0.0.1/first"_s));
}

void TestFlows::download_right_after_analyze_reuses_it()
{
    Flow flow;
    QVERIFY(flow.analyze(u"http://127.0.0.1/clip"_s));
    // Taken before the download, to compare with once no row is selected any more.
    const QStringList analysis_log = flow.log();
    flow.app->audio_bitrate_var.set(u"Auto"_s);
    QTest::mouseClick(flow.app->download_button, Qt::LeftButton);
    QVERIFY(flow.settle());
    QCOMPARE(flow.script.opened, 2); // one analysis, one download
    // opened_with holds the options of the latest opening, here the download.
    QVERIFY(!flow.script.opened_with->skip_download);
    // Auto takes the largest standard bitrate not above the source's 129.
    QCOMPARE(flow.script.opened_with->postprocessors.at(0).preferredquality, std::optional(u"128"_s));
    // The job's row is selected: the log shows its lines; with none, the window's own again.
    QVERIFY(flow.log().contains(u"Downloading..."_s));
    // 0 selects no row, which brings back the window's own log.
    flow.app->queue_part().select(0);
    QCOMPARE(flow.log(), analysis_log);
    QCOMPARE(flow.app->progress_label->text(), u"Done"_s);
    QCOMPARE(flow.app->progress_value(), 1.0);
}

void TestFlows::changed_link_analyses_first()
{
    Flow flow;
    QVERIFY(flow.analyze(u"http://127.0.0.1/first"_s));
    // Slows the engine down, so the log is read below while the new job is still at work.
    flow.script.during = [] { QThread::msleep(200); };
    flow.app->url_var.set(u"http://127.0.0.1/second"_s);
    flow.app->download_type_var.set(u"Video"_s);
    flow.app->start_download();
    QVERIFY(flow.log().isEmpty()); // the new job's own lines, none yet
    QVERIFY(flow.settle());
    // The window's analysis of the first link, the job's own analysis of the second, then the
    // download.
    QCOMPARE(flow.script.opened, 3);
    // The 1080 entry is the tallest in the list, so the job chose its format from its own
    // analysis.
    QCOMPARE(flow.script.opened_with->format, std::optional(u"bestvideo[ext=mp4][height=1080]+bestaudio"_s));
    // The job's analysis is its own: the window's stays the one of the link it analysed.
    QCOMPARE(flow.app->analyzed_url, std::optional(u"http://127.0.0.1/first"_s));
}

void TestFlows::video_with_no_format_warns()
{
    Flow flow;
    // A single WebM entry, which gives no video choice although it has a height.
    flow.script.description = description(R"([{"format_id":"w","ext":"webm","vcodec":"vp9","height":1080}])");
    flow.app->download_type_var.set(u"Video"_s);
    flow.app->url_var.set(u"http://127.0.0.1/clip"_s);
    flow.app->start_download();
    QVERIFY(flow.settle());
    // The job's analysis finds nothing to save: its row fails and says why; nothing downloads.
    QVERIFY(flow.services.boxes.isEmpty());
    const QueueEntry &entry = flow.app->queue().entries().first();
    QCOMPARE(entry.state, QueueState::Failed);
    QCOMPARE(entry.reason, u"No video format was found for this link."_s);
    // Just the analysis: with no format the job stops before a download is opened.
    QCOMPARE(flow.script.opened, 1);
}

// Values outside 0 to 100 are brought to the nearest end: 150 fills the bar to 1.0 and -50 leaves
// it at 0.0.
void TestFlows::progress_label_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("bar"); // also what the label is made from
    QTest::newRow("part way") << 42.5 << 0.425;
    QTest::newRow("above 100") << 150.0 << 1.0;
    QTest::newRow("below 0") << -50.0 << 0.0;
}

void TestFlows::progress_label()
{
    QFETCH(double, percent);
    QFETCH(double, bar);
    Flow flow;
    flow.app->show_progress({JobProgress::Kind::Transfer, percent, u"1.2 MB/s"_s, {}, {}, {}});
    // The label is expected to use the limited value as well: for 150 it must read as it would for
    // 100, not show the raw number.
    QCOMPARE(flow.app->progress_label->text(), format_choice::progress_label(bar * 100, u"1.2 MB/s"_s, QString()));
    QVERIFY(qAbs(flow.app->progress_value() - bar) < 0.0011);
}

void TestFlows::failed_download_leaves_the_bar()
{
    Flow flow;
    QVERIFY(flow.analyze(u"http://127.0.0.1/clip"_s));
    // 50 of 200 bytes, the quarter at which the bar must still stand after the failure.
    ProgressEvent half;
    half.status = u"downloading"_s;
    half.downloaded_bytes = 50;
    half.total_bytes = 200;
    flow.script.events = {half};
    // An exit code other than 0 with no error text, so the message has to be made from the code.
    flow.script.status = 2;
    flow.app->start_download();
    QVERIFY(flow.settle());
    QCOMPARE(flow.log().last(), u"Download failed: yt-dlp returned exit code 2"_s);
    // The failure is known to the job and to the window; it must still be logged once.
    QCOMPARE(flow.log().filter(u"Download failed: "_s).size(), 1);
    QCOMPARE(flow.app->progress_label->text(), u"Failed: yt-dlp returned exit code 2"_s);
    QCOMPARE(flow.app->progress_value(), 0.25);
    // Unlike a failed analysis, a failed queued download raises no box; the log and the status
    // label carry the message.
    QVERIFY(flow.services.boxes.isEmpty());
}

void TestFlows::paste_and_download_data()
{
    // The optional tells a clipboard without text from one holding blank text, as the two have
    // different warnings.
    QTest::addColumn<std::optional<QString>>("clipboard");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::newRow("no text") << std::optional<QString>()
                             << u"warning|Paste & Download|Clipboard does not contain text."_s << "";
    QTest::newRow("blank") << std::optional(u"  \n "_s) << u"warning|Paste & Download|Clipboard is empty."_s << "";
    // The spaces and the extra parameter go, and the short link becomes the full watch link.
    QTest::newRow("padded link") << std::optional(u"  https://youtu.be/abc?si=1  "_s) << ""
                                 << u"https://www.youtube.com/watch?v=abc"_s;
}

void TestFlows::paste_and_download()
{
    QFETCH(std::optional<QString>, clipboard);
    QFETCH(QString, box);
    QFETCH(QString, field);
    Flow flow;
    flow.services.clipboard = clipboard;
    QTest::mouseClick(flow.app->paste_download_button, Qt::LeftButton);
    QVERIFY(flow.settle());
    QCOMPARE(flow.services.boxes, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(flow.app->url_var.get(), field);
    // Nothing was analysed before, so the job opens the engine twice: once to analyse and once to
    // download. A refused clipboard opens nothing and queues nothing.
    QCOMPARE(flow.script.opened, field.isEmpty() ? 0 : 2);
    QCOMPARE(flow.app->queue().entries().size(), field.isEmpty() ? 0 : 1);
    if (!field.isEmpty())
        QVERIFY(flow.log().contains(u"Downloading..."_s));
}

void TestFlows::settings_that_cannot_be_saved_do_not_stop_a_download()
{
    Flow flow;
    QVERIFY(flow.analyze(u"http://127.0.0.1/clip"_s));
    // The settings folder can no longer be made.
    QDir(home_folder() + u"/Library"_s).removeRecursively();
    // A plain file now stands where the folder has to be, so no folder can be made beneath it and
    // saving the settings fails.
    test::write_file(home_folder() + u"/Library"_s, "in the way");
    // The typed folder has spaces around it, and the output path below must begin without them.
    flow.app->saved_path_var.set(u"  "_s + flow.sandbox.root() + u"/typed  "_s);
    flow.app->start_download();
    QVERIFY(flow.settle());
    QCOMPARE(flow.log().last(), u"Download completed: "_s + QDir::toNativeSeparators(flow.made()));
    // "/typed/" has 7 characters, so the cut ends right after the folder and the file name pattern
    // plays no part.
    QCOMPARE(flow.script.opened_with->outtmpl->left(flow.sandbox.root().size() + 7),
             flow.sandbox.root() + u"/typed/"_s);
}

void TestFlows::slow_tool_test_run_holds_no_result()
{
    // A Deno whose version answer takes its time: the job needs no answer, so the analysis
    // and the download that follows show while the test runs go on.
    Flow flow;
    // Two files serve as signals: the test writes go-on to release the tool, and the tool creates
    // answered just before it prints its version.
    const QString answered = flow.sandbox.root() + u"/answered"_s;
    const QString go_on = flow.sandbox.root() + u"/go-on"_s;
    const QString deno = flow.sandbox.root() + u"/bin/deno"_s;
    // It answers only once the test has seen the job end.
    test::stand_in::place_tool(
        deno, {test::stand_in::wait_for(go_on), test::stand_in::touch(answered), test::stand_in::out("deno 2.9.6\n")});
    // Declared after flow, so it runs first on the way out and releases the tool while the sandbox
    // still exists.
    const auto let_it_answer = qScopeGuard([&] { test::write_file(go_on, ""); }); // however the test ends
    flow.app->url_var.set(u"http://127.0.0.1/clip"_s);
    flow.app->download_type_var.set(u"Audio"_s);
    flow.app->start_download();
    QVERIFY(flow.settle());
    QVERIFY2(flow.log().last().startsWith(u"Download completed"_s), qPrintable(flow.log().join(u"\n"_s)));
    // The tool is still waiting at this point, so the download ended without its answer.
    QVERIFY(!QFileInfo::exists(answered));
}

void TestFlows::cancel_ends_the_job_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<int>("blocking"); // which engine opening runs until cancelled
    QTest::addColumn<bool>("escape"); // Escape instead of the button
    QTest::addColumn<int>("opened"); // engines opened in all
    QTest::newRow("analysis, button") << u"analyze"_s << 1 << false << 1;
    QTest::newRow("analysis step of Download: no download follows") << u"download"_s << 1 << false << 1;
    QTest::newRow("analysis step of Paste & Download, Escape") << u"paste"_s << 1 << true << 1;
    // The first opening, the analysis, passes untouched. The second, the download, runs until it
    // is cancelled, so two openings are expected.
    QTest::newRow("download, Escape") << u"download"_s << 2 << true << 2;
}

void TestFlows::cancel_ends_the_job()
{
    QFETCH(QString, flow);
    QFETCH(int, blocking);
    QFETCH(bool, escape);
    QFETCH(int, opened);
    Flow f;
    f.script.runs_until_cancelled = blocking;
    QVERIFY(!f.app->cancel_button->isEnabled()); // no job, nothing to cancel
    const QString url = u"https://www.youtube.com/watch?v=abc"_s;
    // The link goes to the clipboard and the field alike, so any of the three buttons can start
    // the job.
    f.services.clipboard = url;
    f.app->url_var.set(url);
    if (flow == u"analyze"_s)
        QTest::mouseClick(f.app->analyze_button, Qt::LeftButton);
    else if (flow == u"paste"_s)
        QTest::mouseClick(f.app->paste_download_button, Qt::LeftButton);
    else
        QTest::mouseClick(f.app->download_button, Qt::LeftButton);
    // Waits until the opening that blocks has begun. A cancel before that would hit another stage
    // than the row names.
    QTRY_COMPARE(f.script.opened, blocking);
    QVERIFY(f.app->cancel_button->isEnabled());
    if (escape) {
        // Escape needs a shown and active window. The rows that click a button work without one.
        f.root->show();
        QVERIFY(QTest::qWaitForWindowActive(f.root.get()));
        QTest::keyClick(f.root.get(), Qt::Key_Escape);
    } else
        QTest::mouseClick(f.app->cancel_button, Qt::LeftButton);
    QVERIFY(f.settle());
    QCOMPARE(f.app->progress_label->text(), u"Cancelled"_s);
    // Unlike a failure, which leaves the bar where it stood, a cancel sets it back to 0.
    QCOMPARE(f.app->progress_value(), 0.0);
    QCOMPARE(f.log().last(), u"Cancelled."_s);
    QVERIFY(f.services.boxes.isEmpty());
    QVERIFY(!f.app->cancel_button->isEnabled());
    // A download wrongly started after the cancel would come from what the job posted, all of it
    // delivered by now, and would hold the buttons.
    test::drain_posted_events();
    QVERIFY(f.buttons(true));
    QCOMPARE(f.script.opened, opened);
}

void TestFlows::analysis_done_as_cancel_is_pressed_keeps_its_result()
{
    Flow f;
    // The engine has just finished the job's analysis on its own when the stop arrives: the job
    // ends as cancelled, and no download follows.
    f.script.during = [&f] {
        // The call returns once the window's thread has handled the cancel, so the stop is certain
        // to arrive before the engine's operation ends. It has to be made from another thread than
        // the window's, as a blocking queued call to one's own thread deadlocks.
        QMetaObject::invokeMethod(
            f.app, [&f] { f.app->cancel_job(); }, Qt::BlockingQueuedConnection);
    };
    f.app->url_var.set(u"https://www.youtube.com/watch?v=abc"_s);
    f.app->start_download();
    QVERIFY(f.settle());
    // The analysis was complete, yet the count stays at 1: the cancel is noticed between the two
    // steps of the job.
    QCOMPARE(f.script.opened, 1);
    QCOMPARE(QueueState(f.app->queue().entries().first().state), QueueState::Cancelled);
    QCOMPARE(f.app->progress_label->text(), u"Cancelled"_s);
}

// The opposite of a cancel between analysis and download: here the file is whole when the stop
// arrives, so the job ends as done and the file stays.
void TestFlows::download_done_as_cancel_is_pressed_keeps_its_result()
{
    Flow f;
    QVERIFY(f.analyze(u"https://www.youtube.com/watch?v=abc"_s));
    const QString file = f.sandbox.root() + u"/out/Clip 128Kbps.mp3"_s;
    // The finished event names the file that the function below writes; the log must end with this
    // path.
    f.script.events = {ProgressEvent{u"finished"_s, {}, {}, {}, {}, {}, file, {}}};
    // The function runs on the job's thread. It may refer to f, since settle() waits for the job
    // before f goes away.
    f.script.during = [&f, file] {
        if (f.script.opened < 2) // the window's analysis
            return;
        // Written before the cancel, so the download is complete by the time the stop is seen.
        test::write_file(file, "whole");
        QMetaObject::invokeMethod(
            f.app, [&f] { f.app->cancel_job(); }, Qt::BlockingQueuedConnection);
    };
    f.app->saved_path_var.set(f.sandbox.root() + u"/out"_s);
    f.app->start_download();
    QVERIFY(f.settle());
    QCOMPARE(f.log().last(), u"Download completed: "_s + QDir::toNativeSeparators(file));
    QCOMPARE(f.app->progress_label->text(), u"Done"_s);
    QVERIFY(QFileInfo::exists(file));
}

void TestFlows::many_formats_reach_the_log_in_one_post()
{
    // Thousands of formats, one log line each: posted one by one, they held the window up.
    struct PostCount : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // A queued call reaches its receiver as a MetaCall event, so this counts the calls
            // posted to the window, however much text each one carries.
            count += event->type() == QEvent::MetaCall;
            // False lets the event through. Holding it back would keep the lines from the log.
            return false;
        }
    } posts;
    // Declared after posts, so the window is gone before the filter that watches it.
    Flow f;
    QList<VideoFormatEntry> videos;
    QList<AudioFormatEntry> audios;
    for (int i = 0; i < 4000; ++i)
        videos << VideoFormatEntry{u"v%1"_s.arg(i), 360 + i, u"mp4"_s, false, 30, double(i), u"avc1"_s, {}};
    for (int i = 0; i < 1000; ++i)
        audios << AudioFormatEntry{u"a%1"_s.arg(i), u"webm"_s, double(i), u"opus"_s, {}, {}, {}};
    // Installed right before the result is handed over, so posts from building the window are not
    // counted.
    f.app->installEventFilter(&posts);
    f.app->analysis_finished(u"https://youtu.be/x"_s, {}, videos, audios, 160);
    // The source audio line and the video heading make 2, then 4000 video lines, the audio heading
    // and 1000 audio lines: 5003 in all. This puts the audio heading at index 2 + 4000 = 4002.
    QTRY_COMPARE(f.log().size(), 2 + 4000 + 1 + 1000);
    // One post for the 5003 lines. Counting posts rather than time keeps the test independent of
    // the machine's speed.
    QCOMPARE(posts.count, 1);
    QCOMPARE(f.log().at(1), u"Video formats: 4000"_s);
    QCOMPARE(f.log().at(4002), u"Audio formats: 1000"_s);
    QVERIFY(f.log().last().startsWith(u"  999Kbps webm opus"_s));
}

void TestFlows::progress_after_cancel_leaves_cancelling()
{
    Flow f;
    QVERIFY(f.analyze(u"http://127.0.0.1/clip"_s));
    QString seen;
    // Runs on the job's thread during the download and holds the engine there while the window is
    // cancelled, fed with progress and read.
    f.script.during = [&f, &seen] {
        if (f.script.opened < 2) // the window's analysis
            return;
        DownloaderApp *app = f.app;
        QMetaObject::invokeMethod(
            app, [app] { app->cancel_job(); }, Qt::BlockingQueuedConnection);
        // The engine still reports before it ends: the label keeps saying what is going on.
        ProgressEvent half;
        half.status = u"downloading"_s;
        half.downloaded_bytes = 50;
        half.total_bytes = 200;
        // Calls the job's own hooks as the engine would, after the cancel has been handled.
        for (const ProgressHook &hook : *f.script.opened_with->progress_hooks)
            hook(half);
        // The label is read on the window's thread, the one that may touch widgets, and the call
        // waits for the answer, so seen is written before the job goes on.
        QMetaObject::invokeMethod(
            app, [app, &seen] { seen = app->progress_label->text(); }, Qt::BlockingQueuedConnection);
    };
    f.app->start_download();
    QVERIFY(f.settle());
    QCOMPARE(seen, u"Cancelling..."_s);
    // The next job shows its progress again.
    f.script.during = [&f, &seen] {
        DownloaderApp *app = f.app;
        QMetaObject::invokeMethod(
            app, [app, &seen] { seen = app->progress_label->text(); }, Qt::BlockingQueuedConnection);
    };
    // 100 of 200 bytes, which the row must show as 50 percent.
    f.script.events = {ProgressEvent{u"downloading"_s, 200, {}, 100, {}, {}, {}, {}}};
    // Ends the second job as a failure, so its row keeps the percentage it had reached instead of
    // going on to done.
    f.script.status = 2;
    f.app->start_download();
    QVERIFY(f.settle());
    // The cancelled job keeps its row, so the new job is the second entry.
    QCOMPARE(f.app->queue().entries().size(), 2);
    QCOMPARE(f.app->queue().entries().last().percent, 50.0);
}

void TestFlows::passing_states_end_with_the_job_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label"); // when the job has ended
    QTest::addColumn<QString>("line"); // the start of the log's last line
    // The last line is that of the audio format, so the analysis was logged to its end in spite of
    // the cancel.
    QTest::newRow("Cancel pressed as the analysis ends") << u"late cancel"_s << u"0%"_s << u"  129Kbps webm opus"_s;
    QTest::newRow("first-use install fails") << u"install fails"_s << u"Analyze failed"_s
                                             << u"Analyze failed: yt-dlp is not installed, and the current release"_s;
}

void TestFlows::passing_states_end_with_the_job()
{
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(QString, line);
    std::optional<Flow> flow;
    std::unique_ptr<QWidget> root;
    DownloaderApp *app = nullptr;
    std::optional<test::Sandbox> sandbox;
    test::FakeServicesState services;
    if (kind == u"late cancel"_s) {
        flow.emplace();
        app = flow->app;
        // Pressed once the engine has done its work: the job ends as it would have.
        flow->script.during = [app] {
            QMetaObject::invokeMethod(
                app, [app] { app->cancel_job(); }, Qt::BlockingQueuedConnection);
        };
    } else {
        // No engine installed, and no release to be had: the job fails at its first step.
        sandbox.emplace();
        UpdateSource offline;
        // A closed port on this machine: the fetch fails quickly and does not depend on a network.
        offline.base_url = QUrl(u"http://127.0.0.1:1/yt-dlp/yt-dlp"_s);
        offline.signing_key = "key";
        offline.fingerprint = QString(40, u'A');
        root = std::make_unique<QWidget>();
        app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services), offline);
    }
    app->url_var.set(u"https://www.youtube.com/watch?v=abc"_s);
    app->start_analyze();
    // The Analyze button is the one sign of the job's end that both set-ups share; there may be no
    // Flow to call settle() on.
    QVERIFY(QTest::qWaitFor([app] { return app->analyze_button->isEnabled(); }, 30000));
    test::drain_posted_events(); // the lines the job posted before it ended
    const QStringList log = app->log_text->toPlainText().split(u"\n"_s, Qt::SkipEmptyParts);
    QVERIFY2(!log.isEmpty() && log.last().startsWith(line), qPrintable(log.join(u"\n"_s)));
    QCOMPARE(app->progress_label->text(), label);
    // Neither way of ending may leave the bar part way or Cancel enabled.
    QCOMPARE(app->progress_value(), 0.0);
    QVERIFY(!app->cancel_button->isEnabled());
}

void TestFlows::subtitle_choice_is_remembered_and_reaches_the_engine()
{
    // The test needs KESTROW_TEST_DATA to name the folder of recorded answers; without it there
    // are no subtitles to offer.
    const QJsonObject recorded = QJsonDocument::fromJson(test::read_file(qEnvironmentVariable("KESTROW_TEST_DATA")
                                                                         + u"/subtitles/youtube-like.json"_s))
                                     .object();
    Flow flow;
    // Takes over just the two subtitle lists, so the formats stay those of the script.
    for (const QString &key : {u"subtitles"_s, u"automatic_captions"_s})
        flow.script.description.insert(key, recorded.value(key));
    QVERIFY(flow.analyze(u"http://127.0.0.1/clip"_s));
    DownloaderApp &app = *flow.app;
    QComboBox *box = app.subtitles_combo;
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    // Real subtitles come first and automatic ones last, marked as such. German is therefore at
    // index 1.
    QCOMPARE(items, (QStringList{u"English"_s, u"German"_s, u"Spanish (Latin America)"_s, u"English (automatic)"_s}));
    QVERIFY(flow.log().contains(u"Subtitles offered: English, German, Spanish (Latin America), English (automatic)"_s));
    // None by default, and nothing said about where none go.
    QVERIFY(app.subtitle_choice->chosen().isEmpty());
    QCOMPARE(box->lineEdit()->text(), u"None"_s);
    QVERIFY(app.subtitles_note->isHidden());

    // A click on an item ticks it and leaves the list open for another.
    box->showPopup();
    QAbstractItemView *list = box->view();
    // The list must be on screen before a position in it can be worked out and clicked.
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // The click goes to the viewport, the part of an item view that receives the mouse. Row 1 is
    // German.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(box->model()->index(1, 0)).center());
    // An ordinary combo box closes its list on such a click; this one has to stay open so that
    // several languages can be ticked.
    QVERIFY(list->isVisible());
    box->hidePopup();
    QCOMPARE(box->lineEdit()->text(), u"German"_s);
    QCOMPARE(app.subtitle_choice->chosen().value(0).key, u"de"_s);
    // MP3 cannot hold them: the window says so before anything starts; a video can.
    QVERIFY(!app.subtitles_note->isHidden());
    QVERIFY(app.subtitles_note->text().contains(u".srt"_s) && app.subtitles_note->text().contains(u"MP3"_s));
    // The note depends on the type of download as well as on the choice: it goes with Video and
    // German stays ticked, as the settings check further down needs.
    app.download_type_var.set(u"Video"_s);
    app.on_download_type_changed(u"Video"_s);
    QVERIFY(app.subtitles_note->isHidden());
    app.download_type_var.set(u"Audio"_s);
    app.on_download_type_changed(u"Audio"_s);
    // Remembered as the language, beside the folder.
    QCOMPARE(AppSettings::load().subtitle_languages, std::optional(QStringList{u"de"_s}));

    QTest::mouseClick(app.download_button, Qt::LeftButton);
    QVERIFY(flow.settle());
    QCOMPARE(flow.script.opened_with->subtitleslangs, QStringList{u"de"_s});
    // German is among the real subtitles, so only these are asked for and the automatic ones stay
    // off.
    QVERIFY(flow.script.opened_with->writesubtitles && !flow.script.opened_with->writeautomaticsub);
    QCOMPARE(flow.script.opened_with->convertsubtitles, std::optional(u"srt"_s));

    // The next window starts from German; a video without it says so and ticks nothing.
    auto next_root = std::make_unique<QWidget>();
    // A second window with the same script and services. It takes nothing from the first one
    // directly, so the language it starts with comes from the saved settings.
    auto *next = new DownloaderApp(next_root.get(), std::make_unique<test::FakeServices>(flow.services));
    next->url_var.set(u"http://127.0.0.1/other"_s);
    next->start_analyze();
    QVERIFY(QTest::qWaitFor([&] { return next->analyze_button->isEnabled(); }, 10000));
    // The button may be free before the posted subtitle list has arrived, so this check is
    // repeated until it holds.
    QTRY_COMPARE(next->subtitle_choice->chosen().value(0).key, u"de"_s);
    // Replaces the real subtitles with French alone. German is then no longer offered, and the
    // remembered language has nothing to match.
    flow.script.description.insert(u"subtitles"_s, QJsonDocument::fromJson(R"({"fr": [{"ext": "vtt"}]})").object());
    next->url_var.set(u"http://127.0.0.1/third"_s);
    next->start_analyze();
    QVERIFY(QTest::qWaitFor([&] { return next->analyze_button->isEnabled(); }, 10000));
    QTRY_VERIFY(next->log_text->toPlainText().contains(u"No German subtitles in this video."_s));
    // Saying that German is missing is not enough: a choice left ticked would ask the engine for
    // subtitles this video does not have.
    QVERIFY(next->subtitle_choice->chosen().isEmpty());
}

QTEST_MAIN(TestFlows)
#include "test_flows.moc"
