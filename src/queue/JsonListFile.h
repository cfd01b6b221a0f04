#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

namespace kestrow {

// A list of entries kept in a JSON file: {"version": 1, "entries": [...]}, with any other
// member the file holds kept as it is. Every write goes through the file's lock, replaces the
// file whole and starts from the file as it is then.
class JsonListFile
{
public:
    explicit JsonListFile(QString path);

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
    // first) given to change, its answer written. Returns the reason it was not written.
    using Change = std::function<QList<QJsonObject>(const QList<QJsonObject> &current)>;
    QString update(const Change &change, Reading *reading = nullptr) const;

    const QString &path() const { return m_path; }

private:
    Reading parse(const QByteArray &bytes, QJsonObject *document) const;
    QString move_aside() const;

    QString m_path;
};

} // namespace kestrow
