#include "common/AtomicFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Common)
};
} // namespace

bool write_whole(QFileDevice &file, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.flush();
}

bool write_file_atomically(const QString &path, const QByteArray &bytes,
                           std::optional<QFileDevice::Permissions> permissions, QString *error)
{
    QSaveFile file(path);
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!write_whole(file, bytes))
        return fail(file.errorString());
    // A short write (a full disk, a size limit) can pass for success: check the size on disk.
    if (file.size() != bytes.size())
        return fail(Text::tr("only %1 of %2 bytes could be written").arg(file.size()).arg(bytes.size()));
    if (permissions && !file.setPermissions(*permissions))
        return fail(file.errorString());
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kestrow

namespace kestrow {

QString move_aside(const QString &path)
{
    const QString base = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}

int remove_stale_temporaries(const QString &path, int older_than_seconds)
{
    const QFileInfo target(path);
    // QSaveFile writes beside the file under its name and six random characters.
    const QRegularExpression temporary(QLatin1Char('^') + QRegularExpression::escape(target.fileName())
                                       + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-older_than_seconds);
    int removed = 0;
    const QFileInfoList entries = target.dir().entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (temporary.match(entry.fileName()).hasMatch() && !entry.isSymLink() && entry.lastModified().toUTC() < old
            && QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace kestrow
