#include "engine/YtDlpEngine.h"

#include "common/AtomicFile.h"
#include "common/ChildProcess.h"
#include "common/Console.h"
#include "common/Error.h"
#include "engine/RecordScanner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace kestrow {

namespace {

const QString ENGINE_NAME = QStringLiteral("yt-dlp");
constexpr QFile::Permissions OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

// The engine writes "NA" for a field it does not have.
std::optional<QString> text_member(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString() || value.toString() == QStringLiteral("NA"))
        return std::nullopt;
    return value.toString();
}

std::optional<double> number_member(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return value.toDouble();
    return std::nullopt;
}

QString random_marker()
{
    const quint64 a = QRandomGenerator::global()->generate64();
    return QStringLiteral("@@KR-%1@@").arg(a, 16, 16, QLatin1Char('0'));
}

// Collects the "ERROR: ..." lines of one text stream, across chunk borders.
class ErrorLines
{
public:
    void feed(const QByteArray &bytes)
    {
        m_line += bytes;
        qsizetype end;
        while ((end = m_line.indexOf('\n')) >= 0) {
            take(m_line.left(end));
            m_line.remove(0, end + 1);
        }
        if (m_line.size() > 65536) // no line break for a long time: not an error line
            m_line.clear();
    }
    QString finish()
    {
        take(m_line);
        m_line.clear();
        return m_last;
    }

private:
    void take(QByteArray line)
    {
        line = line.trimmed();
        const qsizetype cr = line.lastIndexOf('\r');
        if (cr >= 0)
            line = line.mid(cr + 1);
        if (line.startsWith("ERROR: "))
            m_last = QString::fromUtf8(line.mid(7)).trimmed();
    }
    QByteArray m_line;
    QString m_last;
};

} // namespace

YtDlpEngine *YtDlpEngine::open(const EngineOptions &options, const std::optional<EngineTool> &tool)
{
    if (!tool || tool->path.isEmpty())
        throw Error(QStringLiteral("%1 not found.").arg(ENGINE_NAME));
    return new YtDlpEngine(options, *tool);
}

YtDlpEngine::YtDlpEngine(EngineOptions options, EngineTool tool)
    : m_options(std::move(options)),
      m_tool(std::move(tool)),
      m_private_dir(QDir::tempPath() + QStringLiteral("/kestrow-XXXXXX"))
{
    if (!m_private_dir.isValid())
        throw Error(QStringLiteral("Could not create a private temporary folder: %1")
                        .arg(m_private_dir.errorString()));
    QFile::setPermissions(m_private_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    copy_cookies();
}

void YtDlpEngine::copy_cookies()
{
    if (!m_options.cookiefile)
        return;
    // The engine writes its jar in place with no care for a crash; it only ever
    // sees this private copy, and the real file is replaced atomically afterwards.
    m_cookie_copy = m_private_dir.filePath(QStringLiteral("cookies.txt"));
    QFile source(*m_options.cookiefile);
    QFile copy(m_cookie_copy);
    if (!copy.open(QIODevice::WriteOnly, OWNER_ONLY))
        throw Error(QStringLiteral("Could not copy cookies.txt: %1").arg(copy.errorString()));
    if (source.open(QIODevice::ReadOnly))
        copy.write(source.readAll());
    copy.close();
}

YtDlpEngine::~YtDlpEngine() = default; // QTemporaryDir removes the copy

bool YtDlpEngine::has_cookie_jar() const
{
    return m_jar_written && QFileInfo(m_cookie_copy).isFile();
}

void YtDlpEngine::save_cookie_jar(const QString &path)
{
    QFile jar(m_cookie_copy);
    if (!jar.open(QIODevice::ReadOnly))
        throw Error(jar.errorString());
    const QByteArray bytes = jar.readAll();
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
        event.status = text_member(progress, QStringLiteral("status"));
        event.total_bytes = number_member(progress, QStringLiteral("total_bytes"));
        event.total_bytes_estimate = number_member(progress, QStringLiteral("total_bytes_estimate"));
        event.downloaded_bytes = number_member(progress, QStringLiteral("downloaded_bytes"));
        event.speed = number_member(progress, QStringLiteral("speed"));
        event.eta = number_member(progress, QStringLiteral("eta"));
        event.filename = text_member(progress, QStringLiteral("filename"));
        for (const ProgressHook &hook : *m_options.progress_hooks)
            hook(event);
    } else if (kind == QStringLiteral("pp")) {
        PostprocessEvent event;
        event.status = text_member(progress, QStringLiteral("status"));
        event.postprocessor = text_member(progress, QStringLiteral("postprocessor"));
        if (record.at(2).isObject())
            event.info_dict = PostprocessInfo{
                text_member(record.at(2).toObject(), QStringLiteral("filepath"))};
        for (const PostprocessorHook &hook : m_options.postprocessor_hooks)
            hook(event);
    }
}

