#pragma once

#include "downloader/FormatEntries.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrow {

// How formats are named and chosen in the window, kept free of widgets.
namespace format_choice {

inline const QString BEST_QUALITY = QStringLiteral("Best quality");
inline const QString MAX_1080P = QStringLiteral("Max 1080p");
inline const QList<int> STANDARD_BITRATES{64, 96, 128, 160, 192, 256, 320};

// "1080p • MP4 • 30fps • 800 kbps"
QString format_label(const VideoFormatEntry &entry);
// The log listing lines, without their two leading spaces.
QString video_log_line(const VideoFormatEntry &entry);
QString audio_log_line(const AudioFormatEntry &entry);
// Index into formats of the Quality rule's pick, or nothing.
std::optional<qsizetype> default_video_format(const QList<VideoFormatEntry> &formats, const QString &quality);
// The first (best) format of that height, else the best of the next lower height, else the
// smallest; nothing when no format has a height.
std::optional<qsizetype> format_at_height(const QList<VideoFormatEntry> &formats, int height);
int recommended_bitrate(std::optional<int> source_bitrate);
// "Auto" or "256 kbps" to kbit/s.
int selected_bitrate(const QString &choice, std::optional<int> source_bitrate);
// "42.5% • 1.2 MB/s • ETA 3m 5s"
QString progress_label(double percent, const QString &speed, const QString &eta);

} // namespace format_choice
} // namespace kestrow
