// The failure bar: the plain sentence after a failed job, and each of its buttons doing what
// it says, through the real window and a scripted engine.
#include "downloader/Downloader.h"
#include "engine/CookieFile.h"
#include "engine/EngineFailure.h"
#include "support/ScriptedEngine.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui/DownloaderApp.h"
#include "ui/FailureBar.h"
#include "ui/FakeServices.h"
#include "ui/WindowJobs.h"
#include "ui/WindowPort.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

// Runs the real window against a scripted engine, makes a job fail in a chosen way, then checks
// what the failure bar shows and what a click on its buttons changes. A test builds a Window, arms
// a failure through the script, lets the job end, and reads the bar, the log, the recorded message
// boxes and the files in the sandbox. An armed failure stays in force until the test clears it, so
// a follow-up job that should succeed needs that first. Log lines arrive as posted events, which
// is why settle() comes before reading them. The metatypes declared here let the two enums travel
// through QTest data columns.
Q_DECLARE_METATYPE(kestrow::FailureKind)
Q_DECLARE_METATYPE(kestrow::FailureAction)

namespace {

// One audio-only and one video-only entry, so a successful analysis logs "Video formats: 1", the
// line choose_another_format_analyses_again looks for.
const char *const FORMATS = R"([
  {"format_id":"a1","ext":"m4a","acodec":"mp4a","vcodec":"none","abr":128},
  {"format_id":"v720","ext":"mp4","vcodec":"avc1","acodec":"none","height":720,"fps":30,"tbr":800}])";

// One window with its surroundings. Members are destroyed in reverse order, so root goes before
// the services state, the script and the sandbox that the window works with; keep root below them.
struct Window
{
    test::Sandbox sandbox;
    test::EngineScript script;
    test::FakeServicesState services;
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    DownloaderApp *app = nullptr;

    Window()
    {
        QJsonObject info;
        info.insert(u"title"_s, u"Clip"_s);
        info.insert(u"formats"_s, QJsonDocument::fromJson(QByteArray(FORMATS)).array());
        script.description = info;
        script.install();
        // The engine must look installed. Without this file a job would first try to fetch one and
        // end with that failure instead of the scripted one.
        test::write_file(test::program_file(sandbox.root() + u"/bin/yt-dlp"_s), "scripted");
        // Updates come from a closed port on this machine: they fail at once, and nowhere else is asked.
        UpdateSource local;
        local.base_url = QUrl(u"http://127.0.0.1:1/yt-dlp/yt-dlp"_s);
        app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services), local);
        // isVisible() is false for a child of a hidden parent, so the checks on the bar and in
        // click() depend on the root being shown.
        root->show();
    }
    // Skipping empty parts makes an empty log an empty list rather than a list with one empty
    // string, so sizes count real lines.
    QStringList log() const { return app->log_text->toPlainText().split(u"\n"_s, Qt::SkipEmptyParts); }
    bool idle() const { return test::window_idle(*app); }
    // Waits up to 20 seconds for the job to end. A timeout returns false, which the caller's
    // QVERIFY turns into a failed test. The result says that the job ended, not that it succeeded.
    bool settle()
    {
        if (!QTest::qWaitFor([this] { return idle(); }, 20000))
            return false;
        test::drain_posted_events(); // the lines the job posted before it ended
        return true;
    }
    // The next engine operation fails with this kind, as the engine layer reports it.
    void fail_next_with(FailureKind kind, const QString &engine_text)
    {
        // The report is made by the real reader from a line in the engine's form, so a test also
        // covers the step from text to kind and does not invent a report of its own.
        FailureReader reader;
        reader.take_line(u"ERROR: "_s + engine_text);
        const FailureReport report = reader.report();
        // If the reader derives another kind, the test is marked failed and this helper is left
        // before anything is armed.
        QCOMPARE(report.kind, kind);
        // The report is captured by value because the function runs later, during the job, when
        // this scope is gone. It throws on every run until it is replaced or set to {}.
        script.during = [report] { throw JobFailure(report); };
    }
    bool analyze()
    {
        app->url_var.set(u"http://127.0.0.1:1/clip"_s);
        app->start_analyze();
        return settle();
    }
    bool download_video()
    {
        // The same link as in analyze(), so a download after an analysis reuses that result. In
        // choose_another_format_analyses_again the count of engine openings goes from 1 to 2, not
        // to 3.
        app->url_var.set(u"http://127.0.0.1:1/clip"_s);
        app->download_type_var.set(u"Video"_s);
        app->update_audio_ui();
        app->start_download();
        return settle();
    }
    FailureBar *bar() const { return app->failure_bar; }
    // False when the bar has no button for the action or does not show it, so QVERIFY(click(...))
    // also proves that the button was offered.
    bool click(FailureAction action)
    {
        QPushButton *button = bar()->button_for(action);
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
};

