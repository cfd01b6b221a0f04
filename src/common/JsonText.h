#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace kestrow {

// The text of a JSON object with one top-level member set to value (added after the last
// member when it is missing) or, with nullopt, removed; every other byte stays as it was, so a
// file written by hand or by a later version keeps its members, their order and their form.
// Nothing when text is not one JSON object.
std::optional<QByteArray> with_member(const QByteArray &text, const QString &key,
                                      const std::optional<QJsonValue> &value);

} // namespace kestrow
