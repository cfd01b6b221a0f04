#include "ui/JobRunner.h"

#include "downloader/FormatChoice.h"
#include "ui/Controls.h"

#include <QLabel>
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
}

JobRunner::~JobRunner()
{
    stop_all();
}

void JobRunner::stop_all()
{
    // The job is stopped, its engine's whole process group ends now, and the job removes what
    // it made as it unwinds. Whatever it posts is dropped with its receiver and with the job.
    if (m_job)
        m_job->request_stop();
    Downloader::end_all_processes();
    for (const std::unique_ptr<Job> &job : m_jobs)
        job->wait();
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

void JobRunner::cancel()
{
    if (!cancel_button->isEnabled() || !m_job)
        return;
    cancel_button->setEnabled(false);
    m_escape->setEnabled(false);
    show_passing(progress_value(), tr("Cancelling..."));
    m_job->request_stop(); // the job removes what it made, then reports
}

void JobRunner::set_running(bool running)
{
    cancel_button->setEnabled(running);
    m_escape->setEnabled(running);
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
