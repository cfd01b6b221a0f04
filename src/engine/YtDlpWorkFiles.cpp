#include "engine/YtDlpWorkFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace kestrow {

namespace {

constexpr QDir::Filters EVERY_ENTRY = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QString absolute_folder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).absoluteFilePath());
}

// yt-dlp's prepend_extension: "a.mp4" and "temp" give "a.temp.mp4".
QString with_inner_extension(const QString &name, const QString &inner)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name + QLatin1Char('.') + inner;
    return name.left(dot) + QLatin1Char('.') + inner + name.mid(dot);
}

// A fragmented transfer of "<name>" keeps its pieces as "<name>.part-Frag<N>", with ".part"
// while one is being fetched.
const QString PIECE = QStringLiteral(".part-Frag");
const QString PART = QStringLiteral(".part");

QString piece_name(const QString &name, int index)
{
    return name + PIECE + QString::number(index);
}

// The name a piece belongs to; empty for anything else.
QString whole_of_piece(const QString &entry)
{
    const qsizetype at = entry.lastIndexOf(PIECE);
    if (at <= 0)
        return {};
    QStringView index = QStringView(entry).mid(at + PIECE.size());
    if (index.endsWith(PART))
        index.chop(PART.size());
    if (index.isEmpty() || !std::all_of(index.begin(), index.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    return entry.left(at);
}

const QString FOLDER_KEY = QStringLiteral("folder");
const QString FILES_KEY = QStringLiteral("files");
const QString NAME_KEY = QStringLiteral("name");
const QString IDENTITY_KEY = QStringLiteral("identity");

} // namespace

YtDlpWorkFiles::YtDlpWorkFiles(const QString &folder, QString journal)
    : m_folder(real_folder(QFileInfo(absolute_folder(folder)).canonicalFilePath())),
      m_given_folder(absolute_folder(folder)), m_journal(std::move(journal))
{
    if (m_folder.isEmpty())
        return;
    const QStringList before = QDir(m_folder).entryList(EVERY_ENTRY);
    m_before = QSet<QString>(before.cbegin(), before.cend());
}

bool YtDlpWorkFiles::is_reported_here(const QString &path) const
{
    const QString folder = absolute_folder(QFileInfo(path).absolutePath());
    return folder == m_given_folder || folder == m_folder;
}

void YtDlpWorkFiles::note(const QString &reported_path)
{
    if (m_folder.isEmpty() || !is_reported_here(reported_path))
        return; // the engine writes nothing of ours elsewhere; never touch it
    const QString name = QFileInfo(reported_path).fileName();
    if (name.isEmpty() || m_reported.contains(name))
        return;
    m_reported << name;
    for (const QString &working :
         {name + PART, name + QStringLiteral(".ytdl"), with_inner_extension(name, QStringLiteral("temp")),
          with_inner_extension(name, QStringLiteral("orig"))})
        m_working << working;
    look();
}

void YtDlpWorkFiles::note_written(const QString &path)
{
    // The engine says so only when no file holds the name (it is told never to overwrite a
    // converted file): what holds it from now on is its own.
    if (!m_folder.isEmpty() && is_reported_here(path))
        m_written << QFileInfo(path).fileName();
    note(path);
}

bool YtDlpWorkFiles::is_piece(const QString &name) const
{
    const QString whole = whole_of_piece(name);
    return !whole.isEmpty() && m_reported.contains(whole);
}

void YtDlpWorkFiles::take(const QString &name)
{
    if (m_before.contains(name))
        return;
    const std::optional<FileIdentity> identity = identify_file(m_folder, name);
    if (!identity) {
        m_ours.remove(name);
        return;
    }
    const bool known = m_identities.contains(*identity);
    if (!known && !m_working.contains(name) && !m_written.contains(name) && !is_piece(name)) {
        m_ours.remove(name); // another's file under a name of ours
        return;
    }
    if (!known)
        m_identities << *identity;
    m_written.remove(name); // its first file is the one the engine wrote; a later one is not
    m_ours.insert(name, *identity);
}

void YtDlpWorkFiles::note_fragment(const QString &reported_path, int index)
{
    note(reported_path);
    if (m_folder.isEmpty() || !is_reported_here(reported_path) || index < 0)
        return;
    const QString name = QFileInfo(reported_path).fileName();
    if (m_fragment_at.value(name, -1) == index)
        return;
    m_fragment_at.insert(name, index);
    look();
}

QStringList YtDlpWorkFiles::pieces_in_progress() const
{
    // The piece being fetched, the one before (appended and removed next) and the one after.
    QStringList pieces;
    for (auto it = m_fragment_at.cbegin(); it != m_fragment_at.cend(); ++it) {
        for (int index = qMax(0, it.value() - 1); index <= it.value() + 1; ++index)
            pieces << piece_name(it.key(), index) << piece_name(it.key(), index) + PART;
    }
    return pieces;
}

void YtDlpWorkFiles::look()
{
    if (m_folder.isEmpty())
        return;
    const QMap<QString, FileIdentity> was = m_ours;
    // A look costs a few file queries, never a read of the whole folder: it comes with every
    // change in it, and a fragmented transfer makes hundreds of pieces.
    const QStringList pieces = pieces_in_progress();
    for (auto it = m_ours.begin(); it != m_ours.end();) {
        if (!whole_of_piece(it.key()).isEmpty() && !pieces.contains(it.key()) && !identify_file(m_folder, it.key()))
            it = m_ours.erase(it); // a piece that is gone
        else
            ++it;
    }
    for (const QString &name : std::as_const(m_reported))
        take(name);
    for (const QString &name : std::as_const(m_working))
        take(name);
    for (const QString &piece : pieces)
        take(piece);
    if (m_ours != was)
        write_journal();
}

QJsonObject YtDlpWorkFiles::to_json() const
{
    QJsonArray files;
    for (auto it = m_ours.cbegin(); it != m_ours.cend(); ++it)
        files.append(QJsonObject{{NAME_KEY, it.key()}, {IDENTITY_KEY, it.value().to_json()}});
    return {{FOLDER_KEY, m_folder}, {FILES_KEY, files}};
}

// What is ours now, as one more line: one write each, which a kill either made or did not,
// and no wait for the disk in the middle of a download.
void YtDlpWorkFiles::write_journal() const
{
    if (m_journal.isEmpty())
        return;
    QFile file(m_journal);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QJsonDocument(to_json()).toJson(QJsonDocument::Compact) + '\n');
}

