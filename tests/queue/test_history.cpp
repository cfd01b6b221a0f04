// The history: every ended job, newest first, the last 1,000, shared by instances, a damaged
// file moved aside.
#include "queue/HistoryModel.h"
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

// Checks HistoryModel both by its rows and by the JSON file it keeps. Entries are made at set
// minutes after this start time, so the newest-first order expected is known beforehand. They go
// in directly or through a queue's ended signal, and the file is read back by a helper or by
// another model. Writes don't finish within the call that causes them, so a test waits for them
// before it reads the file. The tests share one temporary folder, emptied after each.
const QDateTime START = QDateTime::fromString(u"2027-01-05T04:00:00.000Z"_s, Qt::ISODateWithMs);

// The name serves as id and also ends the title and the link, so a row can be recognised by any of
// them. The minute alone sets the entry's age: ended("b", 2) is stamped 04:02 UTC.
HistoryEntry ended(const QString &name, int minute, QueueState outcome = QueueState::Done,
                   const QStringList &files = {})
{
    HistoryEntry entry;
    entry.id = name;
    entry.when = START.addSecs(60 * minute);
    entry.title = u"Title "_s + name;
    entry.link = u"https://www.youtube.com/watch?v="_s + name;
    entry.choice.height = 720;
    entry.outcome = outcome;
    entry.files = files;
    if (outcome == QueueState::Failed)
        entry.reason = u"HTTP Error 404: Not Found"_s;
    return entry;
}

// The ids in row order, so one comparison checks which entries are there and how they are sorted.
QStringList ids(const HistoryModel &model)
{
    QStringList names;
    for (const HistoryEntry &entry : model.entries())
        names << entry.id;
    return names;
}

// Reads what is on disk, not what a model holds. Text that does not parse gives an empty array,
// not an error.
QJsonArray file_entries(const QString &path)
{
    return QJsonDocument::fromJson(read_file(path)).object().value(u"entries"_s).toArray();
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }
    // Removes the temporary folder itself too, so the next test starts with no history file and
    // the folders are made again by whatever writes first.
    void cleanup() { QDir(m_dir.path()).removeRecursively(); }
    void round_trip_newest_first_with_missing_files();
    void queue_ends_enter_it();
    void keeps_the_last_thousand();
    void instances_keep_each_others_entries();
    void damaged_file_is_moved_aside_and_unknown_members_kept();

private:
    // The data subfolder does not exist at first, so a model that keeps its file here has to make
    // it.
    QString path() const { return m_dir.path() + u"/data/history.json"_s; }
    QTemporaryDir m_dir;
};

void TestHistory::round_trip_newest_first_with_missing_files()
{
    // The name has letters outside ASCII, so it also checks that a path comes through the file
    // unchanged and still finds its media.
    const QString saved = m_dir.path() + u"/Ünïcode 720p.mp4"_s;
    const QString gone = m_dir.path() + u"/gone.mp4"_s;
    write_file(saved, "media");
    write_file(gone, "media");
    {
        // This model must be gone before the next one reads the file. There is no
        // wait_for_writes() in the block, so the checks below rely on the entries being on disk
        // once the model is destroyed.
        HistoryModel model;
        QVERIFY(model.keep_in(path()).isEmpty());
        // The two batches interleave in time, minutes 2 and 3, then 1 and 4. The order d, c, b, a
        // can only come from sorting by time, not from the order of adding.
        model.add({ended(u"b"_s, 2, QueueState::Failed), ended(u"c"_s, 3, QueueState::Done, {saved})});
        model.add({ended(u"a"_s, 1, QueueState::Cancelled), ended(u"d"_s, 4, QueueState::Done, {gone})});
        QCOMPARE(ids(model), QStringList({u"d"_s, u"c"_s, u"b"_s, u"a"_s}));
    }
    // Deleted while no model is open, so the next one has to find it missing when it loads.
    QVERIFY(QFile::remove(gone));
    HistoryModel model;
    QVERIFY(model.keep_in(path()).isEmpty());
    QCOMPARE(ids(model), QStringList({u"d"_s, u"c"_s, u"b"_s, u"a"_s}));
    const HistoryEntry expected = ended(u"b"_s, 2, QueueState::Failed);
    const HistoryEntry &b = model.entries()[2];
    QCOMPARE(b.when, expected.when);
    QCOMPARE(b.title, expected.title);
    QCOMPARE(b.link, expected.link);
    QCOMPARE(b.choice, expected.choice);
    QCOMPARE(b.outcome, QueueState::Failed);
    QCOMPARE(b.reason, expected.reason);
    QCOMPARE(model.index(2).data(HistoryModel::OutcomeTextRole).toString(), u"Failed: HTTP Error 404: Not Found"_s);
    QCOMPARE(model.entries()[1].files, QStringList{saved});
    // A file deleted since shows as missing; one deleted while shown, once looked at again.
    QCOMPARE(model.index(0).data(HistoryModel::MissingRole).toBool(), true);
    QCOMPARE(model.index(1).data(HistoryModel::MissingRole).toBool(), false);
    QVERIFY(model.index(0).data(Qt::AccessibleTextRole).toString().endsWith(u"Done, file missing"_s));
    QVERIFY(QFile::remove(saved));
    // The spy starts after the deletion and before the new look. Exactly one signal is expected:
    // row 1 changes, while row 0 was missing already.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.refresh_missing();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.index(1).data(HistoryModel::MissingRole).toBool(), true);

    QVERIFY(model.remove(u"c"_s));
    // An id that is no longer there is answered with false.
    QVERIFY(!model.remove(u"c"_s));
    model.wait_for_writes();
    QCOMPARE(file_entries(path()).size(), 3);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    model.wait_for_writes();
    QCOMPARE(file_entries(path()).size(), 0);
}

