/*
 * Plain records handed from the analysis to the format texts and choices, where a 0 or an empty
 * optional stands for a value that is not known.
 */
#pragma once

#include <QString>

#include <optional>

namespace kestrow {

// One offered video format.
struct VideoFormatEntry
{
    QString format_id;
    // Entries with 0 here are skipped by the 1080p choice.
    int height = 0;
    QString ext;
    bool has_audio = false;
    double fps = 0;
    double tbr = 0;
    QString vcodec;
    std::optional<QString> acodec;
};

// One audio-only stream.
struct AudioFormatEntry
{
    QString format_id;
    QString ext;
    double abr = 0;
    QString acodec;
    std::optional<double> asr;
    std::optional<double> filesize;
    std::optional<double> tbr;
};

} // namespace kestrow
