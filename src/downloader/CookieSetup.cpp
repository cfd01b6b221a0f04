#include "downloader/CookieSetup.h"

#include "common/AtomicFile.h"
#include "common/Paths.h"
#include "engine/CookieFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace kestrow::cookie_setup {

namespace {

// Far above any browser's export; a file this size is not one.
constexpr qint64 LARGEST_EXPORT = 256LL * 1024 * 1024;

// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CookieSetup)
};

// Writes bytes to target while no job writes its cookies back (they take the same lock).
QString write_locked(const QString &target, const QByteArray &bytes, bool only_when_absent)
{
    const QString dir = QFileInfo(target).absolutePath();
    if (const QString reason = make_folder(dir); !reason.isEmpty())
        return Text::tr("the folder %1 cannot be made (%2)").arg(QDir::toNativeSeparators(dir), reason);
    QLockFile lock(target + QStringLiteral(".lock"));
    if (!lock.tryLock(2000))
        return Text::tr("a job is writing the cookie file just now; try again in a moment");
    const QFileInfo info(target);
    if (only_when_absent && (info.exists() || info.isSymLink()))
        return Text::tr("there is a cookie file already: %1").arg(QDir::toNativeSeparators(target));
    // Cookies are secrets: a new file is the user's alone, an existing one keeps its mode.
    const QFile::Permissions permissions
        = info.exists() ? info.permissions() : QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    if (!write_file_atomically(target, bytes, permissions, &error))
        return error;
    return {};
}

} // namespace

QString install_from(const QString &source, const QString &target)
{
    const QFileInfo from(source);
    if (!from.isFile())
        return Text::tr("%1 is not a file").arg(QDir::toNativeSeparators(source));
    if (from.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return Text::tr("that is the cookie file itself");
    if (from.size() > LARGEST_EXPORT)
        return Text::tr("%1 is too large to be a cookie file").arg(QDir::toNativeSeparators(source));
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    const CookieFileReading reading = read_cookie_file(bytes);
    if (!reading.problem.isEmpty())
        return Text::tr("%1 %2").arg(QDir::toNativeSeparators(source), reading.problem);
    return write_locked(target, bytes, false);
}

QString create_without_cookies(const QString &target)
{
    return write_locked(target, QByteArrayLiteral("# Netscape HTTP Cookie File\n"), true);
}

} // namespace kestrow::cookie_setup
