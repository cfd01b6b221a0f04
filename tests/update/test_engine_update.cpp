#include "binaries/BundledBinaries.h"
#include "common/ChildProcess.h"
#include "common/Error.h"
#include "common/Paths.h"
#include "downloader/Downloader.h"
#include "support/TestSupport.h"
#include "update/EngineChoice.h"
#include "update/EngineRelease.h"
#include "update/EngineStore.h"
#include "update/EngineUpdater.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace kestrow;
using namespace kestrow::test;
using namespace Qt::StringLiterals;

namespace {

// The carried engine's version, read once the engine is known to be there: whatever the set-up
// fetched, older than every fake release below.
QString carried_version;
const QString TAG = u"2030.01.15"_s;

QString deno_cache()
{
    return QFileInfo(qEnvironmentVariable("KESTROW_TEST_TOOLS") + u"/deno-cache"_s).canonicalFilePath();
}

QStringList stages(const QString &data)
{
    return QDir(data + u"/engines"_s).entryList({EngineStore::STAGE_PREFIX + u'*'}, QDir::Dirs | QDir::Hidden);
}

QString run_version(const QString &program)
{
    QProcess process;
    process.start(program, {u"--version"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool wait_for(const std::function<bool()> &condition, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The updater in a process of its own, for kills and for a second instance.
class UpdaterProcess
{
public:
    UpdaterProcess(const UpdateSource &source, const QString &data, const QStringList &prefix = {})
    {
        write_file(m_key.filePath(u"key.asc"_s), source.signing_key);
        // Readable by the other user a test may run it as.
        QFile::setPermissions(
            m_key.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        QStringList arguments{
            u"--update"_s, source.base_url.toString(), m_key.filePath(u"key.asc"_s), source.fingerprint, data,
            deno_cache()};
        const QString self = QCoreApplication::applicationFilePath();
        if (prefix.isEmpty()) {
            m_process.start(self, arguments);
        } else {
            // Another user may not reach into the checkout (a clone under /root, say): it runs a
            // copy of this program that it can reach.
            const QString copy = m_key.filePath(u"updater"_s);
            QFile::copy(self, copy);
            QFile::setPermissions(
                copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            m_process.start(prefix.first(), prefix.mid(1) + QStringList{copy} + arguments);
        }
        m_process.waitForStarted();
    }
    ~UpdaterProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    void kill()
    {
        test::kill_now(m_process.processId());
        m_process.waitForFinished();
    }
    QString finish()
    {
        if (m_process.state() != QProcess::NotRunning)
            m_process.waitForFinished(120000);
        // The last line: the console comes before it.
        return QString::fromUtf8(m_process.readAllStandardOutput()).trimmed().section(u'\n', -1);
    }

private:
    QTemporaryDir m_key;
    QProcess m_process;
};

} // namespace

class TestEngineUpdate : public QObject
{
    Q_OBJECT

    TestSigningKey m_key;
    TestSigningKey m_other{u"Someone else"_s};

    UpdateResult update(const UpdateSource &source, const QString &data,
                        const std::optional<QString> &in_use = carried_version, const QString &cache = deno_cache())
    {
        EngineUpdater updater(source, data, cache);
        return updater.run(in_use);
    }

private Q_SLOTS:
    void initTestCase()
    {
        KESTROW_SKIP_WITHOUT_REAL_ENGINE(); // its releases are made of the real engine's module
        ChildProcess::allow_starts();
        QVERIFY(m_key.valid());
        QVERIFY(m_other.valid());
        QVERIFY(QFileInfo(current_engine_module() + u"/yt_dlp/version.py"_s).isFile());
        carried_version = carried_engine_version(BundledBinaries::get_bundle_binary(u"yt-dlp"_s).value_or(QString()))
                              .value_or(QString());
        QVERIFY(!carried_version.isEmpty());
        QVERIFY(compare_versions(carried_version, TAG) < 0);
    }

    // A good release installs, becomes current, is up to date on the next check, and the
    // next job runs it; the one before stays until the update after.
    void good_update_then_up_to_date_and_used()
    {
        MediaServer media;
        QVERIFY(media.started());
        ReleaseServer server;
        QVERIFY(server.started());
        Sandbox sandbox(true);
        const QString data = user_data_folder();
        const QString marker = sandbox.root() + u"/ran"_s;
        const EngineStore store(data);
        const QString carried = BundledBinaries::get_bundle_binary(u"yt-dlp"_s).value_or(QString());

        QVERIFY(server.publish(TAG, u"good"_s, &m_key, marker));
        UpdateResult result = update(m_key.source_for(server), data, newest_engine_version(carried, store));
        QCOMPARE(result.log_line(), u"yt-dlp updated to %1."_s.arg(TAG));
        QCOMPARE(store.current()->version, TAG);
        QCOMPARE(run_version(store.current()->program), TAG);
        QVERIFY(stages(data).isEmpty());

        result = update(m_key.source_for(server), data, newest_engine_version(carried, store));
        QCOMPARE(result.log_line(), u"yt-dlp is up to date (%1)."_s.arg(TAG));

        Downloader downloader;
        const MediaInfo info = downloader.analyze(media.url(u"/c/dash.html"_s));
        QVERIFY(!info.isEmpty());
        QVERIFY2(sandbox.console().contains(
                     u"Using the updated yt-dlp %1: newer than the carried %2."_s.arg(TAG, carried_version)),
                 qPrintable(sandbox.console().join(u'\n')));
        QVERIFY(sandbox.console().contains(u"yt-dlp version: %1"_s.arg(TAG)));

        for (const QString &next : {u"2030.02.01"_s, u"2030.03.01"_s}) {
            QVERIFY(server.publish(next, u"good"_s, &m_key, marker));
            QCOMPARE(update(m_key.source_for(server), data, newest_engine_version(carried, store)).outcome,
                     UpdateResult::Outcome::Updated);
        }
        QCOMPARE(QDir(data + u"/engines"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({u"2030.02.01"_s, u"2030.03.01"_s}));
    }

    // A job with no engine at all gets the current release through the update, shows its
    // stages and runs it; one signed by another key installs and runs nothing, and with no
    // network the job fails at once, saying what to do.
    void first_job_without_an_engine_installs_one_data()
    {
        QTest::addColumn<QString>("release");
        QTest::newRow("a good release") << u"good"_s;
        QTest::newRow("signed by another key") << u"other key"_s;
        QTest::newRow("offline") << u"offline"_s;
    }
    void first_job_without_an_engine_installs_one()
    {
        QFETCH(QString, release);
        MediaServer media;
        QVERIFY(media.started());
        ReleaseServer server;
        QVERIFY(server.started());
        Sandbox sandbox(true);
        QVERIFY(QFile::remove(sandbox.root() + u"/bin/yt-dlp"_s));
        BundledBinaries::seam().find_executable = [](const QString &name, const QStringList &folders) {
            return name.startsWith(u"yt-dlp"_s) ? QString() : QStandardPaths::findExecutable(name, folders);
        };
        const QString marker = sandbox.root() + u"/ran"_s;
        QVERIFY(server.publish(TAG, u"good"_s, release == u"other key"_s ? &m_other : &m_key, marker));
        UpdateSource source = m_key.source_for(server);
        if (release == u"offline"_s)
            source.base_url.setPort(1);
        QStringList lines, labels;
        Downloader downloader([&](const QString &line) { lines << line; });
        downloader.engine_source = source;
        downloader.install_progress_callback = [&](double, const QString &label) { labels << label; };
        MediaInfo info;
        QString message;
        try {
            info = downloader.analyze(media.url(u"/c/dash.html"_s));
        } catch (const Error &error) {
            message = error.message();
        }
        const EngineStore store(user_data_folder());
        if (release == u"good"_s) {
            QVERIFY2(!info.isEmpty(), qPrintable(message));
            QVERIFY2(lines.filter(u"yt-dlp %1 installed; this job runs it: "_s.arg(TAG)).size() == 1,
                     qPrintable(lines.join(u'\n')));
            QVERIFY(labels.contains(u"Verifying..."_s));
            QCOMPARE(store.current()->version, TAG);
            QVERIFY(QFileInfo::exists(marker));
            return;
        }
        QVERIFY2(message.startsWith(u"yt-dlp is not installed, and the current release could not be installed: "_s),
                 qPrintable(message));
        QVERIFY(message.endsWith(u"Connect to the internet and start the job again."_s));
        QVERIFY(!store.current());
        QVERIFY(!QFileInfo::exists(marker));
    }

    // Jobs at once that all find no engine: one installs it while the others wait, and each
    // runs it.
    void jobs_at_once_without_an_engine_install_one()
    {
        MediaServer media;
        QVERIFY(media.started());
        ReleaseServer server;
        QVERIFY(server.started());
        Sandbox sandbox(true);
        QVERIFY(QFile::remove(sandbox.root() + u"/bin/yt-dlp"_s));
        BundledBinaries::seam().find_executable = [](const QString &name, const QStringList &folders) {
            return name.startsWith(u"yt-dlp"_s) ? QString() : QStandardPaths::findExecutable(name, folders);
        };
        QVERIFY(server.publish(TAG, u"good"_s, &m_key, sandbox.root() + u"/ran"_s));
        const UpdateSource source = m_key.source_for(server);
        const QString url = media.url(u"/c/dash.html"_s);
        std::vector<std::unique_ptr<LoggedJob>> jobs;
        for (int i = 0; i < 3; ++i)
            jobs.push_back(std::make_unique<LoggedJob>([&source, url](Downloader &downloader) {
                downloader.engine_source = source;
                downloader.analyze(url);
            }));
        QStringList lines;
        for (const auto &job : jobs) {
            QVERIFY(job->wait(240000));
            QCOMPARE(job->outcome(), u"done"_s);
            lines << job->lines();
        }
        QVERIFY2(lines.filter(u"yt-dlp %1 installed; this job runs it: "_s.arg(TAG)).size() == 1,
                 qPrintable(lines.join(u'\n')));
        QCOMPARE(server.requests().filter(u"releases/latest"_s).size(), 1);
        QCOMPARE(EngineStore(user_data_folder()).current()->version, TAG);
    }

    void downgrade_is_never_made()
    {
        ReleaseServer server;
        QVERIFY(server.started());
        QTemporaryDir data;
        QVERIFY(server.publish(u"2020.01.01"_s, u"good"_s, &m_key, data.filePath(u"ran"_s)));
        for (const QString &in_use : {carried_version, u"2020.01.01"_s}) {
            const UpdateResult result = update(m_key.source_for(server), data.path(), in_use);
            QCOMPARE(result.log_line(), u"yt-dlp is up to date (%1)."_s.arg(in_use));
        }
        for (const QString &path : server.requests())
            QVERIFY2(!path.contains(u"/download/"_s), qPrintable(path));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("ran"); // checks passed, so the test run may start it
        QTest::newRow("asset one byte changed")
            << u"good"_s << u"flip yt-dlp"_s << u"the SHA-256 of yt-dlp does not match the signed sums"_s << false;
        QTest::newRow("sums edited after signing")
            << u"good"_s << u"edit sums"_s << u"the signature does not match the sums file"_s << false;
        QTest::newRow("signed by another key")
            << u"good"_s << u"other key"_s << u"the sums file is not signed by the yt-dlp signing key"_s << false;
        QTest::newRow("no signature") << u"good"_s << u"unsigned"_s << u"SHA2-256SUMS.sig"_s << false;
        QTest::newRow("a web page with status 200")
            << u"good"_s << u"html yt-dlp"_s << u"a web page came in place of yt-dlp"_s << false;
        QTest::newRow("a page in place of the sums")
            << u"good"_s << u"html SHA2-256SUMS"_s << u"a web page came in place of SHA2-256SUMS"_s << false;
        QTest::newRow("body cut at half") << u"good"_s << u"cut yt-dlp"_s << u"yt-dlp"_s << false;
        QTest::newRow("release rules stop this system")
            << u"good"_s << u"lock"_s << u"does not support this system"_s << false;
        QTest::newRow("solver packages not in the cache")
            << u"good"_s << u"empty cache"_s << u"which the program's Deno cache does not hold"_s << false;
        QTest::newRow("signed engine that does not run")
            << u"version-not"_s << QString() << u"The new yt-dlp's test run failed"_s << true;
    }
    // Nothing is installed, nothing is left, the engine in use stays, and nothing that
    // failed a check was ever run.
    void refused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, change);
        QFETCH(QString, reason);
        QFETCH(bool, ran);
        ReleaseServer server;
        QVERIFY(server.started());
        QTemporaryDir data;
        const QString marker = data.filePath(u"ran"_s);
        QVERIFY(server.publish(TAG, kind,
                               change == u"other key"_s      ? &m_other
                                   : change == u"unsigned"_s ? nullptr
                                                             : &m_key,
                               marker));
        QString cache = deno_cache();
        QTemporaryDir empty_cache;
        const QString word = change.section(u' ', 0, 0), name = change.section(u' ', 1);
        if (change == u"flip yt-dlp"_s) {
            QByteArray bytes = read_file(server.file(TAG, u"yt-dlp"_s));
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
            write_file(server.file(TAG, u"yt-dlp"_s), bytes);
        } else if (change == u"edit sums"_s) {
            write_file(server.file(TAG, u"SHA2-256SUMS"_s),
                       read_file(server.file(TAG, u"SHA2-256SUMS"_s)) + QByteArray(64, 'c') + "  yt-dlp_x86.exe\n");
        } else if (word == u"html"_s || word == u"cut"_s) {
            server.set_mode(TAG, name, word);
        } else if (change == u"lock"_s) {
            write_file(server.file(TAG, u"_update_spec"_s), "lock 2029.01.01 zip .+\n");
        } else if (change == u"empty cache"_s) {
            cache = empty_cache.path();
        }
        const UpdateResult result = update(m_key.source_for(server), data.path(), carried_version, cache);
        QCOMPARE(result.outcome, UpdateResult::Outcome::Failed);
        QVERIFY2(result.log_line().startsWith(u"yt-dlp update failed: "_s), qPrintable(result.log_line()));
        QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
        const EngineStore store(data.path());
        QVERIFY(!store.current());
        QVERIFY(stages(data.path()).isEmpty());
        QCOMPARE(QDir(data.filePath(u"engines"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QFileInfo::exists(marker), ran);
    }

    // An updated engine that answers --version but fails every job: the job runs again with
    // the carried engine, the updated one is set aside, and no update brings it back.
    // The system's engine from PATH carries no version file: it is asked, once, and an older
    // release, however well signed, is not fetched.
    void downgrade_is_never_made_over_an_engine_from_path()
    {
        ReleaseServer server;
        QVERIFY(server.started());
        Sandbox sandbox; // no tools of the program's own
        const QString on_path = sandbox.root() + u"/system/yt-dlp"_s;
        QDir().mkpath(sandbox.root() + u"/system"_s);
        test::stand_in::place_engine(on_path, {}, u"2026.12.06"_s);
        BundledBinaries::seam().find_executable
            = [on_path](const QString &name, const QStringList &) { return name == u"yt-dlp"_s ? on_path : QString(); };
        QVERIFY(server.publish(u"2025.01.01"_s, u"good"_s, &m_key, sandbox.root() + u"/ran"_s));
        EngineUpdater updater(m_key.source_for(server), user_data_folder(), deno_cache());
        const UpdateResult result = updater.run_for_program();
        QCOMPARE(result.log_line(), u"yt-dlp is up to date (2026.12.06)."_s);
        for (const QString &path : server.requests())
            QVERIFY2(!path.contains(u"/download/"_s), qPrintable(path));
    }

    void engine_that_does_not_start_is_set_aside()
    {
        MediaServer media;
        QVERIFY(media.started());
        ReleaseServer server;
        QVERIFY(server.started());
        Sandbox sandbox(true);
        const QString data = user_data_folder();
        QVERIFY(server.publish(TAG, u"starts-not"_s, &m_key, sandbox.root() + u"/ran"_s));
        QCOMPARE(update(m_key.source_for(server), data).outcome, UpdateResult::Outcome::Updated);

        QStringList lines;
        Downloader downloader([&lines](const QString &line) { lines << line; });
        QVERIFY(!downloader.analyze(media.url(u"/c/dash.html"_s)).isEmpty());
        QVERIFY2(lines.filter(u"The updated yt-dlp %1 did not start"_s.arg(TAG)).size() == 1,
                 qPrintable(lines.join(u'\n')));
        QVERIFY(lines.filter(u"with the carried yt-dlp"_s).size() == 1);
        QVERIFY(sandbox.console().contains(u"yt-dlp version: %1"_s.arg(carried_version)));

        const EngineStore store(data);
        QVERIFY(!store.current());
        Downloader again;
        QVERIFY(!again.analyze(media.url(u"/c/dash.html"_s)).isEmpty());
        QVERIFY(sandbox.console().contains(u"Using the carried yt-dlp %1."_s.arg(carried_version)));
        const UpdateResult retry = update(m_key.source_for(server), data);
        QVERIFY2(retry.reason.contains(u"did not start here before"_s), qPrintable(retry.reason));
    }

    void killed_update_leaves_the_engine_in_use_data()
    {
        QTest::addColumn<QString>("stage"); // when the kill comes
        QTest::newRow("during the download") << u"download"_s;
        QTest::newRow("during the install") << u"install"_s;
    }
    void killed_update_leaves_the_engine_in_use()
    {
        QFETCH(QString, stage);
        ReleaseServer server;
        QVERIFY(server.started());
        QTemporaryDir data;
        QVERIFY(server.publish(TAG, u"good"_s, &m_key, data.filePath(u"ran"_s)));
        QCOMPARE(update(m_key.source_for(server), data.path()).outcome, UpdateResult::Outcome::Updated);
        const QString next = u"2030.02.01"_s;
        QVERIFY(server.publish(next, u"good"_s, &m_key, data.filePath(u"ran"_s)));
        if (stage == u"download"_s)
            server.set_mode(next, u"yt-dlp"_s, u"slow"_s);

        UpdaterProcess child(m_key.source_for(server), data.path());
        QVERIFY(wait_for([&] {
            const QStringList found = stages(data.path());
            if (found.isEmpty())
                return false;
            const QString folder = data.filePath(u"engines/"_s + found.first());
            return stage == u"download"_s ? QFileInfo(folder + u"/download/yt-dlp"_s).size() > 0
                                          : QFileInfo::exists(folder + u"/engine/yt-dlp-module"_s);
        }));
        child.kill();

        const EngineStore store(data.path());
        QCOMPARE(store.current()->version, TAG);
        QCOMPARE(run_version(store.current()->program), TAG);
        QCOMPARE(stages(data.path()).size(), 1);
        // What the killed updater ran (its staged engine's trial) holds the stage until its
        // guardian has ended it.
        QVERIFY(wait_for([&] { return store.remove_abandoned_stages() == 1; }));
        QVERIFY(stages(data.path()).isEmpty());
    }

    // A second instance is refused while the first holds the lock, and the first's stage
    // is not taken for abandoned.
    void two_instances_at_once()
    {
        ReleaseServer server;
        QVERIFY(server.started());
        QTemporaryDir data;
        QVERIFY(server.publish(TAG, u"good"_s, &m_key, data.filePath(u"ran"_s)));
        server.set_mode(TAG, u"yt-dlp"_s, u"slow"_s);
        UpdaterProcess first(m_key.source_for(server), data.path());
        QVERIFY(wait_for([&] { return !stages(data.path()).isEmpty(); }));
        const UpdateResult second = update(m_key.source_for(server), data.path());
        QCOMPARE(second.log_line(), u"yt-dlp update failed: another Kestrow is updating yt-dlp"_s);
        const EngineStore store(data.path());
        QCOMPARE(store.remove_abandoned_stages(), 0);
        QCOMPARE(stages(data.path()).size(), 1);
        first.kill();
        QVERIFY2(stages(data.path()).size() == 1, qPrintable(first.finish())); // it had not ended by itself
        // A process it was starting at that moment may hold the lock a moment longer.
        QVERIFY(wait_for([&] { return store.remove_abandoned_stages() == 1; }));
    }

    void read_only_data_folder()
    {
        ReleaseServer server;
        QVERIFY(server.started());
        QTemporaryDir data;
        QVERIFY(server.publish(TAG, u"good"_s, &m_key, data.filePath(u"ran"_s)));
        const QString folder = data.filePath(u"Kestrow"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(
            data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // Mode bits stop nobody but root: the update then runs as another user.
        const QStringList as_other = test::runs_as_root()
            ? QStringList{u"setpriv"_s, u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s}
            : QStringList();
        UpdaterProcess child(m_key.source_for(server), folder, as_other);
        QCOMPARE(child.finish(),
                 u"yt-dlp update failed: could not create %1"_s.arg(QDir::toNativeSeparators(folder + u"/engines"_s)));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void cancel_mid_download()
    {
        ReleaseServer server;
        QVERIFY(server.started());
        QTemporaryDir data;
        QVERIFY(server.publish(TAG, u"good"_s, &m_key, data.filePath(u"ran"_s)));
        server.set_mode(TAG, u"yt-dlp"_s, u"slow"_s);
        EngineUpdater updater(m_key.source_for(server), data.path(), deno_cache());
        std::stop_source stop;
        updater.stop_token = stop.get_token();
        QStringList labels;
        std::mutex mutex;
        updater.progress_callback = [&](double, const QString &label) {
            std::lock_guard lock(mutex);
            labels << label;
        };
        QString outcome;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            try {
                outcome = updater.run(carried_version).log_line();
            } catch (const Cancelled &) {
                outcome = u"cancelled"_s;
            }
        }));
        thread->start();
        QVERIFY(wait_for([&] {
            std::lock_guard lock(mutex);
            return !labels.filter(u"Downloading yt-dlp %1... "_s.arg(TAG)).isEmpty();
        }));
        stop.request_stop();
        QVERIFY(thread->wait(10000));
        QCOMPARE(outcome, u"cancelled"_s);
        QCOMPARE(labels.first(), u"Checking for a newer yt-dlp..."_s);
        QVERIFY(stages(data.path()).isEmpty());
        QVERIFY(!EngineStore(data.path()).current());
        QVERIFY(!QFileInfo::exists(data.filePath(u"ran"_s)));
    }
};

// The test binary is also the second instance that the kill and lock tests need.
int main(int argc, char *argv[])
{
    if (argc == 7 && QByteArray(argv[1]) == "--update") {
        QCoreApplication application(argc, argv);
        ChildProcess::allow_starts();
        UpdateSource source{QUrl(QString::fromLocal8Bit(argv[2])), read_file(QString::fromLocal8Bit(argv[3])),
                            QString::fromLocal8Bit(argv[4])};
        EngineUpdater updater(source, QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]));
        std::printf("%s\n", qPrintable(updater.run(carried_version).log_line()));
        return 0;
    }
    QCoreApplication application(argc, argv);
    TestEngineUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_engine_update.moc"
