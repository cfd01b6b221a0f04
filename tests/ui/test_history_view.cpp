// The History window: every ended job of the queue listed newest first, missing files shown,
// and each action doing what it says, through the real window.
#include "queue/HistoryModel.h"
#include "queue/QueueModel.h"
#include "support/Events.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "ui/HistoryView.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// The order must be that of the table model's columns, because cell() hands these values to
// index() as plain numbers: Outcome is 3, Link is 5.
enum Column { When, Title, Chosen, Outcome, Files, Link };

// One program window in a sandbox of its own. The members are built in the order written, and each
// needs those above it: app takes root and services, view and queue are taken from app. They go in
// reverse order, so root is destroyed before the services state and the sandbox it works on. Keep
// that order when a member is added.
struct Window
{
    test::Sandbox sandbox;
    test::FakeServicesState services;
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    DownloaderApp *app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
    HistoryView &view = *app->history_view;
    QueueModel &queue = app->queue();

    QString file(const QString &name, const QByteArray &bytes = "media")
    {
        const QString path = sandbox.root() + u"/"_s + name;
        // A name may hold a subfolder, as "saved/Clip.mp3" does, and that folder has to exist
        // before the file can be written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        test::write_file(path, bytes);
        return path;
    }
    // A job of the queue that runs and ends as told, as a runner reports it.
    void run(const QString &link, const QString &title, const std::function<void(qint64)> &end)
    {
        QueueChoice choice;
        // No type is set here, so the queue's default applies; with this height the Chosen column
        // reads "Video 720p".
        choice.height = 720;
        choice.folder = sandbox.root();
        const qint64 id = queue.add(link, choice).id;
        // QVERIFY leaves run() alone, not the test that called it: with a refused link the end is
        // never reported, and the test goes on, already marked as failed.
        QVERIFY(id > 0);
        queue.report_title(id, title);
        end(id);
    }
    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return view.table->model()->index(row, column).data(role).toString();
    }
    // What another window of the same user shows.
    int reopened_rows()
    {
        // Builds a second program on the same services state and counts the rows it loads. Call
        // wait_for_writes() on the first history before this, or the count may come from an older
        // state of the data folder.
        QWidget other;
        auto *second = new DownloaderApp(&other, std::make_unique<test::FakeServices>(services));
        return second->history_view->history->rowCount();
    }
    // Makes the row the current one, which the buttons and the keys then act on. Column 0 serves,
    // as the row is what counts.
    void choose(int row) { view.table->setCurrentIndex(view.table->model()->index(row, 0)); }
    // The log's last line, once the lines posted so far are shown.
    QString last_line() const
    {
        test::drain_posted_events();
        const QStringList lines = app->log_text->toPlainText().split(u"\n"_s, Qt::SkipEmptyParts);
        // An empty log gives a null string, since last() must not be called on an empty list.
        return lines.isEmpty() ? QString() : lines.last();
    }
};

// An entry put straight into the history, without the queue. The title follows from the id, so
// "old" gives "Title old", which the log lines are compared with. The choice is audio, mp3 at 192,
// unlike the video choice run() makes. An empty file list stands for a job that saved nothing.
HistoryEntry entry_of(const QString &id, const QString &link, const QStringList &files)
{
    HistoryEntry entry;
    entry.id = id;
    entry.when = QDateTime::currentDateTimeUtc();
    entry.title = u"Title "_s + id;
    entry.link = link;
    entry.choice.type = u"audio"_s;
    entry.choice.audio_output = u"mp3"_s;
    entry.choice.bitrate = 192;
    entry.files = files;
    return entry;
}

} // namespace

