// The system's requests to end the program end it as a closed window does: its job
// cancelled, its folder (with the cookie copy) removed by the program itself.
#include "system/EndRequests.h"
#include "system/HeldJob.h"

#include <memory>
#include <thread>

#ifndef Q_OS_WIN
#include <csignal>
#endif

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

class TestEndRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void asked_to_end_the_program_ends_its_job_first_data();
    void asked_to_end_the_program_ends_its_job_first();

private:
    std::unique_ptr<test::ScopedTemp> m_tmp;
};

void TestEndRequests::init()
{
    m_tmp = std::make_unique<test::ScopedTemp>();
}

void TestEndRequests::cleanup()
{
    m_tmp.reset();
}

#ifndef Q_OS_WIN
void TestEndRequests::asked_to_end_the_program_ends_its_job_first_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestEndRequests::asked_to_end_the_program_ends_its_job_first()
{
    QFETCH(int, sig);
    test::HeldJob held;
    QVERIFY(held.start({u"--hold-a-job-until-asked"_s}));
    QVERIFY(QFileInfo::exists(held.folder));
    ::kill(pid_t(held.program.processId()), sig);
    QVERIFY(held.program.waitForFinished(30000));
    QCOMPARE(held.program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(held.program.exitCode(), 0);
    QVERIFY(test::job_gone());
    QVERIFY(!QFileInfo::exists(held.folder));
}
#else
void TestEndRequests::asked_to_end_the_program_ends_its_job_first_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("signals") << 0;
}

void TestEndRequests::asked_to_end_the_program_ends_its_job_first()
{
    QSKIP("SIGTERM, SIGINT and SIGHUP are Unix's");
}
#endif

// The child of the test: as the program's entry does, a request to end quits the event loop,
// then the job is ended and its folder removed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
#ifndef Q_OS_WIN
    if (argc > 1 && QByteArray(argv[1]) == "--hold-a-job-until-asked") {
        route_end_requests([] { QCoreApplication::quit(); });
        auto folder = std::make_unique<PrivateFolder>();
        std::printf("%s\n", qPrintable(folder->path()));
        std::fflush(stdout);
        std::thread worker([&folder] { test::run_sleep_job(*folder); });
        const int code = app.exec();
        ChildProcess::end_all();
        worker.join();
        folder.reset();
        return code;
    }
#endif
    TestEndRequests test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_end_requests.moc"
