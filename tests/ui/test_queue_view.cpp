// The queue in the window: its rows, their actions by mouse and keyboard, and what a queued job
// keeps of the window's choices, through the real window and a scripted engine.
#include "queue/QueueModel.h"
#include "support/ScriptedEngine.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "ui/QueueView.h"
#include "ui/WindowJobs.h"

#include <QAccessible>
#include <QDir>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// Members are destroyed in reverse order, so root goes first, while the services state, the script
// and the sandbox it works with still exist. The fake services share the services member, which
// lets a test set an answer or read what was opened after the window is built.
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
        info.insert(u"formats"_s,
                    QJsonDocument::fromJson(R"([{"format_id":"a1","ext":"webm","acodec":"opus",
            "vcodec":"none","abr":129.4},{"format_id":"v720","ext":"mp4","vcodec":"avc1","acodec":"mp4a",
            "height":720}])")
                        .array());
        script.description = info;
        // The finished event below carries just a path, so the file itself is put on disk here.
        // The open actions need it: once the first test removes it, Enter opens nothing.
        test::write_file(made(), "whole");
        script.events = {ProgressEvent{u"finished"_s, {}, {}, {}, {}, {}, made(), {}}};
        script.install();
        test::write_file(test::program_file(sandbox.root() + u"/bin/yt-dlp"_s), "scripted");
        // Built after the script is installed and the program file is written, so whatever the
        // window looks up at start is already in place.
        app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
        // The same folder that made() points into; a change to one must be made in the other.
        app->saved_path_var.set(sandbox.root() + u"/out"_s);
        root->show();
    }
    QString made() const { return sandbox.root() + u"/out/Clip 128Kbps.mp3"_s; }
    QueueView &view() const { return app->queue_part(); }
    // The row must exist, counted from 0 in queue order. The entry is looked up again on each
    // call, so a state read after settle() is the current one.
    const QueueEntry &entry(int row = 0) const { return app->queue().entries().at(row); }
    // Goes through the field and the button, so the job takes the choices the window holds at the
    // moment of the click. It returns without waiting for the job to start or end.
    void queue(const QString &link)
    {
        app->url_var.set(link);
        QTest::mouseClick(app->download_button, Qt::LeftButton);
    }
    // Gives the jobs ten seconds to end and returns false if they do not. The events still posted
    // are then handled, so a test reads rows, buttons and log after the last update has arrived.
    bool settle() const
    {
        const bool idle = QTest::qWaitFor([this] { return test::window_idle(*app); }, 10000);
        test::drain_posted_events();
        return idle;
    }
    // Focus moves to the list before the key is sent, because the row actions are attached to the
    // list.
    void key(Qt::Key key) const
    {
        view().list->setFocus();
        QTest::keyClick(view().list, key);
    }
};

} // namespace

// Qt Test runs the slots in the order declared, and the links test once for each row of its
// _data() slot. A fresh Window per run keeps queue, script and services from carrying over.
class TestQueueView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actions_follow_the_row_by_mouse_and_keyboard();
    void rows_speak_to_a_screen_reader();
    void queued_job_keeps_the_choice_it_was_queued_with();
    void presses_queue_each_once_while_jobs_run();
    void several_links_queue_one_job_each_data();
    void several_links_queue_one_job_each();
};

// Takes one row from running to cancelled, done and removed, and checks at the stages between
// which buttons fit its state.
void TestQueueView::actions_follow_the_row_by_mouse_and_keyboard()
{
    Window w;
    QueueView &view = w.view();
    // Holds the first engine run until it is cancelled, so the checks below meet a running job.
    // The retry is a later run and goes through to the end.
    w.script.runs_until_cancelled = 1;
    w.queue(u"http://127.0.0.1:1/clip"_s);
    // Without this wait the button checks could meet a job that has not reached the engine yet.
    QTRY_COMPARE(w.script.opened, 1);
    QCOMPARE(view.selected_id(), w.entry().id); // the row just queued
    QVERIFY(view.cancel_button->isEnabled() && view.cancel_all_button->isEnabled());
    QVERIFY(!view.retry_button->isEnabled() && !view.open_button->isEnabled() && !view.remove_button->isEnabled());
    w.key(Qt::Key_Delete); // a running job is not removed
    QCOMPARE(w.app->queue().rowCount(), 1);

    QTest::mouseClick(view.cancel_button, Qt::LeftButton);
    // Cancelling takes effect when the held run returns, so the state is read after the window is
    // idle.
    QVERIFY(w.settle());
    QCOMPARE(w.entry().state, QueueState::Cancelled);
    QVERIFY(view.retry_button->isEnabled() && !view.cancel_button->isEnabled());
    QVERIFY(!view.cancel_all_button->isEnabled());

    // The retry reuses the row: entry 0 turns from Cancelled to Done, and the single Delete at the
    // end leaves the queue empty.
    QTest::mouseClick(view.retry_button, Qt::LeftButton);
    QVERIFY(w.settle());
    QCOMPARE(w.entry().state, QueueState::Done);
    QCOMPARE(w.entry().files, QStringList{w.made()});
    QVERIFY(view.open_button->isEnabled() && view.folder_button->isEnabled());

    w.key(Qt::Key_Return);
    QCOMPARE(w.services.opened, QStringList{w.made()});
    QTest::mouseClick(view.folder_button, Qt::LeftButton);
    QCOMPARE(w.services.opened.last(), QFileInfo(w.made()).absolutePath());
    // Every action is in the row's menu too.
    QStringList menu;
    for (const QAction *action : view.list->actions()) {
        if (action->isVisible())
            menu << action->text();
    }
    QCOMPARE(menu, (QStringList{u"Open"_s, u"Show in folder"_s, u"Cancel"_s, u"Retry"_s, u"Remove"_s}));

    // A file gone since: said, and nothing is opened.
    QFile::remove(w.made());
    w.key(Qt::Key_Enter);
    // Still the two from before, the file opened by Return and the folder opened by the button.
    QCOMPARE(w.services.opened.size(), 2);
    w.key(Qt::Key_Delete);
    QCOMPARE(w.app->queue().rowCount(), 0);
    // An id of 0 means that no row is selected; select(0) in later tests uses the same value to
    // show the window's own log lines.
    QCOMPARE(view.selected_id(), 0);
}

