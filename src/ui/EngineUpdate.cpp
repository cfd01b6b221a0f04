/*
 * Runs the engine update as a job: start() locks the job buttons, run() works on the job's thread,
 * and the result is posted back to the UI thread. Both a completed run and a failure's text end in
 * finished(), which unlocks the buttons and logs one line.
 */
#include "ui/EngineUpdate.h"

#include "ui/Controls.h"
#include "ui/WindowPort.h"

#include <QPushButton>

namespace kestrow {

EngineUpdate::EngineUpdate(WindowPort &window, UpdateSource source, QObject *parent)
    : QObject(parent), m_window(window), m_source(std::move(source))
{
    button = controls::make_button(styles::Look::RowLightButton, {120, 36});
    connect(button, &QPushButton::clicked, this, &EngineUpdate::start);
}

void EngineUpdate::retranslate()
{
    controls::set_button_text(button, tr("Update yt-dlp"));
}

void EngineUpdate::start()
{
    // start() can also be called without a click, so the button's enabled state tells whether a
    // job is running.
    if (!button->isEnabled())
        return;
    m_window.set_job_buttons_enabled(false);
    m_window.set_progress_text(0, [] { return tr("Checking for a newer yt-dlp..."); });
    m_window.start_job([this](JobContext &job) { run(job); },
                       [this](const QString &reason) {
                           UpdateResult failed;
                           failed.reason = reason;
                           finished(failed);
                       });
}

void EngineUpdate::run(JobContext &job)
{
    EngineUpdater updater(m_source);
    updater.stop_token = job.stop_token();
    updater.progress_callback = [&job](double percent, const QString &label) {
        job.report({JobProgress::Kind::Stage, percent, {}, {}, label, {}});
    };
    const UpdateResult result = updater.run_for_program();
    // The result is captured by value, because run() may have returned before the queued task
    // runs.
    post([this, result] { finished(result); });
}

void EngineUpdate::finished(const UpdateResult &result)
{
    m_window.set_job_buttons_enabled(true);
    const bool failed = result.outcome == UpdateResult::Outcome::Failed;
    m_window.set_progress_text(failed ? 0 : 1,
                               [failed] { return failed ? QStringLiteral("0%") : QStringLiteral("100%"); });
    m_window.log(result.log_line());
}

void EngineUpdate::post(std::function<void()> task)
{
    // Queued even when called on the UI thread; Qt drops the task if this object is destroyed
    // first.
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

} // namespace kestrow
