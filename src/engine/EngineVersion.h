#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace kestrow {

// The engine's release as far as it is known without starting it a second time: read from
// the version module of the Python package that a launcher script beside it runs, or
// remembered from a description it gave, for as long as its file stays the same (path, size,
// modification time). Safe to call from several jobs at once.
std::optional<QString> known_engine_version(const QString &engine_path);
void remember_engine_version(const QString &engine_path, const QString &version);

// The release a description names ("_version": {"version": ...}), empty when none.
QString version_in_description(const QJsonObject &description);
// The release a version module names ("__version__ = '2023.03.04'"), empty when none.
QString version_in_module(const QByteArray &text);

} // namespace kestrow
