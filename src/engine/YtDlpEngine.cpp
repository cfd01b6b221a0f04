#include "engine/YtDlpEngine.h"

#include "binaries/BundledBinaries.h"
#include "common/AtomicFile.h"
#include "common/ChildProcess.h"
#include "common/Console.h"
#include "common/DisplayText.h"
#include "common/Error.h"
#include "common/JsonMembers.h"
#include "common/LockedFile.h"
#include "common/Paths.h"
#include "engine/CookieFile.h"
#include "engine/EngineDiagnostics.h"
#include "engine/EngineFailure.h"
#include "engine/EngineVersion.h"
#include "engine/FileSet.h"
#include "engine/RecordScanner.h"
#include "engine/YtDlpPlaylistOutput.h"
#include "system/PathLimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStorageInfo>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Engine)
};
} // namespace

namespace {

constexpr QFile::Permissions OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

// A text field of a progress record. Its template writes "NA" for a field the engine does
// not have; descriptions (-J) have no such rule, a title may well be "NA".
std::optional<QString> record_text(const QJsonObject &object, const QString &key)
{
    const std::optional<QString> text = text_member(object, key);
    if (text == QStringLiteral("NA"))
        return std::nullopt;
    return text;
}

// The download folder of an output template, absolute and clean.
QString download_folder_of(const QString &outtmpl)
{
    const QString folder = ytdlp_template_folder(outtmpl);
    return QDir::cleanPath(QDir().absoluteFilePath(folder.isEmpty() ? QStringLiteral(".") : folder));
}

std::function<void(const QString &)> &item_save_hold()
{
    static std::function<void(const QString &)> hold;
    return hold;
}

// Less room than this left where the job made its files, once the engine failed: FFmpeg
// filled the volume, though the engine says only "Conversion failed!".
constexpr qint64 FULL_VOLUME_ROOM = 1024 * 1024;

QString random_marker()
{
    const quint64 a = QRandomGenerator::global()->generate64();
    return QStringLiteral("@@KR-%1@@").arg(a, 16, 16, QLatin1Char('0'));
}

} // namespace

YtDlpEngine *YtDlpEngine::open(const EngineOptions &options, const std::optional<EngineTool> &tool)
{
    if (!tool || tool->path.isEmpty())
        throw Error(Text::tr("%1 not found.").arg(ENGINE_NAME));
    return new YtDlpEngine(options, *tool);
}

YtDlpEngine::YtDlpEngine(EngineOptions options, EngineTool tool)
    : m_options(std::move(options)), m_tool(std::move(tool))
{
    if (!m_private_dir.is_valid())
        throw Error(Text::tr("Could not create a private temporary folder: %1").arg(m_private_dir.error()));
    copy_cookies();
    link_runtimes();
}

void YtDlpEngine::copy_cookies()
{
    if (!m_options.cookiefile)
        return;
    // The engine writes its jar in place with no care for a crash; it only ever
    // sees this private copy, and the real file is replaced atomically afterwards.
    const QString &users = *m_options.cookiefile;
    auto fail = [&users](const QString &what) { throw Error(Text::tr("cookies.txt %1:\n%2").arg(what, users)); };
    QFile source(users);
    if (!source.open(QIODevice::ReadOnly))
        fail(Text::tr("cannot be read (%1)").arg(source.errorString()));
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        fail(Text::tr("cannot be read (%1)").arg(source.errorString()));
    const CookieFileReading reading = read_cookie_file(bytes);
    if (!reading.problem.isEmpty())
        fail(reading.problem);
    if (!reading.skipped_lines.isEmpty()) {
        // Never the lines themselves: they may hold a cookie's value.
        QStringList numbers;
        for (const int line : reading.skipped_lines)
            numbers << QString::number(line);
        Console::print(QStringLiteral("cookies.txt: line %1 not a well-formed cookie entry; not handed to %2")
                           .arg(numbers.join(QStringLiteral(", ")), ENGINE_NAME));
    }
    m_cookie_copy = m_private_dir.file_path(QStringLiteral("cookies.txt"));
    QFile copy(m_cookie_copy);
    // A copy cut short (a full temporary folder) would pass for fewer cookies, and the
    // engine's jar written from it would then replace the user's.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered, OWNER_ONLY) || !write_whole(copy, reading.for_engine)
        || copy.size() != reading.for_engine.size()) {
        const QString reason = copy.errorString();
        copy.close();
        QFile::remove(m_cookie_copy);
        fail(Text::tr("could not be copied for %1 (%2, in %3)")
                 .arg(ENGINE_NAME, reason, display_path(m_private_dir.path())));
    }
    copy.close();
    m_cookies_given = reading.for_engine;
}

