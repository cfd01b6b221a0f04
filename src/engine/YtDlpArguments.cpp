#include "engine/YtDlpArguments.h"

#include "engine/YtDlpSubtitleArguments.h"
#include "system/PrivateFolder.h"

#include <QDir>
#include <QRegularExpression>

namespace kestrow {

namespace {

const QString TITLE_FIELD = QStringLiteral("%(title)s");
const QString EXT_FIELD = QStringLiteral("%(ext)s");
// Room for what yt-dlp appends while it works: ".f<format>.<ext>.part-Frag<n>", ".ytdl".
// The saved file's own names are shorter than those, also with a number (" (9999)") and a
// side file's language (".en-GB.srt"), and its folder is the work folder's parent.
constexpr int WORKING_SUFFIX_BYTES = 48;
// One character, whatever its script: a title cut shorter than that names nothing.
constexpr int LEAST_TITLE_BYTES = 4;

// What yt-dlp writes into a file name in place of these characters (as a regex, and its look-alike).
const std::pair<QString, QString> FILE_NAME_LOOKALIKES[] = {
    {QStringLiteral("/"), QStringLiteral("\u29F8")},   {QStringLiteral("\\\\"), QStringLiteral("\u29F9")},
    {QStringLiteral("\""), QStringLiteral("\uFF02")},  {QStringLiteral("\\*"), QStringLiteral("\uFF0A")},
    {QStringLiteral(":"), QStringLiteral("\uFF1A")},   {QStringLiteral("<"), QStringLiteral("\uFF1C")},
    {QStringLiteral(">"), QStringLiteral("\uFF1E")},   {QStringLiteral("\\?"), QStringLiteral("\uFF1F")},
    {QStringLiteral("\\|"), QStringLiteral("\uFF5C")},
};

// Windows takes a name whose part before the first dot, trailing spaces aside, is a device's
// for that device, whatever the case and extension: "nul.txt.m4a" writes nowhere. A mark after
// the word keeps such a title a file on every system. What the engine strips from the title's
// ends (spaces, dots, control characters) is looked past.
const QString DEVICE_NAME
    = QStringLiteral("(?i)^([\\s.\\x00-\\x1f\\x7f]*(?:CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[1-9\u00B9\u00B2\u00B3]"
                     "|LPT[1-9\u00B9\u00B2\u00B3]))(?=[\\s\\x00-\\x1f\\x7f]*%1)");

} // namespace

QString windows_safe_name(const QString &name)
{
    QString safe = name;
    for (const auto &[pattern, replacement] : FILE_NAME_LOOKALIKES)
        safe.replace(QRegularExpression(pattern), replacement);
    static const QRegularExpression device(DEVICE_NAME.arg(QStringLiteral("(?:\\.|$)")));
    return safe.replace(device, QStringLiteral("\\1_"));
}

QString ytdlp_template_folder(const QString &outtmpl)
{
    const qsizetype cut = qMax(outtmpl.lastIndexOf(QLatin1Char('/')), outtmpl.lastIndexOf(QLatin1Char('\\')));
    return outtmpl.left(cut + 1);
}

std::optional<int> ytdlp_title_room(const QString &outtmpl, const PathLimits &limits)
{
    const QString folder = ytdlp_template_folder(outtmpl);
    QString fixed = outtmpl.mid(folder.size());
    fixed.remove(TITLE_FIELD).remove(EXT_FIELD);
    // The folder as the system counts it, from its root.
    const int folder_length = limits.length_of(QDir(folder).absolutePath() + QLatin1Char('/'));
    const int in_name = limits.name_bytes - int(fixed.toUtf8().size());
    const int in_path = limits.path_length - folder_length - limits.length_of(fixed);
    // A title cut to N bytes has at most N code units.
    const int room = qMin(in_name, in_path) - WORKING_SUFFIX_BYTES;
    if (room < LEAST_TITLE_BYTES)
        return std::nullopt;
    return room;
}

QString ytdlp_output_template(const QString &outtmpl, const PathLimits &limits)
{
    QString folder = ytdlp_template_folder(outtmpl);
    QString name = outtmpl.mid(folder.size());
    folder.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // ".NB" keeps at most N bytes of the title; shorter titles pass unchanged. A name that
    // cannot fit is refused before the job (ytdlp_download_fits): the engine then says so too.
    if (name.contains(TITLE_FIELD))
        name.replace(TITLE_FIELD,
                     QStringLiteral("%(title).%1B").arg(ytdlp_title_room(outtmpl, limits).value_or(LEAST_TITLE_BYTES)));
    return folder + name;
}

bool ytdlp_download_fits(const QString &outtmpl, const PathLimits &limits)
{
    if (!outtmpl.contains(TITLE_FIELD))
        return true;
    const QString folder = ytdlp_template_folder(outtmpl);
    const QString work_folder = QDir(folder).absolutePath() + QLatin1Char('/')
        + QString(PrivateFolder::hidden_name_length(), QLatin1Char('x')) + QLatin1Char('/');
    return ytdlp_title_room(work_folder + outtmpl.mid(folder.size()), limits).has_value();
}

QProcessEnvironment ytdlp_environment(const YtDlpCommand &command)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A second layer under --encoding: Python's own streams speak UTF-8 too.
    environment.insert(QStringLiteral("PYTHONUTF8"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    for (auto it = command.environment.cbegin(); it != command.environment.cend(); ++it)
        environment.insert(it.key(), it.value());
    if (!command.path_prepend.isEmpty()) {
        QStringList entries = command.path_prepend;
        const QString path = environment.value(QStringLiteral("PATH"));
        if (!path.isEmpty())
            entries << path;
        environment.insert(QStringLiteral("PATH"), entries.join(QDir::listSeparator()));
    }
    return environment;
}

YtDlpCommand build_ytdlp_command(const EngineOptions &options, const YtDlpCommandInput &input)
{
    YtDlpCommand command;
    QStringList &args = command.arguments;
    // A yt-dlp.conf beside the engine, in the home or download folder must never apply.
    args << QStringLiteral("--ignore-config") << QStringLiteral("--encoding") << QStringLiteral("utf-8")
         << QStringLiteral("--newline");
    if (options.verbose)
        args << QStringLiteral("--verbose");
    if (options.quiet)
        args << QStringLiteral("--quiet");
    if (options.no_warnings)
        args << QStringLiteral("--no-warnings");
    if (options.noplaylist)
        args << QStringLiteral("--no-playlist");
    if (options.ffmpeg_location)
        args << QStringLiteral("--ffmpeg-location") << *options.ffmpeg_location;
    // The job's own PATH: the program's environment is never changed, as jobs run at once.
    if (input.search_path)
        command.environment.insert(QStringLiteral("PATH"), *input.search_path);
    // Releases from 2025.11.12 on look for "deno" on PATH by default and older ones ignore it,
    // so every generation is served by one command line, with no need to know the version
    // first. The runtime folder holds links under those plain names.
    if (!options.js_runtimes.isEmpty() && !input.runtime_dir.isEmpty()) {
        command.path_prepend << input.runtime_dir;
        // The program's own cache holds the packages the engine's solver imports; no update
        // check reaches out to the network.
        command.environment.insert(QStringLiteral("DENO_NO_UPDATE_CHECK"), QStringLiteral("1"));
        if (!input.deno_cache.isEmpty())
            command.environment.insert(QStringLiteral("DENO_DIR"), input.deno_cache);
    }
    if (!options.ca_certs.isEmpty() && input.ca_bundle_exists) {
        // yt-dlp reads SSL_CERT_FILE only once told not to prefer certifi's bundle.
        args << QStringLiteral("--compat-options") << QStringLiteral("no-certifi");
        command.environment.insert(QStringLiteral("SSL_CERT_FILE"), options.ca_certs);
    }
    if (options.cookiefile && !input.cookie_copy.isEmpty())
        args << QStringLiteral("--cookies") << input.cookie_copy;
    // A transfer that misses pieces must fail instead of leaving a broken file.
    args << QStringLiteral("--abort-on-unavailable-fragments");

    if (input.operation == EngineOperation::Describe || options.skip_download) {
        args << QStringLiteral("--dump-single-json");
        if (options.flat_playlist)
            args << QStringLiteral("--flat-playlist");
    } else {
        if (options.playlist_items)
            args << QStringLiteral("--playlist-items") << *options.playlist_items;
        if (options.download_archive && !input.archive_copy.isEmpty())
            args << QStringLiteral("--download-archive") << input.archive_copy;
        if (options.concurrent_fragments)
            args << QStringLiteral("--concurrent-fragments") << QString::number(*options.concurrent_fragments);
        if (options.format)
            args << QStringLiteral("--format") << *options.format;
        if (options.merge_output_format)
            args << QStringLiteral("--merge-output-format") << *options.merge_output_format;
        QString output;
        if (options.outtmpl) {
            // The engine finds nothing there to resume, take for done or write over: the
            // folder is the job's own. The name is cut to fit there, the deeper of the two.
            output
                = ytdlp_output_template(input.work_folder.isEmpty() ? *options.outtmpl
                                                                    : input.work_folder + QLatin1Char('/')
                                                + options.outtmpl->mid(ytdlp_template_folder(*options.outtmpl).size()),
                                        input.path_limits);
            if (!input.work_folder.isEmpty()) {
                args << QStringLiteral("--paths") << QStringLiteral("home:") + input.work_folder;
                output = output.mid(ytdlp_template_folder(output).size());
            }
            args << QStringLiteral("--output") << output;
            // yt-dlp cuts the title to N bytes before it swaps these characters for
            // three-byte look-alikes; swapping them first keeps the cut exact.
            if (options.outtmpl->contains(TITLE_FIELD)) {
                for (const auto &[pattern, replacement] : FILE_NAME_LOOKALIKES)
                    args << QStringLiteral("--replace-in-metadata") << QStringLiteral("title") << pattern
                         << replacement;
                // The title's end ends the word too where the name goes on with a dot.
                const QString after = options.outtmpl->section(TITLE_FIELD, 1).trimmed();
                args << QStringLiteral("--replace-in-metadata") << QStringLiteral("title")
                     << DEVICE_NAME.arg(after.startsWith(QLatin1Char('.')) ? QStringLiteral("(?:\\.|$)")
                                                                           : QStringLiteral("\\."))
                     << QStringLiteral("\\1_");
                // The title as the name will have it, cut where the limits ask for it; a cut
                // title loses the spaces and dots it then ends with (a name ending so reads
                // badly, and Windows drops them), a whole one keeps them. The two are compared
                // across a "/", which no title holds any more.
                if (const QRegularExpressionMatch cut
                    = QRegularExpression(QStringLiteral("%\\(title\\)\\.(\\d+)B")).match(output);
                    cut.hasMatch()) {
                    args << QStringLiteral("--parse-metadata")
                         << QStringLiteral("%(title).%1B/%(title)s:(?s)^(?:(?=(?P<kestrow_whole>.*?)/"
                                           "(?P=kestrow_whole)$))?(?P<title>.*?)(?(kestrow_whole)/|[\\s.]*/)")
                                .arg(cut.captured(1));
                }
            }
        }
        for (const PostprocessorStep &step : options.postprocessors) {
            if (step.key != AUDIO_EXTRACTION_KEY)
                continue;
            args << QStringLiteral("--extract-audio") << QStringLiteral("--audio-format") << step.preferredcodec;
            if (step.preferredquality)
                args << QStringLiteral("--audio-quality") << *step.preferredquality;
        }
        args << ytdlp_subtitle_arguments(options, output);
    }
    if (options.progress_hooks && !options.progress_hooks->empty()) {
        args << QStringLiteral("--progress") << QStringLiteral("--progress-template")
             << QStringLiteral("download:%1[\"dl\",%(progress.{status,downloaded_bytes,total_bytes,"
                               "total_bytes_estimate,speed,eta,filename,fragment_index})j,"
                               "%(info.{playlist_autonumber})j]")
                    .arg(input.marker);
    }
    if (!options.postprocessor_hooks.empty()) {
        args << QStringLiteral("--progress-template")
             << QStringLiteral("postprocess:%1[\"pp\",%(progress.{status,postprocessor})j,"
                               "%(info.{filepath,playlist_autonumber,extractor_key,id})j]")
                    .arg(input.marker);
    }
    // Nothing after this can be read as an option, whatever a link starts with.
    args << QStringLiteral("--") << input.urls;
    return command;
}

} // namespace kestrow