YtDlpEngine::RunResult YtDlpEngine::run(EngineOperation operation, const QStringList &urls)
{
    const auto version_known = [this] {
        return m_tool.version.valid() && m_tool.version.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    const auto capabilities = [this] {
        return m_tool.version.valid() ? YtDlpCapabilities::for_version(m_tool.version.get()) : YtDlpCapabilities();
    };
    // Only the JavaScript runtimes depend on the version. While its answer is on its
    // way, start as for a release without the newer options, and start again with
    // them should the engine turn out to understand them.
    if (m_options.js_runtimes.isEmpty() || version_known())
        return run_once(operation, urls, capabilities(), {});
    RunResult first = run_once(operation, urls, YtDlpCapabilities(),
                               [&] { return version_known() && capabilities().js_runtimes; });
    if (!first.aborted)
        return first;
    copy_cookies();
    return run_once(operation, urls, capabilities(), {});
}

YtDlpEngine::RunResult YtDlpEngine::run_once(EngineOperation operation, const QStringList &urls,
                                             const YtDlpCapabilities &capabilities,
                                             const std::function<bool()> &abort_when)
{
    YtDlpCommandInput input;
    input.operation = operation;
    input.urls = urls;
    input.marker = random_marker();
    input.cookie_copy = m_cookie_copy;
    input.ca_bundle_exists = !m_options.ca_certs.isEmpty() && QFileInfo(m_options.ca_certs).isFile();
    input.capabilities = capabilities;
    const YtDlpCommand command = build_ytdlp_command(m_options, input);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONUTF8"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    for (auto it = command.environment.cbegin(); it != command.environment.cend(); ++it)
        environment.insert(it.key(), it.value());

    RunResult result;
    const bool describing = operation == EngineOperation::Describe;
    auto on_record = [this](const QJsonArray &record) { dispatch(record); };
    auto to_console = [](const QByteArray &text) { Console::write_raw(text); };
    ErrorLines errors;
    RecordScanner out_scanner(input.marker.toLatin1(), on_record, to_console);
    RecordScanner err_scanner(input.marker.toLatin1(), on_record, [&](const QByteArray &text) {
        errors.feed(text);
        Console::write_raw(text);
    });

    ChildProcess::Launch launch;
    launch.program = m_tool.path;
    launch.arguments = command.arguments;
    launch.environment = environment;
    launch.on_stdout = [&](const QByteArray &bytes) {
        if (describing)
            result.stdout_bytes += bytes; // the description itself
        else
            out_scanner.feed(bytes);
    };
    launch.on_stderr = [&](const QByteArray &bytes) { err_scanner.feed(bytes); };
    launch.abort_when = abort_when;
    const ChildProcess::Result process = ChildProcess::run(launch);
    out_scanner.finish();
    err_scanner.finish();
    result.error_message = errors.finish();

    if (!process.started)
        throw Error(QStringLiteral("Could not start %1: %2").arg(ENGINE_NAME, process.error));
    if (process.aborted) {
        result.aborted = true;
        return result;
    }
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
    if (!result.error_message.isEmpty())
        throw Error(result.error_message);
    if (result.exit_code != 0)
        throw Error(QStringLiteral("%1 returned exit code %2").arg(ENGINE_NAME).arg(result.exit_code));
    throw Error(QStringLiteral("%1 gave no description of the link").arg(ENGINE_NAME));
}

int YtDlpEngine::download(const QStringList &urls)
{
    return run(EngineOperation::Download, urls).exit_code;
}

} // namespace kestrow
