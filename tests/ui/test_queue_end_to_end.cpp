// The queue through the real window, the real yt-dlp and FFmpeg, on media served from 127.0.0.1.
#include "queue/QueueModel.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "ui/QueueView.h"
#include "ui/WindowJobs.h"

#include <QDir>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a window over a sandbox and fake services for the tests that start with an empty queue.
// The order of the members matters: folder needs the sandbox and app needs root and services, and
// root is destroyed before the services and the sandbox.
struct EndToEnd
{
    test::Sandbox sandbox{true};
    test::FakeServicesState services;
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    DownloaderApp *app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
    QString folder = sandbox.root() + u"/out"_s;

    EndToEnd() { app->saved_path_var.set(folder); }
    // False means the time ran out with work still going on. The default is five minutes for all
    // jobs together, not for one.
    bool idle(int ms = 300000) // a bound for a loaded, emulated machine, not an expectation
    {
        const bool done = QTest::qWaitFor([this] { return test::window_idle(*app); }, ms);
        test::drain_posted_events();
        return done;
    }
    // Sorted by name and limited to MP3 files, so half-made files with other endings are not
    // counted. A folder that does not exist yet gives an empty list.
    QStringList saved() const { return QDir(folder).entryList({u"*.mp3"_s}, QDir::Files, QDir::Name); }
};

// The title is encoded, so a space or "&" in it cannot break the query. The text in more is added
// as it stands and has to bring its own "&", as in "&n=1".
QString titled(const test::MediaServer &server, const QString &title, const QString &more = {})
{
    return server.url(u"/titled?t="_s + QString::fromLatin1(QUrl::toPercentEncoding(title)) + more);
}

// The probe gives the duration as text. If any step is missing the result is 0, not an error, so a
// caller has to rule that out.
double seconds(const QString &path)
{
    return test::probe_media(path).value(u"format"_s).toObject().value(u"duration"_s).toString().toDouble();
}

} // namespace

class TestQueueEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the server is made. A skip or a failure in initTestCase keeps Qt Test from
        // running the test functions, so they can use m_server without checking it.
        KESTROW_SKIP_WITHOUT_REAL_ENGINE();
        m_server = std::make_unique<test::MediaServer>();
        QVERIFY(m_server->started());
    }
    void five_links_one_answering_404();
    void two_jobs_of_one_title_at_once_each_whole();
    void unfinished_jobs_start_anew_after_a_close();

private:
    // Shared by all the tests here, so its list of requests can hold those of earlier steps until
    // take_requests() empties it.
    std::unique_ptr<test::MediaServer> m_server;
};

void TestQueueEndToEnd::five_links_one_answering_404()
{
    EndToEnd e;
    const QString missing = m_server->url(u"/status/404"_s);
    // One link to a line, with the missing one third, which is why row 2 is the failed one below.
    e.services.clipboard = QStringList{titled(*m_server, u"One"_s), titled(*m_server, u"Two"_s), missing,
                                       titled(*m_server, u"Three"_s), titled(*m_server, u"Four"_s)}
                               .join(u"\n"_s);
    QTest::mouseClick(e.app->paste_download_button, Qt::LeftButton);
    // Checked before the event loop runs again: the click itself adds all five rows.
    QCOMPARE(e.app->queue().rowCount(), 5);
    QVERIFY(e.idle());
    QCOMPARE(e.saved().size(), 4);
    // Each whole: as long as the clip.
    const double clip = seconds(e.folder + u"/"_s + e.saved().first());
    // Rules out a failed probe. With a length of 0 for all files, the comparison below would pass
    // and prove nothing.
    QVERIFY(clip > 1);
    for (const QString &file : e.saved())
        QVERIFY2(qAbs(seconds(e.folder + u"/"_s + file) - clip) < 0.1, qPrintable(file));
    // A copy from before the retry. It still supplies the id to select, but the state after the
    // retry has to be read from the queue again.
    const QList<QueueEntry> entries = e.app->queue().entries();
    QCOMPARE(entries.at(2).state, QueueState::Failed);
    QVERIFY(!entries.at(2).reason.isEmpty());
    QVERIFY(e.app->queue().index(2).data(QueueModel::StateTextRole).toString().startsWith(u"Failed: "_s));
    for (int row : {0, 1, 3, 4})
        QCOMPARE(entries.at(row).state, QueueState::Done);

    // Retry asks for that one again, and for nothing else.
    m_server->take_requests();
    // Retry acts on the selected row, so the failed one is picked by its id first.
    e.app->queue_part().select(entries.at(2).id);
    QVERIFY(e.app->queue_part().retry_button->isEnabled());
    QTest::mouseClick(e.app->queue_part().retry_button, Qt::LeftButton);
    QVERIFY(e.idle());
    // The list was emptied just before the retry, so a request for any of the four finished titles
    // would show up here. It must not be empty either, or the retry never reached the server.
    const QStringList asked = m_server->take_requests();
    QVERIFY(!asked.isEmpty());
    for (const QString &path : asked)
        QVERIFY2(path.startsWith(u"/status/404"_s), qPrintable(asked.join(u", "_s)));
    QCOMPARE(e.app->queue().entries().at(2).state, QueueState::Failed);
    QCOMPARE(e.saved().size(), 4);
}

