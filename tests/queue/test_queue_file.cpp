// The queue's file: kept across a restart, what this version does not know kept, a damaged one
// moved aside, one instance at a time.
#include "queue/QueueModel.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrow;
using namespace kestrow::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks what QueueModel writes to its JSON file and what it makes of the file when it opens it.
// The tests write a file or let a model write one, then open a model with keep_in() and compare
// its rows, the lines it returns and the file's content. Blocks end a model's life where a test
// needs the program to have ended, since one model at a time holds the file. Where the file is
// read while its model lives on, changes are first waited for.
QString link_of(const QString &name)
{
    return u"https://www.youtube.com/watch?v="_s + name;
}

QJsonObject file_object(const QString &path)
{
    return QJsonDocument::fromJson(read_file(path)).object();
}

// Finds damaged files by the start of their new name, as the rest of it is not fixed. Hidden files
// are listed too, so none is overlooked.
QStringList moved_aside(const QString &folder)
{
    return QDir(folder).entryList({u"queue.json.damaged-*"_s}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestQueueFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }
    // Takes the whole folder away, moved files included, so that each test and each data row
    // counts only its own.
    void cleanup() { QDir(m_dir.path()).removeRecursively(); }
    void round_trip_starts_unfinished_jobs_anew();
    void members_it_does_not_know_are_kept();
    void damaged_file_is_moved_aside_data();
    void damaged_file_is_moved_aside();
    void one_instance_keeps_the_queue();

private:
    QString path() const { return m_dir.path() + u"/data/queue.json"_s; }
    QTemporaryDir m_dir;
};

void TestQueueFile::round_trip_starts_unfinished_jobs_anew()
{
    QueueChoice mp3;
    mp3.type = u"audio"_s;
    mp3.audio_output = u"mp3"_s;
    mp3.bitrate = 192;
    mp3.subtitle_languages = QStringList{u"en"_s, u"de"_s};
    mp3.folder = u"/home/u/Müsik"_s;
    // The second choice holds what the first does not: a list link with the items picked from it.
    // Together they show that both kinds come back equal.
    QueueChoice list;
    list.height = 720;
    list.list_link = u"https://www.youtube.com/playlist?list=PL1"_s;
    list.items = {1, 3, 4};
    list.item_count = 3;
    list.folder = u"/home/u/Videos"_s;
    QList<QueueEntry> before;
    {
        QueueModel model;
        QVERIFY(model.keep_in(path()).isEmpty());
        // Room for four, so that the first four jobs start together and the fifth waits.
        model.set_jobs_at_once(4);
        model.add_all({link_of(u"done"_s), link_of(u"failed"_s), link_of(u"running"_s), link_of(u"stopping"_s)}, mp3);
        model.add(link_of(u"waiting"_s), list);
        model.set_paused(false); // the first four start
        // Lowered while four jobs run. When two of them end, the other two still exceed the limit
        // of one, so the fifth job stays waiting, as checked below.
        model.set_jobs_at_once(1);
        model.report_title(1, u"Ünïcode “title”"_s);
        model.report_done(1, {u"/home/u/Müsik/Ünïcode 192kbps.mp3"_s});
        model.report_failed(2, u"HTTP Error 404: Not Found"_s);
        model.report_progress(3, 60, u"1 MB/s"_s, u"2s"_s);
        // No report_cancelled() follows, so the file is left with a job that is still being
        // stopped.
        model.cancel(4);
        QCOMPARE(model.entry(5)->state, QueueState::Waiting);
        // Copied while the model lives, to compare with what the next model reads.
        before = model.entries();
    } // the program ends with two jobs running, one of them being stopped
    QueueModel model;
    const QStringList lines = model.keep_in(path());
    // Counts only job 3. Job 4 was being stopped and job 5 had never started, so neither is
    // started anew.
    QCOMPARE(lines, QStringList{u"Unfinished jobs of the queue started anew after the program ended: 1"_s});
    QCOMPARE(model.rowCount(), 5);
    const QList<QueueEntry> &after = model.entries();
    // The state is left out here, since it changes for the two jobs that were still running, and
    // is checked row by row below.
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(after[row].id, before[row].id);
        QCOMPARE(after[row].link, before[row].link);
        QCOMPARE(after[row].title, before[row].title);
        QCOMPARE(after[row].choice, before[row].choice);
        QCOMPARE(after[row].reason, before[row].reason);
        QCOMPARE(after[row].queued_at, before[row].queued_at);
    }
    QCOMPARE(after[0].state, QueueState::Done);
    QCOMPARE(after[0].files, before[0].files);
    QCOMPARE(after[1].state, QueueState::Failed);
    // The job that ran starts from nothing; the one being stopped stays stopped.
    QCOMPARE(after[2].state, QueueState::Waiting);
    QVERIFY(after[2].restarted);
    QCOMPARE(model.index(2).data(QueueModel::RestartedRole).toBool(), true);
    QCOMPARE(after[3].state, QueueState::Cancelled);
    QCOMPARE(after[4].state, QueueState::Waiting);
    // The mark is for jobs that had been running, not for each one found waiting.
    QVERIFY(!after[4].restarted);
    // New ids follow the kept ones.
    QCOMPARE(model.add(link_of(u"new"_s), mp3).id, 6);
    // Three jobs wait: the restarted one, the fifth and the new one. All three start, so the limit
    // of one set on the first model does not hold here.
    QSignalSpy started(&model, &QueueModel::start_requested);
    model.set_paused(false);
    QCOMPARE(started.size(), 3);
}

