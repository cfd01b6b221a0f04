// Private folders: owner-only, gone with their object, and what a killed instance left is
// removed at the next start while a running instance's folder stays; the job that uses one
// ends with its program, however the program is ended.
#include "common/ChildProcess.h"
#include "support/TestSupport.h"
#include "system/EndRequests.h"
#include "system/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <thread>

#ifndef Q_OS_WIN
#include <csignal>
#endif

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
    void lockless_folders_of_ours_go_once_old();

private:
    std::unique_ptr<test::ScopedTemp> m_tmp;
};

void TestPrivateFolder::init()
{
    m_tmp = std::make_unique<test::ScopedTemp>();
}

void TestPrivateFolder::cleanup()
{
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
        if (const std::optional<bool> private_folder = test::only_owner_may_enter(path))
            QVERIFY(*private_folder);
        else
            qInfo("Who may enter the folder is not checked: this system cannot tell (Wine)");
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

void TestPrivateFolder::lockless_folders_of_ours_go_once_old()
{
#ifdef Q_OS_WIN
    QSKIP("a folder's time cannot be set back here (MinGW's last_write_time refuses folders)");
#endif
    // A kill while a folder was being removed can take its lock first on other systems'
    // orders; such a folder of ours goes once it is a few minutes old, a fresh one stays.
    auto make = [&](const QString &name, int age_seconds) {
        const QString path = m_tmp->path() + u"/"_s + name;
        QDir().mkpath(path);
        QFile copy(path + u"/cookies.txt"_s);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.close();
        std::error_code error;
        std::filesystem::last_write_time(
            path.toStdU16String(), std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age_seconds),
            error);
        QVERIFY2(!error, error.message().c_str());
    };
    make(u"kestrow-aB3dE9"_s, 3600);
    make(u"kestrow-Zz0011"_s, 5); // being made right now
    make(u"kestrow-notours"_s, 3600); // not a name this class gives
    std::vector<QString> seen;
    QCOMPARE(PrivateFolder::remove_abandoned({}, [&](const QString &folder) { seen.push_back(folder); }), 1);
    QCOMPARE(seen, std::vector<QString>{m_tmp->path() + u"/kestrow-aB3dE9"_s});
    QStringList left = QDir(m_tmp->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, (QStringList{u"kestrow-Zz0011"_s, u"kestrow-notours"_s}));
}

// The child of the tests: a folder held till it is killed.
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