// The engine finds its JavaScript runtime as "deno" on PATH, whatever the file is called: it
// is handed a folder holding it under that name, or a link of that name.
void YtDlpEngine::link_runtimes()
{
    const auto deno = m_options.js_runtimes.constFind(QStringLiteral("deno"));
    if (deno == m_options.js_runtimes.cend() || deno->path.isEmpty())
        return;
    const QFileInfo program(deno->path);
    const QString plain = BundledBinaries::get_plain_name(QStringLiteral("deno"));
    // The program's own Deno under that name needs no link: its folder serves.
    if (program.fileName() == plain && BundledBinaries::is_own_path(program.absoluteFilePath())) {
        m_runtime_dir = program.absolutePath();
        return;
    }
    const QString dir = m_private_dir.file_path(QStringLiteral("runtimes"));
    const QString link = dir + QLatin1Char('/') + plain;
    QString reason = make_folder(dir);
    if (reason.isEmpty())
        reason = link_file(program.absoluteFilePath(), link);
    if (reason.isEmpty()) {
        m_runtime_dir = dir;
    } else if (program.fileName() == plain) { // a hard link cannot cross volumes
        m_runtime_dir = program.absolutePath();
    } else {
        Console::print(QStringLiteral("Deno could not be handed to %1: %2 (%3)").arg(ENGINE_NAME, link, reason));
    }
}

YtDlpEngine::~YtDlpEngine() = default; // the private folder goes, and the copy with it

// The jar the engine left, when it is a whole cookie file. yt-dlp writes it in place, so
// a full disk or a crash can leave half a file, which must never replace the user's.
const std::optional<QByteArray> &YtDlpEngine::complete_jar() const
{
    // Read and checked once per run of the engine, however often it is asked for.
    if (m_jar)
        return *m_jar;
    m_jar.emplace();
    QFile jar(m_cookie_copy);
    if (!m_jar_written || !jar.open(QIODevice::ReadOnly))
        return *m_jar;
    QByteArray bytes = jar.readAll();
    if (is_complete_cookie_file(bytes))
        m_jar->emplace(std::move(bytes));
    return *m_jar;
}

bool YtDlpEngine::has_cookie_jar() const
{
    return complete_jar().has_value();
}

void YtDlpEngine::save_cookie_jar(const QString &path)
{
    const std::optional<QByteArray> &jar = complete_jar();
    if (!jar)
        throw Error(Text::tr("the engine left no complete cookie jar"));
    // Another instance may have written the file since this job copied it: only this job's
    // changes go onto it, read, merged and replaced while no other instance does the same.
    const QString error = update_locked(
        path,
        [&](const std::optional<QByteArray> &current) {
            return std::optional(merge_cookie_changes(m_cookies_given, *jar, current.value_or(QByteArray())));
        },
        OWNER_ONLY);
    if (!error.isEmpty())
        throw Error(error);
}

void YtDlpEngine::set_item_save_hold_for_tests(std::function<void(const QString &archive_copy)> hold)
{
    item_save_hold() = std::move(hold);
}

// The engine writes an item into its archive before the item's file is out of the job's folder:
// it only ever sees a private copy, and an item enters the user's record once it is saved.
void YtDlpEngine::write_archive_copy()
{
    m_archive_copy.clear();
    if (!m_options.download_archive)
        return;
    QByteArray bytes;
    for (const QString &id : std::as_const(*m_options.download_archive))
        bytes += id.toUtf8() + '\n';
    const QString path = m_private_dir.file_path(QStringLiteral("archive.txt"));
    QString error;
    if (!write_file_atomically(path, bytes, OWNER_ONLY, &error))
        throw Error(Text::tr("Could not copy the list's record of saved items for %1 (%2, in %3)")
                        .arg(ENGINE_NAME, error, display_path(m_private_dir.path())));
    m_archive_copy = path;
}