void TestQueueFile::members_it_does_not_know_are_kept()
{
    // One entry the model can read but with extra members, one in a state it does not know, and
    // one item that is not an object.
    write_file(path(), R"({
        "version": 1, "made_by": {"version": "9.0"},
        "entries": [
            {"id": 4, "link": "https://www.youtube.com/watch?v=a", "state": "done", "files": ["/x/a.mp4"],
             "choice": {"type": "video", "height": 1080, "codec": "av1"}, "rating": 5},
            {"id": 7, "link": "https://www.youtube.com/watch?v=b", "state": "paused", "until": "tomorrow"},
            "not an entry"
        ]})");
    {
        QueueModel model;
        QVERIFY(model.keep_in(path()).isEmpty());
        QCOMPARE(model.rowCount(), 1);
        // The entry with id 7 is not shown, but its id is taken. The new job gets 8, so the file
        // never holds the same id twice.
        QCOMPARE(model.add(link_of(u"c"_s), QueueChoice{}).id, 8);
        // Removes the one entry read from the file that is shown, so the write below has to keep
        // the unknown entry for its own sake.
        model.remove(4);
        model.wait_for_writes();
        const QJsonObject file = file_object(path());
        QCOMPARE(file.value(u"made_by"_s).toObject().value(u"version"_s).toString(), u"9.0"_s);
        const QJsonArray entries = file.value(u"entries"_s).toArray();
        // The bare string is not among them: only objects are carried over.
        QCOMPARE(entries.size(), 2); // c, and the entry of another version as it was
        QCOMPARE(entries[1].toObject().value(u"until"_s).toString(), u"tomorrow"_s);
        QCOMPARE(entries[1].toObject().value(u"state"_s).toString(), u"paused"_s);
    }
    // An entry the model changes keeps what it did not know, in the choice too.
    write_file(path(), R"({"version": 1, "entries": [{"id": 4, "link": "https://www.youtube.com/watch?v=a",
        "state": "failed", "reason": "gone", "choice": {"type": "video", "height": 1080, "codec": "av1"},
        "rating": 5}]})");
    // This model can take the file only because the earlier one ended with its block; otherwise it
    // would be turned away as a second instance.
    QueueModel again;
    again.keep_in(path());
    QCOMPARE(again.retry(4).kind, QueueAnswer::Kind::Queued);
    again.wait_for_writes();
    const QJsonObject entry = file_object(path()).value(u"entries"_s).toArray().at(0).toObject();
    QCOMPARE(entry.value(u"rating"_s).toInt(), 5);
    QCOMPARE(entry.value(u"state"_s).toString(), u"waiting"_s);
    // A member the model does know is dropped when it no longer applies, and is not mistaken for
    // an unknown one to keep.
    QVERIFY(!entry.contains(u"reason"_s));
    QCOMPARE(entry.value(u"choice"_s).toObject().value(u"codec"_s).toString(), u"av1"_s);
    QCOMPARE(entry.value(u"choice"_s).toObject().value(u"height"_s).toInt(), 1080);
}

