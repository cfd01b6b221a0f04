// A finished file and the files that go with it, saved into the download folder under one name.
#include "common/Error.h"
#include "engine/FileSet.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// Tests how file_sets() groups a flat list of files into sets, and how save_file_set() moves a set
// into a download folder under one shared number. Folders supplies a temporary job folder and
// download folder, and its files hold their own original names as bytes, so a renamed file can
// still be traced to its source. In made_names() the media comes first and the side files follow;
// set() and the checks by index depend on that order. Some tests pass their own FileMover to
// interfere with single moves, and the last one saves several sets from parallel threads.
QStringList made_names(const QString &stem = u"Title"_s)
{
    return {stem + u".mp3"_s, stem + u".en.srt"_s, stem + u".fr.srt"_s};
}
const QStringList MADE = made_names();

// A job's folder holding those files, each with its own name as its bytes, and a download folder.
struct Folders
{
    // Members are initialized in the order they are declared, and job and saved are built from
    // root's path, so root must stay first. Its destructor removes both folders with all they
    // hold.
    QTemporaryDir root;
    QString job = root.filePath(u"job"_s);
    QString saved = root.filePath(u"saved"_s);

    QStringList made;

    explicit Folders(bool with_files = true, const QString &stem = u"Title"_s) : made(made_names(stem))
    {
        QDir().mkpath(job);
        QDir().mkpath(saved);
        if (with_files) {
            for (const QString &name : made)
                test::write_file(job + u"/"_s + name, name.toUtf8());
        }
    }
    // The prefix goes between the job folder and the file name: "3/" gives job/3/Title.mp3. Only
    // paths are put together here; writing the files is up to the constructor or the caller.
    FileSet set(const QString &prefix = {}) const
    {
        FileSet set{QFileInfo(job + u"/"_s + prefix + made[0]), {}};
        for (qsizetype i = 1; i < made.size(); ++i)
            set.sides << QFileInfo(job + u"/"_s + prefix + made[i]);
        return set;
    }
};

QStringList names_of(const QList<SavedFile> &files)
{
    QStringList names;
    for (const SavedFile &file : files)
        names << QFileInfo(file.saved).fileName();
    return names;
}

} // namespace

class TestFileSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sets_data();
    void sets();
    void first_number_free_for_the_whole_set_data();
    void first_number_free_for_the_whole_set();
    void name_taken_during_the_move_sends_the_set_on();
    void set_stays_in_the_job_folder_when_it_cannot_be_saved_data();
    void set_stays_in_the_job_folder_when_it_cannot_be_saved();
    void sets_saved_at_once_stay_whole();
};

void TestFileSet::sets_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected"); // each set as "media: side, side"
    // The German subtitle is listed first, yet the MP3 has to become the media, so the position in
    // the list does not decide it. Sides keep the order of the input.
    QTest::newRow("subtitles beside their media")
        << QStringList{u"Title 128Kbps.de.srt"_s, u"Title 128Kbps.mp3"_s, u"Title 128Kbps.en.srt"_s}
        << QStringList{u"Title 128Kbps.mp3: Title 128Kbps.de.srt, Title 128Kbps.en.srt"_s};
    QTest::newRow("dots in the title") << QStringList{u"v1.2 Notes.webm"_s, u"v1.2 Notes.en.srt"_s}
                                       << QStringList{u"v1.2 Notes.webm: v1.2 Notes.en.srt"_s};
    // Neither name extends the other's stem, so each file is the media of its own set. Joining no
    // sides gives an empty string, hence the space at the end of "Title.webm: ".
    QTest::newRow("names of one length go apart")
        << QStringList{u"Title.webm"_s, u"Title.jpg"_s} << QStringList{u"Title.webm: "_s, u"Title.jpg: "_s};
    QTest::newRow("each item with its own")
        << QStringList{u"01 - A.mp4"_s, u"01 - A.en.srt"_s, u"02 - A.mp4"_s, u"02 - A.en.srt"_s}
        << QStringList{u"01 - A.mp4: 01 - A.en.srt"_s, u"02 - A.mp4: 02 - A.en.srt"_s};
    QTest::newRow("a subtitle file alone") << QStringList{u"Title.en.srt"_s} << QStringList{u"Title.en.srt: "_s};
}

void TestFileSet::sets()
{
    QFETCH(QStringList, files);
    QFileInfoList infos;
    for (const QString &name : files)
        infos << QFileInfo(u"/job/"_s + name);
    QStringList got;
    for (const FileSet &set : file_sets(infos)) {
        QStringList sides;
        for (const QFileInfo &side : set.sides)
            sides << side.fileName();
        got << set.media.fileName() + u": "_s + sides.join(u", "_s);
    }
    QTEST(got, "expected");
}

