#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace kestrow {

// A member that is a string; nothing when it is missing, null or of another kind.
inline std::optional<QString> text_member(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A member that is a number; nothing when it is missing, null or of another kind.
inline std::optional<double> number_member(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

} // namespace kestrow