void TestHistory::queue_ends_enter_it()
{
    QueueModel queue;
    HistoryModel history;
    connect(&queue, &QueueModel::ended, &history, &HistoryModel::add_ended);
    QueueChoice mp3;
    mp3.type = u"audio"_s;
    mp3.audio_output = u"mp3"_s;
    mp3.bitrate = 192;
    queue.add_all(
        {u"https://youtu.be/aaaaaaaaaaa"_s, u"https://youtu.be/bbbbbbbbbbb"_s, u"https://youtu.be/ccccccccccc"_s}, mp3);
    // Lets the jobs start. The third has to be running when it is cancelled, because a running job
    // enters the history only at report_cancelled(), not at cancel().
    queue.set_paused(false);
    queue.report_title(1, u"First"_s);
    queue.report_done(1, {u"/nowhere/First 192kbps.mp3"_s});
    queue.report_failed(2, u"The site has nothing at this link (HTTP 404). Check the link."_s);
    queue.cancel(3);
    QCOMPARE(history.rowCount(), 2); // the third is being stopped, not ended
    queue.report_cancelled(3);
    QCOMPARE(history.rowCount(), 3);
    // Row 2 is the job that ended first, as each later end goes above it. The ends may fall in the
    // same millisecond, so the order must hold for equal times too.
    const QModelIndex first = history.index(2);
    QCOMPARE(first.data().toString(), u"First"_s);
    QCOMPARE(first.data(HistoryModel::SavesAsRole).toString(), u"MP3 192 kbps"_s);
    QCOMPARE(first.data(HistoryModel::FilesRole).toStringList(), QStringList{u"/nowhere/First 192kbps.mp3"_s});
    // This path never existed, which counts as missing just like a file deleted later.
    QCOMPARE(first.data(HistoryModel::MissingRole).toBool(), true);
    QCOMPARE(history.index(1).data(HistoryModel::ReasonRole).toString(),
             u"The site has nothing at this link (HTTP 404). Check the link."_s);
    QCOMPARE(history.index(0).data(HistoryModel::OutcomeRole).toInt(), int(QueueState::Cancelled));
}

