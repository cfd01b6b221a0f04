#include "engine/YtDlpArguments.h"

#include <QDir>

namespace kestrow {

namespace {

const QString TITLE_FIELD = QStringLiteral("%(title)s");
const QString EXT_FIELD = QStringLiteral("%(ext)s");
// Room for what yt-dlp appends while it works: ".f<format>.<ext>.part-Frag<n>", ".ytdl".
constexpr int WORKING_SUFFIX_BYTES = 48;

// What yt-dlp writes into a file name in place of these characters (as a regex, and its look-alike).
const std::pair<QString, QString> FILE_NAME_LOOKALIKES[] = {
    {QStringLiteral("/"), QStringLiteral("\u29F8")},   {QStringLiteral("\\\\"), QStringLiteral("\u29F9")},
    {QStringLiteral("\""), QStringLiteral("\uFF02")},  {QStringLiteral("\\*"), QStringLiteral("\uFF0A")},
    {QStringLiteral(":"), QStringLiteral("\uFF1A")},   {QStringLiteral("<"), QStringLiteral("\uFF1C")},
    {QStringLiteral(">"), QStringLiteral("\uFF1E")},   {QStringLiteral("\\?"), QStringLiteral("\uFF1F")},
    {QStringLiteral("\\|"), QStringLiteral("\uFF5C")},
};

} // namespace

QString ytdlp_template_folder(const QString &outtmpl)
{
    const qsizetype cut = qMax(outtmpl.lastIndexOf(QLatin1Char('/')), outtmpl.lastIndexOf(QLatin1Char('\\')));
    return outtmpl.left(cut + 1);
}

QString ytdlp_output_template(const QString &outtmpl, int max_file_name_bytes)
{
    QString folder = ytdlp_template_folder(outtmpl);
    QString name = outtmpl.mid(folder.size());
    folder.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (name.contains(TITLE_FIELD)) {
        QString fixed = name;
        fixed.remove(TITLE_FIELD).remove(EXT_FIELD);
        const int room = max_file_name_bytes - int(fixed.toUtf8().size()) - WORKING_SUFFIX_BYTES;
        // ".NB" keeps at most N bytes of the title; shorter titles pass unchanged.
        name.replace(TITLE_FIELD, QStringLiteral("%(title).%1B").arg(qMax(room, 16)));
    }
    return folder + name;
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
    } else {
        if (options.format)
            args << QStringLiteral("--format") << *options.format;
        if (options.merge_output_format)
            args << QStringLiteral("--merge-output-format") << *options.merge_output_format;
        if (options.outtmpl) {
            // The engine finds nothing there to resume, take for done or write over: the
            // folder is the job's own.
            const QString outtmpl = input.work_folder.isEmpty()
                ? *options.outtmpl
                : options.outtmpl->mid(ytdlp_template_folder(*options.outtmpl).size());
            if (!input.work_folder.isEmpty())
                args << QStringLiteral("--paths") << QStringLiteral("home:") + input.work_folder;
            args << QStringLiteral("--output") << ytdlp_output_template(outtmpl, input.max_file_name_bytes);
            // yt-dlp cuts the title to N bytes before it swaps these characters for
            // three-byte look-alikes; swapping them first keeps the cut exact.
            if (options.outtmpl->contains(TITLE_FIELD)) {
                for (const auto &[pattern, replacement] : FILE_NAME_LOOKALIKES)
                    args << QStringLiteral("--replace-in-metadata") << QStringLiteral("title") << pattern
                         << replacement;
            }
        }
        for (const PostprocessorStep &step : options.postprocessors) {
            if (step.key != AUDIO_EXTRACTION_KEY)
                continue;
            args << QStringLiteral("--extract-audio") << QStringLiteral("--audio-format") << step.preferredcodec;
            if (step.preferredquality)
                args << QStringLiteral("--audio-quality") << *step.preferredquality;
        }
    }
    if (options.progress_hooks && !options.progress_hooks->empty()) {
        args << QStringLiteral("--progress") << QStringLiteral("--progress-template")
             << QStringLiteral("download:%1[\"dl\",%(progress.{status,downloaded_bytes,total_bytes,"
                               "total_bytes_estimate,speed,eta,filename,fragment_index})j]")
                    .arg(input.marker);
    }
    if (!options.postprocessor_hooks.empty()) {
        args << QStringLiteral("--progress-template")
             << QStringLiteral("postprocess:%1[\"pp\",%(progress.{status,postprocessor})j,"
                               "%(info.{filepath})j]")
                    .arg(input.marker);
    }
    // Nothing after this can be read as an option, whatever a link starts with.
    args << QStringLiteral("--") << input.urls;
    return command;
}

} // namespace kestrow
