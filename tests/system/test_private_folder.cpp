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
    void a_killed_program_leaves_no_job();
    void a_job_ends_with_the_program_though_its_guardian_died();
    void a_job_keeps_its_folder_in_use_while_it_lives();
    void the_guardian_holds_none_of_the_programs_memory();
    void asked_to_end_the_program_ends_its_job_first_data();
    void asked_to_end_the_program_ends_its_job_first();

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

void TestPrivateFolder::a_killed_program_leaves_no_job()
{
    // A program of ours runs a job that has started a program of its own, and is killed: the
    // job goes with it; while it lived, its folder was no other instance's to take.
    QTemporaryDir tools;
    using namespace test::stand_in;
    const QString never = tools.filePath(u"never"_s);
    const QString grandchild = place_tool(tools.filePath(u"grandchild"_s),
                                          {write_pid(tools.filePath(u"grandchild.pid"_s)), wait_for(never)});
    const QString job = place_tool(tools.filePath(u"job"_s),
                                   {write_pid(tools.filePath(u"job.pid"_s)), spawn(grandchild), wait_for(never)});
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(), {u"--hold-a-tool-job"_s, job});
    QVERIFY(program.waitForReadyRead(30000));
    const QString folder = QString::fromUtf8(program.readLine()).trimmed();
    qint64 pids[2] = {};
    QVERIFY(QTest::qWaitFor(
        [&] {
            pids[0] = test::read_file(tools.filePath(u"job.pid"_s)).toLongLong();
            pids[1] = test::read_file(tools.filePath(u"grandchild.pid"_s)).toLongLong();
            return pids[0] > 0 && pids[1] > 0;
        },
        30000));
    QCOMPARE(PrivateFolder::remove_abandoned(), 0);
    QVERIFY(QFileInfo::exists(folder));
    test::kill_now(program.processId());
    QVERIFY(program.waitForFinished(30000));
    for (const qint64 pid : pids)
        QVERIFY2(QTest::qWaitFor([pid] { return !test::process_alive(pid); }, 30000), qPrintable(QString::number(pid)));
    QVERIFY(QTest::qWaitFor([&] { return PrivateFolder::remove_abandoned() == 1; }, 30000));
    QVERIFY(!QFileInfo::exists(folder));
}

#ifndef Q_OS_WIN
namespace {

const QString JOB_MARK = u"6007"_s; // the job's `sleep 6007`, told apart from anything else
constexpr qint64 BALLAST_MIB = 128; // memory of the program's own, many times what a guardian needs

// A program of ours that holds a job: its folder, and `sleep` running in it.
struct HeldJob
{
    QProcess program;
    QString folder;

    bool start(const QStringList &arguments = {u"--hold-a-job"_s})
    {
        program.setProgram(QCoreApplication::applicationFilePath());
        program.setArguments(arguments);
        program.start();
        if (!program.waitForReadyRead(30000))
            return false;
        folder = QString::fromUtf8(program.readLine()).trimmed();
        return QTest::qWaitFor([] { return !test::processes_mentioning(u"sleep "_s + JOB_MARK).isEmpty(); }, 30000);
    }
    // The guardian: a child of the program running the same executable.
    qint64 guardian() const
    {
        const QByteArray exe = QFileInfo(u"/proc/%1/exe"_s.arg(program.processId())).symLinkTarget().toUtf8();
        for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
            const QByteArray stat = test::read_file(u"/proc/"_s + pid + u"/stat"_s);
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(1).toLongLong() == program.processId()
                && QFileInfo(u"/proc/"_s + pid + u"/exe"_s).symLinkTarget().toUtf8() == exe)
                return pid.toLongLong();
        }
        return 0;
    }
    void kill_program()
    {
        program.kill();
        program.waitForFinished(30000);
    }
    ~HeldJob()
    {
        if (program.state() != QProcess::NotRunning)
            kill_program(); // a failed case's program, and with it its job
    }
};

// The memory a process holds that no file backs, in MiB; -1 when it is gone.
qint64 anonymous_mib(qint64 pid)
{
    for (const QByteArray &line : test::read_file(u"/proc/%1/status"_s.arg(pid)).split('\n')) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

bool job_gone()
{
    return test::processes_mentioning(u"sleep "_s + JOB_MARK).isEmpty();
}

} // namespace

void TestPrivateFolder::a_job_ends_with_the_program_though_its_guardian_died()
{
    HeldJob held;
    QVERIFY(held.start());
    qint64 first = 0;
    QVERIFY(QTest::qWaitFor([&] { return (first = held.guardian()) > 0; }, 30000));
    ::kill(pid_t(first), SIGKILL);
    // Another takes its place, told of the job that runs...
    qint64 second = 0;
    QVERIFY(QTest::qWaitFor([&] { return (second = held.guardian()) > 0 && second != first; }, 30000));
    held.kill_program();
    // ...and ends it with the program.
    QVERIFY2(QTest::qWaitFor(job_gone, 30000), qPrintable(test::processes_mentioning(JOB_MARK).join(u"\n"_s)));
    QVERIFY(QTest::qWaitFor([&] { return PrivateFolder::remove_abandoned() == 1; }, 30000));
    QVERIFY(!QFileInfo::exists(held.folder));
}

