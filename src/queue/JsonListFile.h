#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class QObject;
class QThreadPool;

#include <functional>
#include <memory>
#include <optional>

namespace kestrow {

// A list of entries kept in a JSON file: {"version": 1, "entries": [...]}, with any other
// member the file holds kept as it is. Every write goes through the file's lock, replaces the
// file whole and starts from the file as it is then.
class JsonListFile
{
public:
    explicit JsonListFile(QString path);
    // Waits for the writes still queued.
    ~JsonListFile();
    JsonListFile(const JsonListFile &) = delete;
    JsonListFile &operator=(const JsonListFile &) = delete;

    struct Reading
    {
        QList<QJsonObject> entries; // each entry object as the file holds it
        // A file that could not be read: why, and where it was moved (empty: it could not be).
        QString damage;
        QString moved_to;
    };
    // A file that cannot be read is moved aside under a timestamped name beside it, so that
    // nothing it held is lost and the next write starts a new file.
    Reading read() const;

    // Under the lock: the entries as the file holds them now (a damaged file moved aside
    // first) given to change, its answer written (none: the file left as it is). Returns the
    // reason it was not written.
    using Change = std::function<std::optional<QList<QJsonObject>>(const QList<QJsonObject> &current)>;
    QString update(const Change &change, Reading *reading = nullptr) const;

    // The same off the caller's thread, so that no window waits for a disk: the updates run one
    // after another in the order queued, and done gets each one's reason (empty: written) and
    // reading on context's thread. context owns this file: its end waits for the updates.
    using Done = std::function<void(const QString &error, const Reading &reading)>;
    void update_later(Change change, QObject *context, Done done);
    // Returns once every update queued so far has run and context has had their done calls.
    void wait(QObject *context) const;

    const QString &path() const { return m_path; }

private:
    Reading parse(const QByteArray &bytes, QJsonObject *document) const;
    QString move_aside() const;

    QString m_path;
    std::unique_ptr<QThreadPool> m_writer; // one thread: the updates in order
};

} // namespace kestrow
