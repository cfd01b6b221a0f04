/*
 * Holds the download jobs as a flat Qt list model and moves each through its states. A new entry
 * waits until start_next() finds a free slot, marks it as starting and emits start_requested();
 * the reports that come back by id set it running and finally pass through end() and announce(),
 * which frees the slot and looks for the next job. Changes worth keeping call save(), which only
 * marks the model dirty while a Batch is alive, and the outermost Batch then hands one snapshot to
 * the file's writing thread. Until keep_in() has succeeded there is no file, and the queue lives
 * in memory alone.
 */
#include "queue/QueueModel.h"

#include "common/DisplayText.h"
#include "common/Paths.h"
#include "queue/LinkList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSet>

#include <algorithm>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Queue)
};
} // namespace

QueueModel::QueueModel(QObject *parent) : QAbstractListModel(parent) { }

QueueModel::~QueueModel()
{
    // Members are destroyed in reverse order of declaration, so without this reset m_owner would
    // free the lock while m_file could still be writing.
    m_file.reset(); // its writes done while this model is still whole
}

void QueueModel::wait_for_writes()
{
    if (m_file)
        m_file->wait(this);
}

QString QueueModel::default_path()
{
    return user_data_folder() + QStringLiteral("/queue.json");
}

// Takes the lock, then reads, then replaces the model's rows, and sets m_file last. Each early
// return therefore leaves m_file empty, which makes write() do nothing, and the jobs already in
// the model stay as they are.
QStringList QueueModel::keep_in(const QString &path)
{
    const Batch batch(*this);
    m_file.reset();
    m_owner.reset();
    QStringList lines;
    if (const QString reason = make_folder(QFileInfo(path).absolutePath()); !reason.isEmpty()) {
        lines << Text::tr("The queue is not kept after the program ends: %1").arg(reason);
        return lines;
    }
    // One instance keeps the queue: another one would start its unfinished jobs a second time.
    auto owner = std::make_unique<QLockFile>(path + QStringLiteral(".in-use"));
    owner->setStaleLockTime(0); // only a holder that has ended frees it
    // Does not wait for the lock. On this return and the one below, the local owner is destroyed
    // and a lock it holds is freed with it.
    if (!owner->tryLock(0)) {
        lines << Text::tr("Another Kestrow keeps the queue: the jobs queued in this window are not kept after it "
                          "closes.");
        return lines;
    }
    const JsonListFile file(path);
    const JsonListFile::Reading reading = file.read();
    if (!reading.damage.isEmpty()) {
        // The damaged file is still in its place, so m_file must stay empty: the first write would
        // replace it.
        if (reading.moved_to.isEmpty()) {
            lines << Text::tr("The queue file %1 could not be read (%2); it is left as it is, and this queue is not "
                              "kept after the program ends.")
                         .arg(display_path(path), reading.damage);
            return lines;
        }
        lines << Text::tr("The queue file could not be read (%1): it was moved aside as %2, and the queue starts "
                          "empty.")
                     .arg(reading.damage, display_path(reading.moved_to));
    }

    QList<QueueEntry> loaded;
    QList<QJsonObject> unread;
    QSet<qint64> ids;
    qint64 largest = 0;
    int restarted = 0;
    // With ids 3 and 7 in the file, 7 belonging to an entry that cannot be used, largest becomes 7
    // and the next new job gets 8. The range is tested before the conversion to qint64, which is
    // undefined for a double that does not fit.
    for (const QJsonObject &object : reading.entries) {
        // Past every id in the file, those of entries kept unread too.
        if (const double id = object.value(QStringLiteral("id")).toDouble(); id >= 1 && id <= MAX_ID)
            largest = std::max(largest, qint64(id));
        std::optional<QueueEntry> entry = entry_from_json(object);
        // A repeated id goes with the unusable entries: row_of() finds only the first match, so a
        // second one could never be reached by its id. It is still written back to the file.
        if (!entry || ids.contains(entry->id)) {
            unread << object;
            continue;
        }
        ids.insert(entry->id);
        if (entry->is_active() && entry->cancelling) {
            // Its stop was asked for: it does not start again.
            entry->state = QueueState::Cancelled;
            entry->cancelling = false;
        } else if (entry->is_active()) {
            // Whatever it had made went with its private folder: it starts from nothing.
            entry->state = QueueState::Waiting;
            entry->restarted = true;
            entry->files.clear();
            ++restarted;
        }
        entry->percent = 0;
        loaded << *entry;
    }
    beginResetModel();
    m_entries = loaded;
    m_unread = unread;
    m_next_id = largest + 1;
    endResetModel();
    // The cache goes by id, and a loaded entry may have the id of one held before; its old JSON
    // would be written in place of the loaded entry.
    m_written.clear();
    m_owner = std::move(owner);
    m_file.emplace(path);
    if (restarted > 0)
        lines << Text::tr("Unfinished jobs of the queue started anew after the program ended: %n", nullptr, restarted);
    // Written even when nothing was restarted. Inside this Batch it is only noted, so the jobs
    // that start_next() starts are part of the same write.
    save();
    start_next();
    return lines;
}

int QueueModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, and Qt expects a flat list to answer 0 for a valid parent.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant QueueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const QueueEntry &entry = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return entry.title.isEmpty() ? entry.link : entry.title;
    case Qt::ToolTipRole:
    case LinkRole:
        return entry.link;
    case Qt::AccessibleTextRole:
        return accessible_text(entry.title.isEmpty() ? entry.link : entry.title, saves_as(entry.choice),
                               state_text(entry));
    case IdRole:
        return entry.id;
    case TitleRole:
        return entry.title;
    case SavesAsRole:
        return saves_as(entry.choice);
    case StateRole:
        return int(entry.state);
    case StateTextRole:
        return state_text(entry);
    case PercentRole:
        return entry.percent;
    case FilesRole:
        return entry.files;
    case ReasonRole:
        return entry.reason;
    case RestartedRole:
        return entry.restarted;
    case CanCancelRole:
        // The three Can roles mirror the tests in cancel(), retry() and remove(), so they have to
        // change together. One difference: a job already being cancelled is not offered again,
        // though cancel() still answers true for it.
        return (entry.state == QueueState::Waiting || entry.is_active()) && !entry.cancelling;
    case CanRetryRole:
        return entry.state == QueueState::Failed || entry.state == QueueState::Cancelled;
    case CanRemoveRole:
        return !entry.is_active();
    default:
        return {};
    }
}

QHash<int, QByteArray> QueueModel::roleNames() const
{
    // Starts from the base class's names, so that the standard roles such as display stay usable
    // by name.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{IdRole, "id"},
                  {LinkRole, "link"},
                  {TitleRole, "title"},
                  {SavesAsRole, "saves_as"},
                  {StateRole, "state"},
                  {StateTextRole, "state_text"},
                  {PercentRole, "percent"},
                  {FilesRole, "files"},
                  {ReasonRole, "reason"},
                  {RestartedRole, "restarted"},
                  {CanCancelRole, "can_cancel"},
                  {CanRetryRole, "can_retry"},
                  {CanRemoveRole, "can_remove"}});
    return names;
}

// Rows shift when an entry is removed while ids stay, so a row found here holds only until the
// next change of the list.
int QueueModel::row_of(qint64 id) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].id == id)
            return row;
    }
    return -1;
}

// The pointer leads into m_entries: use it before anything changes the queue, and do not keep it.
const QueueEntry *QueueModel::entry(qint64 id) const
{
    const int row = row_of(id);
    return row < 0 ? nullptr : &m_entries[row];
}

void QueueModel::set_jobs_at_once(int limit)
{
    const Batch batch(*this);
    // When the limit drops from 4 to 2 with three jobs running, start_next() finds 3 < 2 false and
    // starts none until two have ended.
    m_limit = std::clamp(limit, AppSettings::JOBS_AT_ONCE_MIN, AppSettings::JOBS_AT_ONCE_MAX);
    start_next();
}

void QueueModel::set_paused(bool paused)
{
    const Batch batch(*this);
    m_paused = paused;
    start_next();
}

QueueAnswer QueueModel::add(const QString &link, const QueueChoice &choice)
{
    // add_all() gives exactly one answer for each link, so the first always exists here.
    return add_all({link}, choice).constFirst();
}

