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
    // How many queued jobs run at once, JOBS_AT_ONCE_MIN to JOBS_AT_ONCE_MAX. None given: save()
    // keeps what the file holds.
    std::optional<int> jobs_at_once = std::nullopt;
    // Whether a finished job or queue is told by a desktop notification. None given: save()
    // keeps what the file holds.
    std::optional<bool> notify_when_done = std::nullopt;
};

// The remembered download folder, subtitle languages, window language and queue settings, in
// settings.json under the home directory.
class AppSettings
{
public:
    AppSettings() = delete;

    // Where the system names no download folder of its own.
    static inline const QString DEFAULT_SAVED_PATH = QStringLiteral("~/Downloads");
    // The folder a first run starts with: the system's download folder, from "~" when it is
    // under the home folder, or DEFAULT_SAVED_PATH.
    static QString default_saved_path();
    // Sites answer many requests at once with 429s and sign-in checks: programs of this kind
    // run 2 to 6.
    static constexpr int JOBS_AT_ONCE_MIN = 1;
    static constexpr int JOBS_AT_ONCE_MAX = 6;
    static constexpr int DEFAULT_JOBS_AT_ONCE = 3;
    static constexpr bool DEFAULT_NOTIFY_WHEN_DONE = true;

    // Both create the settings folder first; they throw Error when it cannot be made.
    static QString get_config_dir();
    static QString get_config_file();

    // Every member filled: what the file holds, or its default (a number of jobs out of range
    // is brought into it).
    static SettingsRecord load();
    // The members given written over the file as it is: every other member, those this version
    // does not know too, stays as the file holds it.
    static bool save(const SettingsRecord &settings);
    // The file as it is, with these languages; none: forgets them.
    static bool save_subtitle_languages(const QStringList &languages);
    // The file as it is, with this language (empty: the system's, the member removed); every
    // other member stays exactly as the file holds it.
    static bool save_language(const QString &language);
    static bool save_jobs_at_once(int jobs);
    static bool save_notify_when_done(bool notify);

    // What a save killed half-way left beside settings.json; never throws.
    static int remove_stale_temporaries();

    // The exact bytes save() writes for a folder; with no languages, the folder alone.
    static QByteArray serialize(const QString &saved_path, const QStringList &subtitle_languages = {},
                                const QString &language = {});
};

} // namespace kestrow
