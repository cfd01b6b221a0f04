#pragma once

#include <QString>

#include <optional>

namespace kestrow {

struct SettingsRecord
{
    std::optional<QString> saved_path;
};

// The remembered download folder, in settings.json under the home directory.
class AppSettings
{
public:
    AppSettings() = delete;

    static inline const QString DEFAULT_SAVED_PATH = QStringLiteral("~/Downloads");

    // Both create the settings folder first; they throw Error when it cannot be made.
    static QString get_config_dir();
    static QString get_config_file();

    static SettingsRecord load();
    static bool save(const SettingsRecord &settings);

    // What a save killed half-way left beside settings.json; never throws.
    static int remove_stale_temporaries();

    // The exact bytes save() writes for a folder.
    static QByteArray serialize(const QString &saved_path);
};

} // namespace kestrow
