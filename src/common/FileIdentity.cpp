#include "common/FileIdentity.h"

#include <QDir>
#include <QFileInfo>

namespace kestrow {

namespace {

QString number_text(quint64 value)
{
    return QString::number(value); // JSON numbers lose precision above 2^53
}

std::optional<quint64> number_of(const QJsonValue &value)
{
    bool ok = false;
    const quint64 number = value.toString().toULongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

QJsonObject FileIdentity::to_json() const
{
    return {{QStringLiteral("device"), number_text(device)},
            {QStringLiteral("file_id_high"), number_text(file_id_high)},
            {QStringLiteral("file_id"), number_text(file_id)},
            {QStringLiteral("birth_ns"), QString::number(birth_ns)}};
}

std::optional<FileIdentity> FileIdentity::from_json(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const std::optional<quint64> device = number_of(object.value(QStringLiteral("device")));
    const std::optional<quint64> high = number_of(object.value(QStringLiteral("file_id_high")));
    const std::optional<quint64> id = number_of(object.value(QStringLiteral("file_id")));
    bool ok = false;
    const qint64 birth = object.value(QStringLiteral("birth_ns")).toString().toLongLong(&ok);
    if (!device || !high || !id || !ok)
        return std::nullopt;
    return FileIdentity{*device, *high, *id, birth};
}

QString real_folder(const QString &folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // Spelled with "..", or reached through a link: not the folder it names.
    if (clean != QDir::fromNativeSeparators(folder) && clean + QLatin1Char('/') != QDir::fromNativeSeparators(folder))
        return {};
    const QFileInfo info(clean);
    if (!info.isDir() || info.isSymLink() || info.canonicalFilePath() != clean)
        return {};
    return clean;
}

} // namespace kestrow