void TestFileSet::first_number_free_for_the_whole_set_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QStringList>("there"); // in the download folder before; "name/" a folder
    QTest::addColumn<QStringList>("expected");
    // The name that first stood in the way, or an empty string when the plain names were free.
    // Later collisions do not change it.
    QTest::addColumn<QString>("taken");
    QTest::newRow("all free") << u"Title"_s << QStringList() << MADE << QString();
    QTest::newRow("the media's name taken")
        << u"Title"_s << QStringList{u"Title.mp3"_s}
        << QStringList{u"Title (2).mp3"_s, u"Title (2).en.srt"_s, u"Title (2).fr.srt"_s} << u"Title.mp3"_s;
    QTest::newRow("a side file's name taken")
        << u"Title"_s << QStringList{u"Title.fr.srt"_s}
        << QStringList{u"Title (2).mp3"_s, u"Title (2).en.srt"_s, u"Title (2).fr.srt"_s} << u"Title.fr.srt"_s;
    // The plain name fails on the MP3 and number 2 on the English file, so all three land on (3),
    // though Title (2).mp3 was free.
    QTest::newRow("taken at the next number too")
        << u"Title"_s << QStringList{u"Title.mp3"_s, u"Title (2).en.srt"_s}
        << QStringList{u"Title (3).mp3"_s, u"Title (3).en.srt"_s, u"Title (3).fr.srt"_s} << u"Title.mp3"_s;
    QTest::newRow("a folder of that name")
        << u"Title"_s << QStringList{u"Title.en.srt/"_s, u"Title (2).mp3/"_s}
        << QStringList{u"Title (3).mp3"_s, u"Title (3).en.srt"_s, u"Title (3).fr.srt"_s} << u"Title.en.srt"_s;
    // A name put together by chained QString::arg() calls would have its own %1 and %2 replaced;
    // the title has to come through letter for letter.
    QTest::newRow("placeholders in the title")
        << u"50%1 off %2"_s << QStringList{u"50%1 off %2.mp3"_s}
        << QStringList{u"50%1 off %2 (2).mp3"_s, u"50%1 off %2 (2).en.srt"_s, u"50%1 off %2 (2).fr.srt"_s}
        << u"50%1 off %2.mp3"_s;
}

void TestFileSet::first_number_free_for_the_whole_set()
{
    QFETCH(QString, stem);
    QFETCH(QStringList, there);
    QFETCH(QStringList, expected);
    Folders folders(true, stem);
    for (const QString &name : there) {
        if (name.endsWith(u'/'))
            QVERIFY(QDir().mkpath(folders.saved + u"/"_s + name));
        else
            test::write_file(folders.saved + u"/"_s + name, "the user's own");
    }
    const SavedSet saved = save_file_set(folders.set(), folders.saved);
    QCOMPARE(names_of(saved.files), expected);
    QTEST(saved.taken, "taken");
    QCOMPARE(saved.files[0].taken, saved.taken);
    QVERIFY(!saved.files[0].side && saved.files[1].side && saved.files[2].side);
    // Results come in the order of made. Since each file holds its original name, Title (2).en.srt
    // must still read "Title.en.srt", which shows that no contents were swapped.
    for (qsizetype i = 0; i < folders.made.size(); ++i) {
        QCOMPARE(saved.files[i].made, folders.job + u"/"_s + folders.made[i]);
        QCOMPARE(test::read_file(saved.files[i].saved), folders.made[i].toUtf8());
    }
    for (const QString &name : there) {
        if (!name.endsWith(u'/'))
            QCOMPARE(test::read_file(folders.saved + u"/"_s + name), QByteArray("the user's own"));
    }
    QCOMPARE(test::entries(folders.saved).size(), there.size() + MADE.size());
    QVERIFY(QDir(folders.job).isEmpty());
}

void TestFileSet::name_taken_during_the_move_sends_the_set_on()
{
    // Another program takes the French name once the media is in: what this set moved goes back,
    // never what the other one wrote, and the whole set takes the next number.
    Folders folders;
    const QString intruder = folders.saved + u"/Title.fr.srt"_s;
    // The other program's file appears just before the move onto that name, after any earlier look
    // for a free one, so only the move itself can notice it. The exists check keeps it from being
    // written twice.
    const FileMover racing = [&](const QString &from, const QString &to, QString *reason) {
        if (to == intruder && !QFileInfo::exists(intruder))
            test::write_file(intruder, "another program's");
        return move_without_replacing(from, to, reason);
    };
    const SavedSet saved = save_file_set(folders.set(), folders.saved, racing);
    QCOMPARE(names_of(saved.files), (QStringList{u"Title (2).mp3"_s, u"Title (2).en.srt"_s, u"Title (2).fr.srt"_s}));
    QCOMPARE(saved.taken, u"Title.fr.srt"_s);
    // Title.mp3 and Title.en.srt are absent from this list because the files moved before the
    // collision must not stay behind under the abandoned number.
    QCOMPARE(test::entries(folders.saved),
             (QStringList{u"Title (2).en.srt"_s, u"Title (2).fr.srt"_s, u"Title (2).mp3"_s, u"Title.fr.srt"_s}));
    QCOMPARE(test::read_file(intruder), QByteArray("another program's"));
    QCOMPARE(test::read_file(folders.saved + u"/Title (2).mp3"_s), QByteArray("Title.mp3"));
}

