// A job's programs end with the program that runs them, however it is ended: on Unix through
// the guardian, which is itself replaced should it die; on Windows through the Job Object.
#include "system/HeldJob.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#ifndef Q_OS_WIN
#include <csignal>
#endif

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

class TestProcessGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void a_killed_program_leaves_no_job();
    void a_job_ends_with_the_program_though_its_guardian_died();
    void a_job_keeps_its_folder_in_use_while_it_lives();
    void the_guardian_holds_none_of_the_programs_memory();

private:
    std::unique_ptr<test::ScopedTemp> m_tmp;
};

void TestProcessGroup::init()
{
    m_tmp = std::make_unique<test::ScopedTemp>();
}

void TestProcessGroup::cleanup()
{
    m_tmp.reset();
}

void TestProcessGroup::a_killed_program_leaves_no_job()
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

constexpr qint64 BALLAST_MIB = 128; // memory of the program's own, many times what a guardian needs

// The memory a process holds that no file backs, in MiB; -1 when it is gone.
qint64 anonymous_mib(qint64 pid)
{
    for (const QByteArray &line : test::read_file(u"/proc/%1/status"_s.arg(pid)).split('\n')) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

} // namespace

void TestProcessGroup::a_job_ends_with_the_program_though_its_guardian_died()
{
    test::HeldJob held;
    QVERIFY(held.start({u"--hold-a-job"_s}));
    qint64 first = 0;
    QVERIFY(QTest::qWaitFor([&] { return (first = held.guardian()) > 0; }, 30000));
    ::kill(pid_t(first), SIGKILL);
    // Another takes its place, told of the job that runs...
    qint64 second = 0;
    QVERIFY(QTest::qWaitFor([&] { return (second = held.guardian()) > 0 && second != first; }, 30000));
    held.kill_program();
    // ...and ends it with the program.
    QVERIFY2(QTest::qWaitFor(test::job_gone, 30000),
             qPrintable(test::processes_mentioning(test::JOB_MARK).join(u"\n"_s)));
    QVERIFY(QTest::qWaitFor([&] { return PrivateFolder::remove_abandoned() == 1; }, 30000));
    QVERIFY(!QFileInfo::exists(held.folder));
}

void TestProcessGroup::a_job_keeps_its_folder_in_use_while_it_lives()
{
    // With its guardian unable to act, a killed program's job could live on: on Linux the
    // kernel ends it with the program all the same; elsewhere its folder is in use till the
    // job is gone.
    test::HeldJob held;
    QVERIFY(held.start({u"--hold-a-job"_s}));
    qint64 guardian = 0;
    QVERIFY(QTest::qWaitFor([&] { return (guardian = held.guardian()) > 0; }, 30000));
    ::kill(pid_t(guardian), SIGSTOP);
    held.kill_program();
#ifdef Q_OS_LINUX
    QVERIFY(QTest::qWaitFor(test::job_gone, 30000));
#else
    QCOMPARE(PrivateFolder::remove_abandoned(), 0);
    QVERIFY(QFileInfo::exists(held.folder));
    for (const QString &line : test::processes_mentioning(u"sleep "_s + test::JOB_MARK))
        ::kill(pid_t(line.section(u":"_s, 0, 0).toLongLong()), SIGKILL);
    QVERIFY(QTest::qWaitFor(test::job_gone, 30000));
#endif
    ::kill(pid_t(guardian), SIGKILL);
    QVERIFY(QTest::qWaitFor([&] { return PrivateFolder::remove_abandoned() == 1; }, 30000));
    QVERIFY(!QFileInfo::exists(held.folder));
}

void TestProcessGroup::the_guardian_holds_none_of_the_programs_memory()
{
    // A fork would share every page of the program with it for as long as it lives, and each
    // page the program then writes would have to be copied: the window's paints among them.
    test::HeldJob held;
    QVERIFY(held.start({u"--hold-a-job"_s, u"--ballast"_s}));
    qint64 guardian = 0;
    QVERIFY(QTest::qWaitFor([&] { return (guardian = held.guardian()) > 0; }, 30000));
    QVERIFY(anonymous_mib(held.program.processId()) >= BALLAST_MIB);
    QVERIFY2(QTest::qWaitFor([&] { return anonymous_mib(guardian) < BALLAST_MIB / 2; }, 30000),
             qPrintable(u"the guardian holds %1 MiB"_s.arg(anonymous_mib(guardian))));
    held.kill_program();
    QVERIFY(QTest::qWaitFor(test::job_gone, 30000));
}

#else
// On Windows the kernel ends a job's Job Object with the program: there is no guardian.
void TestProcessGroup::a_job_ends_with_the_program_though_its_guardian_died()
{
    QSKIP("Windows has no guardian: the kernel ends a job's Job Object with the program");
}

void TestProcessGroup::a_job_keeps_its_folder_in_use_while_it_lives()
{
    QSKIP("Windows has no guardian that could fail to act: the job cannot outlive the program");
}

void TestProcessGroup::the_guardian_holds_none_of_the_programs_memory()
{
    QSKIP("Windows has no guardian");
}
#endif

// The children of the tests: a job run in a folder of its own till they are killed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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
        test::run_sleep_job(*folder);
        return 0;
    }
#endif
    TestProcessGroup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_process_group.moc"