void TestQueueView::rows_speak_to_a_screen_reader()
{
    Window w;
    w.script.runs_until_cancelled = 2; // the download, once the title is known
    w.queue(u"http://127.0.0.1:1/clip"_s);
    QTRY_COMPARE(w.entry().title, u"Clip"_s);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w.view().list);
    QVERIFY(list && list->childCount() > 0);
    // One job is queued, so the last child is its row.
    QAccessibleInterface *row = list->child(list->childCount() - 1);
    QVERIFY(row);
    const QString spoken = row->text(QAccessible::Name);
    // MP3 comes from the window's default output format, as the test sets none.
    QVERIFY2(spoken.contains(u"Clip"_s) && spoken.contains(u"MP3"_s), qPrintable(spoken));
    w.app->cancel_job();
    QVERIFY(w.settle());
    // The interface fetched before the cancel is asked again, so the name has to follow the row's
    // present state.
    QVERIFY2(row->text(QAccessible::Name).contains(u"Cancelled"_s), qPrintable(row->text(QAccessible::Name)));
}

void TestQueueView::queued_job_keeps_the_choice_it_was_queued_with()
{
    Window w;
    // With one job at a time the held first job keeps the second waiting. The next line reads the
    // settings back, so the new value must be stored as soon as it is set.
    w.view().jobs_at_once->setValue(1);
    QCOMPARE(AppSettings::load().jobs_at_once, std::optional(1));
    w.script.runs_until_cancelled = 1;
    w.queue(u"http://127.0.0.1:1/first"_s);
    QTRY_COMPARE(w.script.opened, 1);
    // Set between the two clicks, so the second job alone is queued with M4A.
    w.app->audio_format_var.set(u"M4A"_s);
    w.queue(u"http://127.0.0.1:1/second"_s);
    QCOMPARE(w.entry(1).state, QueueState::Waiting);
    // The window changes while the second waits: it keeps what it was queued with.
    const QString other = w.sandbox.root() + u"/other"_s;
    w.app->download_type_var.set(u"Video"_s);
    w.app->update_audio_ui();
    w.app->saved_path_var.set(other);
    // Queueing selects the new row, so the running job is selected again before the cancel. The
    // second job must then start by itself and reach Done.
    w.view().select(w.entry().id);
    w.app->cancel_job();
    QVERIFY(w.settle());
    QCOMPARE(w.entry(1).state, QueueState::Done);
    // QVERIFY leaves the test on failure, so the dereference below is reached with options
    // present.
    QVERIFY(w.script.opened_with);
    const EngineOptions &options = *w.script.opened_with;
    QCOMPARE(w.entry(1).choice.type, u"audio"_s);
    QCOMPARE(w.entry(1).choice.audio_output, u"m4a"_s);
    // A missing template becomes an empty string, which fails the prefix check with a message.
    const QString outtmpl = options.outtmpl.value_or(QString());
    QVERIFY2(outtmpl.startsWith(w.sandbox.root() + u"/out/"_s), qPrintable(outtmpl));
    // The folder chosen while the job waited must not even have been created.
    QVERIFY(!QFileInfo::exists(other));
}

