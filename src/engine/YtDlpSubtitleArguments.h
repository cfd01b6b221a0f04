#pragma once

#include "engine/Engine.h"

#include <QString>
#include <QStringList>

namespace kestrow {

// yt-dlp reads each entry of its subtitle language list as a regular expression matched against
// the whole key, and a leading "-" as "leave out": the entry that matches this key alone. Empty
// for a key no entry can name (one holding the list's comma, or blank at an end).
QString ytdlp_key_pattern(const QString &key);

// The subtitle part of a download's command line, named after the media's output template
// as the engine is given it (empty: the engine's default name); empty when no subtitles are
// asked for.
QStringList ytdlp_subtitle_arguments(const EngineOptions &options, const QString &output);

} // namespace kestrow