QList<QueueAnswer> QueueModel::add_all(const QStringList &links, const QueueChoice &choice)
{
    const Batch batch(*this);
    // What waits or runs, by link, so that a thousand links are checked in one pass.
    QHash<QString, QList<qint64>> unfinished;
    for (const QueueEntry &entry : std::as_const(m_entries)) {
        // Only entries with the same choice go in, which is why the link alone can serve as the
        // key.
        if (!entry.is_ended() && entry.choice == choice)
            unfinished[entry.link] << entry.id;
    }
    QList<QueueAnswer> answers;
    QList<QueueEntry> added;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString &text : links) {
        const QString link = canonical_link(text);
        if (link.isEmpty()) {
            answers.append({QueueAnswer::Kind::NotAllowed, 0});
            continue;
        }
        if (const auto found = unfinished.constFind(link); found != unfinished.cend()) {
            answers.append({QueueAnswer::Kind::AlreadyQueued, found->constFirst()});
            continue;
        }
        QueueEntry entry;
        entry.id = m_next_id++;
        entry.link = link;
        entry.choice = choice;
        entry.queued_at = now;
        // Noted at once, so repeats within the same call are found too: new links A, B, A with
        // m_next_id at 5 give Queued 5, Queued 6 and AlreadyQueued 5.
        unfinished[link] << entry.id;
        answers.append({QueueAnswer::Kind::Queued, entry.id});
        added << entry;
    }
    if (!added.isEmpty()) {
        // The range includes its last row: two jobs added to three take rows 3 to 4.
        const int first = int(m_entries.size());
        beginInsertRows({}, first, first + int(added.size()) - 1);
        m_entries.append(added);
        endInsertRows();
        save();
        start_next();
    }
    return answers;
}

void QueueModel::start_next()
{
    if (m_paused)
        return;
    if (m_starting) {
        // A handler of start_requested() changed the queue: look again once it returns.
        m_start_again = true;
        return;
    }
    m_starting = true;
    // A handler that reports its job failed at once comes back here through announce(), finds
    // m_starting set and only raises m_start_again. The freed slot is then given out by another
    // pass of this loop, so a row of quick failures does not deepen the stack.
    do {
        m_start_again = false;
        // Starting jobs count as well, so a slot is taken before the runner has answered. With a
        // limit of 3 and one active job, the first two waiting rows start, in queue order.
        int running = int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                                        [](const QueueEntry &entry) { return entry.is_active(); }));
        QList<qint64> started;
        for (int row = 0; row < m_entries.size() && running < m_limit; ++row) {
            QueueEntry &entry = m_entries[row];
            if (entry.state != QueueState::Waiting)
                continue;
            entry.state = QueueState::Starting;
            entry.percent = 0;
            entry.speed.clear();
            entry.eta.clear();
            row_changed(row);
            started << entry.id;
            ++running;
        }
        if (!started.isEmpty())
            save();
        // Emitted only after the scan, and by id: a handler may add or remove entries, which would
        // invalidate the rows and references used above.
        for (qint64 id : std::as_const(started))
            Q_EMIT start_requested(id);
    } while (m_start_again && !m_paused);
    m_starting = false;
}

// Whatever else belongs to the end, such as files or the reason, must be in the entry before this
// call, because row_changed() shows it to the views at once. The counters feed all_ended().
void QueueModel::end(int row, QueueState state)
{
    QueueEntry &entry = m_entries[row];
    entry.state = state;
    entry.cancelling = false;
    entry.speed.clear();
    entry.eta.clear();
    entry.ended_at = QDateTime::currentDateTimeUtc();
    switch (state) {
    case QueueState::Done:
        ++m_round_done;
        entry.percent = 100;
        break;
    case QueueState::Failed:
        ++m_round_failed;
        break;
    default:
        ++m_round_cancelled;
        break;
    }
    row_changed(row);
}

