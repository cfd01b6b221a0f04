// Playlist jobs with the real yt-dlp on RSS feeds served from 127.0.0.1.
#include "binaries/RunMode.h"
#include "downloader/Downloader.h"
#include "downloader/PlaylistArchive.h"
#include "engine/YtDlpEngine.h"
#include "settings/AppSettings.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <filesystem>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What the jobs' own folders inside folder hold while they work.
QStringList job_files(const QString &folder)
{
    QStringList names;
    for (const QString &job : QDir(folder).entryList({u".kestrow-*"_s}, QDir::Dirs | QDir::Hidden))
        names << entries(folder + u"/"_s + job);
    return names;
}

QStringList episodes(std::initializer_list<int> numbers)
{
    QStringList names;
    for (const int n : numbers)
        names << u"%1 - Episode %2.mp4"_s.arg(n, 2, 10, QLatin1Char('0')).arg(n);
    return names;
}

} // namespace

class TestPlaylistDownloads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void analysis_is_one_request_for_the_whole_list();
    void failed_item_is_named_and_retried_alone_data();
    void failed_item_is_named_and_retried_alone();
    void range_saves_only_those_items();
    void single_video_lands_in_the_download_folder();
    void start_up_sweep_reaches_the_list_folders();
    void cancel_keeps_the_finished_items_and_the_rerun_skips_them_data();
    void cancel_keeps_the_finished_items_and_the_rerun_skips_them();
    void killed_before_an_item_is_saved_records_nothing();
    void failed_save_records_nothing_and_the_retry_saves_it();
    void deleted_item_is_fetched_again();

private:
    Playlist analyze(const QString &path);
    std::unique_ptr<test::MediaServer> m_server;
};

void TestPlaylistDownloads::initTestCase()
{
    KESTROW_SKIP_WITHOUT_REAL_ENGINE();
    m_server = std::make_unique<test::MediaServer>();
    QVERIFY(m_server->started());
}

Playlist TestPlaylistDownloads::analyze(const QString &path)
{
    QStringList lines;
    Downloader downloader([&lines](const QString &m) { lines << m; });
    const QString link = m_server->url(path);
    const std::optional<Playlist> playlist = playlist_of(downloader.analyze(link), link);
    if (!playlist)
        qWarning("no playlist: %s", qPrintable(lines.join(u"\n"_s)));
    return playlist.value_or(Playlist{});
}

void TestPlaylistDownloads::analysis_is_one_request_for_the_whole_list()
{
    test::Sandbox sandbox(true);
    m_server->take_requests();
    const Playlist playlist = analyze(u"/p/feed500.xml"_s);
    QCOMPARE(m_server->take_requests(), QStringList{u"/p/feed500.xml"_s});
    QCOMPARE(playlist.title, u"Fixture feed"_s);
    QCOMPARE(playlist.count, 500);
    QCOMPARE(playlist.entries.size(), 500);
    QCOMPARE(playlist.title_of(1), u"Episode 1"_s);
    QCOMPARE(playlist.title_of(500), u"Episode 500"_s);
}

// A list's items by one engine, one after another, or each by its own, three at a time.
static void at_once_rows()
{
    QTest::addColumn<int>("jobs_at_once");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("three at once") << 3;
}

void TestPlaylistDownloads::failed_item_is_named_and_retried_alone_data()
{
    at_once_rows();
}

