#include "downloader/PlaylistArchive.h"

#include "common/AtomicFile.h"
#include "common/DisplayText.h"
#include "common/LockFailure.h"
#include "common/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <mutex>
#include <optional>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Playlist)
};
} // namespace

namespace {

const QString ID_KEY = QStringLiteral("id");
const QString FILE_KEY = QStringLiteral("file");
constexpr int LOCK_WAIT_MS = 10000;

struct Line
{
    QString id;
    std::optional<QString> file; // none on a line of the earlier kind: the id alone
};

// One line of the record, "{"id":...,"file":...}" or an id alone; none for a line cut short.
std::optional<Line> parse_line(const QByteArray &bytes)
{
    const QByteArray line = bytes.trimmed();
    if (line.isEmpty())
        return std::nullopt;
    if (!line.startsWith('{'))
        return Line{QString::fromUtf8(line), std::nullopt};
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    const QString id = object.value(ID_KEY).toString();
    if (id.isEmpty())
        return std::nullopt;
    return Line{id, object.value(FILE_KEY).toString()};
}

// Another thread of this program waits here; other programs wait on the lock file.
std::mutex &writers()
{
    static std::mutex mutex;
    return mutex;
}

// The record is the program's own: never written or read through a link to another file.
QString symbolic_link(const QString &path)
{
    return Text::tr("%1 is a symbolic link").arg(display_path(path));
}

// The record or its folder where it is a link, that one; empty where neither is.
QString linked_part(const QString &path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (folder.isSymLink() || folder.isJunction())
        return folder.filePath();
    return QFileInfo(path).isSymLink() ? path : QString();
}

} // namespace

PlaylistArchive::PlaylistArchive(QString path, QString folder)
    : m_path(std::move(path)), m_folder(std::move(folder)) { }

QStringList PlaylistArchive::saved_ids(QString *error) const
{
    // The record is only ever replaced whole: reading it needs no lock.
    QFile file(m_path);
    if (const QString linked = linked_part(m_path); !linked.isEmpty()) {
        if (error)
            *error = symbolic_link(linked);
        return {};
    }
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    QStringList ids;
    for (const QByteArray &bytes : file.readAll().split('\n')) {
        const std::optional<Line> line = parse_line(bytes);
        if (!line)
            continue;
        // A name of another folder's file never counts, whatever the record says.
        const bool plain_name = line->file && !line->file->isEmpty() && !line->file->contains(QLatin1Char('/'))
            && !line->file->contains(QLatin1Char('\\')) && *line->file != QStringLiteral("..");
        if (!line->file || (plain_name && QFileInfo(m_folder + QLatin1Char('/') + *line->file).isFile()))
            ids << line->id;
    }
    return ids;
}

QString PlaylistArchive::record(const QString &id, const QString &file) const
{
    if (id.isEmpty() || id.contains(QLatin1Char('\n')))
        return Text::tr("the engine named no id for it");
    const QString folder = QFileInfo(m_path).absolutePath();
    if (const QString linked = linked_part(m_path); !linked.isEmpty())
        return symbolic_link(linked);
    const bool made = !QFileInfo(folder).exists();
    if (const QString reason = make_folder(folder); !reason.isEmpty())
        return reason;
    // What the user saved, and where, is no one else's to read.
    if (made)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::lock_guard in_process(writers());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(LOCK_WAIT_MS))
        return lock_failure(lock, folder,
                            Text::tr("another instance holds %1.lock").arg(display_text(QFileInfo(m_path).fileName())));
    if (const QString linked = linked_part(m_path); !linked.isEmpty())
        return symbolic_link(linked);
    QByteArray bytes;
    QFile current(m_path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return current.errorString();
        // Every other item's line stays as it was; a line cut short goes.
        for (const QByteArray &line : current.readAll().split('\n')) {
            const std::optional<Line> parsed = parse_line(line);
            if (parsed && parsed->id != id)
                bytes += line.trimmed() + '\n';
        }
        current.close();
    }
    bytes += QJsonDocument(QJsonObject{{ID_KEY, id}, {FILE_KEY, file}}).toJson(QJsonDocument::Compact) + '\n';
    QString error;
    if (!write_file_atomically(m_path, bytes, QFile::ReadOwner | QFile::WriteOwner, &error))
        return error;
    return {};
}

} // namespace kestrow