// The header and one tab-separated cookie line. Tests compare the file on disk with exactly these
// bytes, so a copy that changed line ends or dropped a field would fail.
QByteArray an_export()
{
    return test::cookie_header() + ".youtube.com\tTRUE\t/\tTRUE\t1893456000\tSID\tsecret\n";
}

} // namespace

// Each test slot builds its own Window, so nothing carries over between tests or rows. QTest does
// not run a slot ending in _data as a test: it fills the table for the slot of the same name.
class TestFailureActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sentence_shown_with_its_action_data();
    void sentence_shown_with_its_action();
    void choose_a_cookie_file_puts_the_export_in_place();
    void choose_a_cookie_file_refuses_what_a_job_would_refuse();
    void missing_cookie_file_offers_both_ways();
    void go_on_without_cookies_writes_only_the_header();
    void go_on_without_cookies_never_replaces_a_file();
    void update_the_engine_starts_the_update();
    void choose_another_format_analyses_again();
    void choose_another_folder_opens_the_folder_chooser();
    void unknown_failure_shows_the_engine_line_data();
    void unknown_failure_shows_the_engine_line();
    void screen_reader_hears_what_is_shown_data();
    void screen_reader_hears_what_is_shown();
};

void TestFailureActions::sentence_shown_with_its_action_data()
{
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<QString>("engine_text");
    QTest::addColumn<FailureAction>("action");
    // This row has the typographic apostrophe; choose_a_cookie_file_puts_the_export_in_place also
    // uses the plain one, so both spellings must lead to BotCheck.
    QTest::newRow("bot check") << FailureKind::BotCheck << u"[youtube] x: Sign in to confirm you\u2019re not a bot."_s
                               << FailureAction::ChooseCookieFile;
    QTest::newRow("engine too old") << FailureKind::UnsupportedLink << u"Unsupported URL: http://127.0.0.1:1/clip"_s
                                    << FailureAction::UpdateEngine;
    QTest::newRow("format") << FailureKind::FormatNotAvailable << u"[x] c: Requested format is not available."_s
                            << FailureAction::ChooseAnotherFormat;
    QTest::newRow("disk full") << FailureKind::DiskFull << u"unable to write data: [Errno 28] No space left on device"_s
                               << FailureAction::ChooseAnotherFolder;
}

void TestFailureActions::sentence_shown_with_its_action()
{
    QFETCH(FailureKind, kind);
    QFETCH(QString, engine_text);
    QFETCH(FailureAction, action);
    Window w;
    w.fail_next_with(kind, engine_text);
    QVERIFY(w.analyze());
    QVERIFY(w.bar()->isVisible());
    // The whole list is compared, so a second button beside the expected one fails too.
    QCOMPARE(w.bar()->actions(), QList<FailureAction>{action});
    // The error box and the log line say what the bar says.
    const QString sentence = w.bar()->sentence->text();
    // A box is recorded as kind, title and text joined by bars. Comparing the full list also
    // proves that a single box appeared.
    QCOMPARE(w.services.boxes, QStringList{u"error|Analyze failed|"_s + sentence});
    QVERIFY(w.log().contains(u"Analyze failed: "_s + sentence));
    // The next job clears it.
    w.script.during = {};
    // With nothing armed, the engine answers with the description and the analysis succeeds, so no
    // new failure can bring the bar back.
    QVERIFY(w.analyze());
    QVERIFY(!w.bar()->isVisible());
}

