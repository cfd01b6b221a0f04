#include "update/EngineChoice.h"

#include "binaries/BundledBinaries.h"
#include "common/DisplayText.h"
#include "common/Paths.h"
#include "update/EngineRelease.h"
#include "update/EngineStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Update)
};
} // namespace

std::optional<QString> carried_engine_version(const QString &engine_path)
{
    return read_release_version(QFileInfo(resolved_path(engine_path)).absolutePath() + QLatin1Char('/')
                                + VERSION_FILE_NAME);
}

EngineChoice choose_engine(const std::optional<QString> &found, const EngineStore &store)
{
    EngineChoice choice;
    const std::optional<InstalledEngine> updated = store.current();
    const std::optional<QString> carried = found ? carried_engine_version(*found) : std::nullopt;
    const bool own_folder = found && BundledBinaries::is_own_path(*found);
    if (found && own_folder && !carried) {
        choice.kind = EngineChoice::Kind::Own;
        choice.path = *found;
        choice.reason = Text::tr("Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.")
                            .arg(display_path(*found));
        return choice;
    }
    if (updated && (!carried || compare_versions(updated->version, *carried) > 0)) {
        choice.kind = EngineChoice::Kind::Updated;
        choice.path = updated->program;
        choice.version = updated->version;
        choice.fallback_path = found;
        choice.reason = carried
            ? Text::tr("Using the updated yt-dlp %1: newer than the carried %2.").arg(updated->version, *carried)
            : Text::tr("Using the updated yt-dlp %1: the program carries no yt-dlp of its own.").arg(updated->version);
        return choice;
    }
    if (!found)
        return choice;
    choice.path = *found;
    choice.version = carried;
    if (!own_folder) {
        choice.kind = EngineChoice::Kind::OnPath;
        choice.reason = Text::tr("Using the yt-dlp found on PATH, %1: the program's own yt-dlp was not found.")
                            .arg(display_path(*found));
    } else {
        choice.kind = EngineChoice::Kind::Carried;
        choice.reason = updated
            ? Text::tr("Using the carried yt-dlp %1: the updated %2 is not newer.").arg(*carried, updated->version)
            : Text::tr("Using the carried yt-dlp %1.").arg(*carried);
    }
    return choice;
}

std::optional<QString> newest_engine_version(const std::optional<QString> &found, const EngineStore &store)
{
    std::optional<QString> newest = found ? carried_engine_version(*found) : std::nullopt;
    if (const std::optional<InstalledEngine> updated = store.current();
        updated && (!newest || compare_versions(updated->version, *newest) > 0))
        newest = updated->version;
    return newest;
}

} // namespace kestrow
