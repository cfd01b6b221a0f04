#include "engine/YtDlpWorkFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Another instance's finished file: made elsewhere and moved in whole, as a finished download ends.
void finish_elsewhere(const QString &path, const QByteArray &bytes)
{
    test::write_file(path + u".elsewhere"_s, bytes);
    QFile::remove(path);
    QVERIFY(QFile::rename(path + u".elsewhere"_s, path));
}

QJsonObject last_listing(const QString &journal)
{
    QList<QByteArray> lines = test::read_file(journal).split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.last()).object();
}

} // namespace

class TestWorkFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void only_what_this_job_wrote_is_removed_data();
    void only_what_this_job_wrote_is_removed();
    void the_sweep_trusts_only_what_it_can_check_data();
    void the_sweep_trusts_only_what_it_can_check();
};

void TestWorkFiles::only_what_this_job_wrote_is_removed_data()
{
    QTest::addColumn<bool>("killed"); // the next start's sweep, from the journal, instead of a cancel
    QTest::newRow("cancel") << false;
    QTest::newRow("killed, then the next start") << true;
}

void TestWorkFiles::only_what_this_job_wrote_is_removed()
{
    // Job A converts "Clip 128Kbps.m4a" to MP3 while B, another instance, finishes files of the
    // same names in the same folder. A's own files go; B's stay, byte for byte.
    QFETCH(bool, killed);
    QTemporaryDir folder;
    QTemporaryDir private_dir;
    const QString dir = folder.path();
    const QString journal = private_dir.filePath(u"unfinished-files.json"_s);
    test::write_file(dir + u"/Clip 128Kbps.m4a.part-Frag9"_s, "a piece from before");
    auto files = std::make_unique<YtDlpWorkFiles>(dir, journal);

    files->note(dir + u"/Clip 128Kbps.m4a"_s); // "[download] Destination: ..."
    test::write_file(dir + u"/Clip 128Kbps.m4a.part"_s, "A's transfer");
    files->note_fragment(dir + u"/Clip 128Kbps.m4a"_s, 1);
    test::write_file(dir + u"/Clip 128Kbps.m4a.part-Frag1.part"_s, "A's piece");
    files->look();
    // B finishes the MP3 A will make, and a file under A's transfer's final name.
    finish_elsewhere(dir + u"/Clip 128Kbps.mp3"_s, "B's MP3");
    files->note(dir + u"/Clip 128Kbps.mp3"_s); // named in a record, never written by A
    files->look();
    QFile::rename(dir + u"/Clip 128Kbps.m4a.part"_s, dir + u"/Clip 128Kbps.m4a"_s); // A's transfer done
    files->look();
    // A converts into a name of its own once it says so.
    files->note_written(dir + u"/Clip 128Kbps.opus"_s);
    test::write_file(dir + u"/Clip 128Kbps.opus"_s, "A's cut conversion");
    files->look();
    // After A took the name, B's file replaces A's under it: the name is no proof.
    files->note_written(dir + u"/Clip 128Kbps.ogg"_s);
    test::write_file(dir + u"/Clip 128Kbps.ogg"_s, "A's");
    files->look();
    finish_elsewhere(dir + u"/Clip 128Kbps.ogg"_s, "B's OGG");

    QStringList removed;
    if (killed) {
        files.reset(); // nothing more is seen: the journal is all the next start has
        removed = YtDlpWorkFiles::remove_from_journal(journal);
    } else {
        removed = files->remove_unfinished();
    }
    removed.sort();
    QCOMPARE(removed,
             QStringList({dir + u"/Clip 128Kbps.m4a"_s, dir + u"/Clip 128Kbps.m4a.part-Frag1.part"_s,
                          dir + u"/Clip 128Kbps.opus"_s}));
    QCOMPARE(entries(dir),
             QStringList({u"Clip 128Kbps.m4a.part-Frag9"_s, u"Clip 128Kbps.mp3"_s, u"Clip 128Kbps.ogg"_s}));
    QCOMPARE(test::read_file(dir + u"/Clip 128Kbps.mp3"_s), QByteArray("B's MP3"));
    QCOMPARE(test::read_file(dir + u"/Clip 128Kbps.ogg"_s), QByteArray("B's OGG"));
    QCOMPARE(test::read_file(dir + u"/Clip 128Kbps.m4a.part-Frag9"_s), QByteArray("a piece from before"));
}

