#include "settings/AppSettings.h"

#include "common/AtomicFile.h"
#include "common/DisplayText.h"
#include "common/Error.h"
#include "common/JsonText.h"
#include "common/LockedFile.h"
#include "common/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Settings)
};
} // namespace

namespace {

// A real settings file is a few hundred bytes; anything far larger is not ours.
constexpr qint64 MAX_SETTINGS_BYTES = 1 << 20;

bool counts_as_false(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return true;
    case QJsonValue::Bool:
        return !value.toBool();
    case QJsonValue::Double:
        return value.toDouble() == 0.0;
    case QJsonValue::String:
        return value.toString().isEmpty();
    case QJsonValue::Array:
        return value.toArray().isEmpty();
    case QJsonValue::Object:
        return value.toObject().isEmpty();
    }
    return true;
}

QString as_text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

// Language tags, as the file holds them; nothing when the member is missing or not a list of them.
std::optional<QStringList> languages_from(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    QStringList languages;
    for (const QJsonValue &item : value.toArray()) {
        if (item.isString() && tag.match(item.toString()).hasMatch() && !languages.contains(item.toString()))
            languages << item.toString();
    }
    return languages;
}

// The file's object; nothing when it is missing, unreadable, too large or not a JSON object.
std::optional<QJsonObject> object_of(const QByteArray &bytes)
{
    if (bytes.size() > MAX_SETTINGS_BYTES)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QJsonObject> file_object(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() > MAX_SETTINGS_BYTES)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return object_of(file.read(MAX_SETTINGS_BYTES + 1));
}

// A file code such as "de" or "pt_BR"; nothing for anything else.
std::optional<QString> language_from(const QJsonValue &value)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (!value.isString() || !code.match(value.toString()).hasMatch())
        return std::nullopt;
    return value.toString();
}

// A number of jobs at once brought into its range; the default for anything but a number.
int jobs_from(const QJsonValue &value)
{
    if (!value.isDouble() || std::isnan(value.toDouble()))
        return AppSettings::DEFAULT_JOBS_AT_ONCE;
    return int(
        std::clamp(value.toDouble(), double(AppSettings::JOBS_AT_ONCE_MIN), double(AppSettings::JOBS_AT_ONCE_MAX)));
}

QByteArray document_bytes(const QJsonObject &object)
{
    QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

} // namespace

QString AppSettings::get_config_dir()
{
    // One fixed place on every system, macOS's folder name included, so the file is where
    // users and their backups expect it wherever the program runs; moving it loses it.
    const QString dir = home_folder() + QStringLiteral("/Library/Application Support/Vantreel");
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir())
        throw Error(Text::tr("Could not create the settings folder: %1").arg(display_path(dir)));
    return dir;
}

QString AppSettings::get_config_file()
{
    return get_config_dir() + QStringLiteral("/settings.json");
}

namespace {
// Held while the file is read, and while it is read, changed and written: no thread reads it
// while another replaces it (which Windows refuses to one side or the other), and two saves of
// one program keep both changes without waiting on the lock file's retries.
QRecursiveMutex g_file_mutex;
} // namespace

QString AppSettings::default_saved_path()
{
    const QString system = system_download_folder();
    return system.isEmpty() ? DEFAULT_SAVED_PATH : with_tilde(system);
}

SettingsRecord AppSettings::load()
{
    const QMutexLocker threads(&g_file_mutex);
    const SettingsRecord defaults{default_saved_path(), std::nullopt, std::nullopt, DEFAULT_JOBS_AT_ONCE,
                                  DEFAULT_NOTIFY_WHEN_DONE};
    const std::optional<QJsonObject> object = file_object(get_config_file());
    if (!object)
        return defaults;
    const QJsonValue value = object->value(QStringLiteral("saved_path"));
    SettingsRecord record = defaults;
    if (!counts_as_false(value))
        record.saved_path = as_text(value);
    record.subtitle_languages = languages_from(object->value(QStringLiteral("subtitle_languages")));
    record.language = language_from(object->value(QStringLiteral("language")));
    record.jobs_at_once = jobs_from(object->value(QStringLiteral("jobs_at_once")));
    if (const QJsonValue notify = object->value(QStringLiteral("notify_when_done")); notify.isBool())
        record.notify_when_done = notify.toBool();
    return record;
}