class TestHistoryView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ended_jobs_listed_newest_first_with_missing_files()
    {
        Window window;
        const QString kept = window.file(u"Kept.mp4"_s);
        const QString gone = window.file(u"Gone.mp4"_s);
        window.queue.set_paused(false); // as a runner does once it listens
        window.run(u"https://www.youtube.com/watch?v=aaaaaaaaaaa"_s, u"Kept"_s,
                   [&](qint64 id) { window.queue.report_done(id, {kept}); });
        window.run(u"https://www.youtube.com/watch?v=bbbbbbbbbbb"_s, u"Gone"_s,
                   [&](qint64 id) { window.queue.report_done(id, {gone}); });
        window.run(u"https://www.youtube.com/watch?v=ccccccccccc"_s, u"Broken"_s,
                   [&](qint64 id) { window.queue.report_failed(id, u"The video is private."_s); });
        window.run(u"https://www.youtube.com/watch?v=ddddddddddd"_s, u"Stopped"_s,
                   [&](qint64 id) { window.queue.report_cancelled(id); });
        // The file was there when its job was reported done and goes only now, so "file missing"
        // has to come from a look at the disk and not from the reported outcome.
        QVERIFY(QFile::remove(gone));

        window.view.button->click();
        QVERIFY(window.view.dialog->isVisible());
        QCOMPARE(window.view.table->model()->rowCount(), 4);
        // The rows run against the order of the calls above: the fourth job, Stopped, is row 0 and
        // the first, Kept, is row 3.
        QCOMPARE(window.cell(0, Title), u"Stopped"_s);
        QCOMPARE(window.cell(0, Outcome), u"Cancelled"_s);
        QCOMPARE(window.cell(1, Outcome), u"Failed: The video is private."_s);
        QCOMPARE(window.cell(2, Title), u"Gone"_s);
        // Only a part of the cell is compared, so the words around it may change; the cell itself
        // is printed when the check fails.
        QVERIFY2(window.cell(2, Outcome).contains(u"file missing"_s), qPrintable(window.cell(2, Outcome)));
        QCOMPARE(window.cell(3, Outcome), u"Done"_s);
        QCOMPARE(window.cell(3, Files), u"Kept.mp4"_s);
        QCOMPARE(window.cell(3, Chosen), u"Video 720p"_s);
        QCOMPARE(window.cell(3, Link), u"https://www.youtube.com/watch?v=aaaaaaaaaaa"_s);
        QVERIFY(!window.cell(3, When).isEmpty());
        // A screen reader hears the whole row from its first cell.
        const QString heard = window.cell(2, When, Qt::AccessibleTextRole);
        QVERIFY2(heard.contains(u"Gone"_s) && heard.contains(u"Video 720p"_s) && heard.contains(u"file missing"_s),
                 qPrintable(heard));
        // Kept in the data folder: a new window shows them again.
        window.view.history->wait_for_writes();
        QCOMPARE(window.reopened_rows(), 4);
    }

    // A row whose last column is empty expects two things: the button is off, and nothing is
    // opened when the action is called all the same. The missing file appears twice, as it cannot
    // be opened while its folder still can.
    void actions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("files"); // what the entry saved: "one", "list", "missing", "program", "none"
        QTest::addColumn<QString>("opened"); // "file", "folder" or nothing
        QTest::newRow("open: the file") << u"open"_s << u"one"_s << u"file"_s;
        QTest::newRow("Enter opens") << u"enter"_s << u"one"_s << u"file"_s;
        QTest::newRow("open: a list's folder") << u"open"_s << u"list"_s << u"folder"_s;
        QTest::newRow("open: a missing file, nothing") << u"open"_s << u"missing"_s << QString();
        QTest::newRow("open: never a program") << u"open"_s << u"program"_s << QString();
        QTest::newRow("show in folder") << u"folder"_s << u"one"_s << u"folder"_s;
        QTest::newRow("show in folder: the file gone, the folder there") << u"folder"_s << u"missing"_s << u"folder"_s;
        QTest::newRow("show in folder: a failed job saved nothing") << u"folder"_s << u"none"_s << QString();
    }
    void actions()
    {
        QFETCH(QString, action);
        QFETCH(QString, files);
        QFETCH(QString, opened);
        Window window;
        // The folder comes into being with the first file written below, so in the "none" case it
        // does not exist.
        const QString folder = window.sandbox.root() + u"/saved"_s;
        QStringList saved;
        if (files == u"one"_s || files == u"missing"_s)
            saved << window.file(u"saved/Clip.mp3"_s);
        else if (files == u"list"_s)
            saved << window.file(u"saved/01 - A.mp3"_s) << window.file(u"saved/02 - B.mp3"_s);
        else if (files == u"program"_s)
            saved << window.file(u"saved/Clip.exe"_s);
        // The program is one both by its name and by its permissions. setPermissions replaces the
        // whole set, so read and write are given again beside the right to run.
        if (files == u"program"_s)
            QVERIFY(QFile::setPermissions(saved.first(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Written first and then removed, so that the folder around it stays for "show in folder".
        if (files == u"missing"_s)
            QVERIFY(QFile::remove(saved.first()));
        window.view.history->add({entry_of(u"a"_s, u"https://www.youtube.com/watch?v=aaaaaaaaaaa"_s, saved)});
        window.view.open();
        window.choose(0);
        if (action == u"open"_s) {
            // open_file() is called below even when the button is off, so the method has to refuse
            // by itself and cannot lean on the button's state.
            QCOMPARE(window.view.open_button->isEnabled(), !opened.isEmpty());
            window.view.open_file();
        } else if (action == u"enter"_s) {
            QTest::keyClick(window.view.table, Qt::Key_Return);
        } else {
            QCOMPARE(window.view.folder_button->isEnabled(), !opened.isEmpty());
            window.view.show_in_folder();
        }
        // saved.first() is reached only when a file is expected, and those rows have saved one, so
        // the list is not empty there. When nothing is expected the folder stands here unused.
        const QString expected = opened == u"file"_s ? saved.first() : folder;
        // The whole list is compared, so a second opening or an extra folder fails as well.
        QCOMPARE(window.services.opened, opened.isEmpty() ? QStringList() : QStringList{expected});
    }

    void copy_remove_and_download_again()
    {
        Window window;
        const QString first = u"https://www.youtube.com/watch?v=aaaaaaaaaaa"_s;
        const QString second = u"https://www.youtube.com/watch?v=bbbbbbbbbbb"_s;
        // Given oldest first: "new" is shown at row 0 and "old" at row 1, the row chosen below.
        window.view.history->add({entry_of(u"old"_s, first, {}), entry_of(u"new"_s, second, {})});
        window.view.open();
        window.choose(1);
        QCOMPARE(window.cell(1, Link), first);

        // The keys work on the list itself.
        QTest::keySequence(window.view.table, QKeySequence::Copy);
        QCOMPARE(window.services.clipboard, first);

        // Held waiting, so that the job queued again is still there for the second press.
        window.queue.set_paused(true);
        window.view.again_button->click();
        QCOMPARE(window.queue.rowCount(), 1);
        const QueueEntry &queued = window.queue.entries().first();
        QCOMPARE(queued.link, first);
        // The choice comes from the history entry: audio, mp3 and 192 are what entry_of() set.
        QCOMPARE(queued.choice.type, u"audio"_s);
        QCOMPARE(queued.choice.audio_output, u"mp3"_s);
        QCOMPARE(queued.choice.bitrate, 192);
        QCOMPARE(window.last_line(), u"Queued again: Title old"_s);
        // Twice is not queued twice.
        window.view.again_button->click();
        QCOMPARE(window.queue.rowCount(), 1);
        QCOMPARE(window.last_line(), u"Already in the queue: Title old"_s);

        // Removes row 1, the older entry, so the newer one is left as row 0.
        QTest::keyClick(window.view.table, Qt::Key_Delete);
        QCOMPARE(window.view.history->rowCount(), 1);
        QCOMPARE(window.cell(0, Link), second);
        // The next one is chosen, so Delete goes on.
        window.view.remove_button->click();
        QCOMPARE(window.view.history->rowCount(), 0);
        // With the last row gone there is nothing to remove or clear, and both buttons go off.
        QVERIFY(!window.view.remove_button->isEnabled());
        QVERIFY(!window.view.clear_button->isEnabled());
        window.view.history->wait_for_writes();
        // The removals have to reach the data folder too, or the entries would be back in the next
        // window.
        QCOMPARE(window.reopened_rows(), 0);
    }

    void clear_asks_first()
    {
        Window window;
        window.view.history->add({entry_of(u"a"_s, u"https://www.youtube.com/watch?v=aaaaaaaaaaa"_s, {}),
                                  entry_of(u"b"_s, u"https://www.youtube.com/watch?v=bbbbbbbbbbb"_s, {})});
        window.view.open();
        // The fake services answer the question in the user's place: with false the rows must
        // stay, with true the same click empties the list. A recorded box is one string that
        // starts with its kind and a bar.
        window.services.confirm_answer = false;
        window.view.clear_button->click();
        QCOMPARE(window.services.boxes.size(), 1);
        QVERIFY2(window.services.boxes.first().startsWith(u"question|"_s), qPrintable(window.services.boxes.first()));
        QCOMPARE(window.view.history->rowCount(), 2);
        window.services.confirm_answer = true;
        window.view.clear_button->click();
        QCOMPARE(window.view.history->rowCount(), 0);
    }
};

// The test class is declared in this source file and not in a header, so the moc output has to be
// included after it.
KESTROW_WINDOW_TEST_MAIN(TestHistoryView)
#include "test_history_view.moc"
