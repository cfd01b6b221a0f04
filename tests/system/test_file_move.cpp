// Moving a finished file in without replacing anything, when several jobs move to one name.
#include "support/TestMain.h"
#include "support/TestSupport.h"
#include "system/FileMove.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

class TestFileMove : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void one_of_several_at_once_gets_the_name();
    void a_taken_name_of_any_kind_is_left_alone_data();
    void a_taken_name_of_any_kind_is_left_alone();
};

void TestFileMove::one_of_several_at_once_gets_the_name()
{
    // Threads let go at the same moment, each moving a file of its own to one name: exactly one
    // gets it, with its own bytes, and every other is told the name is taken, its file kept.
    QTemporaryDir dir;
    constexpr int THREADS = 6;
    constexpr int ROUNDS = 100;
    for (int round = 0; round < ROUNDS; ++round) {
        const QString target = dir.filePath(u"round-%1.mp4"_s.arg(round));
        std::atomic<bool> go = false;
        std::vector<MoveResult> results(THREADS, MoveResult::Failed);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < THREADS; ++i) {
            const QString source = dir.filePath(u"made-%1-%2"_s.arg(round).arg(i));
            test::write_file(source, QByteArray::number(i));
            threads.emplace_back(QThread::create([&, source, i] {
                while (!go)
                    QThread::yieldCurrentThread();
                results[i] = move_without_replacing(source, target);
            }));
            threads.back()->start();
        }
        go = true;
        for (const auto &thread : threads)
            QVERIFY(thread->wait());
        int moved = -1;
        for (int i = 0; i < THREADS; ++i) {
            const QString source = dir.filePath(u"made-%1-%2"_s.arg(round).arg(i));
            if (results[i] == MoveResult::Moved) {
                QVERIFY2(moved < 0, qPrintable(u"round %1: two moves to one name"_s.arg(round)));
                moved = i;
                QVERIFY(!QFileInfo::exists(source));
            } else {
                QCOMPARE(results[i], MoveResult::Taken);
                QCOMPARE(test::read_file(source), QByteArray::number(i));
            }
        }
        QVERIFY(moved >= 0);
        QCOMPARE(test::read_file(target), QByteArray::number(moved));
    }
}

void TestFileMove::a_taken_name_of_any_kind_is_left_alone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file") << u"file"_s;
    QTest::newRow("folder") << u"folder"_s;
    QTest::newRow("link to nowhere") << u"link"_s;
}

void TestFileMove::a_taken_name_of_any_kind_is_left_alone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString target = dir.filePath(u"Title.mp4"_s);
    if (kind == u"file"_s)
        test::write_file(target, "the user's own");
    else if (kind == u"folder"_s)
        QVERIFY(QDir().mkdir(target));
    else if (QSysInfo::productType() == u"windows"_s || !QFile::link(dir.filePath(u"nowhere"_s), target))
        QSKIP("a link there is a shortcut file");
    test::write_file(dir.filePath(u"made"_s), "the job's");
    QCOMPARE(move_without_replacing(dir.filePath(u"made"_s), target), MoveResult::Taken);
    QCOMPARE(test::read_file(dir.filePath(u"made"_s)), QByteArray("the job's"));
    if (kind == u"file"_s)
        QCOMPARE(test::read_file(target), QByteArray("the user's own"));
    else if (kind == u"folder"_s)
        QVERIFY(QFileInfo(target).isDir());
    else
        QVERIFY(QFileInfo(target).isSymLink() && !QFileInfo::exists(dir.filePath(u"nowhere"_s)));
}

KESTROW_TEST_MAIN(TestFileMove)
#include "test_file_move.moc"
