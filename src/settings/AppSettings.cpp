#include "settings/AppSettings.h"

#include "common/AtomicFile.h"
#include "common/DisplayText.h"
#include "common/Error.h"
#include "common/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>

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
std::optional<QJsonObject> file_object(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() > MAX_SETTINGS_BYTES)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(MAX_SETTINGS_BYTES + 1);
    if (bytes.size() > MAX_SETTINGS_BYTES)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A file code such as "de" or "pt_BR"; nothing for anything else.
std::optional<QString> language_from(const QJsonValue &value)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (!value.isString() || !code.match(value.toString()).hasMatch())
        return std::nullopt;
    return value.toString();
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
// Held while the file is read, and while it is read, changed and written: two saves at once
// (two threads, or two instances through the lock file) then keep both changes, never only the
// last one's, and no thread reads it while another replaces it (which Windows refuses to one
// side or the other).
QRecursiveMutex g_file_mutex;
} // namespace

SettingsRecord AppSettings::load()
{
    const QMutexLocker threads(&g_file_mutex);
    const SettingsRecord defaults{DEFAULT_SAVED_PATH};
    const std::optional<QJsonObject> object = file_object(get_config_file());
    if (!object)
        return defaults;
    const QJsonValue value = object->value(QStringLiteral("saved_path"));
    SettingsRecord record = defaults;
    if (!counts_as_false(value))
        record.saved_path = as_text(value);
    record.subtitle_languages = languages_from(object->value(QStringLiteral("subtitle_languages")));
    record.language = language_from(object->value(QStringLiteral("language")));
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

template<typename Change> bool save_locked(const QString &path, Change change)
{
    const QMutexLocker threads(&g_file_mutex);
    QLockFile instances(path + QStringLiteral(".lock"));
    if (!instances.tryLock(5000))
        return false;
    return change();
}

bool save_unlocked(const QString &path, const SettingsRecord &settings)
{
    // Saving the folder keeps the languages, and the other way round.
    const SettingsRecord kept
        = settings.subtitle_languages && settings.language ? SettingsRecord{} : AppSettings::load();
    const QStringList languages
        = settings.subtitle_languages ? *settings.subtitle_languages : kept.subtitle_languages.value_or(QStringList());
    const QString language = settings.language ? *settings.language : kept.language.value_or(QString());
    return write_file_atomically(
        path,
        AppSettings::serialize(settings.saved_path.value_or(AppSettings::DEFAULT_SAVED_PATH), languages, language));
}

} // namespace

bool AppSettings::save(const SettingsRecord &settings)
{
    const QString path = get_config_file();
    return save_locked(path, [&] { return save_unlocked(path, settings); });
}

bool AppSettings::save_language(const QString &language)
{
    const QString path = get_config_file();
    return save_locked(path, [&] {
        // Read as it is, so that no member is rewritten in another form; a file that is missing
        // or not ours gets what load() would have given.
        QJsonObject object
            = file_object(path).value_or(QJsonObject{{QStringLiteral("saved_path"), DEFAULT_SAVED_PATH}});
        if (language.isEmpty())
            object.remove(QStringLiteral("language"));
        else
            object.insert(QStringLiteral("language"), language);
        return write_file_atomically(path, document_bytes(object));
    });
}

bool AppSettings::save_subtitle_languages(const QStringList &languages)
{
    const QString path = get_config_file();
    return save_locked(path, [&] {
        SettingsRecord record = load();
        record.subtitle_languages = languages;
        return save_unlocked(path, record);
    });
}

} // namespace kestrow
