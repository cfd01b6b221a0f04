/*
 * Runs a job's body on a thread of its own and carries its progress and end back to the thread the
 * Job object lives on. The body sees the job through a JobContext; run() turns whatever it throws
 * into a JobEnd, stores that and posts the ended signal. Progress passes through a single slot
 * guarded by m_mutex, while log lines are emitted directly from the job's thread. The engine
 * source is read there without a lock, so it has to be set before start().
 */
#include "downloader/Job.h"

#include "common/Error.h"

#include <QThread>

#include <cmath>

namespace kestrow {

QString error_text(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Error *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

std::stop_token JobContext::stop_token() const
{
    return m_job.stop_token();
}

void JobContext::log(const QString &line) const
{
    Q_EMIT m_job.logged(line);
}

void JobContext::report(const JobProgress &progress) const
{
    m_job.report(progress);
}

Downloader JobContext::downloader() const
{
    // The callbacks capture the Job and not this context, so they do not depend on how long the
    // context lives.
    Downloader downloader([job = &m_job](const QString &line) { Q_EMIT job->logged(line); },
                          [job = &m_job](double percent, const QString &speed, const QString &eta) {
                              job->report({JobProgress::Kind::Transfer, percent, speed, eta, {}, {}});
                          });
    downloader.playlist_progress_callback
        = [job = &m_job](const PlaylistProgress &progress, const QString &speed, const QString &eta) {
              job->report({JobProgress::Kind::Transfer, progress.item_percent, speed, eta, {}, progress});
          };
    downloader.stop_token = stop_token();
    downloader.engine_source = m_job.m_engine_source;
    downloader.install_progress_callback = [job = &m_job](double percent, const QString &label) {
        job->report({JobProgress::Kind::Install, percent, {}, {}, label, {}});
    };
    return downloader;
}

Job::Job(Body body, QObject *parent) : QObject(parent), m_body(std::move(body))
{
    // QThread::create, not std::thread: the body's local event loops need a thread Qt knows.
    m_thread.reset(QThread::create([this] { run(); }));
}

Job::~Job()
{
    // The thread uses this object's members, so they may not go before it has ended. A body that
    // ignores its stop token holds the destructor up for as long as it runs.
    m_stop.request_stop();
    m_thread->wait();
}

void Job::set_engine_source(std::optional<UpdateSource> source)
{
    m_engine_source = std::move(source);
}

void Job::start()
{
    m_thread->start();
}

void Job::request_stop()
{
    m_stop.request_stop();
}

bool Job::stop_requested() const
{
    return m_stop.stop_requested();
}

std::stop_token Job::stop_token() const
{
    return m_stop.get_token();
}

bool Job::wait(int ms)
{
    return ms < 0 ? m_thread->wait() : m_thread->wait(QDeadlineTimer(ms));
}

bool Job::is_finished() const
{
    return m_thread->isFinished();
}

std::optional<JobEnd> Job::end() const
{
    std::lock_guard lock(m_mutex);
    return m_end;
}

void Job::run()
{
    JobContext context(*this);
    JobEnd end;
    try {
        m_body(context);
    } catch (const Cancelled &) {
        end.kind = JobEnd::Kind::Cancelled;
    } catch (const JobFailure &failure) {
        // The specific failure is caught ahead of the general handler, which has no FailureReport
        // to pass on.
        end = {JobEnd::Kind::Failed, failure.message(), failure.report()};
    } catch (const std::exception &error) {
        end = {JobEnd::Kind::Failed, error_text(error), std::nullopt};
    }
    {
        // Stored before the signal is posted, so a slot of ended that calls end() already finds
        // the result.
        std::lock_guard lock(m_mutex);
        m_end = end;
    }
    QMetaObject::invokeMethod(
        this, [this, end] { Q_EMIT ended(end); }, Qt::QueuedConnection);
}

void Job::report(const JobProgress &progress)
{
    // No bar position or label text can show these; and after a stop, the stop is the news.
    if (!std::isfinite(progress.percent) || (progress.playlist && !std::isfinite(progress.playlist->overall_percent))
        || m_stop.stop_requested())
        return;
    // Reports can come by the hundred a second: only the newest is kept, with at most one
    // notification on its way to the receiver.
    {
        std::lock_guard lock(m_mutex);
        m_latest = progress;
        // A notification already on its way will pick up the new value: reports of 10, 11 and 12
        // before the receiver runs give one signal, with 12.
        if (m_progress_posted)
            return;
        m_progress_posted = true;
    }
    QMetaObject::invokeMethod(this, &Job::deliver_progress, Qt::QueuedConnection);
}

void Job::deliver_progress()
{
    JobProgress latest;
    {
        std::lock_guard lock(m_mutex);
        latest = m_latest;
        // Cleared under the same lock as the copy. A report landing between the two would
        // otherwise see the flag still set, post nothing and stay unseen.
        m_progress_posted = false;
    }
    // A stop may have come after the notification was posted. The signal goes out with the lock
    // released, since a slot may call end(), which takes the same mutex.
    if (!m_stop.stop_requested())
        Q_EMIT progressed(latest);
}

} // namespace kestrow
