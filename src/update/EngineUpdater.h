#pragma once

#include "common/Paths.h"
#include "update/EngineRelease.h"
#include "update/EngineStore.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QIODevice;
class QNetworkAccessManager;

namespace kestrow {

struct UpdateResult
{
    enum class Outcome { UpToDate, Updated, Failed };
    Outcome outcome = Outcome::Failed;
    QString version; // the one in use afterwards, for up to date and updated
    QString reason; // for a failure
    // The one line the log gets.
    QString log_line() const;
};

// Checks a release file as an update does: the sums signed by the source's key (gpgv), and the
// file's SHA-256 the signed sums give for exactly that name. Returns why it is refused, empty
// when it holds.
QString verify_release_file(const QString &sums, const QString &signature, const QString &file, const QString &name,
                            const UpdateSource &source, const QString &work_folder, std::stop_token stop_token = {});

// Fetches the newest stable engine release, checks its signature and hash, and installs it
// for this user, on the calling (worker) thread. Nothing fetched is run, unpacked or made
// executable before both checks hold; the engine in use changes only at the very end, by
// one atomic replacement. Throws Cancelled when its job is stopped.
class EngineUpdater
{
public:
    explicit EngineUpdater(UpdateSource source = UpdateSource::official(), QString data_folder = user_data_folder(),
                           QString deno_cache = QString());

    // version_in_use: the newest engine the program runs now; none when it is not known.
    UpdateResult run(const std::optional<QString> &version_in_use);
    // The same, against the engines this program has now.
    UpdateResult run_for_program();

    // A stage label ("Verifying...") with the bar's percentage, 0 while a stage has none.
    std::function<void(double percent, const QString &label)> progress_callback;
    // The job's stop: a transfer or a step under way ends at once.
    std::stop_token stop_token;

    static constexpr qint64 MAX_SMALL_FILE = 64 * 1024;
    static constexpr qint64 MAX_ENGINE = 256 * 1024 * 1024;
    static constexpr int INSTALL_STEP_TIMEOUT_MS = 180000;

private:
    struct Fetched;
    Fetched fetch(QNetworkAccessManager &network, const QString &name, qint64 cap, bool follow_redirects,
                  QIODevice *sink = nullptr, const QString &progress_label = {});
    QUrl release_url(const QString &path) const;
    QString latest_tag(QNetworkAccessManager &network);
    void check_lock_rules(QNetworkAccessManager &network, const QString &tag, const ReleaseAsset &asset);
    void install_zipapp(const QString &asset_path, const QString &engine_folder);
    void install_folder(const QString &asset_path, const QString &engine_folder);
    void install_executable(const QString &asset_path, const QString &engine_folder);
    void unpack(const QString &asset_path, const QString &folder);
    void check_solver(const QString &engine_folder);
    void test_run(const QString &engine_folder, const QString &tag);
    std::optional<QString> asked_version(const QString &program);
    QByteArray run_step(const QString &what, const QString &program, const QStringList &arguments);
    void report(double percent, const QString &label) const;

    UpdateSource m_source;
    EngineStore m_store;
    QString m_deno_cache;
};

} // namespace kestrow
