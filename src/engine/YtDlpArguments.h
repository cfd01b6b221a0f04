#pragma once

#include "engine/Engine.h"
#include "system/PathLimits.h"

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrow {

enum class EngineOperation { Describe, Download };

struct YtDlpCommandInput
{
    EngineOperation operation = EngineOperation::Download;
    QStringList urls;
    QString marker; // starts every record; random for each run
    QString cookie_copy; // the instance's private copy, empty for none
    QString archive_copy; // the download's private download archive, empty for none
    bool ca_bundle_exists = false;
    // A folder holding the JavaScript runtimes under their plain names ("deno"), empty for none.
    QString runtime_dir;
    QString deno_cache; // empty: Deno's own default
    std::optional<QString> search_path; // PATH for the engine; none: the program's own
    PathLimits path_limits; // what the saved file's name and path must keep within
    // Where the engine writes every file of a download, the finished ones too: the output
    // template's file name goes there, its folder is where they are moved in the end.
    QString work_folder;
};

struct YtDlpCommand
{
    QStringList arguments;
    QMap<QString, QString> environment; // added to the program's own
    QStringList path_prepend; // folders put in front of PATH
};

// The one place that turns options and an operation into yt-dlp's command line.
YtDlpCommand build_ytdlp_command(const EngineOptions &options, const YtDlpCommandInput &input);

// The environment yt-dlp runs in: the program's own with the command's additions.
QProcessEnvironment ytdlp_environment(const YtDlpCommand &command);

// A name with the characters some system refuses swapped for the look-alikes the engine
// writes in file names, and a Windows device's word marked, as the engine's title gets.
QString windows_safe_name(const QString &name);

// The folder part of an output template, its last separator included; empty for none.
QString ytdlp_template_folder(const QString &outtmpl);

// The most UTF-8 bytes of the title that keep every name the engine writes in the template's
// folder (its working names too) within limits; none when not even one character fits.
std::optional<int> ytdlp_title_room(const QString &outtmpl, const PathLimits &limits);

// The output template as yt-dlp must see it: "%" in the folder part kept literal,
// and the title cut short where the file's name or whole path would pass the system's limit.
QString ytdlp_output_template(const QString &outtmpl, const PathLimits &limits = {});

// Whether a download by this template, made in the job's private folder inside the template's
// folder and saved into that folder, keeps some of the title within limits.
bool ytdlp_download_fits(const QString &outtmpl, const PathLimits &limits);

} // namespace kestrow
