#include "binaries/RunMode.h"

#include "common/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace kestrow {

namespace {

std::mutex g_mutex;
std::optional<RunMode> g_override;

QString exe_dir_path(const RunMode &mode)
{
    return mode.executable_dir + QLatin1Char('/');
}

bool is_inside(const QString &path, const QString &dir)
{
    return path == dir || path.startsWith(dir + QLatin1Char('/'));
}

} // namespace

// How the run mode is decided: the build records, at compile time, the checkout
// it was built from and its build tree. The program runs unpackaged exactly when
// its resolved executable lies inside that build tree and that checkout still
// holds src/; the project root is then the checkout. Anything else (a copy in
// /usr/local/bin, /opt/kestrow, ~/Applications/Kestrow, an unpacked tarball) is
// packaged, whatever folders with a src/ happen to sit above it; its project
// root is the executable's own directory, since none of our packages has an
// unpacked-data directory. An executable in Contents/MacOS is a macOS bundle.
// A system-wide package marks itself with a file beside the executable.
RunMode RunMode::detect(const QString &executable_path, const QString &source_dir, const QString &build_dir)
{
    RunMode mode;
    const QString executable = resolved_path(executable_path);
    mode.executable_dir = QFileInfo(executable).absolutePath();
    const QString source = resolved_path(source_dir);
    const bool from_checkout = !build_dir.isEmpty() && is_inside(executable, resolved_path(build_dir))
        && QFileInfo(source + QStringLiteral("/src")).isDir();
    mode.packaged = !from_checkout;
    QDir dir(mode.executable_dir);
    mode.macos_bundle = mode.packaged && dir.dirName() == QStringLiteral("MacOS") && dir.cdUp()
        && dir.dirName() == QStringLiteral("Contents");
    mode.project_root = from_checkout ? source : mode.executable_dir;
    mode.system_install = mode.packaged && QFileInfo::exists(exe_dir_path(mode) + SYSTEM_INSTALL_MARKER);
    return mode;
}

RunMode RunMode::current()
{
    std::lock_guard lock(g_mutex);
    if (g_override)
        return *g_override;
    static const RunMode real = detect(QCoreApplication::applicationFilePath(), QStringLiteral(KESTROW_SOURCE_DIR),
                                       QStringLiteral(KESTROW_BUILD_DIR));
    return real;
}

void RunMode::set_current_for_tests(std::optional<RunMode> mode)
{
    std::lock_guard lock(g_mutex);
    g_override = std::move(mode);
}

} // namespace kestrow