void TestQueueFile::damaged_file_is_moved_aside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut short by a crash") << QByteArray(R"({"version": 1, "entries": [{"id": 1, "link": "htt)");
    // The length is given because the bytes are not text: two that cannot begin JSON, a space and
    // seven letters make 10.
    QTest::newRow("not JSON") << QByteArray("\xff\xfe garbage", 10);
    // An empty file counts as damaged, unlike a file that is not there, which opens without a
    // word.
    QTest::newRow("empty") << QByteArray();
    // This row and the next are valid JSON of the wrong shape, so parsing without an error is not
    // enough.
    QTest::newRow("a list at the top") << QByteArray(R"([{"id": 1}])");
    QTest::newRow("no entries") << QByteArray(R"({"version": 1, "entries": "none"})");
}

void TestQueueFile::damaged_file_is_moved_aside()
{
    QFETCH(QByteArray, content);
    write_file(path(), content);
    QueueModel model;
    const QStringList lines = model.keep_in(path());
    // Said, not silent; the old content kept whole beside the new file.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(u"The queue file could not be read ("_s), qPrintable(lines[0]));
    const QStringList aside = moved_aside(QFileInfo(path()).path());
    QCOMPARE(aside.size(), 1);
    // The line has to name the moved file, so that the user can find the old queue.
    QVERIFY2(lines[0].contains(aside[0]), qPrintable(lines[0]));
    QCOMPARE(read_file(QFileInfo(path()).path() + u"/"_s + aside[0]), content);
    QCOMPARE(model.rowCount(), 0);
    // The path is free again after the move, so the queue goes on in a new file with just this
    // job.
    model.add(link_of(u"a"_s), QueueChoice{});
    model.wait_for_writes();
    QCOMPARE(file_object(path()).value(u"entries"_s).toArray().size(), 1);
}

// A second instance must not start the first one's jobs again, nor write over its queue.
void TestQueueFile::one_instance_keeps_the_queue()
{
    QueueModel first;
    first.keep_in(path());
    first.add(link_of(u"a"_s), QueueChoice{});
    first.set_paused(false);
    first.wait_for_writes();
    // Taken only after the writes are done; a late write of the first model would otherwise look
    // like one by the second.
    const QByteArray kept = read_file(path());
    {
        QueueModel second;
        const QStringList lines = second.keep_in(path());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"Another Kestrow keeps the queue"_s), qPrintable(lines[0]));
        // Being turned away, the second model shows none of the first one's jobs and so cannot
        // start them.
        QCOMPARE(second.rowCount(), 0);
        // The job is accepted, but the file must stay byte for byte as the first model left it.
        second.add(link_of(u"b"_s), QueueChoice{});
        QCOMPARE(read_file(path()), kept);
    }
    // The end of the second model must not cost the first its hold on the file: its next change
    // still arrives there.
    first.report_done(1, {u"/x/a.mp4"_s});
    first.wait_for_writes();
    QCOMPARE(file_object(path()).value(u"entries"_s).toArray().at(0).toObject().value(u"state"_s).toString(),
             u"done"_s);
}

QTEST_GUILESS_MAIN(TestQueueFile)
#include "test_queue_file.moc"