void TestFailureActions::choose_a_cookie_file_puts_the_export_in_place()
{
    Window w;
    w.fail_next_with(FailureKind::BotCheck, u"[youtube] x: Sign in to confirm you\u2019re not a bot."_s);
    QVERIFY(w.analyze());
    const QString exported = w.sandbox.root() + u"/Downloads/cookies-youtube.txt"_s;
    test::write_file(exported, an_export());
    // The file chooser's scripted answer. It has to be set before the click, because the click
    // handler asks for it at once.
    w.services.file_answer = exported;
    QVERIFY(w.click(FailureAction::ChooseCookieFile));
    // Checked without waiting for a job: the copy is finished when the click returns.
    QCOMPARE(test::read_file(Downloader::get_cookie_file()), an_export());
    QVERIFY(!w.bar()->isVisible());
    test::drain_posted_events(); // the log's line is posted
    QVERIFY(!w.log().filter(u"Cookie file in place: "_s).isEmpty());
    // The user cancelling the chooser changes nothing.
    w.fail_next_with(FailureKind::BotCheck, u"[youtube] x: Sign in to confirm you're not a bot."_s);
    QVERIFY(w.analyze());
    const QByteArray jar = test::read_file(Downloader::get_cookie_file()); // as the job wrote it back
    // No value stands for a cancelled chooser.
    w.services.file_answer.reset();
    QVERIFY(w.click(FailureAction::ChooseCookieFile));
    QCOMPARE(test::read_file(Downloader::get_cookie_file()), jar);
    // The failure is still unsolved, so the bar stays and the button can be pressed again.
    QVERIFY(w.bar()->isVisible());
}

void TestFailureActions::choose_a_cookie_file_refuses_what_a_job_would_refuse()
{
    Window w;
    w.fail_next_with(FailureKind::CookiesExpired, u"[youtube] x: cookies are no longer valid"_s);
    QVERIFY(w.analyze());
    // Read after the failed job, since a job may write the cookie file back. Read earlier, it
    // could differ for reasons that have nothing to do with the click.
    const QByteArray before = test::read_file(Downloader::get_cookie_file());
    const QString json = w.sandbox.root() + u"/cookies.json"_s;
    test::write_file(json, "[{\"name\": \"SID\", \"value\": \"secret\"}]\n");
    w.services.file_answer = json;
    // The failed analysis already left an error box. Clearing it makes the size check below count
    // just what the click raised.
    w.services.boxes.clear();
    QVERIFY(w.click(FailureAction::ChooseCookieFile));
    QCOMPARE(w.services.boxes.size(), 1);
    QVERIFY2(w.services.boxes[0].startsWith(u"warning|"_s), qPrintable(w.services.boxes[0]));
    // The warning may say what is wrong with the file but must not quote the cookie value from it.
    QVERIFY(!w.services.boxes[0].contains(u"secret"_s));
    QCOMPARE(test::read_file(Downloader::get_cookie_file()), before);
    QVERIFY(w.bar()->isVisible());
}

void TestFailureActions::missing_cookie_file_offers_both_ways()
{
    Window w;
    // The sandbox comes with a cookie file. Without it the job fails before the engine is opened,
    // which the check for 0 openings confirms.
    QFile::remove(w.sandbox.cookie_file());
    QVERIFY(w.analyze());
    // The order counts as well: choosing a file comes before going on without one.
    QCOMPARE(w.bar()->actions(),
             (QList<FailureAction>{FailureAction::ChooseCookieFile, FailureAction::GoOnWithoutCookies}));
    // Where the file belongs, said where the failure is shown.
    QVERIFY2(w.bar()->sentence->text().contains(QDir::toNativeSeparators(w.sandbox.cookie_file())),
             qPrintable(w.bar()->sentence->text()));
    QCOMPARE(w.script.opened, 0);
    const QString exported = w.sandbox.root() + u"/export.txt"_s;
    test::write_file(exported, an_export());
    w.services.file_answer = exported;
    QVERIFY(w.click(FailureAction::ChooseCookieFile));
    QCOMPARE(test::read_file(w.sandbox.cookie_file()), an_export());
    // And the next job runs with it.
    QVERIFY(w.analyze());
    // The first analysis opened nothing, so this is the first opening, reached only because the
    // cookie file is back.
    QCOMPARE(w.script.opened, 1);
}

