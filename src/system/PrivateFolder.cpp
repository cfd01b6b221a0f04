#include "system/PrivateFolder.h"

#include "common/DisplayText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Common)
};
} // namespace

namespace {

// In the temporary folder; anywhere else the same name hidden.
const QString PREFIX = QStringLiteral("kestrow-");

QString prefix_in(const QString &parent)
{
    return parent.isEmpty() ? PREFIX : QLatin1Char('.') + PREFIX;
}

// What QTemporaryDir turns into random characters.
const QString RANDOM_PART = QStringLiteral("XXXXXX");

} // namespace

int PrivateFolder::hidden_name_length()
{
    return int(prefix_in(QStringLiteral("parent")).size() + RANDOM_PART.size());
}

PrivateFolder::PrivateFolder(const QString &parent) : m_hidden(!parent.isEmpty())
{
    QTemporaryDir dir((parent.isEmpty() ? QDir::tempPath() : parent) + QLatin1Char('/') + prefix_in(parent)
                      + RANDOM_PART);
    if (!dir.isValid()) {
        m_error = dir.errorString();
        return;
    }
    dir.setAutoRemove(false); // removed in our own order
    m_path = dir.path();
    // A download folder on a file system that keeps no owners (a FAT memory stick) cannot be
    // made private; what a job works on there is the user's own media, never a secret.
    if (!make_private() && !m_hidden) {
        m_error = Text::tr("could not make %1 private").arg(display_path(m_path));
        QDir(m_path).removeRecursively();
        return;
    }
    if (!take_lock())
        QDir(m_path).removeRecursively();
}

PrivateFolder::~PrivateFolder()
{
    if (m_lock < 0)
        return;
    // The lock is let go before its file goes: some systems remove no file that is held open.
    remove_contents(m_path);
    drop_lock();
    remove_folder(m_path);
}

bool PrivateFolder::remove_folder(const QString &path)
{
    const bool removed = remove_contents(path);
    QFile::remove(QDir(path).filePath(LOCK_NAME));
    return QDir().rmdir(path) && removed;
}

bool PrivateFolder::remove_contents(const QString &path)
{
    const QDir dir(path);
    const QFileInfoList entries
        = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool removed = true;
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == LOCK_NAME)
            continue;
        if (entry.isDir() && !entry.isSymLink())
            removed = QDir(entry.filePath()).removeRecursively() && removed;
        else
            removed = QFile::remove(entry.filePath()) && removed;
    }
    return removed;
}

int PrivateFolder::remove_abandoned(const QString &parent, const std::function<void(const QString &)> &on_abandoned)
{
    const QString prefix = prefix_in(parent);
    const QRegularExpression made_by_us(QLatin1Char('^') + QRegularExpression::escape(prefix)
                                        + QStringLiteral("[A-Za-z0-9]{6}$"));
    const QDir folder(parent.isEmpty() ? QDir::tempPath() : parent);
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-LOCKLESS_AGE_SECONDS);
    int removed = 0;
    const QFileInfoList entries
        = folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (!is_ours(entry))
            continue;
        const QString lock = entry.filePath() + QLatin1Char('/') + LOCK_NAME;
        bool abandoned = false;
        if (QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink())
            abandoned = lock_is_free(lock);
        else // being made right now, or lost its lock while it was being removed
            abandoned = made_by_us.match(entry.fileName()).hasMatch() && entry.lastModified().toUTC() < old;
        if (!abandoned)
            continue;
        if (on_abandoned)
            on_abandoned(entry.filePath());
        if (remove_folder(entry.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace kestrow
