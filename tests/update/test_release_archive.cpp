#include "support/TestSupport.h"
#include "update/ReleaseArchive.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <private/qzipwriter_p.h>

using namespace kestrow;
using namespace Qt::StringLiterals;

namespace {

// One member of a test archive: a file, a folder (name ending in "/") or a link ("-> target").
struct Member
{
    QString name;
    QByteArray data;
};

QByteArray zip_of(const QList<Member> &members)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter writer(&buffer);
        for (const Member &member : members) {
            if (member.name.endsWith(u'/'))
                writer.addDirectory(member.name);
            else if (member.data.startsWith("-> "))
                writer.addSymLink(member.name, QString::fromUtf8(member.data.mid(3)));
            else
                writer.addFile(member.name, member.data);
        }
    }
    return buffer.data();
}

// Every file below the folder, with its bytes.
QMap<QString, QByteArray> files_below(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), test::read_file(path));
    }
    return files;
}

} // namespace

class TestReleaseArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unpacks_both_release_forms_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("the folder build") << QByteArray();
        QTest::newRow("a zipapp") << QByteArray("#!/usr/bin/env python3\n");
    }
    void unpacks_both_release_forms()
    {
        QFETCH(QByteArray, prefix);
        QTemporaryDir dir;
        const QByteArray big(200000, 'x'); // compressed
        test::write_file(dir.filePath(u"release.zip"_s),
                         prefix
                             + zip_of({{u"yt-dlp.exe"_s, "MZ engine"},
                                       {u"_internal/"_s, {}},
                                       {u"_internal/python3.dll"_s, big},
                                       {u"_internal/empty.txt"_s, {}},
                                       {u"_internal/lib/x.py"_s, "print()\n"}}));
        const QString into = dir.filePath(u"engine"_s);
        QCOMPARE(unpack_release_archive(dir.filePath(u"release.zip"_s), into), QString());
        const QMap<QString, QByteArray> expected{{u"yt-dlp.exe"_s, "MZ engine"},
                                                 {u"_internal/python3.dll"_s, big},
                                                 {u"_internal/empty.txt"_s, {}},
                                                 {u"_internal/lib/x.py"_s, "print()\n"}};
        QCOMPARE(files_below(into), expected);
    }

    // Nothing ever lands outside the folder; a refused archive says why.
    void refuses_what_could_land_outside_data()
    {
        QTest::addColumn<QList<Member>>("members");
        QTest::addColumn<QString>("reason"); // how the refusal starts
        QTest::addColumn<bool>("nothing_written"); // refused before any file is written
        const Member engine{u"yt-dlp.exe"_s, "MZ"};
        QTest::newRow("a climb inside the name")
            << QList<Member>{engine, {u"_internal/../../evil"_s, "x"}} << u"unsafe member in the archive"_s << true;
        QTest::newRow("a drive letter") << QList<Member>{engine, {u"C:/evil"_s, "x"}}
                                        << u"unsafe member in the archive"_s << true;
        QTest::newRow("backslashes") << QList<Member>{engine, {u"a\\..\\..\\evil"_s, "x"}}
                                     << u"unsafe member in the archive"_s << true;
        QTest::newRow("a link") << QList<Member>{{u"yt-dlp.exe"_s, "-> /etc/passwd"}} << u"link in the archive"_s
                                << true;
        QTest::newRow("two of one name") << QList<Member>{engine, {u"yt-dlp.exe"_s, "other"}}
                                         << u"two members named yt-dlp.exe"_s << true;
        QTest::newRow("a leading climb") << QList<Member>{{u"../evil"_s, "x"}}
                                         << u"unsafe or damaged member in the archive"_s << true;
        QTest::newRow("an absolute name")
            << QList<Member>{engine, {u"/tmp/evil"_s, "x"}} << u"unsafe or damaged member in the archive"_s << false;
    }
    void refuses_what_could_land_outside()
    {
        QFETCH(QList<Member>, members);
        QFETCH(QString, reason);
        QFETCH(bool, nothing_written);
        QTemporaryDir dir;
        const QString archive = dir.filePath(u"release.zip"_s);
        test::write_file(archive, zip_of(members));
        const QString into = dir.filePath(u"deep/er/engine"_s);
        QVERIFY(QDir().mkpath(into));
        const QString got = unpack_release_archive(archive, into);
        QVERIFY2(got.startsWith(reason), qPrintable(got));
        for (const QString &name : files_below(dir.path()).keys())
            QVERIFY2(name == u"release.zip"_s || name.startsWith(u"deep/er/engine/"_s), qPrintable(name));
        if (nothing_written)
            QVERIFY(files_below(into).isEmpty());
    }

    void damaged_archives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = zip_of({{u"yt-dlp.exe"_s, QByteArray(5000, 'e')}});
        QTest::newRow("not a zip") << QByteArray("<html>sign in</html>");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("cut in half") << whole.left(whole.size() / 2);
        QTest::newRow("no members") << zip_of({});
    }
    void damaged_archives()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        test::write_file(dir.filePath(u"release.zip"_s), bytes);
        const QString got = unpack_release_archive(dir.filePath(u"release.zip"_s), dir.filePath(u"engine"_s));
        QVERIFY(!got.isEmpty());
        QVERIFY(files_below(dir.filePath(u"engine"_s)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReleaseArchive)
#include "test_release_archive.moc"
