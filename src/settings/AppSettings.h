#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrow {

struct SettingsRecord
{
    std::optional<QString> saved_path;
    // The subtitle languages the next video's choice starts from, as language tags; none
    // given: save() keeps what the file holds.
    std::optional<QStringList> subtitle_languages = std::nullopt;
    // The window's language as a file code ("de", "pt_BR"); none or empty: the system's. None
    // given: save() keeps what the file holds.
    std::optional<QString> language = std::nullopt;
};

// The remembered download folder and subtitle languages, in settings.json under the home directory.
class AppSettings
{
public:
    AppSettings() = delete;

    // Where the system names no download folder of its own.
    static inline const QString DEFAULT_SAVED_PATH = QStringLiteral("~/Downloads");
    // The folder a first run starts with: the system's download folder, from "~" when it is
    // under the home folder, or DEFAULT_SAVED_PATH.
    static QString default_saved_path();

    // Both create the settings folder first; they throw Error when it cannot be made.
    static QString get_config_dir();
    static QString get_config_file();

    static SettingsRecord load();
    static bool save(const SettingsRecord &settings);
    // The folder as the file holds it, with these languages; none: forgets them.
    static bool save_subtitle_languages(const QStringList &languages);
    // The file as it is, with this language (empty: the system's, the member removed); every
    // other member stays exactly as the file holds it.
    static bool save_language(const QString &language);

    // What a save killed half-way left beside settings.json; never throws.
    static int remove_stale_temporaries();

    // The exact bytes save() writes for a folder; with no languages, the folder alone.
    static QByteArray serialize(const QString &saved_path, const QStringList &subtitle_languages = {},
                                const QString &language = {});
};

} // namespace kestrow
