#include "queue/HistoryModel.h"

#include "common/DisplayText.h"
#include "common/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Queue)
};

bool any_missing(const QStringList &files)
{
    return std::any_of(files.cbegin(), files.cend(), [](const QString &file) { return !QFileInfo::exists(file); });
}

// Newest first; among entries of one moment, the order they came in.
void sort_newest_first(QList<HistoryEntry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HistoryEntry &a, const HistoryEntry &b) { return a.when > b.when; });
}

QString when_of(const QJsonObject &object)
{
    return object.value(QStringLiteral("when")).toString();
}

} // namespace

HistoryModel::HistoryModel(QObject *parent) : QAbstractListModel(parent) { }

QString HistoryModel::default_path()
{
    return user_data_folder() + QStringLiteral("/history.json");
}

QStringList HistoryModel::keep_in(const QString &path)
{
    QStringList lines;
    const JsonListFile file(path);
    const JsonListFile::Reading reading = file.read();
    if (!reading.damage.isEmpty() && reading.moved_to.isEmpty()) {
        lines << Text::tr("The history file %1 could not be read (%2); it is left as it is, and this window's "
                          "history is not kept after it closes.")
                     .arg(display_path(path), reading.damage);
        return lines;
    }
    if (!reading.damage.isEmpty())
        lines << Text::tr("The history file could not be read (%1): it was moved aside as %2, and the history "
                          "starts empty.")
                     .arg(reading.damage, display_path(reading.moved_to));
    QList<HistoryEntry> loaded;
    for (const QJsonObject &object : reading.entries) {
        if (std::optional<HistoryEntry> entry = history_from_json(object))
            loaded << *entry;
    }
    // What this window added before is kept too, with the file's.
    m_file.emplace(path);
    m_added = QList<HistoryEntry>(m_entries.crbegin(), m_entries.crend());
    show(m_entries + loaded);
    save();
    return lines;
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const HistoryEntry &entry = m_entries[index.row()];
    const QString title = entry.title.isEmpty() ? entry.link : entry.title;
    switch (role) {
    case Qt::DisplayRole:
        return title;
    case Qt::ToolTipRole:
    case LinkRole:
        return entry.link;
    case Qt::AccessibleTextRole: {
        QString outcome = outcome_text(entry.outcome, entry.reason);
        if (entry.missing)
            //: A history entry whose saved file was deleted or moved since.
            outcome += QStringLiteral(", ") + Text::tr("file missing");
        return accessible_text(title, saves_as(entry.choice), outcome);
    }
    case IdRole:
        return entry.id;
    case WhenRole:
        return entry.when;
    case TitleRole:
        return entry.title;
    case SavesAsRole:
        return saves_as(entry.choice);
    case FilesRole:
        return entry.files;
    case OutcomeRole:
        return int(entry.outcome);
    case OutcomeTextRole:
        return outcome_text(entry.outcome, entry.reason);
    case ReasonRole:
        return entry.reason;
    case MissingRole:
        return entry.missing;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{IdRole, "id"},
                  {WhenRole, "when"},
                  {LinkRole, "link"},
                  {TitleRole, "title"},
                  {SavesAsRole, "saves_as"},
                  {FilesRole, "files"},
                  {OutcomeRole, "outcome"},
                  {OutcomeTextRole, "outcome_text"},
                  {ReasonRole, "reason"},
                  {MissingRole, "missing"}});
    return names;
}

