#pragma once

#include "queue/JsonListFile.h"
#include "queue/QueueEntry.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrow {

// Every job that ended, newest first, the last MAX_ENTRIES of them, in a file that every
// instance adds to: each write applies this instance's additions and removals to the file as
// it is then, so no instance loses another's entries.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        WhenRole, // QDateTime, UTC
        LinkRole,
        TitleRole,
        SavesAsRole,
        FilesRole,
        OutcomeRole, // QueueState as int
        OutcomeTextRole,
        ReasonRole,
        MissingRole, // bool: a file it saved is not there now
    };

    static constexpr int MAX_ENTRIES = 1000;

    explicit HistoryModel(QObject *parent = nullptr);
    ~HistoryModel() override;

    // Keeps the history in that file from now on, and shows what it holds. Returns the lines
    // for the log: a file that could not be read, and where it went.
    QStringList keep_in(const QString &path);
    static QString default_path();
    // Returns once the file holds every change so far, and what other instances added shows.
    // Writes go on a thread of their own, and the model's end waits for them.
    void wait_for_writes();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<HistoryEntry> &entries() const { return m_entries; }

    // Newest first, whatever order they come in.
    void add(const QList<HistoryEntry> &entries);
    // For QueueModel::ended().
    void add_ended(const QList<QueueEntry> &entries);
    bool remove(const QString &id);
    void clear();
    // Looks again whether each entry's files are there.
    void refresh_missing();

Q_SIGNALS:
    // The history's file could not be written, or was found damaged: the line for the log.
    void file_problem(const QString &line);

private:
    void save();
    void show(QList<HistoryEntry> entries);

    QList<HistoryEntry> m_entries;
    // What this instance changed since its last write.
    QList<HistoryEntry> m_added;
    QSet<QString> m_removed;
    quint64 m_writes = 0;
    std::optional<JsonListFile> m_file;
};

} // namespace kestrow