void TestPlaylistDownloads::failed_item_is_named_and_retried_alone()
{
    QFETCH(int, jobs_at_once);
    test::Sandbox sandbox(true);
    const QString saved = sandbox.root() + u"/out"_s;
    const Playlist playlist = analyze(u"/p/feed5-404.xml"_s);
    QCOMPARE(playlist.count, 5);
    QStringList lines;
    Downloader downloader([&lines](const QString &m) { lines << m; });
    QList<PlaylistProgress> reports;
    downloader.playlist_progress_callback
        = [&reports](const PlaylistProgress &p, const QString &, const QString &) { reports << p; };
    const PlaylistOutcome outcome
        = downloader.download_playlist(playlist, {}, u"video"_s, 360, std::nullopt, std::nullopt, saved, jobs_at_once);
    const QString folder = saved + u"/Fixture feed"_s;
    QCOMPARE(outcome.folder, folder);
    // Nothing but the list's folder in the download folder, and nothing of the program's in it.
    QCOMPARE(entries(saved), QStringList{u"Fixture feed"_s});
    QCOMPARE(entries(folder), episodes({1, 2, 4, 5}));
    QCOMPARE(outcome.saved, 4);
    QCOMPARE(outcome.failed.size(), 1);
    QCOMPARE(outcome.failed[0].index, 3);
    QCOMPARE(outcome.failed[0].title, u"Episode 3"_s);
    QVERIFY2(outcome.failed[0].reason.contains(u"404"_s), qPrintable(outcome.failed[0].reason));
    QVERIFY(!outcome.failed[0].reason.contains(u"yt-dlp -U"_s));
    QVERIFY2(lines.contains(u"Item 3 \"Episode 3\" failed: "_s + outcome.failed[0].reason),
             qPrintable(lines.join(u"\n"_s)));
    QCOMPARE(lines.last(), u"Saved 4 of 5 items. Failed: 3."_s);
    // Each item's own percentage, the bar never back; one item after another, never full
    // before the last item.
    QVERIFY(!reports.isEmpty());
    for (qsizetype i = 0; i < reports.size(); ++i) {
        QCOMPARE(reports[i].count, 5);
        if (i > 0)
            QVERIFY(reports[i].overall_percent >= reports[i - 1].overall_percent);
        if (jobs_at_once == 1 && reports[i].position < 5)
            QVERIFY(reports[i].overall_percent < 100.0 * reports[i].position / 5 + 1e-9);
    }

    m_server->take_requests();
    const PlaylistOutcome retry = downloader.download_playlist(playlist, outcome.failed_indices(), u"video"_s, 360,
                                                               std::nullopt, std::nullopt, saved, jobs_at_once);
    QCOMPARE(retry.asked, 1);
    QCOMPARE(retry.failed_indices(), QList<int>{3});
    // The engine was asked for the list and item 3, no other item.
    const QStringList asked = m_server->take_requests().filter(u"clip"_s);
    QVERIFY2(!asked.isEmpty() && asked.filter(u"clip3"_s) == asked, qPrintable(asked.join(u", "_s)));
    QCOMPARE(entries(folder), episodes({1, 2, 4, 5}));
}

void TestPlaylistDownloads::range_saves_only_those_items()
{
    test::Sandbox sandbox(true);
    const QString saved = sandbox.root() + u"/out"_s;
    const Playlist playlist = analyze(u"/p/feed5.xml"_s);
    const ItemRange range = parse_item_range(u"2, 4-5"_s, playlist.count);
    QVERIFY(range.error.isEmpty());
    // A file of that name that the list did not save: never written over.
    const QString folder = saved + u"/Fixture feed"_s;
    test::write_file(folder + u"/04 - Episode 4.mp4"_s, "the user's own");
    QStringList lines;
    Downloader downloader([&lines](const QString &m) { lines << m; });
    const PlaylistOutcome outcome = downloader.download_playlist(playlist, range.indices, u"audio"_s, std::nullopt,
                                                                 u"original"_s, std::nullopt, saved);
    QCOMPARE(outcome.saved, 3);
    QVERIFY(outcome.failed.isEmpty());
    QStringList expected{u"02 - Episode 2.mp4"_s, u"04 - Episode 4 (2).mp4"_s, u"04 - Episode 4.mp4"_s,
                         u"05 - Episode 5.mp4"_s};
    QCOMPARE(entries(folder), expected);
    QCOMPARE(test::read_file(folder + u"/04 - Episode 4.mp4"_s), QByteArray("the user's own"));
    QVERIFY(lines.contains(u"Item 1 of 3: Episode 2"_s));
    QVERIFY(lines.contains(u"Item 3 of 3: Episode 5"_s));
    QVERIFY2(lines.contains(u"04 - Episode 4.mp4 was taken: saved as "_s
                            + QDir::toNativeSeparators(folder + u"/04 - Episode 4 (2).mp4"_s)),
             qPrintable(lines.join(u"\n"_s)));
}

void TestPlaylistDownloads::start_up_sweep_reaches_the_list_folders()
{
#ifdef Q_OS_WIN
    QSKIP("a folder's time cannot be set back here (MinGW's last_write_time refuses folders)");
#endif
    // What a killed list job left: its folder in the list's folder, unlocked and an hour old.
    test::Sandbox sandbox(true);
    const QString saved = sandbox.root() + u"/out"_s;
    const QString left = saved + u"/Fixture feed/.kestrow-aB3dE9"_s;
    test::write_file(left + u"/03 - Episode 3.mp4.part"_s, "half");
    test::write_file(saved + u"/Fixture feed/01 - Episode 1.mp4"_s, "whole");
    std::error_code error;
    std::filesystem::last_write_time(left.toStdU16String(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1), error);
    QVERIFY2(!error, error.message().c_str());
    SettingsRecord settings;
    settings.saved_path = saved;
    QVERIFY(AppSettings::save(settings));
    Downloader::remove_what_earlier_runs_left();
    QCOMPARE(entries(saved + u"/Fixture feed"_s), QStringList{u"01 - Episode 1.mp4"_s});
}

