/*
 * Turns format entries into the texts of the window and the log, and picks a format or bitrate
 * from what the source offers. The text functions start from the parts an entry must have and
 * append the optional ones only when their value is usable, so a missing rate shortens the text
 * instead of showing a zero. The pickers return an index into the caller's list, which holds only
 * while that list stays unchanged. No state is kept between calls.
 */
#include "downloader/FormatChoice.h"

#include "common/Numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace kestrow::format_choice {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FormatChoice)
};
} // namespace

namespace {
const QString BULLET = QStringLiteral(" \u2022 ");

// Halves go to the even neighbour, as the listing has always rounded; 0 for what no number fits.
qint64 rounded(double value)
{
    return whole_number<qint64>(std::nearbyint(value)).value_or(0);
}

// Shown only when present and a number that fits; an absurd value counts as missing.
bool shown(double value)
{
    return value != 0 && whole_number<qint64>(value);
}

qint64 whole(double value)
{
    return whole_number<qint64>(value).value_or(0);
}
} // namespace

QString format_label(const VideoFormatEntry &entry)
{
    QStringList parts{QStringLiteral("%1p").arg(entry.height), entry.ext.toUpper()};
    if (shown(entry.fps))
        parts << QStringLiteral("%1fps").arg(whole(entry.fps));
    if (shown(entry.tbr))
        parts << QStringLiteral("%1 kbps").arg(whole(entry.tbr));
    return parts.join(BULLET);
}

QString video_log_line(const VideoFormatEntry &entry)
{
    // Extension and stream text go into one arg call, which fills %2 and %3 in a single pass, so a
    // percent sign in the first cannot be taken for a marker of the second.
    QString line = QStringLiteral("%1p %2 %3")
                       .arg(entry.height)
                       .arg(entry.ext.toLower(), entry.has_audio ? Text::tr("video+audio") : Text::tr("video only"));
    if (shown(entry.fps))
        line += QStringLiteral(" %1fps").arg(whole(entry.fps));
    if (shown(entry.tbr))
        line += QStringLiteral(" %1Kbps").arg(rounded(entry.tbr));
    return line;
}

QString audio_log_line(const AudioFormatEntry &entry)
{
    QString line = QStringLiteral("%1Kbps %2 %3").arg(rounded(entry.abr)).arg(entry.ext, entry.acodec);
    if (entry.filesize && *entry.filesize != 0)
        line += QStringLiteral(" %1MB").arg(fixed(*entry.filesize / 1024 / 1024, 1));
    return line;
}

std::optional<qsizetype> default_video_format(const QList<VideoFormatEntry> &formats, const QString &quality)
{
    std::optional<qsizetype> first_with_height;
    for (qsizetype i = 0; i < formats.size() && !first_with_height; ++i) {
        if (formats[i].height != 0)
            first_with_height = i;
    }
    if (!first_with_height)
        return std::nullopt;
    if (quality == BEST_QUALITY)
        return qsizetype(0);
    // Every quality text other than BEST_QUALITY ends here, not just MAX_1080P.
    return format_at_height(formats, 1080);
}

std::optional<qsizetype> format_at_height(const QList<VideoFormatEntry> &formats, int wanted)
{
    // Both candidates are tracked in one pass. With heights 2160, 1440, 720, 480 and 1080 wanted,
    // best_below ends at index 2 (720); with only 2160 and 1440 it stays empty and smallest gives
    // index 1. The strict comparisons keep the earlier of two equal heights.
    std::optional<qsizetype> best_below;
    std::optional<qsizetype> smallest;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const int height = formats[i].height;
        if (height == 0)
            continue;
        if (height == wanted)
            return i;
        if (height < wanted && (!best_below || height > formats[*best_below].height))
            best_below = i;
        if (!smallest || height < formats[*smallest].height)
            smallest = i;
    }
    return best_below ? best_below : smallest;
}

int recommended_bitrate(std::optional<int> source_bitrate)
{
    if (!source_bitrate || *source_bitrate == 0)
        return 128;
    // Rounds down to a standard rate, with 64 as the floor: 200 gives 192, 400 gives 320, 50 gives
    // 64. The last match wins, so STANDARD_BITRATES has to stay ascending.
    int pick = 64;
    for (const int standard : STANDARD_BITRATES) {
        if (standard <= *source_bitrate)
            pick = standard;
    }
    return pick;
}

int selected_bitrate(const QString &choice, std::optional<int> source_bitrate)
{
    if (choice == QStringLiteral("Auto"))
        return recommended_bitrate(source_bitrate);
    bool ok = false;
    // remove() edits in place, hence the copy. Text that is no number after the suffix is gone
    // falls back to 128.
    const int value = QString(choice).remove(QStringLiteral(" kbps")).trimmed().toInt(&ok);
    return ok ? value : 128;
}

QString progress_label(double percent, const QString &speed, const QString &eta)
{
    if (percent >= 100)
        return QStringLiteral("100%");
    percent = std::max(percent, 0.0); // an engine's negative count is no progress
    QString text = fixed(percent, 1) + QLatin1Char('%');
    if (!speed.isEmpty())
        text += BULLET + speed;
    if (!eta.isEmpty())
        //: The time a download still needs: "ETA 3m 5s".
        text += BULLET + Text::tr("ETA %1").arg(eta);
    return text;
}

} // namespace kestrow::format_choice
