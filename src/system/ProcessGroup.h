#pragma once

#include <QList>

#include <memory>

class QProcess;

namespace kestrow {

// A program run in a group of its own: it and whatever it starts end together, and they end
// the moment this program dies, however it dies.
//
// Each system's own file, chosen by the build, provides every member:
// - unix/ProcessGroup_unix.cpp: a process group, which the guardian (unix/Guardian_unix.cpp,
//   a small process that outlives the program) ends should the program die; on Linux the
//   kernel ends it then as well.
// - win/ProcessGroup_win.cpp: a Job Object, which the kernel ends with the program.
class ProcessGroup
{
public:
    struct Options
    {
        bool background = false; // at lower priority, so that it yields the processor to the job
        QList<qintptr> shared_locks; // PrivateFolders' locks the program holds as well while it runs
    };

    // Made on a process before it starts: the process then starts in the group.
    static std::shared_ptr<ProcessGroup> prepare(QProcess &process, const Options &options);
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup &) = delete;
    ProcessGroup &operator=(const ProcessGroup &) = delete;

    // Once the process has started. False when it could not be put in the group; it is ended then.
    bool started();
    // Ends the group at once; does not wait. Any thread.
    void signal_end();
    // Ends the group until nothing of it is left, also a program that was being started at the
    // moment. Gives up after timeout_ms; true when the group is empty.
    bool end_until_empty(int timeout_ms = 2000);

    struct System; // each system's own state

private:
    explicit ProcessGroup(std::unique_ptr<System> system);
    std::unique_ptr<System> m_system;
};

} // namespace kestrow
