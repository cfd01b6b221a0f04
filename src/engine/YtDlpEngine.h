#pragma once

#include "engine/Engine.h"
#include "engine/YtDlpArguments.h"

#include <QTemporaryDir>

namespace kestrow {

// The engine as the yt-dlp program, one child process per operation. The only
// code that knows yt-dlp's command line and output.
class YtDlpEngine : public EngineInstance
{
public:
    // Throws Error when there is no engine executable.
    static YtDlpEngine *open(const EngineOptions &options, const std::optional<EngineTool> &tool);
    ~YtDlpEngine() override;

    QJsonObject extract_info(const QString &url) override;
    int download(const QStringList &urls) override;
    bool has_cookie_jar() const override;
    void save_cookie_jar(const QString &path) override;

private:
    YtDlpEngine(EngineOptions options, EngineTool tool);

    struct RunResult
    {
        int exit_code = -1;
        QByteArray stdout_bytes; // only when describing
        QString error_message;   // the engine's last "ERROR:" line
        bool aborted = false;    // ended to start again with other options
    };
    RunResult run(EngineOperation operation, const QStringList &urls);
    RunResult run_once(EngineOperation operation, const QStringList &urls, const YtDlpCapabilities &capabilities,
                       const std::function<bool()> &abort_when);
    void copy_cookies();
    void dispatch(const QJsonArray &record);

    EngineOptions m_options;
    EngineTool m_tool;
    QTemporaryDir m_private_dir;
    QString m_cookie_copy;
    bool m_jar_written = false; // the engine ended normally and so wrote its jar
};

} // namespace kestrow