int AppSettings::remove_stale_temporaries()
{
    try {
        return kestrow::remove_stale_temporaries(get_config_file());
    } catch (const Error &) {
        return 0; // no settings folder: nothing was left in it
    }
}

QByteArray AppSettings::serialize(const QString &saved_path, const QStringList &subtitle_languages,
                                  const QString &language)
{
    QJsonObject object;
    object.insert(QStringLiteral("saved_path"), saved_path);
    // Left out when there are none, so such a file is the folder alone, as it always was.
    if (!subtitle_languages.isEmpty())
        object.insert(QStringLiteral("subtitle_languages"), QJsonArray::fromStringList(subtitle_languages));
    if (!language.isEmpty())
        object.insert(QStringLiteral("language"), language);
    return document_bytes(object);
}

namespace {

using Change = std::pair<QString, std::optional<QJsonValue>>; // nullopt: the member goes

// A list of language tags as the file holds it; none: the member goes.
std::optional<QJsonValue> list_or_none(const QStringList &list)
{
    return list.isEmpty() ? std::nullopt : std::optional<QJsonValue>(QJsonArray::fromStringList(list));
}

std::optional<QJsonValue> text_or_none(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QJsonValue>(text);
}

// settings.json with these members changed and every other byte as the file holds it, so that
// members of a later version or of the user's stay, and two instances that save each change
// only their own. A file that is no JSON object is kept aside first, never overwritten.
bool change_members(const QList<Change> &changes)
{
    const QString path = AppSettings::get_config_file();
    const QMutexLocker threads(&g_file_mutex);
    const QString error = update_locked(path, [&](const std::optional<QByteArray> &current) {
        std::optional<QByteArray> text;
        if (current && object_of(*current))
            text = *current;
        else if (current && move_aside(path).isEmpty())
            throw Error(QStringLiteral("settings.json could not be kept aside"));
        if (!text)
            text = document_bytes(QJsonObject{{QStringLiteral("saved_path"), AppSettings::default_saved_path()}});
        for (const Change &change : changes)
            text = with_member(*text, change.first, change.second);
        return text;
    });
    return error.isEmpty();
}

} // namespace

bool AppSettings::save(const SettingsRecord &settings)
{
    QList<Change> changes{
        {QStringLiteral("saved_path"), QJsonValue(settings.saved_path.value_or(default_saved_path()))}};
    if (settings.subtitle_languages)
        changes.append({QStringLiteral("subtitle_languages"), list_or_none(*settings.subtitle_languages)});
    if (settings.language)
        changes.append({QStringLiteral("language"), text_or_none(*settings.language)});
    if (settings.jobs_at_once)
        changes.append({QStringLiteral("jobs_at_once"), QJsonValue(jobs_from(*settings.jobs_at_once))});
    if (settings.notify_when_done)
        changes.append({QStringLiteral("notify_when_done"), QJsonValue(*settings.notify_when_done)});
    return change_members(changes);
}

bool AppSettings::save_language(const QString &language)
{
    return change_members({{QStringLiteral("language"), text_or_none(language)}});
}

bool AppSettings::save_subtitle_languages(const QStringList &languages)
{
    return change_members({{QStringLiteral("subtitle_languages"), list_or_none(languages)}});
}

bool AppSettings::save_jobs_at_once(int jobs)
{
    return change_members({{QStringLiteral("jobs_at_once"), QJsonValue(jobs_from(jobs))}});
}

bool AppSettings::save_notify_when_done(bool notify)
{
    return change_members({{QStringLiteral("notify_when_done"), QJsonValue(notify)}});
}

} // namespace kestrow
