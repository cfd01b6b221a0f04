// Private folders: owner-only, gone with their object, and what a killed instance left is
// removed at the next start while a running instance's folder stays.
#include "common/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

class TestPrivateFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void owner_only_and_removed();
    void abandoned_folders_go();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QByteArray m_old_tmpdir;
};

void TestPrivateFolder::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_old_tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_tmp->path().toLocal8Bit());
}

void TestPrivateFolder::cleanup()
{
    qputenv("TMPDIR", m_old_tmpdir);
    m_tmp.reset();
}

void TestPrivateFolder::owner_only_and_removed()
{
    QString path;
    {
        PrivateFolder folder;
        QVERIFY2(folder.is_valid(), qPrintable(folder.error()));
        path = folder.path();
        QVERIFY(path.startsWith(m_tmp->path() + u"/kestrow-"_s));
        QCOMPARE(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile secret(folder.file_path(u"cookies.txt"_s));
        QVERIFY(secret.open(QIODevice::WriteOnly));
    }
    QVERIFY(!QFileInfo::exists(path));
}

void TestPrivateFolder::abandoned_folders_go()
{
    // A real instance killed with SIGKILL while its folder holds a copy of the cookies.
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({u"--hold-a-folder"_s});
    child.start();
    QVERIFY(child.waitForReadyRead(10000));
    const QString killed = QString::fromUtf8(child.readLine()).trimmed();
    QVERIFY(QFileInfo::exists(killed + u"/cookies.txt"_s));
    child.kill();
    QVERIFY(child.waitForFinished(10000));

    PrivateFolder running; // this instance's own, in use
    QVERIFY(running.is_valid());
    const QString stranger = m_tmp->path() + u"/kestrow-notours"_s; // no lock: not made by us
    QVERIFY(QDir().mkpath(stranger));

    QCOMPARE(PrivateFolder::remove_abandoned(), 1);
    QVERIFY(!QFileInfo::exists(killed));
    QVERIFY(QFileInfo::exists(running.path()));
    QVERIFY(QFileInfo::exists(stranger));
}

// The child of abandoned_folders_go: makes a folder, says where, and waits to be killed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--hold-a-folder") {
        auto *folder = new PrivateFolder;
        QFile secret(folder->file_path(u"cookies.txt"_s));
        if (!secret.open(QIODevice::WriteOnly))
            return 1;
        secret.write("# Netscape HTTP Cookie File\n");
        secret.close();
        std::printf("%s\n", qPrintable(folder->path()));
        std::fflush(stdout);
        QThread::sleep(60);
        return 0;
    }
    TestPrivateFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_private_folder.moc"
