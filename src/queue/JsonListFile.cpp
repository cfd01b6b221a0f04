/*
 * Keeps a list of JSON objects in one file that several instances of the program may change.
 * Reading and changing both go through update_locked, whose callback gets the file's bytes and
 * answers with new ones, or with nothing to leave the file alone. parse turns the bytes into a
 * Reading, and damage noted there makes read and update move the file aside. update_later runs
 * update on a pool of one thread and posts the outcome to the context, where wait can collect it.
 */
#include "queue/JsonListFile.h"

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "common/LockedFile.h"
#include "common/Paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QThreadPool>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Queue)
};

const QString ENTRIES = QStringLiteral("entries");
constexpr int VERSION = 1;
// Far above 1,000 entries of history or a long queue; a file this large is not ours.
constexpr qint64 LARGEST = 64LL * 1024 * 1024;
} // namespace

JsonListFile::JsonListFile(QString path) : m_path(std::move(path)), m_writer(std::make_unique<QThreadPool>())
{
    // With a second thread two queued changes could reach the file in the wrong order.
    m_writer->setMaxThreadCount(1);
    m_writer->setExpiryTimeout(-1);
}

JsonListFile::~JsonListFile()
{
    m_writer->waitForDone();
}

void JsonListFile::update_later(Change change, QObject *context, Done done)
{
    m_writer->start([this, change = std::move(change), context, done = std::move(done)] {
        Reading reading;
        const QString error = update(change, &reading);
        // context owns this file, whose end waits for this task: it is still there.
        QMetaObject::invokeMethod(
            context, [done, error, reading] { done(error, reading); }, Qt::QueuedConnection);
    });
}

void JsonListFile::wait(QObject *context) const
{
    // The order matters: once the pool is idle every done call has been posted, and only then can
    // sendPostedEvents deliver them all. Call this on context's own thread, since Qt delivers
    // posted events only there.
    m_writer->waitForDone();
    QCoreApplication::sendPostedEvents(context, QEvent::MetaCall);
}

JsonListFile::Reading JsonListFile::parse(const QByteArray &bytes, QJsonObject *document) const
{
    // document is filled only after every check has passed, so after damage it is still empty and
    // update builds the new file from nothing.
    Reading reading;
    if (bytes.size() > LARGEST) {
        reading.damage = Text::tr("it is too large");
        return reading;
    }
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        reading.damage = error.errorString();
        return reading;
    }
    if (!parsed.isObject() || !parsed.object().value(ENTRIES).isArray()) {
        reading.damage = Text::tr("it holds no list of entries");
        return reading;
    }
    *document = parsed.object();
    // Items that are no object are passed over, so the next write drops them: an object, a 5 and
    // an object give two entries.
    for (const QJsonValue &value : document->value(ENTRIES).toArray()) {
        if (value.isObject())
            reading.entries << value.toObject();
    }
    return reading;
}

QString JsonListFile::move_aside() const
{
    // The member hides the free function of the same name, so the namespace must be spelled out.
    return kestrow::move_aside(m_path);
}

JsonListFile::Reading JsonListFile::read() const
{
    remove_stale_temporaries(m_path);
    if (!QFileInfo::exists(m_path))
        return {};
    Reading reading;
    // Under the lock, so that a damaged file moved aside is not one another instance is
    // replacing just then.
    const QString error = update_locked(m_path, [&](const std::optional<QByteArray> &current) {
        QJsonObject document;
        reading = current ? parse(*current, &document) : Reading{};
        if (!reading.damage.isEmpty())
            reading.moved_to = move_aside();
        return std::optional<QByteArray>();
    });
    if (!error.isEmpty() && reading.damage.isEmpty()) {
        reading = {};
        reading.damage = error;
        // A file this user cannot read goes aside too; one whose lock cannot be had stays
        // where it is, and nothing replaces it.
        if (QFile file(m_path); !file.open(QIODevice::ReadOnly))
            reading.moved_to = move_aside();
    }
    return reading;
}

QString JsonListFile::update(const Change &change, Reading *reading) const
{
    if (const QString reason = make_folder(QFileInfo(m_path).absolutePath()); !reason.isEmpty())
        return reason;
    Reading found;
    const QString error = update_locked(m_path, [&](const std::optional<QByteArray> &current) {
        QJsonObject document;
        if (current)
            found = parse(*current, &document);
        // After damage found.entries is empty and change starts from an empty list. If the file
        // cannot be moved, the throw comes before change runs, so no new bytes are returned to
        // replace what it held.
        if (!found.damage.isEmpty()) {
            found.moved_to = move_aside();
            if (found.moved_to.isEmpty())
                throw Error(Text::tr("%1 could not be read (%2) nor moved aside")
                                .arg(QFileInfo(m_path).fileName(), found.damage));
        }
        const std::optional<QList<QJsonObject>> changed = change(found.entries);
        if (!changed)
            return std::optional<QByteArray>();
        QJsonArray entries;
        for (const QJsonObject &entry : *changed)
            entries.append(entry);
        // A version already in the file stays as found, whatever its number.
        if (!document.contains(QStringLiteral("version")))
            document.insert(QStringLiteral("version"), VERSION);
        document.insert(ENTRIES, entries);
        return std::optional(QJsonDocument(document).toJson(QJsonDocument::Indented));
    });
    if (reading)
        *reading = found;
    return error;
}

} // namespace kestrow