void TestPrivateFolder::a_job_keeps_its_folder_in_use_while_it_lives()
{
    // With its guardian unable to act, a killed program's job could live on: on Linux the
    // kernel ends it with the program all the same; elsewhere its folder is in use till the
    // job is gone.
    HeldJob held;
    QVERIFY(held.start());
    qint64 guardian = 0;
    QVERIFY(QTest::qWaitFor([&] { return (guardian = held.guardian()) > 0; }, 30000));
    ::kill(pid_t(guardian), SIGSTOP);
    held.kill_program();
#ifdef Q_OS_LINUX
    QVERIFY(QTest::qWaitFor(job_gone, 30000));
#else
    QCOMPARE(PrivateFolder::remove_abandoned(), 0);
    QVERIFY(QFileInfo::exists(held.folder));
    for (const QString &line : test::processes_mentioning(u"sleep "_s + JOB_MARK))
        ::kill(pid_t(line.section(u":"_s, 0, 0).toLongLong()), SIGKILL);
    QVERIFY(QTest::qWaitFor(job_gone, 30000));
#endif
    ::kill(pid_t(guardian), SIGKILL);
    QVERIFY(QTest::qWaitFor([&] { return PrivateFolder::remove_abandoned() == 1; }, 30000));
    QVERIFY(!QFileInfo::exists(held.folder));
}

void TestPrivateFolder::the_guardian_holds_none_of_the_programs_memory()
{
    // A fork would share every page of the program with it for as long as it lives, and each
    // page the program then writes would have to be copied: the window's paints among them.
    HeldJob held;
    QVERIFY(held.start({u"--hold-a-job"_s, u"--ballast"_s}));
    qint64 guardian = 0;
    QVERIFY(QTest::qWaitFor([&] { return (guardian = held.guardian()) > 0; }, 30000));
    QVERIFY(anonymous_mib(held.program.processId()) >= BALLAST_MIB);
    QVERIFY2(QTest::qWaitFor([&] { return anonymous_mib(guardian) < BALLAST_MIB / 2; }, 30000),
             qPrintable(u"the guardian holds %1 MiB"_s.arg(anonymous_mib(guardian))));
    held.kill_program();
    QVERIFY(QTest::qWaitFor(job_gone, 30000));
}

void TestPrivateFolder::asked_to_end_the_program_ends_its_job_first_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestPrivateFolder::asked_to_end_the_program_ends_its_job_first()
{
    // Ended as a closed window ends it: the job cancelled, its folder (with the cookie copy)
    // removed by the program itself, nothing left for the next start.
    QFETCH(int, sig);
    HeldJob held;
    QVERIFY(held.start({u"--hold-a-job-until-asked"_s}));
    QVERIFY(QFileInfo::exists(held.folder));
    ::kill(pid_t(held.program.processId()), sig);
    QVERIFY(held.program.waitForFinished(30000));
    QCOMPARE(held.program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(held.program.exitCode(), 0);
    QVERIFY(job_gone());
    QVERIFY(!QFileInfo::exists(held.folder));
}

#else
// On Windows the kernel ends a job's Job Object with the program: there is no guardian, and
// no signal to route.
void TestPrivateFolder::a_job_ends_with_the_program_though_its_guardian_died()
{
    QSKIP("Windows has no guardian: the kernel ends a job's Job Object with the program");
}

void TestPrivateFolder::a_job_keeps_its_folder_in_use_while_it_lives()
{
    QSKIP("Windows has no guardian that could fail to act: the job cannot outlive the program");
}

void TestPrivateFolder::the_guardian_holds_none_of_the_programs_memory()
{
    QSKIP("Windows has no guardian");
}

void TestPrivateFolder::asked_to_end_the_program_ends_its_job_first_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("signals") << 0;
}

void TestPrivateFolder::asked_to_end_the_program_ends_its_job_first()
{
    QSKIP("SIGTERM, SIGINT and SIGHUP are Unix's");
}
#endif

// The children of the tests: a folder held, or a job run in one, till they are killed.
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
    if (argc > 2 && QByteArray(argv[1]) == "--hold-a-tool-job") {
        auto *folder = new PrivateFolder;
        std::printf("%s\n", qPrintable(folder->path()));
        std::fflush(stdout);
        ChildProcess::Launch launch;
        launch.program = QString::fromLocal8Bit(argv[2]);
        launch.shared_locks = {folder->lock_handle()};
        ChildProcess::run(launch);
        return 0;
    }
#ifndef Q_OS_WIN
    if (argc > 1 && QByteArray(argv[1]) == "--hold-a-job") {
        // Memory of the program's own, written to, as a window's is.
        if (argc > 2 && QByteArray(argv[2]) == "--ballast")
            (new QByteArray(BALLAST_MIB * 1024 * 1024, 'x'))->detach();
        auto *folder = new PrivateFolder;
        std::printf("%s\n", qPrintable(folder->path()));
        std::fflush(stdout);
        ChildProcess::Launch launch;
        launch.program = u"sleep"_s;
        launch.arguments = {JOB_MARK};
        launch.shared_locks = {folder->lock_handle()};
        ChildProcess::run(launch);
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--hold-a-job-until-asked") {
        // As the program's entry does: a request to end quits the event loop, then the job is
        // ended and its folder removed.
        route_end_requests([] { QCoreApplication::quit(); });
        auto folder = std::make_unique<PrivateFolder>();
        std::printf("%s\n", qPrintable(folder->path()));
        std::fflush(stdout);
        std::thread worker([&folder] {
            ChildProcess::Launch launch;
            launch.program = u"sleep"_s;
            launch.arguments = {JOB_MARK};
            launch.shared_locks = {folder->lock_handle()};
            ChildProcess::run(launch);
        });
        const int code = app.exec();
        ChildProcess::end_all();
        worker.join();
        folder.reset();
        return code;
    }
#endif
    TestPrivateFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_private_folder.moc"