void TestQueueEndToEnd::two_jobs_of_one_title_at_once_each_whole()
{
    EndToEnd e;
    // Two links, one title, into one folder, running at once.
    e.app->url_var.set(titled(*m_server, u"Same"_s, u"&n=1"_s) + u" "_s + titled(*m_server, u"Same"_s, u"&n=2"_s));
    QTest::mouseClick(e.app->download_button, Qt::LeftButton);
    // The field held two links with a space between them, which become two rows. They differ only
    // in n, so both jobs aim for the same file name.
    QCOMPARE(e.app->queue().rowCount(), 2);
    QVERIFY(e.idle());
    const QStringList saved = e.saved();
    QCOMPARE(saved.size(), 2);
    const double clip = seconds(e.folder + u"/"_s + saved.first());
    QVERIFY(clip > 1);
    for (const QString &file : saved) {
        // Both names keep the title at the start; two files in one folder mean that one job had to
        // take a different name instead of overwriting the other.
        QVERIFY2(file.startsWith(u"Same"_s), qPrintable(file));
        QVERIFY2(qAbs(seconds(e.folder + u"/"_s + file) - clip) < 0.1, qPrintable(file));
    }
    QCOMPARE(test::working_files(e.folder), QStringList());
    QStringList files;
    for (const QueueEntry &entry : e.app->queue().entries())
        files << entry.files;
    files.sort();
    QStringList expected;
    for (const QString &file : saved)
        expected << QDir(e.folder).filePath(file);
    // The files the rows say they made are exactly those on disk, so neither job claims the
    // other's file.
    QCOMPARE(files, expected);
}

void TestQueueEndToEnd::unfinished_jobs_start_anew_after_a_close()
{
    // EndToEnd is not used here, because it would open the window before the queue's file has been
    // written.
    test::Sandbox sandbox{true};
    const QString folder = sandbox.root() + u"/out"_s;
    {
        // The queue's file as an instance killed with two jobs running and three waiting left it.
        QueueModel killed;
        QVERIFY(killed.keep_in(QueueModel::default_path()).isEmpty());
        QueueChoice choice;
        choice.type = u"audio"_s;
        choice.audio_output = u"mp3"_s;
        choice.folder = folder;
        QStringList links;
        for (const QString &title : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
            links << titled(*m_server, title);
        killed.add_all(links, choice);
        // Two places for five links: rows 0 and 1 become Starting and the rest wait. With no
        // window to run them, they stay that way.
        killed.set_jobs_at_once(2);
        killed.set_paused(false);
        QCOMPARE(killed.entries().at(1).state, QueueState::Starting);
        QCOMPARE(killed.entries().at(2).state, QueueState::Waiting);
        // The file has to be complete before the model goes away, since the window below reads it.
        killed.wait_for_writes();
    }
    // The next start shows them all and starts the unfinished anew, saying so.
    test::FakeServicesState services;
    auto root = std::make_unique<QWidget>();
    auto *app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
    // The rows are there as soon as the window is built; the log line needs the posted events to
    // be drained first.
    QCOMPARE(app->queue().rowCount(), 5);
    test::drain_posted_events();
    QVERIFY2(app->log_text->toPlainText().contains(u"started anew"_s), qPrintable(app->log_text->toPlainText()));
    QVERIFY(QTest::qWaitFor([&] { return test::window_idle(*app); }, 300000));
    test::drain_posted_events();
    for (const QueueEntry &entry : app->queue().entries())
        QVERIFY2(entry.state == QueueState::Done, qPrintable(entry.reason));
    const QStringList saved = QDir(folder).entryList({u"*.mp3"_s}, QDir::Files, QDir::Name);
    QCOMPARE(saved.size(), 5);
    const double clip = seconds(folder + u"/"_s + saved.first());
    for (const QString &file : saved)
        QVERIFY2(qAbs(seconds(folder + u"/"_s + file) - clip) < 0.1, qPrintable(file));
    // Nothing half-made, nothing else in the folder.
    QCOMPARE(test::working_files(folder), QStringList());
    // Counts whatever is in the folder, not just MP3 files, so a stray file of another kind would
    // make it fail.
    QCOMPARE(test::entries(folder).size(), 5);
}

KESTROW_WINDOW_TEST_MAIN(TestQueueEndToEnd)
#include "test_queue_end_to_end.moc"