void TestPlaylistDownloads::single_video_lands_in_the_download_folder()
{
    // The same program that now reads lists keeps a single video where it always went.
    test::Sandbox sandbox(true);
    const QString saved = sandbox.root() + u"/out"_s;
    Downloader downloader;
    const MediaInfo info = downloader.analyze(m_server->url(u"/c/dash.html"_s));
    QVERIFY(!playlist_of(info, {}));
    const QList<VideoFormatEntry> formats = Downloader::get_video_formats(info);
    QVERIFY(!formats.isEmpty());
    QVERIFY(downloader.download(m_server->url(u"/c/dash.html"_s), u"video"_s, formats.last(), std::nullopt,
                                std::nullopt, saved));
    QCOMPARE(entries(saved), QStringList{u"Local Test Clip 360p.mp4"_s});
}

void TestPlaylistDownloads::cancel_keeps_the_finished_items_and_the_rerun_skips_them_data()
{
    at_once_rows();
}

void TestPlaylistDownloads::cancel_keeps_the_finished_items_and_the_rerun_skips_them()
{
    QFETCH(int, jobs_at_once);
    test::Sandbox sandbox(true);
    const QString saved = sandbox.root() + u"/out"_s;
    const QString folder = saved + u"/Fixture feed"_s;
    test::write_file(folder + u"/notes.txt"_s, "the user's own");
    test::write_file(folder + u"/03 - Episode 3.mp4.part.keep"_s, "also the user's");
    const QByteArray cookies = test::read_file(sandbox.cookie_file());
    const Playlist slow = analyze(u"/p/feed5-slow.xml"_s);
    QCOMPARE(slow.count, 5);
    {
        test::LoggedJob job([&](Downloader &d) {
            d.download_playlist(slow, {}, u"video"_s, 360, std::nullopt, std::nullopt, saved, jobs_at_once);
        });
        // Items 1 and 2 are in the list's folder, and recorded as saved, while the slow items
        // are still being fetched: item 3, and at once items 4 and 5 beside it.
        const QStringList fetching = jobs_at_once == 1
            ? QStringList{u"03 - Episode 3.mp4.part"_s}
            : QStringList{u"03 - Episode 3.mp4.part"_s, u"04 - Episode 4.mp4.part"_s, u"05 - Episode 5.mp4.part"_s};
        m_server->take_most_at_once();
        const PlaylistArchive archive(playlist_archive_path(folder), folder);
        const auto items_1_and_2_saved = [&] {
            QStringList ids = archive.saved_ids();
            ids.sort();
            return entries(folder).contains(u"02 - Episode 2.mp4"_s)
                && ids == QStringList{u"generic ep1"_s, u"generic ep2"_s};
        };
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QStringList working = job_files(folder);
                         return items_1_and_2_saved()
                             && std::all_of(fetching.cbegin(), fetching.cend(),
                                            [&](const QString &name) { return working.contains(name); });
                     },
                     60000),
                 qPrintable(entries(folder).join(u", "_s) + u" | "_s + job_files(folder).join(u", "_s) + u" | "_s
                            + job.lines().join(u"\n"_s)));
        job.request_stop();
        QVERIFY(job.wait());
        QCOMPARE(job.outcome(), u"cancelled"_s);
        // Never more items at once than asked for.
        QCOMPARE(m_server->take_most_at_once(), jobs_at_once);
        QStringList expected = episodes({1, 2}) << u"03 - Episode 3.mp4.part.keep"_s << u"notes.txt"_s;
        expected.sort();
        QCOMPARE(entries(folder), expected);
        QCOMPARE(test::read_file(folder + u"/notes.txt"_s), QByteArray("the user's own"));
        QCOMPARE(test::read_file(folder + u"/03 - Episode 3.mp4.part.keep"_s), QByteArray("also the user's"));
        QCOMPARE(test::read_file(folder + u"/01 - Episode 1.mp4"_s),
                 test::read_file(qEnvironmentVariable("KESTROW_TEST_MEDIA") + u"/p/clip1.mp4"_s));
        QCOMPARE(test::read_file(sandbox.cookie_file()), cookies);
    }
    // The same list again (its fast twin: the same title and items) skips what is saved.
    const Playlist fast = analyze(u"/p/feed5.xml"_s);
    QStringList lines;
    Downloader downloader([&lines](const QString &m) { lines << m; });
    const PlaylistOutcome outcome
        = downloader.download_playlist(fast, {}, u"video"_s, 360, std::nullopt, std::nullopt, saved, jobs_at_once);
    QCOMPARE(outcome.already_saved, 2);
    QCOMPARE(outcome.saved, 3);
    QVERIFY2(lines.contains(u"Item 1 is already saved in this folder: skipped."_s), qPrintable(lines.join(u"\n"_s)));
    QCOMPARE(lines.last(), u"Saved 3 of 5 items. 2 already saved in this folder, skipped."_s);
    QStringList expected = episodes({1, 2, 3, 4, 5}) << u"03 - Episode 3.mp4.part.keep"_s << u"notes.txt"_s;
    expected.sort();
    QCOMPARE(entries(folder), expected);
}