void QueueModel::announce(const QList<int> &rows)
{
    if (rows.isEmpty())
        return;
    save();
    // Copied before the signal, as a handler may change the list and the rows would then point
    // elsewhere.
    QList<QueueEntry> ended_entries;
    for (int row : rows)
        ended_entries << m_entries[row];
    Q_EMIT ended(ended_entries);
    start_next();
    const bool idle
        = std::all_of(m_entries.cbegin(), m_entries.cend(), [](const QueueEntry &entry) { return entry.is_ended(); });
    // A handler above may have ended the last job itself, and that nested announce() has then told
    // the round and zeroed the counts. The sum keeps this outer call from telling it again with
    // zeros.
    if (idle && m_round_done + m_round_failed + m_round_cancelled > 0) {
        // Zeroed before the signal, so jobs ended from its handler count towards the next round.
        // Two done and one failed give all_ended(2, 1, 0).
        const int done = std::exchange(m_round_done, 0);
        const int failed = std::exchange(m_round_failed, 0);
        const int cancelled = std::exchange(m_round_cancelled, 0);
        Q_EMIT all_ended(done, failed, cancelled);
    }
}

void QueueModel::row_changed(int row)
{
    // Dropping the cached JSON is what makes write() convert the entry again. An entry changed
    // without this call would be saved with its old content.
    m_written.remove(m_entries[row].id);
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at);
}

bool QueueModel::cancel(qint64 id)
{
    const Batch batch(*this);
    const int row = row_of(id);
    if (row < 0)
        return false;
    QueueEntry &entry = m_entries[row];
    if (entry.state == QueueState::Waiting) {
        end(row, QueueState::Cancelled);
        announce({row});
        return true;
    }
    if (!entry.is_active())
        return false;
    // A second cancel still answers true but sends no second signal.
    if (!entry.cancelling) {
        entry.cancelling = true;
        row_changed(row);
        // The wish is kept in the file: if the program ends before the runner reports, keep_in()
        // turns the entry into a cancelled one instead of starting it again.
        save();
        Q_EMIT cancel_requested(id);
    }
    return true;
}

void QueueModel::cancel_all()
{
    const Batch batch(*this);
    QList<int> cancelled;
    QList<qint64> stopping;
    for (int row = 0; row < m_entries.size(); ++row) {
        QueueEntry &entry = m_entries[row];
        // Waiting jobs are ended in this pass, before any signal goes out. Otherwise a runner that
        // stops a job at once would free a slot, and start_next() would fill it with a job about
        // to be cancelled.
        if (entry.state == QueueState::Waiting) {
            end(row, QueueState::Cancelled);
            cancelled << row;
        } else if (entry.is_active() && !entry.cancelling) {
            entry.cancelling = true;
            row_changed(row);
            stopping << entry.id;
        }
    }
    // With waiting jobs cancelled, announce() saves; for an empty list it returns at once, so the
    // save is needed here.
    if (cancelled.isEmpty() && !stopping.isEmpty())
        save();
    for (qint64 id : std::as_const(stopping))
        Q_EMIT cancel_requested(id);
    announce(cancelled);
}

QueueAnswer QueueModel::retry(qint64 id)
{
    const Batch batch(*this);
    const int row = row_of(id);
    if (row < 0)
        return {};
    QueueEntry &entry = m_entries[row];
    if (entry.state != QueueState::Failed && entry.state != QueueState::Cancelled)
        return {QueueAnswer::Kind::NotAllowed, id};
    // The same download may have been queued again while this one lay ended; two of them must not
    // be unfinished together.
    for (const QueueEntry &other : std::as_const(m_entries)) {
        if (other.id != id && !other.is_ended() && other.link == entry.link && other.choice == entry.choice)
            return {QueueAnswer::Kind::AlreadyQueued, other.id};
    }
    // The title stays, and the row too, so the job starts ahead of the waiting ones below it. The
    // cancelling flag, speed and eta were already reset by end().
    entry.state = QueueState::Waiting;
    entry.restarted = false;
    entry.percent = 0;
    entry.files.clear();
    entry.reason.clear();
    entry.ended_at = {};
    row_changed(row);
    save();
    start_next();
    return {QueueAnswer::Kind::Queued, id};
}

bool QueueModel::remove(qint64 id)
{
    const Batch batch(*this);
    const int row = row_of(id);
    if (row < 0 || m_entries[row].is_active())
        return false;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    save();
    return true;
}

bool QueueModel::report_title(qint64 id, const QString &title)
{
    const Batch batch(*this);
    const int row = row_of(id);
    if (row < 0 || !m_entries[row].is_active() || title.isEmpty())
        return false;
    // An unchanged title causes neither a signal nor a write.
    if (m_entries[row].title != title) {
        m_entries[row].title = title;
        row_changed(row);
        save();
    }
    return true;
}

