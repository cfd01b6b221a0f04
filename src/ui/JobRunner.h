#pragma once

#include "downloader/Job.h"
#include "downloader/Playlist.h"
#include "engine/EngineFailure.h"
#include "update/EngineRelease.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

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

class QueueModel;

// The running of the window's jobs: the queue's, up to its limit at once, each with its own
// lines, and the window's own (an analysis, an update), stopped by Cancel or Escape, its reports
// shown on the window's bar and label. A window job's own flow says when it has ended for the
// window (set_running(false)).
class JobRunner : public QObject
{
    Q_OBJECT

public:
    // progress, label: the window's bar and its label; root: where Escape cancels.
    // engine_source: where a job gets the engine when none is installed.
    JobRunner(QProgressBar *progress, QLabel *label, QWidget *root, UpdateSource engine_source, QObject *parent);
    ~JobRunner() override;

    // The queue, empty and paused until run_queue().
    QueueModel &queue() const { return *m_queue; }
    // Keeps the queue in its file from now on and starts what waits there, up to the limit
    // set; returns the lines for the log.
    QStringList run_queue(const QString &path, int jobs_at_once);
    // The window's analysis of a link: a job of that link queued next takes it and is not
    // analysed again.
    void remember_analysis(const QString &link, const QJsonObject &info);
    void remember_list(const Playlist &list); // the same for a list, by its link
    // A queued job's own lines, the newest last (the oldest go past a bound).
    QStringList lines_of(qint64 id) const { return m_lines.value(id); }

    // Starts a job. Its body posts what it found; a cancel is told by cancelled(), a failure by
    // failed() when its kind is known, then its text goes to on_failure, on the UI thread.
    void start(Job::Body body, std::function<void(const QString &)> on_failure);
    // Cancel, and Escape while a job runs: ends the job's engine, and the job ends as cancelled
    // once what it made is removed. With no window job running, the selected queued job's.
    void cancel();
    void set_selected(qint64 id); // the queue's selected entry; 0 for none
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
    // A line of a queued job's, on the UI thread.
    void job_logged(qint64 id, const QString &line);

private:
    void start_queued(qint64 id);
    void update_cancel();
    void add_line(qint64 id, const QString &line);

    QProgressBar *m_progress;
    QLabel *m_label;
    UpdateSource m_engine_source;
    std::vector<std::unique_ptr<Job>> m_jobs; // the running one, and ended ones still unwinding
    Job *m_job = nullptr; // the last started
    QShortcut *m_escape = nullptr;
    std::optional<std::pair<double, QString>> m_resting; // while a passing state is shown
    std::function<QString()> m_progress_text; // the label's, when it is a sentence
    QueueModel *m_queue = nullptr;
    qint64 m_selected = 0;
    bool m_window_job_running = false;
    bool m_stopped = false; // the program ends: no queued job starts or ends any more
    QHash<qint64, Job *> m_queued; // the running queued jobs, by entry
    QHash<qint64, QStringList> m_lines;
    std::optional<std::pair<QString, QJsonObject>> m_analysis; // the window's last
    std::optional<Playlist> m_list; // the list the window's last analysis found
    QHash<qint64, QList<int>> m_failed_items; // a list's job's: what its retry asks for
};

} // namespace kestrow