int YtDlpEngine::remove_abandoned(const QStringList &download_folders)
{
    int removed = PrivateFolder::remove_abandoned();
    for (const QString &folder : download_folders)
        removed += PrivateFolder::remove_abandoned(folder);
    return removed;
}

// Every file the engine finished goes into the download folder by a rename, under its own
// name or, when that is taken by then (by the user, another instance, a file that was there
// before), the first free "Name (2).ext", with the files that go with it under the same number.
void YtDlpEngine::save_finished_files()
{
    for (const FileSet &set : file_sets(finished_files()))
        save_set(set);
}

QFileInfoList YtDlpEngine::finished_files() const
{
    QFileInfoList files;
    for (const QFileInfo &file : QDir(m_work_dir->path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.fileName() != PrivateFolder::LOCK_NAME && !file.isSymLink())
            files << file;
    }
    return files;
}

// A playlist item's file, and its side files ("Name.en.srt" beside "Name.mp3"), as soon as
// the engine has put them in their place. Other items' files are named by their own index.
SavedSet YtDlpEngine::save_item_files(const QString &made)
{
    const QFileInfo media(made);
    if (QFileInfo(media.absolutePath()).canonicalFilePath() != QFileInfo(m_work_dir->path()).canonicalFilePath()
        || !media.isFile() || media.isSymLink())
        return SavedSet{{SavedFile{made, made, {}, false}}, {}};
    return save_set(file_set_of(media, finished_files()));
}

SavedSet YtDlpEngine::save_set(const FileSet &set)
{
    SavedSet saved = save_file_set(set, m_save_folder);
    m_saved << saved.files;
    return saved;
}

void YtDlpEngine::dispatch(const QJsonArray &record)
{
    const QString kind = record.at(0).toString();
    const QJsonObject progress = record.at(1).toObject(); // "NA" or absent: empty
    if (kind == QStringLiteral("dl")) {
        if (!m_options.progress_hooks)
            return;
        ProgressEvent event;
        event.status = record_text(progress, QStringLiteral("status"));
        event.total_bytes = number_member(progress, QStringLiteral("total_bytes"));
        event.total_bytes_estimate = number_member(progress, QStringLiteral("total_bytes_estimate"));
        event.downloaded_bytes = number_member(progress, QStringLiteral("downloaded_bytes"));
        event.speed = number_member(progress, QStringLiteral("speed"));
        event.eta = number_member(progress, QStringLiteral("eta"));
        event.filename = record_text(progress, QStringLiteral("filename"));
        if (const std::optional<double> position
            = number_member(record.at(2).toObject(), QStringLiteral("playlist_autonumber")))
            event.playlist_position = int(*position);
        for (const ProgressHook &hook : *m_options.progress_hooks)
            hook(event);
    } else if (kind == QStringLiteral("pp")) {
        PostprocessEvent event;
        event.status = record_text(progress, QStringLiteral("status"));
        event.postprocessor = record_text(progress, QStringLiteral("postprocessor"));
        if (record.at(2).isObject())
            event.info_dict = PostprocessInfo{record_text(record.at(2).toObject(), QStringLiteral("filepath"))};
        if (m_playlist_output)
            m_playlist_output->postprocess(event.status.value_or(QString()), event.postprocessor.value_or(QString()),
                                           record.at(2).toObject());
        for (const PostprocessorHook &hook : m_options.postprocessor_hooks)
            hook(event);
    }
}

