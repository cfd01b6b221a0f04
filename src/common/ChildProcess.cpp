#include "common/ChildProcess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <set>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace kestrow {

namespace {

std::mutex g_mutex;
std::set<qint64> g_groups; // process-group ids of running children
bool g_refuse_starts = false;

void kill_group(qint64 pgid)
{
    if (pgid > 0)
        ::kill(static_cast<pid_t>(-pgid), SIGKILL);
}

} // namespace

ChildProcess::Result ChildProcess::run(const Spec &spec)
{
    Result result;
    {
        std::lock_guard lock(g_mutex);
        if (g_refuse_starts) {
            result.cancelled = true;
            result.error = QStringLiteral("the program is shutting down");
            return result;
        }
    }

    QProcess process;
    process.setProgram(spec.program);
    process.setArguments(spec.arguments);
    if (spec.environment)
        process.setProcessEnvironment(*spec.environment);
    process.setProcessChannelMode(spec.merge_channels ? QProcess::MergedChannels
                                                      : QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier([] { ::setpgid(0, 0); });

    QEventLoop loop;
    auto drain = [&] {
        const QByteArray out = process.readAllStandardOutput();
        if (!out.isEmpty() && spec.on_stdout)
            spec.on_stdout(out);
        if (spec.merge_channels)
            return;
        const QByteArray err = process.readAllStandardError();
        if (!err.isEmpty() && spec.on_stderr)
            spec.on_stderr(err);
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, drain);
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop, drain);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

    process.start();
    if (!process.waitForStarted(-1)) {
        result.error = process.errorString();
        return result;
    }
    result.started = true;
    const qint64 pgid = process.processId();
    bool refuse = false;
    {
        std::lock_guard lock(g_mutex);
        g_groups.insert(pgid);
        refuse = g_refuse_starts;
    }
    if (refuse)
        kill_group(pgid);

    QTimer timer;
    timer.setSingleShot(true);
    if (spec.timeout_ms >= 0) {
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            result.timed_out = true;
            kill_group(pgid);
        });
        timer.start(spec.timeout_ms);
    }

    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) { // never leave a running QProcess behind
        kill_group(pgid);
        process.waitForFinished(-1);
    }
    drain();
    // The leader is gone; end anything it left running in its group.
    kill_group(pgid);
    {
        std::lock_guard lock(g_mutex);
        g_groups.erase(pgid);
        result.cancelled = g_refuse_starts;
    }

    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exit_code = process.exitCode();
    if (result.timed_out)
        result.error = QStringLiteral("timed out after %1 s").arg(spec.timeout_ms / 1000.0);
    else if (result.cancelled)
        result.error = QStringLiteral("ended because the program is shutting down");
    else if (result.crashed)
        result.error = process.errorString();
    return result;
}

void ChildProcess::end_all()
{
    std::lock_guard lock(g_mutex);
    g_refuse_starts = true;
    for (const qint64 pgid : g_groups)
        kill_group(pgid);
}

void ChildProcess::allow_starts()
{
    std::lock_guard lock(g_mutex);
    g_refuse_starts = false;
}

int ChildProcess::running_count()
{
    std::lock_guard lock(g_mutex);
    return static_cast<int>(g_groups.size());
}

} // namespace kestrow
