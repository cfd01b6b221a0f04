#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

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

// A member as text whatever its kind: a number's digits, a string as it is; empty when it is
// missing or null.
inline QString member_as_text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : value.toVariant().toString();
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
