#include "engine/YtDlpWorkFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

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

QString with_extension(const QString &name, const QString &extension)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot <= 0 ? name : name.left(dot)) + QLatin1Char('.') + extension;
}

QRegularExpression fragment_pattern(const QString &name)
{
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(name + QStringLiteral(".part-Frag"))
                              + QStringLiteral("[0-9]+(\\.part)?$"));
}

QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
}

} // namespace

YtDlpWorkFiles::YtDlpWorkFiles(const QString &folder, QString journal, QStringList conversion_extensions,
                               std::optional<QString> merge_extension)
    : m_journal(std::move(journal)),
      m_conversion_extensions(std::move(conversion_extensions)),
      m_merge_extension(std::move(merge_extension))
{
    m_listing.folder = absolute_folder(folder);
    const QStringList before = QDir(m_listing.folder).entryList(EVERY_ENTRY);
    m_before = QSet<QString>(before.cbegin(), before.cend());
}

void YtDlpWorkFiles::add(const QString &name)
{
    if (name.isEmpty() || m_before.contains(name) || m_listing.names.contains(name))
        return;
    m_listing.names << name;
}

void YtDlpWorkFiles::note(const QString &reported_path)
{
    const QFileInfo reported(reported_path);
    if (absolute_folder(reported.absolutePath()) != m_listing.folder)
        return; // the engine writes nothing of ours elsewhere; never touch it
    const qsizetype count = m_listing.names.size();
    const qsizetype pieces = m_listing.fragments_of.size();
    QStringList made{reported.fileName()};
    // A stream of a merge, "<name>.f<id>.<ext>", becomes "<name>.<merge extension>".
    static const QRegularExpression stream(QStringLiteral("^(.+)\\.f[^./]+\\.[^./]+$"));
    if (const QRegularExpressionMatch m = stream.match(reported.fileName()); m.hasMatch() && m_merge_extension)
        made << m.captured(1) + QLatin1Char('.') + *m_merge_extension;
    for (const QString &extension : m_conversion_extensions)
        made << with_extension(reported.fileName(), extension);
    for (const QString &name : std::as_const(made)) {
        for (const QString &working : {name, name + QStringLiteral(".part"), name + QStringLiteral(".ytdl"),
                                       with_inner_extension(name, QStringLiteral("temp")),
                                       with_inner_extension(name, QStringLiteral("orig"))})
            add(working);
        if (m_listing.fragments_of.contains(name))
            continue;
        m_listing.fragments_of << name;
        // An earlier download's pieces of this name are not ours to remove.
        const QRegularExpression pieces_of = fragment_pattern(name);
        for (const QString &old : std::as_const(m_before)) {
            if (pieces_of.match(old).hasMatch())
                m_listing.kept << old;
        }
    }
    if (m_listing.names.size() != count || m_listing.fragments_of.size() != pieces)
        write_journal();
}

// The whole listing as one more line: one write each, which a kill either made or did not,
// and no wait for the disk in the middle of a download.
void YtDlpWorkFiles::write_journal() const
{
    if (m_journal.isEmpty())
        return;
    QFile file(m_journal);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QJsonDocument(m_listing.to_json()).toJson(QJsonDocument::Compact) + '\n');
}

QStringList YtDlpWorkFiles::remove_unfinished() const
{
    return m_listing.remove();
}

QStringList YtDlpWorkFiles::remove_from_journal(const QString &journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The last whole line is the newest listing.
    QList<QByteArray> lines = file.readAll().split('\n');
    while (!lines.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(lines.takeLast());
        if (document.isObject())
            return Listing::from_json(document.object()).remove();
    }
    return {};
}

QJsonObject YtDlpWorkFiles::Listing::to_json() const
{
    return {{QStringLiteral("folder"), folder},
            {QStringLiteral("names"), QJsonArray::fromStringList(names)},
            {QStringLiteral("fragments_of"), QJsonArray::fromStringList(fragments_of)},
            {QStringLiteral("kept"), QJsonArray::fromStringList(kept)}};
}

YtDlpWorkFiles::Listing YtDlpWorkFiles::Listing::from_json(const QJsonObject &object)
{
    Listing listing;
    listing.folder = object.value(QStringLiteral("folder")).toString();
    listing.names = strings(object.value(QStringLiteral("names")));
    listing.fragments_of = strings(object.value(QStringLiteral("fragments_of")));
    listing.kept = strings(object.value(QStringLiteral("kept")));
    return listing;
}

QStringList YtDlpWorkFiles::Listing::remove() const
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    QStringList candidates = names;
    if (!fragments_of.isEmpty()) {
        const QStringList entries = QDir(folder).entryList(EVERY_ENTRY);
        for (const QString &name : fragments_of) {
            const QRegularExpression pieces = fragment_pattern(name);
            for (const QString &entry : entries) {
                if (pieces.match(entry).hasMatch() && !kept.contains(entry) && !candidates.contains(entry))
                    candidates << entry;
            }
        }
    }
    QStringList removed;
    for (const QString &name : std::as_const(candidates)) {
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QStringLiteral("..")
            || name == QStringLiteral("."))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const QFileInfo info(path);
        if ((info.isFile() || info.isSymLink()) && QFile::remove(path))
            removed << path;
    }
    return removed;
}

} // namespace kestrow