YtDlpEngine::RunResult YtDlpEngine::run(EngineOperation operation, const QStringList &urls)
{
    YtDlpCommandInput input;
    input.operation = operation;
    input.urls = urls;
    input.marker = random_marker();
    input.cookie_copy = m_cookie_copy;
    input.archive_copy = m_archive_copy;
    input.ca_bundle_exists = !m_options.ca_certs.isEmpty() && QFileInfo(m_options.ca_certs).isFile();
    input.runtime_dir = m_runtime_dir;
    input.deno_cache = m_tool.deno_cache;
    input.search_path = m_tool.search_path;
    input.path_limits = path_limits();
    if (m_work_dir)
        input.work_folder = m_work_dir->path();
    const YtDlpCommand command = build_ytdlp_command(m_options, input);

    m_jar.reset(); // the jar is the engine's again
    // The console names the engine's release for every job, known without a second start.
    m_version = m_tool.version ? *m_tool.version : known_engine_version(m_tool.path).value_or(QString());
    if (!m_version.isEmpty())
        Console::print(QStringLiteral("%1 version: %2").arg(ENGINE_NAME, m_version));
    RunResult result;
    const bool describing = operation == EngineOperation::Describe;
    auto on_record = [this](const QJsonArray &record) { dispatch(record); };
    EngineDiagnostics reason;
    reason.on_notice = m_options.job_log;
    m_playlist_output.reset();
    if (m_options.playlist_item_hook && !describing)
        m_playlist_output = std::make_unique<YtDlpPlaylistOutput>([this](PlaylistItemEvent event) {
            // A saved item leaves the job's folder at once: a cancel or failure later in the
            // list then removes only what the items after it made.
            if (event.kind == PlaylistItemEvent::Kind::Saved && m_work_dir && !event.file.isEmpty()) {
                if (item_save_hold())
                    item_save_hold()(m_archive_copy);
                try {
                    const SavedSet saved = save_item_files(event.file);
                    event.file = saved.files.constFirst().saved;
                    event.taken = saved.taken;
                    for (qsizetype i = 1; i < saved.files.size(); ++i)
                        event.sides << saved.files[i].saved;
                } catch (const Error &error) {
                    // The engine goes on with the next item; this one is told as failed.
                    event.kind = PlaylistItemEvent::Kind::Failed;
                    event.reason = error.message();
                }
            }
            m_options.playlist_item_hook(event);
        });
    // Each stream a whole line at a time.
    ConsoleLines out_lines([this](const QString &line) {
        if (m_playlist_output)
            m_playlist_output->output_line(line);
    });
    ConsoleLines err_lines([this](const QString &line) {
        if (m_playlist_output)
            m_playlist_output->error_line(line);
    });
    RecordScanner out_scanner(input.marker.toLatin1(), on_record,
                              [&](const QByteArray &text) { out_lines.feed(text); });
    RecordScanner err_scanner(input.marker.toLatin1(), on_record, [&](const QByteArray &text) {
        reason.feed(text);
        err_lines.feed(text);
    });

    ChildProcess::Launch launch;
    launch.program = m_tool.path;
    launch.arguments = command.arguments;
    launch.environment = ytdlp_environment(command);
    bool wrote_output = false;
    launch.on_stdout = [&](const QByteArray &bytes) {
        wrote_output = wrote_output || !bytes.isEmpty();
        if (describing)
            result.stdout_bytes += bytes; // the description itself
        else
            out_scanner.feed(bytes);
    };
    launch.on_stderr = [&](const QByteArray &bytes) { err_scanner.feed(bytes); };
    launch.stop_token = m_options.stop_token;
    launch.shared_locks = {m_private_dir.lock_handle()};
    // A download folder deleted or moved away takes the job's own folder with it: the job
    // stops at once, rather than go on writing into a file no one can reach.
    bool folder_gone = false;
    if (m_work_dir) {
        launch.shared_locks << m_work_dir->lock_handle();
        launch.keep_running = [this, &folder_gone] {
            folder_gone = !QFileInfo(m_work_dir->file_path(PrivateFolder::LOCK_NAME)).isFile();
            return !folder_gone;
        };
    }
    const ChildProcess::Result process = ChildProcess::run(launch);
    out_scanner.finish();
    err_scanner.finish();
    out_lines.finish();
    err_lines.finish();
    result.failure_reason = display_text(reason.finish());
    // "Conversion failed!" alone does not say that the disk is full, nor which.
    bool volume_full = false;
    if (process.outcome == ChildProcess::Outcome::Failed && m_work_dir) {
        const QStorageInfo volume(m_work_dir->path());
        volume_full = volume.isValid() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < FULL_VOLUME_ROOM;
    }
    result.failure = reason.failures().report(m_options.outtmpl ? display_text(QDir::toNativeSeparators(QDir::cleanPath(
                                                  QDir().absoluteFilePath(ytdlp_template_folder(*m_options.outtmpl)))))
                                                                : QString(),
                                              volume_full);
    if (result.failure.kind != FailureKind::None && result.failure.kind != FailureKind::Unknown)
        result.failure_reason = result.failure.sentence;

    if (folder_gone && process.outcome != ChildProcess::Outcome::Succeeded)
        throw Error(Text::tr("The download folder was deleted or moved: %1")
                        .arg(display_text(QDir::toNativeSeparators(download_folder_of(*m_options.outtmpl)))));
    switch (process.outcome) {
    case ChildProcess::Outcome::Cancelled:
        throw Cancelled();
    case ChildProcess::Outcome::NotStarted:
        throw Error(Text::tr("Could not start %1: %2").arg(ENGINE_NAME, process.message()));
    case ChildProcess::Outcome::Crashed:
    case ChildProcess::Outcome::TimedOut:
        throw Error(Text::tr("%1 ended unexpectedly: %2").arg(ENGINE_NAME, process.message()));
    case ChildProcess::Outcome::Succeeded:
    case ChildProcess::Outcome::Failed:
        break;
    }
    m_jar_written = true;
    // An engine that failed before it said a word of its own, or wrote anything, never began.
    if (process.exit_code != 0 && !reason.spoke() && !wrote_output)
        throw EngineStartFailure(!result.failure_reason.isEmpty()
                                     ? result.failure_reason
                                     : Text::tr("%1 returned exit code %2").arg(ENGINE_NAME).arg(process.exit_code));
    result.exit_code = process.exit_code;
    return result;
}

