// The word when done: one desktop notification through the freedesktop notification service,
// here a stand-in on a private session bus the test starts, only while the window is not the
// active one and the setting is on; its action shows the folder.
#include "queue/QueueModel.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui/DesktopNotice.h"
#include "ui/DoneNotifier.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "ui/HistoryView.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// What a desktop's notification service answers, and what it was asked.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notice
    {
        QString summary, body;
        QStringList actions;
        uint id = 0;
    };
    QList<Notice> notices;

public Q_SLOTS:
    // Qt matches a D-Bus call to this slot by its name and parameter types, so the unused
    // parameters must stay for the notification call to arrive here.
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        (void)app, (void)replaces, (void)icon, (void)hints, (void)timeout;
        // The id is taken before the append: 1 for the first notice, 2 for the second. It is never
        // 0, which the notification protocol does not allow as an answer.
        notices.append({summary, body, actions, uint(notices.size() + 1)});
        return notices.last().id;
    }
};

// Qt's name for the server's own connection, by which the test finds it again to send a signal and
// to disconnect.
const QString BUS_NAME = u"notification-server"_s;

} // namespace

// Program and notification service live in this one process as two peers on a private bus. A D-Bus
// call is answered only while the event loop turns, hence the waits with qWaitFor. Each row opens
// a window, makes one window active, reports the outcomes of a round of jobs to the queue, and
// checks what reached m_server.
class TestDoneNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_bus.setProgram(u"dbus-daemon"_s);
        // With --nofork the daemon stays the process that QProcess started, so the kill at the end
        // reaches it; --print-address writes the address to its output, read below.
        m_bus.setArguments({u"--session"_s, u"--nofork"_s, u"--print-address"_s});
        m_bus.start();
        if (!m_bus.waitForStarted())
            QSKIP("no dbus-daemon here: the notices go over a session bus only where one runs");
        QVERIFY(QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 20000));
        const QByteArray address = m_bus.readLine().trimmed();
        // Read at the program's first notice.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection server = QDBusConnection::connectToBus(QString::fromUtf8(address), BUS_NAME);
        QVERIFY2(server.isConnected(), qPrintable(server.lastError().message()));
        // The object is registered before the service name, so whoever finds the name on the bus
        // finds the object too.
        QVERIFY(server.registerObject(u"/org/freedesktop/Notifications"_s, &m_server, QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(u"org.freedesktop.Notifications"_s));
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(BUS_NAME);
        // Where no daemon could be started there is nothing to end.
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.kill();
            m_bus.waitForFinished();
        }
    }
    // Each row starts with an empty list, so its first notice has id 1 and the counts below are
    // the row's own.
    void init() { m_server.notices.clear(); }

    // A row gives the situation and the one summary expected. "dfd" is three jobs, two done and
    // one failed: "2 downloads finished, 1 failed". With "cc" nothing finished or failed, so no
    // notice is due even though the window is away.
    void said_only_when_the_window_is_away_data()
    {
        QTest::addColumn<QString>("front"); // the active window: "main", "history" or "other"
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QString>("outcomes"); // one letter a job: d done, f failed, c cancelled
        QTest::addColumn<QString>("summary"); // empty: none sent
        QTest::newRow("one saved") << u"other"_s << true << u"d"_s << u"Saved: Clip 0"_s;
        QTest::newRow("three, one failed") << u"other"_s << true << u"dfd"_s << u"2 downloads finished, 1 failed"_s;
        QTest::newRow("all cancelled") << u"other"_s << true << u"cc"_s << QString();
        QTest::newRow("the window active") << u"main"_s << true << u"d"_s << QString();
        QTest::newRow("its history window active") << u"history"_s << true << u"d"_s << QString();
        QTest::newRow("the setting off") << u"other"_s << false << u"d"_s << QString();
    }
    void said_only_when_the_window_is_away()
    {
        QFETCH(QString, front);
        QFETCH(bool, setting);
        QFETCH(QString, outcomes);
        QFETCH(QString, summary);
        test::Sandbox sandbox;
        test::FakeServicesState services;
        QWidget root, elsewhere;
        auto *app = new DownloaderApp(&root, std::make_unique<test::FakeServices>(services));
        root.show();
        // "elsewhere" is a window of this same program, but not one of the downloader's: with it
        // in front, the downloader counts as away.
        QWidget *active = front == u"main"_s ? &root : front == u"history"_s ? app->history_view->dialog : &elsewhere;
        active->show();
        active->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(active));
        app->done_notifier->check->setChecked(setting);

        QueueModel &queue = app->queue();
        queue.set_paused(false);
        const QString folder = sandbox.root();
        // Queued together, they run at once (three by default) and end as one round.
        QList<qint64> ids;
        for (int i = 0; i < outcomes.size(); ++i) {
            QueueChoice choice;
            choice.folder = folder;
            ids << queue.add(u"https://www.youtube.com/watch?v=clip%1"_s.arg(i), choice).id;
            QVERIFY(ids.last() > 0);
        }
        // Title and file carry the job's index: job 0 is "Clip 0" with "Clip 0.mp4", which the
        // first row expects as "Saved: Clip 0".
        for (int i = 0; i < outcomes.size(); ++i) {
            queue.report_title(ids[i], u"Clip %1"_s.arg(i));
            if (outcomes[i] == u'd')
                queue.report_done(ids[i], {folder + u"/Clip %1.mp4"_s.arg(i)});
            else if (outcomes[i] == u'f')
                queue.report_failed(ids[i], u"The video is private."_s);
            else
                queue.report_cancelled(ids[i]);
        }

        // Attached after the reports, yet in time: no event loop has run since, and the delivery
        // is signalled only once the bus has been served.
        QSignalSpy delivered(app->done_notifier->notice, &DesktopNotice::delivered);
        if (summary.isEmpty()) {
            // The bus keeps one sender's calls in order: a notice sent after would come second.
            app->done_notifier->notice->show(u"after"_s, QString(), QString());
            QVERIFY(QTest::qWaitFor([&] { return !m_server.notices.isEmpty(); }, 20000));
            QCOMPARE(m_server.notices.first().summary, u"after"_s);
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return delivered.size() == 1; }, 20000));
        // One notice for the whole round, not one for each job.
        QCOMPARE(m_server.notices.size(), 1);
        const NotificationServer::Notice notice = m_server.notices.first();
        QCOMPARE(notice.summary, summary);
        // A notification body may hold markup, so the path is expected escaped: a folder with "&"
        // in its name would arrive as "&amp;".
        QCOMPARE(notice.body, QDir::toNativeSeparators(folder).toHtmlEscaped());
        // D-Bus sends actions as a flat list of key and label in turn, so two entries are one
        // action and the first is its key.
        QCOMPARE(notice.actions.size(), 2);

        // The user clicks it: the folder opens.
        QDBusMessage clicked = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s,
                                                          u"org.freedesktop.Notifications"_s, u"ActionInvoked"_s);
        // The signal names the notice by its id and the action by its key, the two values the
        // program needs to tell that its own notice was clicked.
        clicked << notice.id << notice.actions.first();
        QVERIFY(QDBusConnection(BUS_NAME).send(clicked));
        // The fake services record the path instead of opening it, so the test sees the folder
        // that would have been shown.
        QVERIFY(QTest::qWaitFor([&] { return !services.opened.isEmpty(); }, 20000));
        QCOMPARE(services.opened, QStringList{folder});
    }

private:
    QProcess m_bus;
    NotificationServer m_server;
};

KESTROW_WINDOW_TEST_MAIN(TestDoneNotifier)
#include "test_done_notifier.moc"
