#pragma once

#include "engine/Engine.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

namespace kestrow::test {

// An engine that replays a script: hook events, then a status, a description or a
// failure, and a cookie jar (or none). It records the options it was opened with.
struct EngineScript
{
    std::vector<std::variant<ProgressEvent, PostprocessEvent>> events;
    std::function<void()> during; // runs after the events, inside the operation
    // The n-th engine opened (from 1) runs until its job is cancelled, then ends as cancelled.
    int runs_until_cancelled = 0;
    int status = 0;
    QJsonObject description;
    // The n-th description asked for (from 0), where given; the others get description.
    std::vector<QJsonObject> descriptions;
    // What a download tells of a playlist's items, before its status. An engine asked for one
    // item of a list whose script names it plays that item's events alone, as item 1 of 1.
    std::vector<PlaylistItemEvent> item_events;
    QStringList links; // every link the engines were handed, in order
    int described = 0;
    std::optional<QString> failure;
    std::optional<QByteArray> jar
        = QByteArray("# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tsess\ts1\n");

    std::optional<EngineOptions> opened_with;
    int opened = 0;
    // Each download's items as it was asked for them ("1-3"; "" for all), in the order asked.
    QStringList items_asked;
    // Engines are opened and run on several threads at once for a list's items.
    std::mutex mutex;

    // Makes the engine factory open scripted engines until the object is destroyed.
    void install();
    ~EngineScript();
};

} // namespace kestrow::test