void TestWorkFiles::the_sweep_trusts_only_what_it_can_check_data()
{
    QTest::addColumn<QString>("change"); // what happens to the journal or the folder before the sweep
    QTest::addColumn<bool>("removed");
    QTest::newRow("as the job left it") << u""_s << true;
    QTest::newRow("the file replaced since") << u"replace"_s << false;
    QTest::newRow("the folder spelled with ..") << u"dotdot"_s << false;
    QTest::newRow("the folder reached through a link") << u"linked folder"_s << false;
    QTest::newRow("the name now a link to the file") << u"linked file"_s << false;
    QTest::newRow("a file named that was there long before") << u"forged"_s << false;
    QTest::newRow("a name with a slash") << u"slash"_s << false;
    QTest::newRow("no identity") << u"no identity"_s << false;
}

void TestWorkFiles::the_sweep_trusts_only_what_it_can_check()
{
    QFETCH(QString, change);
    QFETCH(bool, removed);
    QTemporaryDir root;
    const QString dir = root.filePath(u"out"_s);
    const QString other = root.filePath(u"other"_s);
    QDir().mkpath(dir);
    QDir().mkpath(other);
    const QString journal = root.filePath(u"unfinished-files.json"_s);
    const QString target = dir + u"/Clip.mp4.part"_s;
    {
        YtDlpWorkFiles files(dir, journal);
        files.note(dir + u"/Clip.mp4"_s);
        test::write_file(target, "cut");
        files.look();
    }
    QJsonObject listing = last_listing(journal);
    QCOMPARE(listing.value(u"files"_s).toArray().size(), 1);
    QJsonObject entry = listing.value(u"files"_s).toArray().first().toObject();
    QString victim = target;
    if (change == u"replace"_s) {
        finish_elsewhere(target, "another's");
    } else if (change == u"dotdot"_s) {
        listing.insert(u"folder"_s, other + u"/../out"_s);
    } else if (change == u"linked folder"_s) {
        QVERIFY(QFile::link(dir, root.filePath(u"link"_s)));
        listing.insert(u"folder"_s, root.filePath(u"link"_s));
    } else if (change == u"linked file"_s) {
        victim = other + u"/Clip.mp4.part"_s;
        QVERIFY(QFile::rename(target, victim));
        QVERIFY(QFile::link(victim, target));
    } else if (change == u"forged"_s) {
        // A journal that names a file the job never saw, with an identity of its own making.
        victim = other + u"/notes.txt"_s;
        test::write_file(victim, "kept for years");
        listing.insert(u"folder"_s, other);
        entry.insert(u"name"_s, u"notes.txt"_s);
    } else if (change == u"slash"_s) {
        entry.insert(u"name"_s, u"../out/Clip.mp4.part"_s);
        listing.insert(u"folder"_s, other);
    } else if (change == u"no identity"_s) {
        entry.remove(u"identity"_s);
    }
    listing.insert(u"files"_s, QJsonArray{entry});
    test::write_file(journal, QJsonDocument(listing).toJson(QJsonDocument::Compact) + '\n');
    const QByteArray before = test::read_file(victim);

    const QStringList gone = YtDlpWorkFiles::remove_from_journal(journal);
    QCOMPARE(!gone.isEmpty(), removed);
    QCOMPARE(!QFileInfo::exists(victim), removed);
    if (!removed)
        QCOMPARE(test::read_file(victim), before);
}

QTEST_GUILESS_MAIN(TestWorkFiles)
#include "test_work_files.moc"