void TestPlaylistDownloads::killed_before_an_item_is_saved_records_nothing()
{
    // A real program, held after the engine recorded item 1 in its archive and before the
    // item's file leaves the job's folder, then killed with SIGKILL there.
    test::Sandbox sandbox(true);
    const QString saved = sandbox.root() + u"/out"_s;
    const QString folder = saved + u"/Fixture feed"_s;
    const QString held = sandbox.root() + u"/held"_s;
    const QString url = m_server->url(u"/p/feed5.xml"_s);
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setArguments({u"--held-item"_s, sandbox.root(), url, saved, held});
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    QVERIFY(program.waitForStarted());
    QVERIFY2(
        QTest::qWaitFor([&] { return QFileInfo::exists(held) || program.state() == QProcess::NotRunning; }, 120000),
        qPrintable(job_files(folder).join(u", "_s)));
    QVERIFY(QFileInfo::exists(held));
    QCOMPARE(test::read_file(QString::fromUtf8(test::read_file(held))), QByteArray("generic ep1\n"));
    QVERIFY(job_files(folder).contains(u"01 - Episode 1.mp4"_s));
    test::kill_now(program.processId());
    QVERIFY(program.waitForFinished());
    QVERIFY2(QTest::qWaitFor([&] { return test::processes_mentioning(url).isEmpty(); }, 30000),
             qPrintable(test::processes_mentioning(url).join(u"\n"_s)));
    // The item is neither in the folder nor in the list's record.
    QVERIFY(!entries(folder).contains(u"01 - Episode 1.mp4"_s));
    QVERIFY(!QFileInfo::exists(playlist_archive_path(folder)));
    // After the next start's sweep the same list fetches the item rather than skip it.
    QVERIFY(QTest::qWaitFor(
        [&] {
            remove_abandoned_jobs({folder});
            return entries(folder).isEmpty();
        },
        30000));
    QStringList lines;
    Downloader downloader([&lines](const QString &m) { lines << m; });
    const PlaylistOutcome outcome = downloader.download_playlist(analyze(u"/p/feed5.xml"_s), {1}, u"video"_s, 360,
                                                                 std::nullopt, std::nullopt, saved);
    QCOMPARE(outcome.already_saved, 0);
    QCOMPARE(outcome.saved, 1);
    QCOMPARE(entries(folder), episodes({1}));
    QCOMPARE(PlaylistArchive(playlist_archive_path(folder), folder).saved_ids(), QStringList{u"generic ep1"_s});
}

