#include "update/ReleaseArchive.h"

#include "common/AtomicFile.h"
#include "common/DisplayText.h"
#include "common/Paths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

// Qt's zip reader is private API: it is checked against the one Qt version the build accepts.
#include <private/qzipreader_p.h>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Update)
};
} // namespace

namespace {

// Why a member's name is refused; empty for a name that stays inside the folder.
QString unsafe_name(const QZipReader::FileInfo &member)
{
    const QString &name = member.filePath;
    if (member.isSymLink)
        return Text::tr("link in the archive: %1").arg(name);
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('\0')))
        return Text::tr("unsafe member in the archive: %1").arg(name);
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.first().contains(QLatin1Char(':')) || parts.contains(QStringLiteral("..")))
        return Text::tr("unsafe member in the archive: %1").arg(name);
    return {};
}

QString unpack(QZipReader &reader, const QString &folder)
{
    if (!reader.isReadable() || reader.status() != QZipReader::NoError)
        return Text::tr("the archive cannot be read");
    const QList<QZipReader::FileInfo> members = reader.fileInfoList();
    if (members.isEmpty())
        return Text::tr("the archive is empty or damaged");
    QSet<QString> names;
    for (const QZipReader::FileInfo &member : members) {
        const QString reason = unsafe_name(member);
        if (!reason.isEmpty())
            return reason;
        // Members are found by name: two of one name would leave it open which is written.
        if (!member.isDir && names.contains(member.filePath))
            return Text::tr("two members named %1 in the archive").arg(member.filePath);
        names.insert(member.filePath);
    }
    const QDir root(folder);
    for (const QZipReader::FileInfo &member : members) {
        const QString path = root.filePath(member.filePath);
        const QString made = make_folder(member.isDir ? path : QFileInfo(path).absolutePath());
        if (!made.isEmpty())
            return Text::tr("could not create a folder for %1 (%2)").arg(member.filePath, made);
        if (member.isDir)
            continue;
        // The reader finds data by the name as stored: one it had to mend (a leading "/" or
        // "../") is not found under the mended name, and is refused with the damaged ones.
        const QByteArray bytes = reader.fileData(member.filePath);
        if (bytes.size() != member.size || reader.status() != QZipReader::NoError)
            return Text::tr("unsafe or damaged member in the archive: %1").arg(member.filePath);
        // Readable by everyone and written by the owner; execute bits as the archive has them.
        QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
            | QFile::ReadGroup | QFile::ReadOther;
        if (member.permissions & (QFile::ExeOwner | QFile::ExeUser))
            mode |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, mode) || !write_whole(file, bytes) || !file.flush())
            return Text::tr("could not write %1: %2").arg(display_path(path), file.errorString());
    }
    return {};
}

} // namespace

QString unpack_release_archive(const QString &archive, const QString &folder)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return Text::tr("could not read %1: %2").arg(display_path(archive), file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Text::tr("could not read %1: %2").arg(display_path(archive), file.errorString());
    // A zipapp's zip starts after its "#!" line, which its offsets do not count as a rule (a
    // zip made to count it is read whole).
    if (bytes.startsWith("#!")) {
        QByteArray zip = bytes.mid(bytes.indexOf('\n') + 1);
        QBuffer buffer(&zip);
        buffer.open(QIODevice::ReadOnly);
        QZipReader reader(&buffer);
        if (reader.count() > 0)
            return unpack(reader, folder);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QZipReader reader(&buffer);
    return unpack(reader, folder);
}

} // namespace kestrow