QStringList YtDlpWorkFiles::remove_unfinished()
{
    look(); // what appeared since the last look
    // Once, at the end: every piece of a fragmented transfer still there, the ones between two
    // looks too.
    if (!m_folder.isEmpty() && !m_reported.isEmpty()) {
        for (const QString &entry : QDir(m_folder).entryList(EVERY_ENTRY)) {
            if (is_piece(entry))
                take(entry);
        }
    }
    QStringList removed;
    for (auto it = m_ours.cbegin(); it != m_ours.cend(); ++it) {
        if (remove_if_same(m_folder, it.key(), it.value()))
            removed << m_folder + QLatin1Char('/') + it.key();
    }
    m_ours.clear();
    return removed;
}

QStringList YtDlpWorkFiles::remove_from_journal(const QString &journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The last whole line is the newest listing.
    QList<QByteArray> lines = file.readAll().split('\n');
    QJsonObject listing;
    while (!lines.isEmpty() && listing.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(lines.takeLast());
        if (document.isObject())
            listing = document.object();
    }
    const QString recorded = listing.value(FOLDER_KEY).toString();
    // The folder exactly as recorded: never another one spelled with "..", never through a link.
    const QString folder = real_folder(recorded);
    if (folder.isEmpty() || folder != recorded)
        return {};
    QStringList removed;
    for (const QJsonValue &entry : listing.value(FILES_KEY).toArray()) {
        const QString name = entry.toObject().value(NAME_KEY).toString();
        const std::optional<FileIdentity> identity = FileIdentity::from_json(entry.toObject().value(IDENTITY_KEY));
        if (identity && remove_if_same(folder, name, *identity))
            removed << folder + QLatin1Char('/') + name;
    }
    return removed;
}

} // namespace kestrow
