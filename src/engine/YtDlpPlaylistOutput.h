#pragma once

#include "engine/Engine.h"

#include <QJsonObject>
#include <QString>

namespace kestrow {

// Turns what yt-dlp writes while it goes through a playlist into item events: its
// "Downloading item k of N" and archive lines on the output stream, its "ERROR:" lines on the
// error stream, and the records of the step that puts each finished file in its place.
class YtDlpPlaylistOutput
{
public:
    explicit YtDlpPlaylistOutput(PlaylistItemHook hook) : m_hook(std::move(hook)) { }

    void output_line(const QString &line);
    void error_line(const QString &line);
    // A post-processing record: status, step name and the item's info.
    void postprocess(const QString &status, const QString &step, const QJsonObject &info);

private:
    void send(PlaylistItemEvent::Kind kind, int position, int count = 0, const QString &reason = {},
              const QString &file = {});

    PlaylistItemHook m_hook;
    int m_current = 0; // the item the engine is at, 0 before the first
};

} // namespace kestrow
