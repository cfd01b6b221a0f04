#pragma once

#include <QString>

#include <optional>

namespace kestrow {

// Whether the program runs from its checkout or as an installed copy, and the
// directories that follow from that.
struct RunMode
{
    bool packaged = false;
    QString executable_dir; // resolved
    bool macos_bundle = false; // executable inside Contents/MacOS
    std::optional<QString> unpacked_data_dir; // none of our packages has one
    QString project_root;
    // Installed for every user (the .deb): the program's folder is not the user's
    // to write, so the cookie file lives in the user's data folder instead.
    bool system_install = false;

    // The file a system-wide package puts beside the executable.
    static inline const QString SYSTEM_INSTALL_MARKER = QStringLiteral("kestrow.system-install");

    // The decision, given the running executable and where this build came from.
    static RunMode detect(const QString &executable_path, const QString &source_dir, const QString &build_dir);
    // For the running program (cached: the executable does not move while it runs).
    static RunMode current();
    // Tests put the program somewhere else; nullopt goes back to the real one.
    static void set_current_for_tests(std::optional<RunMode> mode);
};

} // namespace kestrow
