#include "ui/JobRunner.h"

#include "downloader/FormatChoice.h"
#include "queue/QueueJob.h"
#include "queue/QueueModel.h"
#include "ui/Controls.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace kestrow {

JobRunner::JobRunner(QProgressBar *progress, QLabel *label, QWidget *root, UpdateSource engine_source, QObject *parent)
    : QObject(parent), m_progress(progress), m_label(label), m_engine_source(std::move(engine_source))
{
    cancel_button = controls::make_button(styles::Look::RowLightButton, {100, 36});
    cancel_button->setEnabled(false);
    connect(cancel_button, &QPushButton::clicked, this, &JobRunner::cancel);
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), root, [this] { cancel(); });
    m_escape->setEnabled(false);
    m_queue = new QueueModel(this);
    connect(m_queue, &QueueModel::start_requested, this, &JobRunner::start_queued);
    connect(m_queue, &QueueModel::cancel_requested, this, [this](qint64 id) {
        if (Job *job = m_queued.value(id))
            job->request_stop(); // it removes what it made, then reports
    });
    connect(m_queue, &QAbstractItemModel::dataChanged, this, &JobRunner::update_cancel);
    connect(m_queue, &QAbstractItemModel::rowsRemoved, this, &JobRunner::update_cancel);
    connect(m_queue, &QueueModel::file_problem, this, [this](const QString &line) { Q_EMIT logged(line); });
}

JobRunner::~JobRunner()
{
    stop_all();
}

void JobRunner::stop_all()
{
    // The job is stopped, its engine's whole process group ends now, and the job removes what
    // it made as it unwinds. Whatever it posts is dropped with its receiver and with the job.
    // Nothing new starts, and the queued jobs that end now stay unfinished in the queue's file:
    // the next start takes them up anew.
    m_stopped = true;
    m_queue->set_paused(true);
    if (m_job)
        m_job->request_stop();
    Downloader::end_all_processes();
    for (const std::unique_ptr<Job> &job : m_jobs)
        job->request_stop();
    for (const std::unique_ptr<Job> &job : m_jobs)
        job->wait();
    m_queued.clear();
    m_jobs.clear();
    m_job = nullptr;
    // A worker's tool checks outlive it, ended above but not yet reaped: nothing of the jobs'
    // own is left running.
    Downloader::end_all_processes();
}

void JobRunner::start(Job::Body body, std::function<void(const QString &)> on_failure)
{
    // Jobs that have ended are dropped here; the one-job rule keeps the list short.
    std::erase_if(m_jobs, [](const std::unique_ptr<Job> &job) { return job->is_finished(); });
    auto job = std::make_unique<Job>(std::move(body));
    job->set_engine_source(m_engine_source);
    connect(job.get(), &Job::logged, this, &JobRunner::logged, Qt::DirectConnection);
    connect(job.get(), &Job::progressed, this, &JobRunner::show_progress);
    connect(job.get(), &Job::ended, this, [this, on_failure = std::move(on_failure)](const JobEnd &end) {
        switch (end.kind) {
        case JobEnd::Kind::Done: // the body posted what it found
            break;
        case JobEnd::Kind::Cancelled:
            Q_EMIT cancelled();
            break;
        case JobEnd::Kind::Failed:
            if (end.report)
                Q_EMIT failed(*end.report);
            on_failure(end.message);
            break;
        }
    });
    m_job = job.get();
    m_jobs.push_back(std::move(job));
    m_job->start();
}

QStringList JobRunner::run_queue(const QString &path, int jobs_at_once)
{
    const QStringList lines = m_queue->keep_in(path);
    m_queue->set_jobs_at_once(jobs_at_once);
    m_queue->set_paused(false);
    return lines;
}

