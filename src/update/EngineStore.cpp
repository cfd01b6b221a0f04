#include "update/EngineStore.h"

#include "binaries/BundledBinaries.h"
#include "common/AtomicFile.h"
#include "common/DisplayText.h"
#include "common/LockFailure.h"
#include "engine/Engine.h"
#include "update/EngineRelease.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Update)
};
} // namespace

namespace {
const QString POINTER_NAME = QStringLiteral("current");
const QString SET_ASIDE_NAME = QStringLiteral(".set-aside");
const QString LOCK_NAME = QStringLiteral(".update.lock");
} // namespace

EngineStore::EngineStore(QString data_folder) : m_engines(std::move(data_folder) + QStringLiteral("/engines")) { }

bool EngineStore::is_own_folder() const
{
    // A real folder right inside the data folder: a link to a folder elsewhere would have an
    // engine run from there, and marks and stages written there.
    const QFileInfo info(m_engines);
    return info.isDir() && !info.isSymLink() && !info.isJunction()
        && QFileInfo(info.canonicalFilePath()).path() == QFileInfo(info.path()).canonicalFilePath();
}

QString EngineStore::program_name()
{
    return BundledBinaries::get_plain_name(ENGINE_NAME);
}

std::optional<QString> EngineStore::pointed_version() const
{
    return read_release_version(m_engines + QLatin1Char('/') + POINTER_NAME);
}

std::optional<QString> EngineStore::engine_folder(const QString &version) const
{
    if (!is_release_version(version) || !is_own_folder())
        return std::nullopt;
    // A real folder right inside engines/, never a link that leads elsewhere.
    const QString folder = m_engines + QLatin1Char('/') + version;
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink()
        || QFileInfo(info.canonicalFilePath()).path() != QFileInfo(m_engines).canonicalFilePath())
        return std::nullopt;
    return folder;
}

std::optional<InstalledEngine> EngineStore::current() const
{
    const std::optional<QString> version = pointed_version();
    if (!version || is_set_aside(*version))
        return std::nullopt;
    const std::optional<QString> folder = engine_folder(*version);
    if (!folder)
        return std::nullopt;
    InstalledEngine engine{*version, *folder, *folder + QLatin1Char('/') + program_name()};
    const QFileInfo program(engine.program);
    // Only what an update installed there: the program itself, and the version it was checked to be.
    if (!program.isFile() || program.isSymLink()
        || read_release_version(*folder + QLatin1Char('/') + VERSION_FILE_NAME) != *version)
        return std::nullopt;
    return engine;
}

bool EngineStore::is_set_aside(const QString &version) const
{
    return QFileInfo::exists(m_engines + QLatin1Char('/') + version + QLatin1Char('/') + SET_ASIDE_NAME);
}

void EngineStore::set_aside(const QString &version) const
{
    const std::optional<QString> folder = engine_folder(version);
    if (!folder)
        return; // nothing of ours to mark, and never through a link
    QFile mark(*folder + QLatin1Char('/') + SET_ASIDE_NAME);
    if (!QFileInfo(mark.fileName()).isSymLink() && mark.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        mark.write("did not start\n");
}

std::unique_ptr<QLockFile> EngineStore::lock_for_update(QString *error) const
{
    if (!QDir().mkpath(m_engines)) {
        *error = Text::tr("could not create %1").arg(display_path(m_engines));
        return nullptr;
    }
    if (!is_own_folder()) {
        *error = Text::tr("%1 is not a folder of its own (a link?): remove it, and an update makes it anew")
                     .arg(display_path(m_engines));
        return nullptr;
    }
    auto lock = std::make_unique<QLockFile>(m_engines + QLatin1Char('/') + LOCK_NAME);
    lock->setStaleLockTime(0); // an update may take minutes; only a dead holder frees it
    if (lock->tryLock(0))
        return lock;
    *error = lock_failure(*lock, m_engines, Text::tr("another Kestrow is updating yt-dlp"));
    return nullptr;
}

QString EngineStore::make_stage(QString *error) const
{
    const QString name = STAGE_PREFIX + QString::number(QRandomGenerator::global()->generate64(), 36);
    if (!QDir(m_engines).mkdir(name)) {
        *error = Text::tr("could not create a folder in %1").arg(display_path(m_engines));
        return {};
    }
    return m_engines + QLatin1Char('/') + name;
}

bool EngineStore::make_current(const QString &staged_folder, const QString &version, QString *error) const
{
    const QString target = m_engines + QLatin1Char('/') + version;
    // Never the one in use: that is always older than what an update installs.
    if (QFileInfo::exists(target) && !QDir(target).removeRecursively()) {
        *error = Text::tr("could not replace %1").arg(target);
        return false;
    }
    if (!QDir().rename(staged_folder, target)) {
        *error = Text::tr("could not move the new yt-dlp to %1").arg(target);
        return false;
    }
    const std::optional<QString> previous = pointed_version();
    if (!write_file_atomically(m_engines + QLatin1Char('/') + POINTER_NAME, version.toUtf8() + '\n', std::nullopt,
                               error))
        return false;
    const QStringList kept{version, previous.value_or(QString())};
    for (const QFileInfo &entry : QDir(m_engines).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (is_release_version(entry.fileName()) && !kept.contains(entry.fileName()))
            QDir(entry.filePath()).removeRecursively();
    }
    return true;
}

int EngineStore::remove_abandoned_stages() const
{
    if (!QFileInfo(m_engines).isDir())
        return 0;
    QString error;
    const std::unique_ptr<QLockFile> lock = lock_for_update(&error);
    if (!lock)
        return 0; // an update runs: its stage is in use
    int removed = 0;
    const QStringList stages = QDir(m_engines).entryList({STAGE_PREFIX + QLatin1Char('*')},
                                                         QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &stage : stages)
        removed += QDir(m_engines + QLatin1Char('/') + stage).removeRecursively() ? 1 : 0;
    return removed;
}

} // namespace kestrow
