#pragma once

// A program of ours that holds a job, for the tests of how jobs end with their program: the
// test's own executable started again, which makes a private folder and runs `sleep` in it.
#include "common/ChildProcess.h"
#include "support/TestSupport.h"
#include "system/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace kestrow::test {

using namespace Qt::Literals::StringLiterals;

// The job's `sleep` argument, told apart from anything else: test runs side by side (two tests of
// one suite, two suites on one machine) each have their own, of one length, and hand it to the
// program they start.
inline const QString JOB_MARK = [] {
    const QString given = qEnvironmentVariable("KESTROW_TEST_JOB_MARK");
    return given.isEmpty() ? u"6007%1"_s.arg(QCoreApplication::applicationPid(), 10, 10, QLatin1Char('0')) : given;
}();

// The job, run in folder until it ends.
inline void run_sleep_job(const PrivateFolder &folder)
{
    ChildProcess::Launch launch;
    launch.program = u"sleep"_s;
    launch.arguments = {JOB_MARK};
    launch.shared_locks = {folder.lock_handle()};
    ChildProcess::run(launch);
}

inline bool job_gone()
{
    return processes_mentioning(u"sleep "_s + JOB_MARK).isEmpty();
}

struct HeldJob
{
    QProcess program;
    QString folder;

    // The program's arguments name what its main() does; it prints its folder's path first.
    bool start(const QStringList &arguments)
    {
        program.setProgram(QCoreApplication::applicationFilePath());
        program.setArguments(arguments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"KESTROW_TEST_JOB_MARK"_s, JOB_MARK);
        program.setProcessEnvironment(environment);
        program.start();
        if (!program.waitForReadyRead(30000))
            return false;
        folder = QString::fromUtf8(program.readLine()).trimmed();
        return QTest::qWaitFor([] { return !job_gone(); }, 30000);
    }
    // The guardian: a child of the program running the same executable (Linux's /proc).
    qint64 guardian() const
    {
        const QByteArray exe = QFileInfo(u"/proc/%1/exe"_s.arg(program.processId())).symLinkTarget().toUtf8();
        for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
            const QByteArray stat = read_file(u"/proc/"_s + pid + u"/stat"_s);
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

} // namespace kestrow::test
