#include "settings/AppSettings.h"

#include "common/AtomicFile.h"
#include "common/DisplayText.h"
#include "common/Error.h"
#include "common/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace kestrow {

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

} // namespace

QString AppSettings::get_config_dir()
{
    // One fixed place on every system, macOS's folder name included, so the file is where
    // users and their backups expect it wherever the program runs; moving it loses it.
    const QString dir = home_folder() + QStringLiteral("/Library/Application Support/Vantreel");
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir())
        throw Error(QStringLiteral("Could not create the settings folder: %1").arg(display_path(dir)));
    return dir;
}

QString AppSettings::get_config_file()
{
    return get_config_dir() + QStringLiteral("/settings.json");
}

SettingsRecord AppSettings::load()
{
    const SettingsRecord defaults{DEFAULT_SAVED_PATH};
    const QString path = get_config_file();
    const QFileInfo info(path);
    if (!info.exists())
        return defaults;
    if (!info.isFile() || info.size() > MAX_SETTINGS_BYTES)
        return defaults;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return defaults;
    const QByteArray bytes = file.read(MAX_SETTINGS_BYTES + 1);
    if (bytes.size() > MAX_SETTINGS_BYTES)
        return defaults;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return defaults;
    const QJsonValue value = document.object().value(QStringLiteral("saved_path"));
    SettingsRecord record = defaults;
    if (!counts_as_false(value))
        record.saved_path = as_text(value);
    record.subtitle_languages = languages_from(document.object().value(QStringLiteral("subtitle_languages")));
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

QByteArray AppSettings::serialize(const QString &saved_path, const QStringList &subtitle_languages)
{
    QJsonObject object;
    object.insert(QStringLiteral("saved_path"), saved_path);
    // Left out when there are none, so such a file is the folder alone, as it always was.
    if (!subtitle_languages.isEmpty())
        object.insert(QStringLiteral("subtitle_languages"), QJsonArray::fromStringList(subtitle_languages));
    QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

bool AppSettings::save(const SettingsRecord &settings)
{
    const QString path = get_config_file();
    // Saving the folder keeps the languages, and the other way round.
    const QStringList languages = settings.subtitle_languages ? *settings.subtitle_languages
                                                              : load().subtitle_languages.value_or(QStringList());
    return write_file_atomically(path, serialize(settings.saved_path.value_or(DEFAULT_SAVED_PATH), languages));
}

bool AppSettings::save_subtitle_languages(const QStringList &languages)
{
    SettingsRecord record = load();
    record.subtitle_languages = languages;
    return save(record);
}

} // namespace kestrow