void TestHistory::keeps_the_last_thousand()
{
    HistoryModel model;
    model.keep_in(path());
    QList<HistoryEntry> entries;
    // Makes 1,005 entries with ids 0 to 1004, a higher number being newer. The five over the limit
    // are 0 to 4, so 1004 comes first and 5 last.
    for (int n = 0; n < HistoryModel::MAX_ENTRIES + 5; ++n)
        entries << ended(QString::number(n), n);
    // The first batch stays below the limit and the second, of 505, goes over it, so the trimming
    // has to happen on adding to a history already partly full.
    model.add(entries.mid(0, 500));
    model.add(entries.mid(500));
    QCOMPARE(model.rowCount(), HistoryModel::MAX_ENTRIES);
    QCOMPARE(model.entries().first().id, u"1004"_s);
    QCOMPARE(model.entries().last().id, u"5"_s);
    model.wait_for_writes();
    // The file must be cut along with the rows, or the dropped entries would come back at the next
    // start.
    const QJsonArray kept = file_entries(path());
    QCOMPARE(kept.size(), HistoryModel::MAX_ENTRIES);
    QCOMPARE(kept.last().toObject().value(u"id"_s).toString(), u"5"_s);
}

// Two windows open at once: neither loses what the other added, and what one removed stays
// removed.
void TestHistory::instances_keep_each_others_entries()
{
    // Both open before anything is written, so each starts empty and can learn of the other's
    // entries only through the file.
    HistoryModel first, second;
    first.keep_in(path());
    second.keep_in(path());
    first.add({ended(u"a"_s, 1)});
    first.wait_for_writes();
    second.add({ended(u"b"_s, 2)});
    second.wait_for_writes();
    QCOMPARE(ids(second), QStringList({u"b"_s, u"a"_s}));
    // Until now this model knew only a. Writing c brings in b, which the other model had added.
    first.add({ended(u"c"_s, 3)});
    first.wait_for_writes();
    QCOMPARE(ids(first), QStringList({u"c"_s, u"b"_s, u"a"_s}));
    second.remove(u"a"_s);
    second.wait_for_writes();
    first.clear(); // of what it knows: c, b and a
    first.wait_for_writes();
    // This model still held b when the other cleared it. Its write must take that removal over and
    // not put b back, so d alone is left.
    second.add({ended(u"d"_s, 4)});
    second.wait_for_writes();
    QCOMPARE(ids(second), QStringList{u"d"_s});
    QCOMPARE(file_entries(path()).size(), 1);
}

void TestHistory::damaged_file_is_moved_aside_and_unknown_members_kept()
{
    // Cut off in the middle of a time, as a write that broke off would leave it.
    const QByteArray damaged = R"({"version": 1, "entries": [{"id": "x", "when": "2027-01-0)";
    write_file(path(), damaged);
    {
        HistoryModel model;
        const QStringList lines = model.keep_in(path());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"The history file could not be read ("_s), qPrintable(lines[0]));
        const QStringList aside = QDir(QFileInfo(path()).path()).entryList({u"history.json.damaged-*"_s});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(read_file(QFileInfo(path()).path() + u"/"_s + aside[0]), damaged);
        QCOMPARE(model.rowCount(), 0);
    }
    QFile::remove(path());
    // Holds an outcome this model does not know, and unknown members at the top, in an entry and
    // within its choice. All of them must survive a rewrite.
    write_file(path(), R"({"version": 1, "owner": "someone", "entries": [
        {"id": "old", "when": "2027-01-05T04:01:00.000Z", "link": "https://www.youtube.com/watch?v=o",
         "outcome": "done", "files": ["/x/o.mp4"], "choice": {"type": "video", "codec": "vp9"}, "stars": 4},
        {"id": "future", "when": "2027-01-05T04:02:00.000Z", "outcome": "archived"}]})");
    HistoryModel model;
    QVERIFY(model.keep_in(path()).isEmpty());
    // The entry with the unknown outcome is not shown, though it stays in the file.
    QCOMPARE(ids(model), QStringList{u"old"_s});
    model.add({ended(u"new"_s, 3)});
    model.wait_for_writes();
    const QJsonObject file = QJsonDocument::fromJson(read_file(path())).object();
    QCOMPARE(file.value(u"owner"_s).toString(), u"someone"_s);
    const QJsonArray entries = file.value(u"entries"_s).toArray();
    // Sorted by time with the hidden entry in its place: new at minute 3, future at 2, old at 1.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[1].toObject().value(u"outcome"_s).toString(), u"archived"_s);
    QCOMPARE(entries[2].toObject().value(u"stars"_s).toInt(), 4);
    QCOMPARE(entries[2].toObject().value(u"choice"_s).toObject().value(u"codec"_s).toString(), u"vp9"_s);
}

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
