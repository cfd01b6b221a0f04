// What the desktop notice says when the queue has done all it had.
#include "queue/DoneNotice.h"

#include <QDir>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds ended queue entries and checks the notice done_notice() makes of them. Each data row
// gives a list of entries with the summary and body expected, and says whether a folder should
// come with them. The test function counts the outcomes in the list itself, so a row can't
// disagree with its own counts, and passes list and counts on together. An empty expected summary
// stands for no notice at all. Rows and checks share QDir::tempPath(), where the finished entries'
// files lie by default.
QueueEntry ended(QueueState state, const QString &title, const QString &folder = QDir::tempPath())
{
    QueueEntry entry;
    entry.link = u"https://www.youtube.com/watch?v=abc"_s;
    entry.title = title;
    entry.state = state;
    // Only a finished entry names a file, and the folder the checks expect is that file's parent.
    // The file need not exist on disk.
    if (state == QueueState::Done)
        entry.files = {folder + u"/"_s + title + u".mp4"_s};
    if (state == QueueState::Failed)
        entry.reason = u"The video is private."_s;
    return entry;
}

} // namespace

class TestDoneNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void says_what_ended_data()
    {
        QTest::addColumn<QList<QueueEntry>>("entries");
        QTest::addColumn<QString>("summary"); // empty: no notice
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("action");
        const QString folder = QDir::tempPath();
        // The body shows the folder with the system's own separators, while the folder member is
        // compared with the plain Qt path. On Windows the two differ.
        const QString shown_folder = QDir::toNativeSeparators(folder);
        QTest::newRow("one saved") << QList{ended(QueueState::Done, u"Clip"_s)} << u"Saved: Clip"_s << shown_folder
                                   << true;
        QTest::newRow("one failed") << QList{ended(QueueState::Failed, u"Clip"_s)} << u"Not saved: Clip"_s
                                    << u"The video is private."_s << false;
        QTest::newRow("no title yet: the link")
            << QList{ended(QueueState::Done, QString())} << u"Saved: https://www.youtube.com/watch?v=abc"_s
            << shown_folder << true;
        // A title is outside text: it cannot start a line of its own.
        QTest::newRow("a title with a line break")
            << QList{ended(QueueState::Done, u"A\nB"_s)} << u"Saved: A\\nB"_s << shown_folder << true;
        // Ends with 13 entries, 12 done and one failed: past a single entry the summary gives
        // counts, not titles.
        QList<QueueEntry> twelve;
        for (int i = 0; i < 12; ++i)
            twelve << ended(QueueState::Done, u"Clip %1"_s.arg(i));
        twelve << ended(QueueState::Failed, u"Gone"_s);
        QTest::newRow("12 saved, 1 failed") << twelve << u"12 downloads finished, 1 failed"_s << shown_folder << true;
        QTest::newRow("one of each") << QList{ended(QueueState::Done, u"A"_s), ended(QueueState::Failed, u"B"_s)}
                                     << u"1 download finished, 1 failed"_s << shown_folder << true;
        // The cancelled job is not mentioned, yet with two entries the summary takes the counting
        // form: "1 download finished", not "Saved: B".
        QTest::newRow("one saved, one cancelled")
            << QList{ended(QueueState::Cancelled, u"A"_s), ended(QueueState::Done, u"B"_s)} << u"1 download finished"_s
            << shown_folder << true;
        // With several failures no single reason is shown, so the body is empty, and with no saved
        // file there is no folder either.
        QTest::newRow("all failed") << QList{ended(QueueState::Failed, u"A"_s), ended(QueueState::Failed, u"B"_s)}
                                    << u"2 downloads failed"_s << QString() << false;
        QTest::newRow("all cancelled: nothing to say")
            << QList{ended(QueueState::Cancelled, u"A"_s), ended(QueueState::Cancelled, u"B"_s)} << QString()
            << QString() << false;
    }
    void says_what_ended()
    {
        QFETCH(QList<QueueEntry>, entries);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(bool, action);
        int done = 0, failed = 0, cancelled = 0;
        // The nested conditional picks one of three int variables, and ++ acts on the one picked.
        // Whatever is neither Done nor Failed counts as cancelled: the row "one saved, one
        // cancelled" gives 1, 0, 1.
        for (const QueueEntry &entry : std::as_const(entries))
            ++(entry.state == QueueState::Done ? done : entry.state == QueueState::Failed ? failed : cancelled);
        const std::optional<DoneNotice> notice = done_notice(entries, done, failed, cancelled);
        QCOMPARE(notice.has_value(), !summary.isEmpty());
        // A wrong presence has already ended the test above, so this return is reached only when
        // no notice was expected. It also guards the dereferences below.
        if (!notice)
            return;
        QCOMPARE(notice->summary, summary);
        QCOMPARE(notice->body, body);
        QCOMPARE(notice->folder, action ? QDir::tempPath() : QString());
    }
};

QTEST_GUILESS_MAIN(TestDoneNotice)
#include "test_done_notice.moc"