void TestPlaylistDownloads::failed_save_records_nothing_and_the_retry_saves_it()
{
    test::Sandbox sandbox(true);
    const QString saved = sandbox.root() + u"/out"_s;
    const QString folder = saved + u"/Fixture feed"_s;
    // Every name item 1 could take is taken.
    QVERIFY(QDir().mkpath(folder));
    for (int n = 1; n <= 9999; ++n) {
        QFile taken(n == 1 ? folder + u"/01 - Episode 1.mp4"_s : folder + u"/01 - Episode 1 (%1).mp4"_s.arg(n));
        QVERIFY(taken.open(QIODevice::WriteOnly));
    }
    const Playlist playlist = analyze(u"/p/feed5.xml"_s);
    Downloader downloader;
    const PlaylistOutcome outcome
        = downloader.download_playlist(playlist, {1, 2}, u"video"_s, 360, std::nullopt, std::nullopt, saved);
    QCOMPARE(outcome.saved, 1);
    QCOMPARE(outcome.failed_indices(), QList<int>{1});
    QVERIFY2(outcome.failed[0].reason.startsWith(u"No free name for 01 - Episode 1.mp4"_s),
             qPrintable(outcome.failed[0].reason));
    const PlaylistArchive archive(playlist_archive_path(folder), folder);
    QCOMPARE(archive.saved_ids(), QStringList{u"generic ep2"_s});
    // With a name free again, Retry fetches and saves the item.
    QVERIFY(QFile::remove(folder + u"/01 - Episode 1 (500).mp4"_s));
    const PlaylistOutcome retry = downloader.download_playlist(playlist, outcome.failed_indices(), u"video"_s, 360,
                                                               std::nullopt, std::nullopt, saved);
    QCOMPARE(retry.already_saved, 0);
    QCOMPARE(retry.saved, 1);
    QCOMPARE(test::read_file(folder + u"/01 - Episode 1 (500).mp4"_s),
             test::read_file(qEnvironmentVariable("KESTROW_TEST_MEDIA") + u"/p/clip1.mp4"_s));
    QCOMPARE(archive.saved_ids(), (QStringList{u"generic ep2"_s, u"generic ep1"_s}));
}

void TestPlaylistDownloads::deleted_item_is_fetched_again()
{
    // "Already saved" is said of a file that is there; one the user deleted is fetched again.
    test::Sandbox sandbox(true);
    const QString saved = sandbox.root() + u"/out"_s;
    const QString folder = saved + u"/Fixture feed"_s;
    const Playlist playlist = analyze(u"/p/feed5.xml"_s);
    QCOMPARE(Downloader().download_playlist(playlist, {1, 2}, u"video"_s, 360, std::nullopt, std::nullopt, saved).saved,
             2);
    QVERIFY(QFile::remove(folder + u"/01 - Episode 1.mp4"_s));
    QStringList lines;
    Downloader downloader([&lines](const QString &m) { lines << m; });
    const PlaylistOutcome outcome
        = downloader.download_playlist(playlist, {1, 2}, u"video"_s, 360, std::nullopt, std::nullopt, saved);
    QCOMPARE(outcome.saved, 1);
    QCOMPARE(outcome.already_saved, 1);
    QVERIFY2(lines.contains(u"Item 2 is already saved in this folder: skipped."_s), qPrintable(lines.join(u"\n"_s)));
    QVERIFY(lines.filter(u"Item 1 is already saved"_s).isEmpty());
    QCOMPARE(entries(folder), episodes({1, 2}));
}

// The program killed_before_an_item_is_saved_records_nothing kills: item 1 of a list, held
// once the engine has recorded it in its own archive, before the item leaves the job's folder.
static int run_held_item(int argc, char *argv[])
{
    if (argc != 6 || QByteArray(argv[1]) != "--held-item")
        return -1;
    const QString root = QString::fromLocal8Bit(argv[2]);
    const QString url = QString::fromLocal8Bit(argv[3]);
    const QString saved = QString::fromLocal8Bit(argv[4]);
    const QString held = QString::fromLocal8Bit(argv[5]);
    RunMode mode;
    mode.packaged = false;
    mode.project_root = root;
    mode.executable_dir = root;
    RunMode::set_current_for_tests(mode);
    const QString home = qEnvironmentVariable("HOME");
    set_user_folders(UserFolders{home, home + u"/.local/share"_s});
    YtDlpEngine::set_item_save_hold_for_tests([held](const QString &archive_copy) {
        while (test::read_file(archive_copy).isEmpty())
            QThread::msleep(20);
        test::write_file(held, archive_copy.toUtf8());
        for (;;)
            QThread::sleep(60);
    });
    Downloader downloader;
    const std::optional<Playlist> playlist = playlist_of(downloader.analyze(url), url);
    if (!playlist)
        return 2;
    downloader.download_playlist(*playlist, {1}, u"video"_s, 360, std::nullopt, std::nullopt, saved);
    return 0;
}

KESTROW_TEST_MAIN_WITH(QCoreApplication, if (const int status = run_held_item(argc, argv); status >= 0) return status,
                       TestPlaylistDownloads)
#include "test_playlist_downloads.moc"
