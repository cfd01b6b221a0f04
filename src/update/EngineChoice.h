#pragma once

#include <QString>

#include <optional>

namespace kestrow {

class EngineStore;

// Which engine a job runs, and why.
struct EngineChoice
{
    enum class Kind { None, Carried, Updated, Own, OnPath };
    Kind kind = Kind::None;
    QString path;
    std::optional<QString> version; // when known without starting it
    QString reason; // for the console
    // What runs instead when the updated engine does not start.
    std::optional<QString> fallback_path;
};

// The version the program's own engine was packaged with, from the file beside it.
std::optional<QString> carried_engine_version(const QString &engine_path);

// found: the engine tool discovery found, if any. The newer of the carried engine and the
// updated one runs; an engine the user placed among the program's files, without the
// carried engine's version file, is theirs and always runs.
EngineChoice choose_engine(const std::optional<QString> &found, const EngineStore &store);

// The newest engine the program has, by version: what an update must beat.
std::optional<QString> newest_engine_version(const std::optional<QString> &found, const EngineStore &store);

} // namespace kestrow
