#pragma once

#include "downloader/Job.h"
#include "engine/EngineFailure.h"
#include "update/EngineRelease.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QShortcut;
class QWidget;

namespace kestrow {

// The running of the window's jobs: each on a thread of its own, stopped by Cancel or Escape,
// its reports shown on the window's bar and label. A job's own flow says when it has ended
// for the window (set_running(false)).
class JobRunner : public QObject
{
    Q_OBJECT

public:
    // progress, label: the window's bar and its label; root: where Escape cancels.
    // engine_source: where a job gets the engine when none is installed.
    JobRunner(QProgressBar *progress, QLabel *label, QWidget *root, UpdateSource engine_source, QObject *parent);
    ~JobRunner() override;

    // Starts a job. Its body posts what it found; a cancel is told by cancelled(), a failure by
    // failed() when its kind is known, then its text goes to on_failure, on the UI thread.
    void start(Job::Body body, std::function<void(const QString &)> on_failure);
    // Cancel, and Escape while a job runs: ends the job's engine, and the job ends as cancelled
    // once what it made is removed.
    void cancel();
    // Ends every job now: each engine's whole process group, then waits for each to unwind;
    // nothing of theirs reaches the window.
    void stop_all();
    // Whether a job runs for the window: Cancel and Escape work only then, and when it ends a
    // passing state gives the bar back to what it showed before.
    void set_running(bool running);

    // A job's newest report, on the bar and label.
    void show_progress(const JobProgress &report);
    void set_progress(double fraction, const QString &label);
    // The same with a text made again in each language the window is put in.
    void set_progress_text(double fraction, std::function<QString()> text);
    // A state that lasts only while the job runs ("Cancelling...", an install's stages): when
    // the job ends with it still shown, the bar and label return to what they showed before.
    void show_passing(double fraction, const QString &label);
    double progress_value() const; // the bar, 0 to 1
    void retranslate();

    QPushButton *cancel_button = nullptr;

Q_SIGNALS:
    void logged(const QString &line); // on the job's thread
    void cancelled();
    void failed(const kestrow::FailureReport &report);

private:
    QProgressBar *m_progress;
    QLabel *m_label;
    UpdateSource m_engine_source;
    std::vector<std::unique_ptr<Job>> m_jobs; // the running one, and ended ones still unwinding
    Job *m_job = nullptr; // the last started
    QShortcut *m_escape = nullptr;
    std::optional<std::pair<double, QString>> m_resting; // while a passing state is shown
    std::function<QString()> m_progress_text; // the label's, when it is a sentence
};

} // namespace kestrow