void YtDlpEngine::fail_with_reason(const RunResult &result) const
{
    if (result.failure.kind == FailureKind::None || result.failure.kind == FailureKind::Unknown) {
        if (result.failure_reason.isEmpty())
            return;
        // Still a failure the window shows, in the engine's own last words.
        throw JobFailure(unknown_failure(result.failure_reason));
    }
    // The plain sentence is the failure; what the engine itself said stays in the log.
    if (m_options.job_log) {
        for (const QString &line : result.failure.engine_text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            m_options.job_log(QStringLiteral("%1: %2").arg(ENGINE_NAME, display_text(line)));
    }
    throw JobFailure(result.failure);
}

QJsonObject YtDlpEngine::extract_info(const QString &url)
{
    const RunResult result = run(EngineOperation::Describe, {url});
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.stdout_bytes, &error);
    if (result.exit_code == 0 && error.error == QJsonParseError::NoError && document.isObject()) {
        // A description names the engine's release: later jobs with the same file know it.
        if (const QString version = version_in_description(document.object());
            !version.isEmpty() && version != m_version) {
            remember_engine_version(m_tool.path, version);
            if (m_version.isEmpty())
                Console::print(QStringLiteral("%1 version: %2").arg(ENGINE_NAME, version));
        }
        return document.object();
    }
    fail_with_reason(result);
    if (result.exit_code != 0)
        throw Error(Text::tr("%1 returned exit code %2").arg(ENGINE_NAME).arg(result.exit_code));
    throw Error(Text::tr("%1 gave no description of the link").arg(ENGINE_NAME));
}

int YtDlpEngine::download(const QStringList &urls)
{
    m_saved.clear();
    m_work_dir.reset();
    m_save_folder.clear();
    if (m_options.outtmpl) {
        // Every file of the download is made in a folder of the job's own, beside the download
        // folder on the same volume, and only a whole file enters the download folder.
        const QString folder = download_folder_of(*m_options.outtmpl);
        PrivateFolder::remove_abandoned(folder);
        m_save_folder = folder;
        m_work_dir = std::make_unique<PrivateFolder>(folder);
        if (!m_work_dir->is_valid())
            throw Error(Text::tr("Could not create a private folder in %1: %2")
                            .arg(display_text(QDir::toNativeSeparators(folder)), m_work_dir->error()));
    }
    write_archive_copy();
    const RunResult result = run(EngineOperation::Download, urls);
    // Without FFmpeg the engine leaves the picture and the sound apart and calls that success.
    if (result.exit_code != 0 || result.failure.kind == FailureKind::FfmpegMissing)
        fail_with_reason(result);
    if (result.exit_code == 0 && m_work_dir)
        save_finished_files();
    return result.exit_code;
}

} // namespace kestrow