void TestQueueView::presses_queue_each_once_while_jobs_run()
{
    Window w;
    w.script.runs_until_cancelled = 1;
    w.queue(u"http://127.0.0.1:1/first"_s);
    QTRY_COMPARE(w.script.opened, 1);
    // While a job runs the buttons stay free; each press queues one job, a repeat none.
    QVERIFY(w.app->download_button->isEnabled() && w.app->paste_download_button->isEnabled());
    // Paste & Download takes its link from the services' clipboard, not from the field.
    w.services.clipboard = u"http://127.0.0.1:1/second"_s;
    QTest::mouseClick(w.app->paste_download_button, Qt::LeftButton);
    w.queue(u"http://127.0.0.1:1/first"_s);
    // Three presses give two rows: first, second, and none for the repeated first.
    QCOMPARE(w.app->queue().rowCount(), 2);
    // The log line about the repeat may still be a posted event, so it is delivered before the log
    // is read.
    test::drain_posted_events();
    w.view().select(0); // the window's own lines
    QVERIFY(w.app->log_text->toPlainText().contains(u"Already in the queue: http://127.0.0.1:1/first"_s));
    // Ends the held job and the waiting one, so the window is not torn down with work in progress.
    w.app->queue().cancel_all();
    QVERIFY(w.settle());
}

// The rows differ in how the text gets in; the links expected are the same for all five.
void TestQueueView::several_links_queue_one_job_each_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("typed into the field") << u"field"_s;
    QTest::newRow("pasted into the field") << u"paste"_s;
    QTest::newRow("on the clipboard for Paste & Download") << u"clipboard"_s;
    QTest::newRow("a file of links") << u"file"_s;
    QTest::newRow("a file dropped on the window") << u"drop"_s;
}

void TestQueueView::several_links_queue_one_job_each()
{
    QFETCH(QString, source);
    Window w;
    w.view().jobs_at_once->setValue(1);
    w.script.runs_until_cancelled = 1; // the first holds the others waiting
    // Holds two links on one line, a blank line, two kinds of comment, a word that is no link, a
    // short link and a repeat. Of these, a, b and the short link remain: youtu.be/abc?si=x becomes
    // watch?v=abc, and the second b is dropped.
    const QString text = u"# links for tonight\nhttp://127.0.0.1:1/a  http://127.0.0.1:1/b\n\n"
                         "; a comment\nnot-a-link\nhttps://youtu.be/abc?si=x\nhttp://127.0.0.1:1/b\n"_s;
    const QString file = w.sandbox.root() + u"/links.txt"_s;
    test::write_file(file, text.toUtf8());
    if (source == u"field"_s) {
        // The field is a single line, so newlines turn into spaces. With the comment signs gone,
        // words such as "tonight" stand between the links and must not become jobs.
        w.app->url_var.set(QString(text).replace(u'\n', u' ').remove(u"#"_s).remove(u";"_s));
        QTest::mouseClick(w.app->download_button, Qt::LeftButton);
    } else if (source == u"paste"_s) {
        w.services.clipboard = u"http://127.0.0.1:1/a\nhttp://127.0.0.1:1/b\nnot-a-link\nhttps://youtu.be/abc?si=x"_s;
        w.app->url_entry->setFocus();
        QTest::keySequence(w.app->url_entry, QKeySequence(QKeySequence::Paste));
        // The line breaks of the pasted text must be gone, while the links stay apart enough to be
        // told from each other.
        QVERIFY(!w.app->url_var.get().contains(u'\n'));
        QTest::mouseClick(w.app->download_button, Qt::LeftButton);
    } else if (source == u"clipboard"_s) {
        w.services.clipboard = text;
        QTest::mouseClick(w.app->paste_download_button, Qt::LeftButton);
    } else if (source == u"file"_s) {
        w.services.file_answer = file;
        QTest::mouseClick(w.app->links_file_button, Qt::LeftButton);
    } else {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // The events are sent straight to the root and handled before sendEvent() returns, so the
        // data on the stack outlives both. The enter event must be accepted, as Qt delivers a drop
        // just to a widget that took the drag.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.root.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.root.get(), &drop);
    }
    test::drain_posted_events();
    QVERIFY2(w.services.boxes.isEmpty(), qPrintable(w.services.boxes.join(u"\n"_s)));
    QStringList links;
    for (const QueueEntry &entry : w.app->queue().entries())
        links << entry.link;
    // Each once, canonical, in the order given; the word that is no link is named.
    QCOMPARE(
        links,
        (QStringList{u"http://127.0.0.1:1/a"_s, u"http://127.0.0.1:1/b"_s, u"https://www.youtube.com/watch?v=abc"_s}));
    for (const QueueEntry &entry : w.app->queue().entries())
        QCOMPARE(entry.choice.audio_output, u"mp3"_s);
    w.view().select(0);
    const QString log = w.app->log_text->toPlainText();
    QVERIFY2(log.contains(u"is not a link: not-a-link"_s), qPrintable(log));
    // The bad word is reported in the log alone; no box may interrupt the user for it.
    QVERIFY(w.services.boxes.isEmpty());
    w.app->queue().cancel_all();
    QVERIFY(w.settle());
}

// A class with Q_OBJECT inside a .cpp file needs its moc output included at the end of that file.
KESTROW_WINDOW_TEST_MAIN(TestQueueView)
#include "test_queue_view.moc"