bool QueueModel::report_progress(qint64 id, double percent, const QString &speed, const QString &eta)
{
    const int row = row_of(id);
    if (row < 0 || !m_entries[row].is_active())
        return false;
    QueueEntry &entry = m_entries[row];
    // Not written: an unfinished job starts anew whatever its progress was.
    entry.state = QueueState::Running;
    entry.percent = std::clamp(percent, 0.0, 100.0);
    entry.speed = speed;
    entry.eta = eta;
    row_changed(row);
    return true;
}

bool QueueModel::report_done(qint64 id, const QStringList &files)
{
    return report_end(id, QueueState::Done, [&](QueueEntry &entry) { entry.files = files; });
}

bool QueueModel::report_failed(qint64 id, const QString &sentence)
{
    return report_end(id, QueueState::Failed, [&](QueueEntry &entry) { entry.reason = sentence; });
}

bool QueueModel::report_cancelled(qint64 id)
{
    return report_end(id, QueueState::Cancelled, [](QueueEntry &) {});
}

bool QueueModel::report_end(qint64 id, QueueState state, const std::function<void(QueueEntry &)> &fill)
{
    const Batch batch(*this);
    const int row = row_of(id);
    // Once ended, an entry is no longer active, so a second report is refused and the round's
    // counters count each end once.
    if (row < 0 || !m_entries[row].is_active())
        return false;
    fill(m_entries[row]);
    end(row, state);
    announce({row});
    return true;
}

QueueModel::Batch::Batch(QueueModel &model) : m_model(model)
{
    ++m_model.m_depth;
}

QueueModel::Batch::~Batch()
{
    // A report_done() that starts two more jobs calls save() twice but writes once, here. Calls
    // made from signal handlers raise the depth to 2 and back to 1, which writes nothing.
    if (--m_model.m_depth == 0 && std::exchange(m_model.m_dirty, false))
        m_model.write();
}

void QueueModel::save()
{
    // Once, when the outermost call returns: one change may end a job and start two.
    m_dirty = true;
    if (m_depth == 0)
        write();
}

void QueueModel::write()
{
    m_dirty = false;
    if (!m_file)
        return;
    // Each entry is turned into JSON again only when it changed.
    QHash<qint64, QJsonObject> written;
    QList<QJsonObject> objects;
    objects.reserve(m_entries.size() + m_unread.size());
    for (const QueueEntry &entry : std::as_const(m_entries)) {
        const auto found = m_written.constFind(entry.id);
        const QJsonObject object = found != m_written.cend() ? *found : entry_json(entry);
        // The new cache is built from the present entries only, so removed ones drop out of it.
        written.insert(entry.id, object);
        objects << object;
    }
    m_written = written;
    // Unusable entries have no row, so they go after the queue's own, wherever they stood in the
    // file.
    objects << m_unread;
    // This instance alone keeps the file: what it holds now replaces what the file held, and a
    // write that a newer one follows is left out.
    const quint64 number = ++m_writes;
    // The lambda gets its own copies of the list and of this pointer, so the writing thread
    // touches no member of the model.
    const std::shared_ptr<std::atomic<quint64>> newest = m_newest_write;
    newest->store(number);
    m_file->update_later(
        [objects, newest, number](const QList<QJsonObject> &) -> std::optional<QList<QJsonObject>> {
            // With writes 4 and 5 both pending, newest holds 5: the fourth sees 5 != 4 and gives
            // nothing to write, the fifth saves its snapshot, which includes the fourth's changes.
            if (newest->load() != number)
                return std::nullopt;
            return objects;
        },
        this,
        [this](const QString &error, const JsonListFile::Reading &reading) {
            if (!reading.damage.isEmpty())
                Q_EMIT file_problem(Text::tr("The queue file could not be read (%1): it was moved aside as %2.")
                                        .arg(reading.damage, display_path(reading.moved_to)));
            if (!error.isEmpty())
                Q_EMIT file_problem(Text::tr("The queue could not be saved: %1").arg(error));
        });
}

} // namespace kestrow