void TestFailureActions::go_on_without_cookies_writes_only_the_header()
{
    Window w;
    QFile::remove(w.sandbox.cookie_file());
    QVERIFY(w.analyze());
    QVERIFY(w.click(FailureAction::GoOnWithoutCookies));
    const QByteArray written = test::read_file(w.sandbox.cookie_file());
    // Exact bytes: one header line and no cookie. An empty file would not match.
    QCOMPARE(written, QByteArray("# Netscape HTTP Cookie File\n"));
    QVERIFY(read_cookie_file(written).problem.isEmpty()); // a job takes it
    QVERIFY(!w.bar()->isVisible());
    QVERIFY(w.analyze());
    QCOMPARE(w.script.opened, 1);
    QVERIFY(!w.bar()->isVisible());
}

void TestFailureActions::go_on_without_cookies_never_replaces_a_file()
{
    Window w;
    QFile::remove(w.sandbox.cookie_file());
    QVERIFY(w.analyze());
    // The user put a file there meanwhile, by hand.
    test::write_file(w.sandbox.cookie_file(), an_export());
    // Drops the box from the failed analysis, so the one counted below belongs to the click.
    w.services.boxes.clear();
    QVERIFY(w.click(FailureAction::GoOnWithoutCookies));
    // The bar was built while the file was missing, so the click has to look again. Trusting the
    // earlier state would overwrite the user's export.
    QCOMPARE(test::read_file(w.sandbox.cookie_file()), an_export());
    QCOMPARE(w.services.boxes.size(), 1);
    QVERIFY(w.services.boxes[0].startsWith(u"warning|"_s));
}

void TestFailureActions::update_the_engine_starts_the_update()
{
    Window w;
    w.fail_next_with(
        FailureKind::EngineOutdated,
        u"[youtube] x: odd; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , "
        "filling out the appropriate issue template. Confirm you are on the latest version using  yt-dlp -U"_s);
    QVERIFY(w.analyze());
    // Counted before the click, as the update's result is recognised by the log having grown,
    // whatever its wording.
    const int lines = w.log().size();
    QVERIFY(w.click(FailureAction::UpdateEngine));
    // Checked right after the click, before events are processed: the button must be disabled as
    // the update starts, not when its first message arrives.
    QVERIFY(!w.app->update_button->isEnabled()); // the update runs as a job
    QVERIFY(w.settle());
    QVERIFY(w.log().size() > lines); // its one result line
    QCOMPARE(w.script.opened, 1); // no job ran besides it
}

void TestFailureActions::choose_another_format_analyses_again()
{
    Window w;
    QVERIFY(w.analyze());
    QCOMPARE(w.script.opened, 1);
    w.fail_next_with(FailureKind::FormatNotAvailable, u"[x] c: Requested format is not available."_s);
    QVERIFY(w.download_video());
    QCOMPARE(w.script.opened, 2);
    QVERIFY(w.log().last().startsWith(u"Download failed: "_s));
    // Left armed, the failure would also hit the new analysis and bring the bar back.
    w.script.during = {};
    QVERIFY(w.click(FailureAction::ChooseAnotherFormat));
    QVERIFY(w.settle());
    // Analysis, failed download, second analysis: openings 1, 2 and 3.
    QCOMPARE(w.script.opened, 3);
    QVERIFY(!w.log().filter(u"Video formats: 1"_s).isEmpty());
    QVERIFY(!w.bar()->isVisible());
}

void TestFailureActions::choose_another_folder_opens_the_folder_chooser()
{
    Window w;
    QVERIFY(w.analyze());
    w.fail_next_with(FailureKind::DiskFull, u"unable to write data: [Errno 28] No space left on device"_s);
    QVERIFY(w.download_video());
    const QString other = w.sandbox.root() + u"/other"_s;
    QDir().mkpath(other);
    w.services.folder_answer = other;
    QVERIFY(w.click(FailureAction::ChooseAnotherFolder));
    // The chooser is answered inside the click, so the new folder is there without waiting.
    QCOMPARE(w.app->saved_path_var.get(), other);
}

