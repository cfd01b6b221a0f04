#include "engine/EngineVersion.h"

#include "common/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace kestrow {

namespace {

// A release as the engine names them: "2023.03.04", nightlies "2026.12.10.232523".
bool is_release(const QString &text)
{
    static const QRegularExpression release(QStringLiteral("^\\d{4}\\.\\d{1,2}\\.\\d{1,2}(?:\\.\\d+)?$"));
    return release.match(text).hasMatch();
}

struct Stamp
{
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Stamp &) const = default;
};

struct Remembered
{
    Stamp stamp;
    QString version;
};

QMutex &cache_lock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, Remembered> &cache()
{
    static QHash<QString, Remembered> remembered;
    return remembered;
}

// Where a launcher's package keeps its version module: beside it (a checkout of the engine),
// in a module folder of its own beside it (the set-up's launcher), or where a system's Python
// keeps its packages (Debian's /usr/bin/yt-dlp).
const QStringList MODULE_PLACES{QStringLiteral("yt_dlp/version.py"), QStringLiteral("yt-dlp-module/yt_dlp/version.py"),
                                QStringLiteral("../lib/python3/dist-packages/yt_dlp/version.py")};

// The longest launcher script read: a zipapp or a frozen build is far longer and holds its
// package inside.
constexpr qint64 LONGEST_LAUNCHER = 4096;

QString version_beside_launcher(const QFileInfo &engine)
{
    if (engine.size() > LONGEST_LAUNCHER)
        return {};
    QFile script(engine.filePath());
    if (!script.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = script.read(LONGEST_LAUNCHER);
    if (!text.startsWith("#!") || !text.contains("yt_dlp"))
        return {};
    for (const QString &place : MODULE_PLACES) {
        QFile module(engine.absolutePath() + QLatin1Char('/') + place);
        if (module.open(QIODevice::ReadOnly)) {
            if (const QString version = version_in_module(module.read(LONGEST_LAUNCHER)); !version.isEmpty())
                return version;
        }
    }
    return {};
}

} // namespace

std::optional<QString> known_engine_version(const QString &engine_path)
{
    const QFileInfo engine(resolved_path(engine_path));
    if (!engine.isFile())
        return std::nullopt;
    if (const QString version = version_beside_launcher(engine); !version.isEmpty())
        return version;
    const QMutexLocker locker(&cache_lock());
    const auto found = cache().constFind(engine.absoluteFilePath());
    if (found == cache().cend() || !(found->stamp == Stamp{engine.size(), engine.lastModified()}))
        return std::nullopt;
    return found->version;
}

void remember_engine_version(const QString &engine_path, const QString &version)
{
    const QFileInfo engine(resolved_path(engine_path));
    if (!engine.isFile() || !is_release(version))
        return;
    const QMutexLocker locker(&cache_lock());
    cache().insert(engine.absoluteFilePath(), {{engine.size(), engine.lastModified()}, version});
}

QString version_in_description(const QJsonObject &description)
{
    const QString version
        = description.value(QStringLiteral("_version")).toObject().value(QStringLiteral("version")).toString();
    return is_release(version) ? version : QString();
}

QString version_in_module(const QByteArray &text)
{
    static const QRegularExpression assignment(QStringLiteral("^__version__\\s*=\\s*['\"]([^'\"]*)['\"]"),
                                               QRegularExpression::MultilineOption);
    const QString version = assignment.match(QString::fromUtf8(text)).captured(1);
    return is_release(version) ? version : QString();
}

} // namespace kestrow
