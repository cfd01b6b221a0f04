#pragma once

#include "engine/Engine.h"
#include "engine/EngineFailure.h"
#include "engine/FileSet.h"
#include "engine/YtDlpArguments.h"
#include "system/PrivateFolder.h"

#include <QFileInfo>

#include <functional>
#include <memory>

namespace kestrow {

class YtDlpPlaylistOutput;

// The engine as the yt-dlp program, one child process per operation. The only
// code that knows yt-dlp's command line and output.
class YtDlpEngine : public EngineInstance
{
public:
    // Throws Error when there is no engine executable.
    static YtDlpEngine *open(const EngineOptions &options, const std::optional<EngineTool> &tool);
    ~YtDlpEngine() override;

    QJsonObject extract_info(const QString &url) override;
    // Fails with the engine's own message when it gave one; otherwise returns its status.
    int download(const QStringList &urls) override;
    bool has_cookie_jar() const override;
    // This job's changes to the jar merged onto cookies.txt as it is now, under a lock.
    void save_cookie_jar(const QString &path) override;
    QList<SavedFile> saved_files() const override { return m_saved; }

    // Private folders of killed instances, in the temporary folder and in these download
    // folders, with the files their downloads left unfinished.
    static int remove_abandoned(const QStringList &download_folders);

    // For tests: runs on the job's thread after the engine reported a list item finished in
    // the job's folder and before the item leaves it, with the engine's private archive.
    static void set_item_save_hold_for_tests(std::function<void(const QString &archive_copy)> hold);

private:
    YtDlpEngine(EngineOptions options, EngineTool tool);

    struct RunResult
    {
        int exit_code = -1;
        QByteArray stdout_bytes; // only when describing
        QString failure_reason; // what the engine said went wrong, if anything
        FailureReport failure;
    };
    // Throws the run's failure: its kind when known, else the engine's words when it said any.
    void fail_with_reason(const RunResult &result) const;
    RunResult run(EngineOperation operation, const QStringList &urls);
    void copy_cookies();
    void write_archive_copy();
    void link_runtimes();
    void dispatch(const QJsonArray &record);
    void save_finished_files();
    QFileInfoList finished_files() const; // in the job's folder
    SavedSet save_item_files(const QString &made);
    SavedSet save_set(const FileSet &set);
    const std::optional<QByteArray> &complete_jar() const;

    EngineOptions m_options;
    EngineTool m_tool;
    QString m_version; // the release the console named for this run, empty when not known
    PrivateFolder m_private_dir;
    QString m_cookie_copy;
    QByteArray m_cookies_given; // what the engine's copy held at its start
    QString m_archive_copy; // the download archive the engine reads and writes, in the private folder
    QString m_runtime_dir;
    std::unique_ptr<PrivateFolder> m_work_dir; // a download's, in its download folder
    QString m_save_folder; // where the download's finished files go
    QList<SavedFile> m_saved;
    std::unique_ptr<YtDlpPlaylistOutput> m_playlist_output; // a playlist download's item events
    bool m_jar_written = false; // the engine ended normally and so wrote its jar
    mutable std::optional<std::optional<QByteArray>> m_jar; // complete_jar(), once read
};

} // namespace kestrow
