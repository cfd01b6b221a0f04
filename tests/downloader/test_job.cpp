// A job, the one type the window and the tests run: how its end is told, how its reports reach
// the receiver, and that its stop ends the program it runs.
#include "common/ChildProcess.h"
#include "downloader/Job.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <limits>
#include <stdexcept>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// What reached the receiver, in order: "progress <percent>" and "ended".
struct Seen
{
    QStringList events;
    std::optional<JobEnd> end;
    bool on_receiver_thread = true;

    explicit Seen(Job &job)
    {
        QObject::connect(&job, &Job::progressed, &job, [this](const JobProgress &progress) {
            on_receiver_thread = on_receiver_thread && QThread::currentThread() == qApp->thread();
            events << u"progress %1"_s.arg(progress.percent);
        });
        QObject::connect(&job, &Job::ended, &job, [this](const JobEnd &ended) {
            on_receiver_thread = on_receiver_thread && QThread::currentThread() == qApp->thread();
            events << u"ended"_s;
            end = ended;
        });
    }
};

// Returns once the job is stopped.
void wait_for_stop(const JobContext &job)
{
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    stopped.wait(lock, job.stop_token(), [] { return false; });
}

} // namespace

class TestJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void end_is_told_by_kind_data();
    void end_is_told_by_kind();
    void reports_reach_the_receiver_coalesced_data();
    void reports_reach_the_receiver_coalesced();
    void no_report_reaches_the_receiver_after_a_stop();
    void stop_ends_the_program_the_job_runs_data();
    void stop_ends_the_program_the_job_runs();
};

void TestJob::end_is_told_by_kind_data()
{
    QTest::addColumn<QString>("body"); // what the body does
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("report"); // a failure report goes with it
    QTest::newRow("done") << u"return"_s << int(JobEnd::Kind::Done) << QString() << false;
    QTest::newRow("cancelled") << u"cancel"_s << int(JobEnd::Kind::Cancelled) << QString() << false;
    QTest::newRow("failure of a known kind")
        << u"job failure"_s << int(JobEnd::Kind::Failed) << u"No room left in the folder."_s << true;
    QTest::newRow("the program's own failure")
        << u"error"_s << int(JobEnd::Kind::Failed) << u"The link is not supported."_s << false;
    QTest::newRow("a library's exception")
        << u"exception"_s << int(JobEnd::Kind::Failed) << u"vector::at out of range"_s << false;
}

void TestJob::end_is_told_by_kind()
{
    QFETCH(QString, body);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, report);
    Job job([body](JobContext &) {
        if (body == u"cancel"_s)
            throw Cancelled();
        if (body == u"job failure"_s)
            throw JobFailure(FailureReport{FailureKind::DiskFull, u"No room left in the folder."_s, {}, false, {}});
        if (body == u"error"_s)
            throw Error(u"The link is not supported."_s);
        if (body == u"exception"_s)
            throw std::out_of_range("vector::at out of range");
    });
    Seen seen(job);
    QVERIFY(!job.end());
    job.start();
    QVERIFY(job.wait());
    const std::optional<JobEnd> end = job.end(); // told on any thread, once it has ended
    QVERIFY(end);
    QCOMPARE(int(end->kind), kind);
    QCOMPARE(end->message, message);
    QCOMPARE(end->report.has_value(), report);
    if (report)
        QCOMPARE(end->report->kind, FailureKind::DiskFull);
    QTRY_COMPARE(seen.events, QStringList{u"ended"_s});
    QCOMPARE(int(seen.end->kind), kind);
    QCOMPARE(seen.end->message, message);
    QVERIFY(seen.on_receiver_thread);
}

void TestJob::reports_reach_the_receiver_coalesced_data()
{
    QTest::addColumn<double>("last"); // reported after a flood ending at 100%
    QTest::addColumn<bool>("playlist"); // the reports are a playlist's, last the list's bar
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("flood") << 100.0 << false;
    QTest::newRow("then not a number") << nan << false;
    QTest::newRow("then infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("playlist, then its bar not a number") << nan << true;
}

void TestJob::reports_reach_the_receiver_coalesced()
{
    QFETCH(double, last);
    QFETCH(bool, playlist);
    Job job([&](JobContext &context) {
        JobProgress progress;
        for (int i = 0; i <= 100000; ++i) {
            progress.percent = i / 1000.0;
            if (playlist)
                progress.playlist = PlaylistProgress{1, 3, progress.percent, progress.percent / 3};
            context.report(progress);
        }
        if (playlist)
            progress.playlist->overall_percent = last;
        else
            progress.percent = last;
        context.report(progress); // one no bar can show: dropped
    });
    Seen seen(job);
    job.start();
    // The receiver looks at its events only once the job has ended: one notification was on its
    // way all along, and it brings the newest report.
    QVERIFY(job.wait());
    QTRY_COMPARE(seen.events, (QStringList{u"progress 100"_s, u"ended"_s}));
    QVERIFY(seen.on_receiver_thread);
}

void TestJob::no_report_reaches_the_receiver_after_a_stop()
{
    QSemaphore reported;
    Job job([&](JobContext &context) {
        context.report({JobProgress::Kind::Transfer, 10, {}, {}, {}, {}});
        reported.release();
        wait_for_stop(context);
        context.report({JobProgress::Kind::Stage, 20, {}, {}, u"Verifying..."_s, {}});
    });
    Seen seen(job);
    job.start();
    reported.acquire();
    // The report of 10% is on its way; once stopped, what shows the stop stays.
    job.request_stop();
    QVERIFY(job.stop_requested());
    QVERIFY(job.wait());
    QTRY_COMPARE(seen.events, QStringList{u"ended"_s});
    QCOMPARE(seen.end->kind, JobEnd::Kind::Done); // the body ran to its end
}

void TestJob::stop_ends_the_program_the_job_runs_data()
{
    QTest::addColumn<bool>("running"); // stopped while the program runs, or before it starts
    QTest::newRow("while it runs") << true;
    QTest::newRow("before it starts") << false;
}

void TestJob::stop_ends_the_program_the_job_runs()
{
    QFETCH(bool, running);
    QTemporaryDir dir;
    const QString pid = dir.filePath(u"pid"_s), never = dir.filePath(u"never"_s);
    using namespace test::stand_in;
    // A program that runs until the test lets it go: only the stop can end it in time.
    const QString program = place_tool(dir.filePath(u"waiter"_s), {write_pid(pid), wait_for(never)});
    ChildProcess::Result result;
    Job job([&](JobContext &context) {
        if (!running)
            wait_for_stop(context);
        ChildProcess::Launch launch;
        launch.program = program;
        launch.stop_token = context.stop_token();
        result = ChildProcess::run(launch);
        if (result.outcome == ChildProcess::Outcome::Cancelled)
            throw Cancelled();
    });
    const auto let_go = qScopeGuard([&] { test::write_file(never, ""); }); // should the stop fail
    job.start();
    if (running)
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(pid); }, 60000));
    job.request_stop();
    QVERIFY(job.wait(60000)); // the program waits for ever
    QCOMPARE(job.end()->kind, JobEnd::Kind::Cancelled);
    QCOMPARE(result.outcome, ChildProcess::Outcome::Cancelled);
    QCOMPARE(QFileInfo::exists(pid), running);
    if (running)
        QVERIFY(!test::process_alive(test::read_file(pid).toLongLong()));
    QCOMPARE(ChildProcess::running_count(), 0);
}

KESTROW_TEST_MAIN(TestJob)
#include "test_job.moc"