void TestFailureActions::unknown_failure_shows_the_engine_line_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<QString>("status");
    QTest::newRow("analyze") << false << u"Analyze failed"_s;
    QTest::newRow("download") << true << u"Failed: fragment 1 not found, unable to continue"_s; // its queue row's state
}

void TestFailureActions::unknown_failure_shows_the_engine_line()
{
    QFETCH(bool, download);
    QFETCH(QString, status);
    Window w;
    const QString line = u"fragment 1 not found, unable to continue"_s;
    if (download) // analysed first: only the download fails
        QVERIFY(w.analyze());
    // Sets the engine's failure text directly, without fail_next_with(), because no known kind is
    // expected here.
    w.script.failure = line;
    QVERIFY(download ? w.download_video() : w.analyze());
    QVERIFY(w.bar()->isVisible());
    QCOMPARE(w.bar()->sentence->text(), line);
    QVERIFY(w.bar()->actions().isEmpty()); // nothing of ours would help
    QCOMPARE(w.app->progress_label->text(), status);
    // The log puts words of its own before the engine's line, so this looks for the line inside
    // the text, not for an equal entry.
    QVERIFY(w.log().join(u"\n"_s).contains(line));
}

namespace {

QString accessible_text(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an interface gives "(none)" rather than an empty string. Otherwise the last
    // check below, which expects an empty name, would pass for a widget no screen reader can see.
    return face ? face->text(which) : u"(none)"_s;
}

} // namespace

void TestFailureActions::screen_reader_hears_what_is_shown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("bar_role"); // the sentence's description
    QTest::addColumn<QString>("status_role");
    QTest::addColumn<QString>("status");
    QTest::newRow("English") << u""_s << u"What went wrong"_s << u"Progress"_s << u"Analyze failed"_s;
    QTest::newRow("German") << u"de"_s << u"Was schiefging"_s << u"Fortschritt"_s << u"Analyse fehlgeschlagen"_s;
}

void TestFailureActions::screen_reader_hears_what_is_shown()
{
    QFETCH(QString, language);
    QFETCH(QString, bar_role);
    QFETCH(QString, status_role);
    QFETCH(QString, status);
    Window w;
    QComboBox *languages = w.app->language_combo;
    // Puts the language back even when a check fails midway, so later tests find English. It is
    // declared after the window and therefore runs while the combo box still exists.
    const auto back_to_english = qScopeGuard([languages] { Q_EMIT languages->activated(0); });
    if (!language.isEmpty()) {
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it itself.
        languages->setCurrentIndex(languages->findData(language));
        Q_EMIT languages->activated(languages->currentIndex());
    }
    // An ampersand the engine's line may hold (a link's) is read as it is shown.
    w.script.failure = u"unable to open http://127.0.0.1:1/v?a=1&b=2"_s;
    QVERIFY(w.analyze());

    QLabel *sentence = w.bar()->sentence;
    QVERIFY(!sentence->text().isEmpty());
    QCOMPARE(accessible_text(sentence, QAccessible::Name), sentence->text());
    QCOMPARE(accessible_text(sentence, QAccessible::Description), bar_role);
    QLabel *status_line = w.app->progress_label;
    // Shown text and spoken name are both compared with the translated status, so a name left over
    // from before the language switch fails.
    QCOMPARE(status_line->text(), status);
    QCOMPARE(accessible_text(status_line, QAccessible::Name), status);
    QCOMPARE(accessible_text(status_line, QAccessible::Description), status_role);

    // The status line while a job runs, and a cleared bar that says nothing.
    static_cast<WindowPort &>(*w.app).set_progress_text(0.5, [] { return u"Saved 4 of 5 items & more"_s; });
    QCOMPARE(accessible_text(status_line, QAccessible::Name), u"Saved 4 of 5 items & more"_s);
    w.bar()->clear();
    // The name has to follow the text when it is cleared too, or a screen reader would go on
    // reading a failure that is no longer shown.
    QCOMPARE(accessible_text(sentence, QAccessible::Name), QString());
}

KESTROW_WINDOW_TEST_MAIN(TestFailureActions)
#include "test_failure_actions.moc"
