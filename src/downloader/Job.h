#pragma once

#include "downloader/Downloader.h"
#include "downloader/Playlist.h"
#include "engine/EngineFailure.h"
#include "update/EngineRelease.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

class QThread;

namespace kestrow {

// What a job's bar and label show: its newest report.
struct JobProgress
{
    enum class Kind {
        Transfer, // a file's transfer: percent, speed and time left
        Stage, // a step of the job's own (an update's), named by label
        Install, // a step of getting the engine before a job's own work, named by label
    };
    Kind kind = Kind::Transfer;
    double percent = 0; // of the file, or of the stage
    QString speed, eta;
    QString label;
    std::optional<PlaylistProgress> playlist; // a playlist job's item and bar
};

// How a job ended.
struct JobEnd
{
    enum class Kind { Done, Cancelled, Failed };
    Kind kind = Kind::Done;
    QString message; // for a failure: what the user is told
    std::optional<FailureReport> report; // a failure whose kind is known
};

class Job;

// What a job's body reaches its job through, on the job's thread.
class JobContext
{
public:
    explicit JobContext(Job &job) : m_job(job) { }
    std::stop_token stop_token() const;
    void log(const QString &line) const;
    void report(const JobProgress &progress) const;
    // A downloader wired to the job: its log, progress, stop and where it gets a missing engine.
    Downloader downloader() const;

private:
    Job &m_job;
};

// One job, an analysis, a download, a playlist or an update, on a thread of its own (with its own
// event loops). It is stopped through a std::stop_source, which ends its child processes and
// transfers at once; its end is told as done, cancelled or failed. Created on the thread that
// receives its progress and end.
class Job : public QObject
{
    Q_OBJECT

public:
    using Body = std::function<void(JobContext &)>;

    explicit Job(Body body, QObject *parent = nullptr);
    // Stops a job still running and waits for its end.
    ~Job() override;

    // Where a job gets its engine when none is installed. None: such a job fails as "not found".
    void set_engine_source(std::optional<UpdateSource> source);
    void start();
    void request_stop(); // any thread; returns at once
    bool stop_requested() const;
    std::stop_token stop_token() const;
    bool wait(int ms = -1); // true once the thread has ended
    bool is_finished() const;
    // How it ended, once it has: any thread.
    std::optional<JobEnd> end() const;

Q_SIGNALS:
    // Emitted on the job's thread: connect directly for the lines as they come.
    void logged(const QString &line);
    // On the receiver's thread: the newest report, at most one on its way at a time; none once
    // a stop is requested, so that what shows the stop stays until the end.
    void progressed(const JobProgress &progress);
    // On the receiver's thread, after the last report.
    void ended(const JobEnd &end);

private:
    friend class JobContext;
    void run();
    void report(const JobProgress &progress);
    void deliver_progress();

    Body m_body;
    std::optional<UpdateSource> m_engine_source;
    std::stop_source m_stop;
    std::unique_ptr<QThread> m_thread;
    mutable std::mutex m_mutex;
    JobProgress m_latest;
    bool m_progress_posted = false;
    std::optional<JobEnd> m_end;
};

// What a failure says: the program's own text, or the library's words.
QString error_text(const std::exception &error);

} // namespace kestrow