void TestFileSet::set_stays_in_the_job_folder_when_it_cannot_be_saved_data()
{
    QTest::addColumn<bool>("side_fails"); // else every number is taken
    QTest::addColumn<QString>("error");
    QTest::newRow("a side file cannot be moved") << true << u"Could not save "_s;
    QTest::newRow("no number free") << false << u"No free name for Title.mp3 in "_s;
}

void TestFileSet::set_stays_in_the_job_folder_when_it_cannot_be_saved()
{
    QFETCH(bool, side_fails);
    QFETCH(QString, error);
    Folders folders;
    const FileMover failing = [&](const QString &from, const QString &to, QString *reason) {
        if (side_fails && to.endsWith(u".fr.srt"_s)) {
            *reason = u"the disk is gone"_s;
            return MoveResult::Failed;
        }
        return move_without_replacing(from, to, reason);
    };
    if (!side_fails) {
        // One name is blocked per number: the MP3 at the plain name, English at 2, French at 3.
        // With the limit of 3 passed below, no number is left.
        for (const QString &name : {u"Title.mp3"_s, u"Title (2).en.srt"_s, u"Title (3).fr.srt"_s})
            test::write_file(folders.saved + u"/"_s + name, "the user's own");
    }
    const QStringList before = test::entries(folders.saved);
    try {
        save_file_set(folders.set(), folders.saved, failing, 3);
        QFAIL("saved");
    } catch (const Error &failure) {
        QVERIFY2(failure.message().startsWith(error), qPrintable(failure.message()));
    }
    QCOMPARE(test::entries(folders.saved), before);
    QCOMPARE(test::entries(folders.job), (QStringList{u"Title.en.srt"_s, u"Title.fr.srt"_s, u"Title.mp3"_s}));
}

void TestFileSet::sets_saved_at_once_stay_whole()
{
    // Jobs saving sets of the same names at the same moment: each set ends under one number of
    // its own, all its files there, and nothing is written over.
    constexpr int JOBS = 6;
    constexpr int ROUNDS = 30;
    for (int round = 0; round < ROUNDS; ++round) {
        Folders folders(false);
        std::vector<FileSet> sets;
        for (int job = 0; job < JOBS; ++job) {
            // Each job has its own subfolder, so the sources are apart while the target names are
            // the same. The job's number as contents tells later whose file ended where.
            const QString prefix = u"%1/"_s.arg(job);
            for (const QString &name : MADE)
                test::write_file(folders.job + u"/"_s + prefix + name, QByteArray::number(job));
            sets.push_back(folders.set(prefix));
        }
        // Threads spin on this until all have been started; otherwise the first could finish
        // before the last begins.
        std::atomic<bool> go = false;
        // Sized in full beforehand: each thread writes only the element of its own job, so the
        // vectors never grow and need no lock.
        std::vector<SavedSet> saved(JOBS);
        std::vector<QString> failures(JOBS);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int job = 0; job < JOBS; ++job) {
            // job is captured by value because the loop goes on changing it; the rest is shared by
            // reference, and the results are read only after wait().
            threads.emplace_back(QThread::create([&, job] {
                while (!go)
                    QThread::yieldCurrentThread();
                try {
                    saved[job] = save_file_set(sets[job], folders.saved);
                } catch (const Error &error) {
                    failures[job] = error.message();
                }
            }));
            threads.back()->start();
        }
        go = true;
        for (const auto &thread : threads)
            QVERIFY(thread->wait());
        QSet<QString> numbers;
        for (int job = 0; job < JOBS; ++job) {
            QVERIFY2(failures[job].isEmpty(), qPrintable(failures[job]));
            // "Title (n).mp3", or "Title.mp3" for the first: " (n)" or nothing.
            const QString number = QFileInfo(saved[job].files[0].saved).completeBaseName().mid(5);
            numbers << number;
            QCOMPARE(names_of(saved[job].files),
                     (QStringList{u"Title"_s + number + u".mp3"_s, u"Title"_s + number + u".en.srt"_s,
                                  u"Title"_s + number + u".fr.srt"_s}));
            for (const SavedFile &file : saved[job].files)
                QCOMPARE(test::read_file(file.saved), QByteArray::number(job));
        }
        // Six different numbers mean no two jobs shared one, and 6 * 3 = 18 files mean that none
        // was overwritten or left over.
        QCOMPARE(numbers.size(), JOBS);
        QCOMPARE(test::entries(folders.saved).size(), JOBS * MADE.size());
    }
}

KESTROW_TEST_MAIN(TestFileSet)
#include "test_file_set.moc"
