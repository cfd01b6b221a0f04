#include "common/ChildProcess.h"

#include "system/ExitStatus.h"
#include "system/ProcessGroup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>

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

// Ends a group from the thread that requests its job's stop.
struct EndGroup
{
    ProcessGroup *group;
    void operator()() const { group->signal_end(); }
};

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
    std::optional<std::stop_callback<EndGroup>> end_on_stop; // gone before the group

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
    if (launch.stop_token.stop_requested())
        return true;
    std::lock_guard lock(g_mutex);
    return g_refuse_starts;
}

// The process as the launch describes it, in a group of its own.
void set_up(Child &child)
{
    const ChildProcess::Launch &launch = *child.launch;
    QProcess &process = *child.process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    if (launch.environment)
        process.setProcessEnvironment(*launch.environment);
    process.setProcessChannelMode(launch.merge_channels ? QProcess::MergedChannels : QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    child.group = ProcessGroup::prepare(process, {launch.background, launch.shared_locks});
}

// Puts a started child's group among the running ones, which end_all() ends, and has its job's
// stop end it. False when it is to end at once: it could not join its group, or end_all() came
// while it was being started (a stop that came by then has ended it already).
bool join_running(Child &child)
{
    bool keep = child.group->started();
    {
        std::lock_guard lock(g_mutex);
        g_groups.insert(child.group.get());
        keep = keep && !g_refuse_starts;
    }
    child.end_on_stop.emplace(child.launch->stop_token, EndGroup{child.group.get()});
    return keep;
}

// Its limit and its keep_running question, both ending the group.
void start_timers(Child &child, QEventLoop &loop)
{
    const ChildProcess::Launch &launch = *child.launch;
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

// Starts one child of a run; running counts those whose end the loop waits for. A child that
// is refused keeps Cancelled, one that cannot start NotStarted with the system's reason.
void start(Child &child, QEventLoop &loop, int &running)
{
    if (refusing_starts(*child.launch)) {
        child.result.outcome = ChildProcess::Outcome::Cancelled;
        return;
    }
    set_up(child);
    QProcess &process = *child.process;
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
        return;
    }
    child.started = true;
    if (!join_running(child))
        child.group->signal_end();
    start_timers(child, loop);
}

// How a started child ended, read once it and its whole group are gone.
struct Ending
{
    QProcess::ExitStatus exit_status = QProcess::NormalExit;
    int exit_code = -1;
    QString error; // the process's own words, for a crash
    bool timed_out = false;
    bool stopped = false; // end_all() or its job's stop came
};

// Waits for a started child and its group to end, reads what is left of its output and
// takes its group off the running ones.
Ending finish(Child &child)
{
    if (child.process->state() != QProcess::NotRunning) { // never leave a running QProcess behind
        child.group->signal_end();
        child.process->waitForFinished(-1);
    }
    child.drain();
    // The leader is gone; end anything it left running in its group, until none is left.
    child.group->end_until_empty();
    Ending ending{child.process->exitStatus(), child.process->exitCode(), child.process->errorString(),
                  child.timed_out};
    {
        std::lock_guard lock(g_mutex);
        g_groups.erase(child.group.get());
        ending.stopped = g_refuse_starts;
    }
    child.end_on_stop.reset();
    ending.stopped = ending.stopped || child.launch->stop_token.stop_requested();
    return ending;
}

// A finished child's result, from how it ended, its limit and the stop.
ChildProcess::Result classify(const Ending &ending, int timeout_ms)
{
    using Outcome = ChildProcess::Outcome;
    ChildProcess::Result result;
    const bool crashed = ending.exit_status == QProcess::CrashExit || exit_code_is_crash(ending.exit_code);
    result.exit_code = crashed ? -1 : ending.exit_code;
    // A program that finished its work just before the stop keeps its result.
    if (!crashed && result.exit_code == 0 && !ending.timed_out) {
        result.outcome = Outcome::Succeeded;
    } else if (ending.stopped) {
        result.outcome = Outcome::Cancelled;
    } else if (ending.timed_out) {
        result.outcome = Outcome::TimedOut;
        result.timeout_ms = timeout_ms;
    } else if (crashed) {
        result.outcome = Outcome::Crashed;
        result.system_error = ending.exit_status == QProcess::CrashExit
            ? ending.error
            : Text::tr("Process crashed (exception 0x%1)").arg(quint32(ending.exit_code), 8, 16, QLatin1Char('0'));
    } else {
        result.outcome = Outcome::Failed;
    }
    return result;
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
        children[i].launch = &launches[i];
        start(children[i], loop, running);
    }
    const auto is_running = [](const Child &child) { return child.process->state() != QProcess::NotRunning; };
    if (std::any_of(children.begin(), children.end(), is_running))
        loop.exec();

    std::vector<Result> results;
    for (Child &child : children) {
        if (child.started)
            child.result = classify(finish(child), child.launch->timeout_ms);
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
