#pragma once

#include "queue/JsonListFile.h"
#include "queue/QueueEntry.h"
#include "settings/AppSettings.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace kestrow {

// What adding or retrying a job came to.
struct QueueAnswer
{
    enum class Kind {
        Queued, // it waits for a free slot (or has one already)
        AlreadyQueued, // the same download is waiting or running: id is that one
        NotAllowed, // not in a state that allows it, no such entry, or no link
    };
    Kind kind = Kind::NotAllowed;
    qint64 id = 0;
};

// The queue of jobs: their order, how many run at once, which start next, cancel, retry,
// duplicates, and their file. It runs nothing itself: start_requested() asks the runner to start
// a job for an entry, and the runner reports its progress and end back by the entry's id. No
// thread, no process.
class QueueModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        LinkRole,
        TitleRole, // the title as far as it is known; empty before
        SavesAsRole, // "Video 1080p"
        StateRole, // QueueState as int
        StateTextRole,
        PercentRole,
        FilesRole,
        ReasonRole,
        RestartedRole, // bool: unfinished when the program ended, started anew
        CanCancelRole,
        CanRetryRole,
        CanRemoveRole,
    };

    explicit QueueModel(QObject *parent = nullptr);
    ~QueueModel() override;

    // Keeps the queue in that file from now on: loads what it holds in place of what the model
    // holds, then writes it on every change. Returns the lines for the log: a file that could
    // not be read and where it went, the jobs that start anew, a queue another instance keeps.
    QStringList keep_in(const QString &path);
    // The file in the program's data folder.
    static QString default_path();
    // Returns once the file holds every change so far; its problems are told by then. Writes
    // go on a thread of their own, and the model's end waits for them.
    void wait_for_writes();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QueueEntry> &entries() const { return m_entries; }
    const QueueEntry *entry(qint64 id) const;
    int row_of(qint64 id) const; // -1 when there is none

    int jobs_at_once() const { return m_limit; }
    // Clamped to the setting's range, 1-6. More starts waiting jobs at once; fewer lets running ones finish.
    void set_jobs_at_once(int limit);
    // Nothing starts while paused; a new model is paused until its runner listens.
    void set_paused(bool paused);
    bool paused() const { return m_paused; }

    // Queues link (made canonical) with the choice; the same link with the same choice already
    // waiting or running is not queued again.
    QueueAnswer add(const QString &link, const QueueChoice &choice);
    // The same for many links at once, in their order: one insertion, one write.
    QList<QueueAnswer> add_all(const QStringList &links, const QueueChoice &choice);
    // Waiting: cancelled at once. Starting or running: cancel_requested(), and cancelled once
    // the runner reports it. False when it is neither.
    bool cancel(qint64 id);
    void cancel_all();
    // A failed or cancelled job waits again, in its place.
    QueueAnswer retry(qint64 id);
    // Any job that is not starting or running.
    bool remove(qint64 id);

    // The runner's reports. A report for an entry that is not starting or running is ignored
    // (false): it came too late, or was never asked for.
    bool report_title(qint64 id, const QString &title);
    bool report_progress(qint64 id, double percent, const QString &speed = {}, const QString &eta = {});
    bool report_done(qint64 id, const QStringList &files);
    bool report_failed(qint64 id, const QString &sentence);
    bool report_cancelled(qint64 id);

Q_SIGNALS:
    // The runner starts a job for this entry, which is now starting.
    void start_requested(qint64 id);
    // The runner stops the job of this entry and then reports it cancelled.
    void cancel_requested(qint64 id);
    // These entries ended (done, failed or cancelled), as they ended.
    void ended(const QList<kestrow::QueueEntry> &entries);
    // Nothing waits or runs any more: how the jobs that ended since the queue last went idle
    // ended.
    void all_ended(int done, int failed, int cancelled);
    // The queue's file could not be written, or was found damaged: the line for the log.
    void file_problem(const QString &line);

private:
    void start_next();
    // Ends an entry; the caller announces the ends and writes.
    void end(int row, QueueState state);
    void announce(const QList<int> &rows);
    bool report_end(qint64 id, QueueState state, const std::function<void(QueueEntry &)> &fill);
    void row_changed(int row);
    // Holds the file's write back until the outermost call that changes the queue returns.
    class Batch
    {
    public:
        explicit Batch(QueueModel &model);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        QueueModel &m_model;
    };
    void save();
    void write();

    QList<QueueEntry> m_entries;
    QList<QJsonObject> m_unread; // entries of the file this version cannot use: kept as they are
    qint64 m_next_id = 1;
    int m_limit = AppSettings::DEFAULT_JOBS_AT_ONCE;
    bool m_paused = true;
    bool m_starting = false; // start_next() is on the stack
    bool m_start_again = false;
    int m_round_done = 0, m_round_failed = 0, m_round_cancelled = 0;
    int m_depth = 0; // Batch objects on the stack
    bool m_dirty = false;
    QHash<qint64, QJsonObject> m_written; // each unchanged entry as last written
    quint64 m_writes = 0;
    std::shared_ptr<std::atomic<quint64>> m_newest_write = std::make_shared<std::atomic<quint64>>(0);
    std::optional<JsonListFile> m_file;
    std::unique_ptr<QLockFile> m_owner; // held while this instance keeps the file
};

} // namespace kestrow

Q_DECLARE_METATYPE(kestrow::QueueEntry)
