#include "engine/YtDlpEngine.h"

#include "common/AtomicFile.h"
#include "common/ChildProcess.h"
#include "common/Console.h"
#include "common/Error.h"
#include "common/JsonMembers.h"
#include "engine/CookieFile.h"
#include "engine/EngineDiagnostics.h"
#include "engine/RecordScanner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace kestrow {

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

QString random_marker()
{
    const quint64 a = QRandomGenerator::global()->generate64();
    return QStringLiteral("@@KR-%1@@").arg(a, 16, 16, QLatin1Char('0'));
}

} // namespace

YtDlpEngine *YtDlpEngine::open(const EngineOptions &options, const std::optional<EngineTool> &tool)
{
    if (!tool || tool->path.isEmpty())
        throw Error(QStringLiteral("%1 not found.").arg(ENGINE_NAME));
    return new YtDlpEngine(options, *tool);
}

YtDlpEngine::YtDlpEngine(EngineOptions options, EngineTool tool)
    : m_options(std::move(options)), m_tool(std::move(tool))
{
    if (!m_private_dir.is_valid())
        throw Error(QStringLiteral("Could not create a private temporary folder: %1").arg(m_private_dir.error()));
    copy_cookies();
    link_runtimes();
}

void YtDlpEngine::copy_cookies()
{
    if (!m_options.cookiefile)
        return;
    // The engine writes its jar in place with no care for a crash; it only ever
    // sees this private copy, and the real file is replaced atomically afterwards.
    m_cookie_copy = m_private_dir.file_path(QStringLiteral("cookies.txt"));
    QFile source(*m_options.cookiefile);
    QFile copy(m_cookie_copy);
    if (!copy.open(QIODevice::WriteOnly, OWNER_ONLY))
        throw Error(QStringLiteral("Could not copy cookies.txt: %1").arg(copy.errorString()));
    if (source.open(QIODevice::ReadOnly))
        copy.write(source.readAll());
    copy.close();
}

// The engine finds its JavaScript runtime as "deno" on PATH, whatever the file is called.
void YtDlpEngine::link_runtimes()
{
    const auto deno = m_options.js_runtimes.constFind(QStringLiteral("deno"));
    if (deno == m_options.js_runtimes.cend() || deno->path.isEmpty())
        return;
    const QString dir = m_private_dir.file_path(QStringLiteral("runtimes"));
    const QString link = dir + QStringLiteral("/deno");
    if (!QDir().mkpath(dir) || !QFile::link(QFileInfo(deno->path).absoluteFilePath(), link)) {
        Console::print(QStringLiteral("Deno could not be handed to %1: %2").arg(ENGINE_NAME, link));
        return;
    }
    m_runtime_dir = dir;
}

YtDlpEngine::~YtDlpEngine() = default; // the private folder goes, and the copy with it

// The jar the engine left, when it is a whole cookie file. yt-dlp writes it in place, so
// a full disk or a crash can leave half a file, which must never replace the user's.
std::optional<QByteArray> YtDlpEngine::complete_jar() const
{
    if (!m_jar_written)
        return std::nullopt;
    QFile jar(m_cookie_copy);
    if (!jar.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = jar.readAll();
    if (!is_complete_cookie_file(bytes))
        return std::nullopt;
    return bytes;
}

bool YtDlpEngine::has_cookie_jar() const
{
    return complete_jar().has_value();
}

void YtDlpEngine::save_cookie_jar(const QString &path)
{
    const std::optional<QByteArray> jar = complete_jar();
    if (!jar)
        throw Error(QStringLiteral("the engine left no complete cookie jar"));
    const QByteArray &bytes = *jar;
    const QFileInfo target(path);
    const QFile::Permissions permissions = target.exists() ? target.permissions() : OWNER_ONLY;
    QString error;
    if (!write_file_atomically(path, bytes, permissions, &error))
        throw Error(error);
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
        for (const ProgressHook &hook : *m_options.progress_hooks)
            hook(event);
    } else if (kind == QStringLiteral("pp")) {
        PostprocessEvent event;
        event.status = record_text(progress, QStringLiteral("status"));
        event.postprocessor = record_text(progress, QStringLiteral("postprocessor"));
        if (record.at(2).isObject())
            event.info_dict = PostprocessInfo{
                record_text(record.at(2).toObject(), QStringLiteral("filepath"))};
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
    input.ca_bundle_exists = !m_options.ca_certs.isEmpty() && QFileInfo(m_options.ca_certs).isFile();
    input.runtime_dir = m_runtime_dir;
    input.deno_cache = m_tool.deno_cache;
    const YtDlpCommand command = build_ytdlp_command(m_options, input);

    RunResult result;
    const bool describing = operation == EngineOperation::Describe;
    auto on_record = [this](const QJsonArray &record) { dispatch(record); };
    auto to_console = [](const QByteArray &text) { Console::write_raw(text); };
    EngineDiagnostics reason;
    RecordScanner out_scanner(input.marker.toLatin1(), on_record, to_console);
    RecordScanner err_scanner(input.marker.toLatin1(), on_record, [&](const QByteArray &text) {
        reason.feed(text);
        Console::write_raw(text);
    });

    ChildProcess::Launch launch;
    launch.program = m_tool.path;
    launch.arguments = command.arguments;
    launch.environment = ytdlp_environment(command);
    launch.on_stdout = [&](const QByteArray &bytes) {
        if (describing)
            result.stdout_bytes += bytes; // the description itself
        else
            out_scanner.feed(bytes);
    };
    launch.on_stderr = [&](const QByteArray &bytes) { err_scanner.feed(bytes); };
    const ChildProcess::Result process = ChildProcess::run(launch);
    out_scanner.finish();
    err_scanner.finish();
    result.failure_reason = reason.finish();
    // Every job asks for the engine's verbose header, which names its version: the console
    // gets it from there rather than from a second start of the engine.
    if (!reason.version().isEmpty())
        Console::print(QStringLiteral("%1 version: %2").arg(ENGINE_NAME, reason.version()));

    if (!process.started)
        throw Error(QStringLiteral("Could not start %1: %2").arg(ENGINE_NAME, process.error));
    if (process.cancelled)
        throw Error(QStringLiteral("%1 was stopped: %2").arg(ENGINE_NAME, process.error));
    if (process.crashed)
        throw Error(QStringLiteral("%1 ended unexpectedly: %2").arg(ENGINE_NAME, process.error));
    m_jar_written = true;
    result.exit_code = process.exit_code;
    return result;
}

QJsonObject YtDlpEngine::extract_info(const QString &url)
{
    const RunResult result = run(EngineOperation::Describe, {url});
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.stdout_bytes, &error);
    if (result.exit_code == 0 && error.error == QJsonParseError::NoError && document.isObject())
        return document.object();
    if (!result.failure_reason.isEmpty())
        throw Error(result.failure_reason);
    if (result.exit_code != 0)
        throw Error(QStringLiteral("%1 returned exit code %2").arg(ENGINE_NAME).arg(result.exit_code));
    throw Error(QStringLiteral("%1 gave no description of the link").arg(ENGINE_NAME));
}

int YtDlpEngine::download(const QStringList &urls)
{
    const RunResult result = run(EngineOperation::Download, urls);
    if (result.exit_code != 0 && !result.failure_reason.isEmpty())
        throw Error(result.failure_reason);
    return result.exit_code;
}

} // namespace kestrow