void JobRunner::start_queued(qint64 id)
{
    const QueueEntry *entry = m_queue->entry(id);
    if (!entry || m_stopped)
        return;
    std::erase_if(m_jobs, [this](const std::unique_ptr<Job> &job) { return job.get() != m_job && job->is_finished(); });
    m_lines.remove(id); // a retry's lines begin anew
    auto files = std::make_shared<QStringList>();
    auto failed_items = std::make_shared<QList<int>>();
    QueueEntry asked = *entry;
    // A list's retry asks for the items that failed; the list's archive would skip the rest,
    // but each would still be asked of the site.
    if (const QList<int> failed = m_failed_items.take(id); !failed.isEmpty() && asked.is_active())
        asked.choice.items = failed;
    QPointer<JobRunner> self(this);
    // A list's job analyses the list, not the link it was found from.
    std::optional<QJsonObject> analysis;
    if (m_analysis && m_analysis->first == entry->link && entry->choice.list_link.isEmpty())
        analysis = m_analysis->second;
    std::optional<Playlist> list;
    if (m_list && m_list->link == entry->choice.list_link)
        list = m_list;
    auto job = std::make_unique<Job>([entry = asked, files, failed_items, self, analysis, list](JobContext &context) {
        *files = run_queued_job(
            context, entry,
            [self, id = entry.id](const QString &title) {
                QMetaObject::invokeMethod(
                    self, [self, id, title] { self->m_queue->report_title(id, title); }, Qt::QueuedConnection);
            },
            analysis, list, failed_items.get());
    });
    job->set_engine_source(m_engine_source);
    connect(job.get(), &Job::logged, this, [this, id](const QString &line) { add_line(id, line); });
    connect(job.get(), &Job::progressed, this, [this, id](const JobProgress &report) {
        if (m_stopped || report.kind != JobProgress::Kind::Transfer)
            return;
        const double percent = report.playlist ? report.playlist->overall_percent : report.percent;
        m_queue->report_progress(id, percent, report.speed, report.eta);
    });
    connect(job.get(), &Job::ended, this, [this, id, files, failed_items](const JobEnd &end) {
        if (m_stopped)
            return;
        m_queued.remove(id);
        switch (end.kind) {
        case JobEnd::Kind::Done:
            m_queue->report_done(id, *files);
            break;
        case JobEnd::Kind::Cancelled:
            add_line(id, tr("Cancelled."));
            m_queue->report_cancelled(id);
            break;
        case JobEnd::Kind::Failed:
            if (!failed_items->isEmpty())
                m_failed_items.insert(id, *failed_items);
            add_line(id, tr("Download failed: %1").arg(end.message));
            if (end.report)
                Q_EMIT failed(*end.report);
            m_queue->report_failed(id, end.message);
            break;
        }
    });
    m_queued.insert(id, job.get());
    m_jobs.push_back(std::move(job));
    m_jobs.back()->start();
}

void JobRunner::remember_analysis(const QString &link, const QJsonObject &info)
{
    m_analysis.emplace(link, info);
}

void JobRunner::remember_list(const Playlist &list)
{
    m_list = list;
}

void JobRunner::add_line(qint64 id, const QString &line)
{
    // A long list's job logs a great deal: its newest lines are the ones that tell.
    constexpr qsizetype KEPT_LINES = 5000;
    QStringList &lines = m_lines[id];
    lines << line;
    if (lines.size() > KEPT_LINES)
        lines.remove(0, lines.size() - KEPT_LINES);
    Q_EMIT job_logged(id, line);
}

void JobRunner::cancel()
{
    if (m_window_job_running && m_job) {
        m_window_job_running = false;
        update_cancel();
        show_passing(progress_value(), tr("Cancelling..."));
        m_job->request_stop(); // the job removes what it made, then reports
        return;
    }
    // With no job of the window's own, Cancel and Escape stop the selected queued job.
    if (m_selected && m_queue->cancel(m_selected))
        update_cancel();
}

void JobRunner::set_selected(qint64 id)
{
    m_selected = id;
    update_cancel();
}

void JobRunner::update_cancel()
{
    bool can = m_window_job_running;
    if (const int row = m_queue->row_of(m_selected); !can && row >= 0)
        can = m_queue->index(row).data(QueueModel::CanCancelRole).toBool();
    cancel_button->setEnabled(can);
    m_escape->setEnabled(can);
}

void JobRunner::set_running(bool running)
{
    m_window_job_running = running;
    update_cancel();
    if (!running && m_resting) {
        // A copy: set_progress drops the resting state before it reads the label.
        const auto [fraction, label] = *m_resting;
        set_progress(fraction, label);
    }
}

void JobRunner::show_progress(const JobProgress &report)
{
    switch (report.kind) {
    case JobProgress::Kind::Stage:
        set_progress(report.percent / 100, report.label);
        return;
    case JobProgress::Kind::Install: // passing: the job's own state comes back after it
        show_passing(report.percent / 100, report.label);
        return;
    case JobProgress::Kind::Transfer:
        break;
    }
    QString label = format_choice::progress_label(report.percent, report.speed, report.eta);
    double bar = report.percent;
    if (const std::optional<PlaylistProgress> &item = report.playlist) {
        label = tr("Item %1 of %2").arg(item->position).arg(item->count) + QStringLiteral(" • ") + label;
        bar = item->overall_percent;
    }
    set_progress(bar / 100.0, label);
}

void JobRunner::set_progress_text(double fraction, std::function<QString()> text)
{
    set_progress(fraction, text());
    m_progress_text = std::move(text);
}

void JobRunner::set_progress(double fraction, const QString &label)
{
    m_resting.reset();
    m_progress_text = nullptr;
    const int steps = m_progress->maximum();
    m_progress->setValue(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * steps)));
    m_label->setText(label);
}

void JobRunner::show_passing(double fraction, const QString &label)
{
    if (!m_resting)
        m_resting.emplace(progress_value(), m_label->text());
    const std::pair<double, QString> resting = *m_resting;
    set_progress(fraction, label);
    m_resting = resting;
}

double JobRunner::progress_value() const
{
    return double(m_progress->value()) / m_progress->maximum();
}

void JobRunner::retranslate()
{
    controls::set_button_text(cancel_button, tr("Cancel"));
    if (m_progress_text)
        m_label->setText(m_progress_text());
}

} // namespace kestrow