void HistoryModel::show(QList<HistoryEntry> entries)
{
    sort_newest_first(entries);
    if (entries.size() > MAX_ENTRIES)
        entries.resize(MAX_ENTRIES);
    // Only entries not shown before are looked for on disk: the rest wait for refresh_missing().
    QHash<QString, bool> known;
    for (const HistoryEntry &entry : std::as_const(m_entries))
        known.insert(entry.id, entry.missing);
    for (HistoryEntry &entry : entries) {
        const auto found = known.constFind(entry.id);
        entry.missing = found != known.cend() ? *found : any_missing(entry.files);
    }
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void HistoryModel::add(const QList<HistoryEntry> &entries)
{
    if (entries.isEmpty())
        return;
    m_added << entries;
    // Newest first: of entries that ended in one moment, the one added last.
    QList<HistoryEntry> shown(entries.crbegin(), entries.crend());
    show(shown + m_entries);
    save();
}

void HistoryModel::add_ended(const QList<QueueEntry> &entries)
{
    QList<HistoryEntry> ended;
    for (const QueueEntry &entry : entries) {
        if (entry.is_ended())
            ended << history_entry_of(entry);
    }
    add(ended);
}

bool HistoryModel::remove(const QString &id)
{
    const auto found
        = std::find_if(m_entries.cbegin(), m_entries.cend(), [&](const HistoryEntry &entry) { return entry.id == id; });
    if (found == m_entries.cend())
        return false;
    const int row = int(found - m_entries.cbegin());
    m_removed.insert(id);
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    save();
    return true;
}

void HistoryModel::clear()
{
    if (m_entries.isEmpty())
        return;
    for (const HistoryEntry &entry : std::as_const(m_entries))
        m_removed.insert(entry.id);
    m_added.clear();
    beginResetModel();
    m_entries.clear();
    endResetModel();
    save();
}

void HistoryModel::refresh_missing()
{
    for (int row = 0; row < m_entries.size(); ++row) {
        const bool missing = any_missing(m_entries[row].files);
        if (missing != m_entries[row].missing) {
            m_entries[row].missing = missing;
            const QModelIndex at = index(row);
            Q_EMIT dataChanged(at, at, {MissingRole, Qt::AccessibleTextRole});
        }
    }
}

HistoryModel::~HistoryModel()
{
    m_file.reset(); // its writes done while this model is still whole
}

void HistoryModel::wait_for_writes()
{
    if (m_file)
        m_file->wait(this);
}

namespace {

// The file's entries with an instance's additions and removals, newest first, the last
// MAX_ENTRIES.
QList<QJsonObject> merged(const QList<QJsonObject> &current, const QList<HistoryEntry> &added,
                          const QSet<QString> &removed)
{
    QSet<QString> present;
    for (const QJsonObject &object : current)
        present.insert(object.value(QStringLiteral("id")).toString());
    // The last added first, as show() has them.
    QList<std::pair<QDateTime, QJsonObject>> dated;
    for (auto entry = added.crbegin(); entry != added.crend(); ++entry) {
        if (!present.contains(entry->id) && !removed.contains(entry->id))
            dated.append({entry->when, history_json(*entry)});
    }
    for (const QJsonObject &object : current) {
        if (!removed.contains(object.value(QStringLiteral("id")).toString()))
            dated.append({QDateTime::fromString(when_of(object), Qt::ISODateWithMs), object});
    }
    // Entries this version cannot read count as the oldest: they go first past the limit.
    std::stable_sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    if (dated.size() > HistoryModel::MAX_ENTRIES)
        dated.resize(HistoryModel::MAX_ENTRIES);
    QList<QJsonObject> objects;
    for (const auto &[when, object] : std::as_const(dated))
        objects << object;
    return objects;
}

} // namespace

void HistoryModel::save()
{
    if (!m_file)
        return;
    const QList<HistoryEntry> added = std::exchange(m_added, {});
    const QSet<QString> removed = std::exchange(m_removed, {});
    const quint64 number = ++m_writes;
    // Set on the writer's thread, read once its outcome is delivered here.
    const auto written = std::make_shared<QList<QJsonObject>>();
    m_file->update_later(
        [added, removed, written](const QList<QJsonObject> &current) -> std::optional<QList<QJsonObject>> {
            *written = merged(current, added, removed);
            return *written;
        },
        this,
        [this, added, removed, written, number](const QString &error, const JsonListFile::Reading &reading) {
            if (!reading.damage.isEmpty())
                Q_EMIT file_problem(Text::tr("The history file could not be read (%1): it was moved aside as %2.")
                                        .arg(reading.damage, display_path(reading.moved_to)));
            if (!error.isEmpty()) {
                // Written with the next change.
                m_added = added + m_added;
                m_removed.unite(removed);
                Q_EMIT file_problem(Text::tr("The history could not be saved: %1").arg(error));
                return;
            }
            if (number != m_writes)
                return; // a later write shows what the file holds
            // What other instances added since shows too.
            QList<HistoryEntry> shown;
            for (const QJsonObject &object : std::as_const(*written)) {
                if (std::optional<HistoryEntry> entry = history_from_json(object))
                    shown << *entry;
            }
            const bool same = shown.size() == m_entries.size()
                && std::equal(shown.cbegin(), shown.cend(), m_entries.cbegin(),
                              [](const HistoryEntry &a, const HistoryEntry &b) { return a.id == b.id; });
            if (!same)
                show(shown);
        });
}

} // namespace kestrow
