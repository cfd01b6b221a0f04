#pragma once

#include "engine/Engine.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace kestrow {

// What a given yt-dlp release understands.
struct YtDlpCapabilities
{
    bool js_runtimes = false; // --js-runtimes, from 2025.11.12

    static YtDlpCapabilities for_version(const QString &version);
};

enum class EngineOperation { Describe, Download };

struct YtDlpCommandInput
{
    EngineOperation operation = EngineOperation::Download;
    QStringList urls;
    QString marker;            // starts every record; random for each run
    QString cookie_copy;       // the instance's private copy, empty for none
    bool ca_bundle_exists = false;
    YtDlpCapabilities capabilities;
    int max_file_name_bytes = 255;
};

struct YtDlpCommand
{
    QStringList arguments;
    QMap<QString, QString> environment; // added to the program's own
};

// The one place that turns options and an operation into yt-dlp's command line.
YtDlpCommand build_ytdlp_command(const EngineOptions &options, const YtDlpCommandInput &input);

// The output template as yt-dlp must see it: "%" in the folder part kept literal,
// and the title cut short where the file name would pass the file-system limit.
QString ytdlp_output_template(const QString &outtmpl, int max_file_name_bytes = 255);

} // namespace kestrow
