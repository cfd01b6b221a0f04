#include "common/ChildProcess.h"

#include "common/Cancellation.h"
#include "system/ProcessGroup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <memory>
#include <mutex>
#include <set>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Common)
};
} // namespace

namespace {

std::mutex g_mutex;
std::set<ProcessGroup *> g_groups; // of running children
bool g_refuse_starts = false;
constexpr int CHECK_INTERVAL_MS = 100; // how often keep_running is asked

// One program of a run: its process, its limit and what became of it.
struct Child
{
    const ChildProcess::Launch *launch = nullptr;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    std::unique_ptr<QTimer> timer = std::make_unique<QTimer>();
    std::unique_ptr<QTimer> check = std::make_unique<QTimer>();
    ChildProcess::Result result;
    bool started = false;
    bool timed_out = false;
    std::shared_ptr<ProcessGroup> group;

    void drain()
    {
        const QByteArray out = process->readAllStandardOutput();
        if (!out.isEmpty() && launch->on_stdout)
            launch->on_stdout(out);
        if (launch->merge_channels)
            return;
        const QByteArray err = process->readAllStandardError();
        if (!err.isEmpty() && launch->on_stderr)
            launch->on_stderr(err);
    }
};

bool refusing_starts(const ChildProcess::Launch &launch)
{
    if (launch.cancellation && launch.cancellation->is_cancelled())
        return true;
    std::lock_guard lock(g_mutex);
    return g_refuse_starts;
}

} // namespace

ChildProcess::Result ChildProcess::run(const Launch &launch)
{
    return run_all({launch}).front();
}

std::vector<ChildProcess::Result> ChildProcess::run_all(const std::vector<Launch> &launches)
{
    std::vector<Child> children(launches.size());
    QEventLoop loop;
    int running = 0;
    for (size_t i = 0; i < launches.size(); ++i) {
        Child &child = children[i];
        const Launch &launch = launches[i];
        child.launch = &launch;
        if (refusing_starts(launch)) {
            child.result.outcome = Outcome::Cancelled;
            continue;
        }
        QProcess &process = *child.process;
        process.setProgram(launch.program);
        process.setArguments(launch.arguments);
        if (launch.environment)
            process.setProcessEnvironment(*launch.environment);
        process.setProcessChannelMode(launch.merge_channels ? QProcess::MergedChannels : QProcess::SeparateChannels);
        process.setStandardInputFile(QProcess::nullDevice());
        child.group = ProcessGroup::prepare(process, {launch.background, launch.shared_locks});
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&child] { child.drain(); });
        QObject::connect(&process, &QProcess::readyReadStandardError, &loop, [&child] { child.drain(); });
        QObject::connect(&process, &QProcess::finished, &loop, [&child, &running, &loop] {
            child.timer->stop(); // ended in time, whatever the others do
            child.check->stop();
            if (--running == 0)
                loop.quit();
        });
        ++running;
        process.start();
        if (!process.waitForStarted(-1)) {
            --running;
            child.result.system_error = process.errorString();
            continue;
        }
        child.started = true;
        bool refuse = !child.group->started();
        {
            std::lock_guard lock(g_mutex);
            g_groups.insert(child.group.get());
            refuse = refuse || g_refuse_starts;
        }
        if (launch.cancellation && !launch.cancellation->add_group(child.group.get()))
            refuse = true;
        if (refuse)
            child.group->signal_end();
        if (launch.timeout_ms >= 0) {
            child.timer->setSingleShot(true);
            QObject::connect(child.timer.get(), &QTimer::timeout, &loop, [&child] {
                child.timed_out = true;
                child.group->signal_end();
            });
            child.timer->start(launch.timeout_ms);
        }
        if (launch.keep_running) {
            QObject::connect(child.check.get(), &QTimer::timeout, &loop, [&child] {
                if (!child.launch->keep_running()) {
                    child.check->stop();
                    child.group->signal_end();
                }
            });
            child.check->start(CHECK_INTERVAL_MS);
        }
    }

    bool any_running = false;
    for (const Child &child : children)
        any_running = any_running || child.process->state() != QProcess::NotRunning;
    if (any_running)
        loop.exec();

    std::vector<Result> results;
    for (Child &child : children) {
        if (child.started) {
            if (child.process->state() != QProcess::NotRunning) { // never leave a running QProcess behind
                child.group->signal_end();
                child.process->waitForFinished(-1);
            }
            child.drain();
            // The leader is gone; end anything it left running in its group, until none is left.
            child.group->end_until_empty();
            Result &result = child.result;
            const bool crashed = child.process->exitStatus() == QProcess::CrashExit
                || ProcessGroup::crash_exit_code(child.process->exitCode());
            result.exit_code = crashed ? -1 : child.process->exitCode();
            // A program that finished its work just before the stop keeps its result.
            const bool succeeded = !crashed && result.exit_code == 0 && !child.timed_out;
            bool cancelled = false;
            {
                std::lock_guard lock(g_mutex);
                g_groups.erase(child.group.get());
                cancelled = g_refuse_starts && !succeeded;
            }
            if (const auto &cancellation = child.launch->cancellation) {
                cancellation->remove_group(child.group.get());
                cancelled = cancelled || (cancellation->is_cancelled() && !succeeded);
            }
            if (succeeded) {
                result.outcome = Outcome::Succeeded;
            } else if (cancelled) {
                result.outcome = Outcome::Cancelled;
            } else if (child.timed_out) {
                result.outcome = Outcome::TimedOut;
                result.timeout_ms = child.launch->timeout_ms;
            } else if (crashed) {
                result.outcome = Outcome::Crashed;
                result.system_error = child.process->exitStatus() == QProcess::CrashExit
                    ? child.process->errorString()
                    : Text::tr("Process crashed (exception 0x%1)")
                          .arg(quint32(child.process->exitCode()), 8, 16, QLatin1Char('0'));
            } else {
                result.outcome = Outcome::Failed;
            }
        }
        results.push_back(child.result);
    }
    return results;
}

QString ChildProcess::Result::message() const
{
    switch (outcome) {
    case Outcome::Succeeded:
        return QStringLiteral("finished");
    case Outcome::Failed:
        return Text::tr("exit code %1").arg(exit_code);
    case Outcome::Crashed:
    case Outcome::NotStarted:
        return system_error;
    case Outcome::TimedOut:
        return Text::tr("timed out after %1 s").arg(timeout_ms / 1000.0);
    case Outcome::Cancelled:
        break;
    }
    return Text::tr("the job was cancelled");
}

void ChildProcess::end_all()
{
    std::lock_guard lock(g_mutex);
    g_refuse_starts = true;
    for (ProcessGroup *group : g_groups)
        group->signal_end();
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
