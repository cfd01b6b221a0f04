#include "system/ProcessGroup.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <windows.h>

namespace kestrow {

namespace {

// What QProcess::kill() gives, so that an ended group still reads as a crash.
constexpr UINT ENDED = 0xf291;

} // namespace

struct ProcessGroup::System
{
    HANDLE job = nullptr;
    QProcess *process = nullptr;
    // Filled by Qt's CreateProcess and kept valid by it while the process lives; Qt neither
    // resumes a suspended thread nor exposes its handles otherwise.
    PROCESS_INFORMATION *started = nullptr;
};

ProcessGroup::ProcessGroup(std::unique_ptr<System> system) : m_system(std::move(system)) { }

ProcessGroup::~ProcessGroup()
{
    // The last handle of a job that kills on close: whatever is left of it ends now.
    if (m_system->job)
        ::CloseHandle(m_system->job);
}

std::shared_ptr<ProcessGroup> ProcessGroup::prepare(QProcess &process, const Options &options)
{
    auto system = std::make_unique<System>();
    system->process = &process;
    // The kernel ends the job when its last handle closes, also when this program dies: no
    // guardian is needed here. A lock shared with the job would only hold other jobs' folders
    // too: the job cannot outlive the program.
    system->job = ::CreateJobObjectW(nullptr, nullptr);
    if (system->job) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!::SetInformationJobObject(system->job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            ::CloseHandle(system->job);
            system->job = nullptr;
        }
    }
    System *state = system.get();
    const bool background = options.background;
    // Started suspended, so that it is in the job before it runs a single instruction.
    process.setCreateProcessArgumentsModifier([state, background](QProcess::CreateProcessArguments *arguments) {
        arguments->flags |= CREATE_SUSPENDED;
        if (background)
            arguments->flags |= BELOW_NORMAL_PRIORITY_CLASS;
        state->started = arguments->processInformation;
    });
    return std::shared_ptr<ProcessGroup>(new ProcessGroup(std::move(system)));
}

bool ProcessGroup::started()
{
    PROCESS_INFORMATION *info = m_system->started;
    if (!info || !info->hProcess)
        return false;
    const bool in_job = m_system->job && ::AssignProcessToJobObject(m_system->job, info->hProcess);
    if (!in_job) {
        ::TerminateProcess(info->hProcess, ENDED); // never one that would outlive us
        ::ResumeThread(info->hThread);
        return false;
    }
    ::ResumeThread(info->hThread);
    return true;
}

void ProcessGroup::signal_end()
{
    if (m_system->job)
        ::TerminateJobObject(m_system->job, ENDED);
}

bool ProcessGroup::end_until_empty(int timeout_ms)
{
    if (!m_system->job)
        return true;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        ::TerminateJobObject(m_system->job, ENDED);
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        if (!::QueryInformationJobObject(m_system->job, JobObjectBasicAccountingInformation, &accounting,
                                         sizeof accounting, nullptr)
            || accounting.ActiveProcesses == 0)
            return true;
        if (waited.elapsed() >= timeout_ms)
            return false;
        QThread::msleep(5);
    }
}

} // namespace kestrow
