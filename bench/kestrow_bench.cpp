// Kestrow against the bare engine, measured side by side in one run.
//   kestrow_bench analyze URL RUNS FOLDER
//   kestrow_bench analyze-window URL RUNS   (through the window, beside a plain "yt-dlp -J URL")
//   kestrow_bench analyze-window-list URL RUNS   (the same for a list, flat)
//   kestrow_bench download URL RUNS FOLDER
//   kestrow_bench one-of-each URL FOLDER    (one analysis, one download)
//   kestrow_bench startup PROGRAM BARE_WINDOW RUNS      (needs DISPLAY)
//   kestrow_bench stall URL FOLDER          (needs DISPLAY)
//   kestrow_bench formats COUNT             (the window's stall as an analysis of COUNT formats is shown)
//   kestrow_bench links COUNT               (COUNT links pasted: until queued, and the stall meanwhile)
//   kestrow_bench cookies URL FOLDER MB     (one analysis with a cookies.txt of MB megabytes)
//   kestrow_bench cancel BASE RUNS FOLDER   (Cancel at each stage of a download, in the window,
//                                            until "Cancelled." is logged; FFmpeg at playback speed)
// KESTROW_BENCH_ROOT names the project root the jobs run in (its cookies.txt and bin/),
// so the checkout's own cookies.txt is never touched.
#include "binaries/RunMode.h"
#include "common/ChildProcess.h"
#include "common/Console.h"
#include "common/Paths.h"
#include "downloader/Downloader.h"
#include "downloader/Playlist.h"
#include "engine/YtDlpArguments.h"
#include "queue/QueueModel.h"
#include "ui/DownloaderApp.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include <csignal>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

using namespace kestrow;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double time_ms(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// Runs both sides alternately after one warm-up of each; prints "name ours bare ratio".
void compare(const char *name, int runs, const std::function<void()> &ours, const std::function<void()> &bare)
{
    ours();
    bare();
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(time_ms(ours));
        b.push_back(time_ms(bare));
    }
    std::printf("%s %.1f %.1f %.3f\n", name, median(a), median(b), median(a) / median(b));
}

// The very command, environment and cookie copy the adapter makes for a job, run directly.
struct BareJob
{
    QString engine;
    YtDlpCommand command;
    QString cookie_source;
    QString cookie_copy;
};

BareJob bare_job(const EngineOptions &options, EngineOperation operation, const QString &url, const QString &folder)
{
    QDir().mkpath(folder);
    YtDlpCommandInput input;
    input.operation = operation;
    input.urls = {url};
    input.marker = QStringLiteral("@@KR-0123456789abcdef@@");
    input.cookie_copy = folder + QStringLiteral("/bare-cookies.txt");
    input.ca_bundle_exists = QFileInfo(options.ca_certs).isFile();
    if (options.js_runtimes.contains(QStringLiteral("deno"))) {
        input.runtime_dir = folder + QStringLiteral("/runtimes");
        QDir().mkpath(input.runtime_dir);
        QFile::link(options.js_runtimes.value(QStringLiteral("deno")).path,
                    input.runtime_dir + QStringLiteral("/deno"));
    }
    input.deno_cache = BundledBinaries::get_bundle_directory(QStringLiteral("deno-cache")).value_or(QString());
    return {BundledBinaries::get_bundle_binary(ENGINE_NAME).value_or(QString()), build_ytdlp_command(options, input),
            options.cookiefile.value_or(QString()), input.cookie_copy};
}

void run_bare(const BareJob &job)
{
    QFile::remove(job.cookie_copy);
    QFile::copy(job.cookie_source, job.cookie_copy);
    ChildProcess::Launch launch;
    launch.program = job.engine;
    launch.arguments = job.command.arguments;
    launch.environment = ytdlp_environment(job.command);
    QByteArray out;
    launch.on_stdout = [&out](const QByteArray &bytes) { out += bytes; };
    launch.on_stderr = [](const QByteArray &) {};
    ChildProcess::run(launch);
    QJsonDocument::fromJson(out);
}

// The options a job hands the engine, as Downloader makes them.
EngineOptions job_options()
{
    Downloader setup([](const QString &) {});
    const auto [deno, ffmpeg] = setup.prepare(false);
    EngineOptions options = setup.create_options(deno, ffmpeg);
    options.cookiefile = Downloader::get_cookie_file();
    return options;
}

int analyze(const QString &url, int runs, const QString &folder, const char *name = "analyze")
{
    const auto ours = [&] {
        Downloader downloader([](const QString &) {});
        const MediaInfo info = downloader.analyze(url);
        Downloader::get_video_formats(info);
        Downloader::get_audio_formats(info);
        Downloader::get_best_audio_bitrate(info);
    };
    EngineOptions options = job_options();
    options.skip_download = true;
    options.flat_playlist = true;
    options.progress_hooks.reset();
    const BareJob bare = bare_job(options, EngineOperation::Describe, url, folder);
    compare(name, runs, ours, [&] { run_bare(bare); });
    return 0;
}

int download(const QString &url, int runs, const QString &folder)
{
    const QString ours_dir = folder + QStringLiteral("/ours");
    const QString bare_dir = folder + QStringLiteral("/bare");
    EngineOptions options = job_options();
    options.format = QStringLiteral("bestaudio/best");
    options.outtmpl = bare_dir + QStringLiteral("/%(title)s 192Kbps.%(ext)s");
    options.postprocessors = {{AUDIO_EXTRACTION_KEY, QStringLiteral("mp3"), QStringLiteral("192")}};
    const BareJob bare = bare_job(options, EngineOperation::Download, url, folder + QStringLiteral("/bare-job"));
    compare(
        "download_mp3", runs,
        [&] {
            QDir(ours_dir).removeRecursively();
            Downloader([](const QString &) {}, [](double, const QString &, const QString &) {})
                .download(url, QStringLiteral("audio"), std::nullopt, QStringLiteral("mp3"), 192, ours_dir);
        },
        [&] {
            QDir(bare_dir).removeRecursively();
            run_bare(bare);
        });
    return 0;
}

// The list at url as Analyze describes it, untimed; none, and said, when it is no list.
std::optional<Playlist> analyzed_list(const QString &url)
{
    Downloader probe([](const QString &) {});
    std::optional<Playlist> playlist = playlist_of(probe.analyze(url), url);
    if (!playlist)
        std::fprintf(stderr, "not a list: %s\n", qPrintable(url));
    return playlist;
}

// A whole list job against the bare engine run as a user would run it: its default options,
// only the folder given. The list is analysed once, untimed; each run starts from empty
// folders, and from no download archive, so that nothing is skipped.
int download_list(const QString &url, int runs, const QString &folder, const char *name = "download_list",
                  int jobs_at_once = Downloader::DEFAULT_JOBS_AT_ONCE)
{
    const std::optional<Playlist> playlist = analyzed_list(url);
    if (!playlist)
        return 1;
    const QString ours_dir = folder + QStringLiteral("/ours");
    const QString bare_dir = folder + QStringLiteral("/bare");
    const QString engine = BundledBinaries::get_bundle_binary(ENGINE_NAME).value_or(QString());
    compare(
        name, runs,
        [&] {
            QDir(ours_dir).removeRecursively();
            QFile::remove(playlist_archive_path(ours_dir + QLatin1Char('/')
                                                + playlist_folder_name(playlist->title, playlist->id)));
            Downloader([](const QString &) {}, [](double, const QString &, const QString &) {})
                .download_playlist(*playlist, {}, QStringLiteral("video"), 360, std::nullopt, std::nullopt, ours_dir,
                                   jobs_at_once);
        },
        [&] {
            QDir(bare_dir).removeRecursively();
            QProcess bare;
            bare.setStandardOutputFile(QProcess::nullDevice());
            bare.setStandardErrorFile(QProcess::nullDevice());
            bare.start(engine, {QStringLiteral("-o"), bare_dir + QStringLiteral("/%(title)s.%(ext)s"), url});
            bare.waitForFinished(-1);
        });
    return 0;
}

// One analysis and one download, for the engine starts the script counts.
int one_of_each(const QString &url, const QString &folder)
{
    Downloader([](const QString &) {}).analyze(url);
    Downloader([](const QString &) {}, [](double, const QString &, const QString &) {})
        .download(url, QStringLiteral("audio"), std::nullopt, QStringLiteral("original"), std::nullopt, folder);
    return 0;
}

// One launch to its first mapped top-level window: the time, and with memory set, the
// resident memory once idle.
double launch_to_window(xcb_connection_t *connection, const QByteArray &path, double *memory)
{
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ);
    for (;;) {
        xcb_generic_event_t *event = xcb_wait_for_event(connection);
        if (!event)
            break;
        const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY
            && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
        free(event);
        if (mapped)
            break;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (memory) {
        QThread::msleep(1500);
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                *memory = line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return ms;
}

// Launch to first mapped top-level window, the program beside a bare Qt Widgets window, in
// turns after a warm-up of each; and the program's resident memory when idle, from the first
// few runs only (each waits for the program to settle).
int startup(const QString &program, const QString &bare, int runs)
{
    constexpr int MEMORY_RUNS = 5;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    std::vector<double> ours, theirs, memory;
    for (int i = 0; i <= runs; ++i) {
        double rss = 0;
        const bool weigh = i > 0 && i <= MEMORY_RUNS;
        const double ms = launch_to_window(connection, program.toLocal8Bit(), weigh ? &rss : nullptr);
        const double bare_ms = launch_to_window(connection, bare.toLocal8Bit(), nullptr);
        if (i > 0) { // the first of each is the warm-up
            ours.push_back(ms);
            theirs.push_back(bare_ms);
        }
        if (weigh)
            memory.push_back(rss);
    }
    std::printf("startup_ms %.1f %.1f %.2f\nidle_rss_mb %.1f\n", median(ours), median(theirs),
                median(ours) / median(theirs), median(memory));
    xcb_disconnect(connection);
    return 0;
}

// Lets the window show and lay itself out.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

class NoDialogs : public UiServices
{
public:
    std::optional<QString> choose_folder(QWidget *, const QString &, const QString &) override { return {}; }
    void show_warning(QWidget *, const QString &, const QString &) override { }
    void show_error(QWidget *, const QString &title, const QString &text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    bool confirm(QWidget *, const QString &, const QString &) override { return false; }
    std::optional<QString> clipboard_text() override { return clipboard; }
    std::optional<QString> clipboard;
};

// Analyze through the window, from the click to the analysis shown and the buttons back,
// beside the bare engine run as a user would: "yt-dlp -J URL" (a list: "--flat-playlist"
// too), with no debug header and nothing of the program's.
int analyze_window(const QString &url, int runs, const char *name, bool list)
{
    QWidget root;
    DownloaderApp app(&root, std::make_unique<NoDialogs>());
    root.show();
    settle(500);
    bool failed = false;
    const auto ours = [&] {
        app.url_var.set(url);
        app.analyzed_url.reset();
        app.analyze_button->click();
        // The window's own loop, as the program runs it: processEvents() with a time limit
        // does not wait for events, and its spinning took a processor from the engine.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (app.analyze_button->isEnabled())
                loop.quit();
        });
        poll.start(2);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        failed = failed || !app.analyzed_url;
    };
    const QString engine = BundledBinaries::get_bundle_binary(ENGINE_NAME).value_or(QString());
    QStringList arguments{QStringLiteral("-J")};
    if (list)
        arguments << QStringLiteral("--flat-playlist");
    arguments << url;
    const auto bare = [&] {
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(engine, arguments);
        process.waitForFinished(-1);
        QJsonDocument::fromJson(process.readAllStandardOutput());
    };
    compare(name, runs, ours, bare);
    if (failed)
        std::fprintf(stderr, "%s: an analysis in the window failed\n", name);
    return failed ? 1 : 0;
}

// The longest gap between UI-thread timer ticks during a fast download with a full log.
int stall(const QString &url, const QString &folder)
{
    QWidget root;
    DownloaderApp app(&root, std::make_unique<NoDialogs>());
    root.show();
    for (int i = 0; i < 10000; ++i)
        app.log(QStringLiteral("filler line %1 of the log, long enough to wrap like real output does").arg(i));
    // Let the window show and lay out the full log before measuring.
    settle(1000);
    app.saved_path_var.set(folder);
    app.url_var.set(url);
    app.audio_format_var.set(QStringLiteral("Original"));
    QElapsedTimer clock;
    qint64 last = 0, worst = 0, worst_at = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (qEnvironmentVariableIsSet("KESTROW_BENCH_STALLS") && now - last > 8000000)
            std::fprintf(stderr, "stall %.1f ms at %.1f ms (log %d lines)\n", (now - last) / 1e6, now / 1e6,
                         app.log_text->blockCount());
        if (now - last > worst) {
            worst = now - last;
            worst_at = now;
        }
        last = now;
    });
    if (qEnvironmentVariableIsSet("KESTROW_BENCH_STALLS")) {
        QElapsedTimer paint;
        paint.start();
        root.repaint();
        std::fprintf(stderr, "a full repaint %.1f ms\n", paint.nsecsElapsed() / 1e6);
        paint.restart();
        app.log_text->repaint();
        std::fprintf(stderr, "the log's repaint %.1f ms\n", paint.nsecsElapsed() / 1e6);
    }
    app.start_download();
    clock.start();
    tick.start(1);
    QElapsedTimer limit;
    limit.start();
    while (!app.download_button->isEnabled() && limit.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("stall_ms %.1f\nstall_at_ms %.1f\ntotal_ms %.1f\nprogress_label %s\n", worst / 1e6, worst_at / 1e6,
                clock.nsecsElapsed() / 1e6, qPrintable(app.progress_label->text()));
    return 0;
}

// The longest gap between UI-thread ticks of 1 ms from its start on.
struct StallClock
{
    QElapsedTimer clock;
    qint64 last = 0, worst = 0;
    QTimer tick;
    StallClock()
    {
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            worst = std::max(worst, now - last);
            last = now;
        });
        clock.start();
        tick.start(1);
    }
};

// The longest gap between UI-thread timer ticks while an analysis of many formats is shown
// and logged, a line each.
int formats_stall(int count)
{
    QWidget root;
    DownloaderApp app(&root, std::make_unique<NoDialogs>());
    root.show();
    settle(500);
    QList<VideoFormatEntry> videos;
    QList<AudioFormatEntry> audios;
    for (int i = 0; i < count; ++i) {
        if (i % 5 == 4)
            audios << AudioFormatEntry{QStringLiteral("a%1").arg(i),
                                       QStringLiteral("webm"),
                                       double(i % 320),
                                       QStringLiteral("opus"),
                                       48000.0,
                                       3565158.0,
                                       {}};
        else
            videos << VideoFormatEntry{QStringLiteral("v%1").arg(i),
                                       360 + i % 1800,
                                       QStringLiteral("mp4"),
                                       false,
                                       30,
                                       double(i),
                                       QStringLiteral("avc1"),
                                       {}};
    }
    const int lines = 3 + int(videos.size() + audios.size());
    StallClock stall_clock;
    QElapsedTimer &clock = stall_clock.clock;
    qint64 call_ns = 0; // the analysis shown, before its log lines arrive
    QTimer::singleShot(5, &app, [&] {
        QElapsedTimer call;
        call.start();
        app.analysis_finished(QStringLiteral("https://youtu.be/x"), {}, videos, audios, 160);
        call_ns = call.nsecsElapsed();
    });
    QElapsedTimer limit;
    limit.start();
    while (app.log_text->blockCount() < lines && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 shown = clock.nsecsElapsed();
    while (clock.nsecsElapsed() - shown < 100000000) // the ticks after it, to see the last gap end
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    std::printf("formats_stall_ms %.1f\nformats_shown_ms %.1f\nlog_lines %d\n", stall_clock.worst / 1e6, call_ns / 1e6,
                app.log_text->blockCount());
    return 0;
}

// COUNT links on the clipboard and Paste & Download: the time until all are in the queue, and
// the longest gap between UI-thread timer ticks meanwhile. The queue is held, so that it is the
// queuing that is measured, not the jobs.
int links_stall(int count)
{
    QWidget root;
    auto services = std::make_unique<NoDialogs>();
    NoDialogs &dialogs = *services;
    DownloaderApp app(&root, std::move(services));
    root.show();
    settle(500);
    app.queue().set_paused(true);
    QStringList links;
    for (int i = 0; i < count; ++i)
        links << QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i, 11, 10, QLatin1Char('0'));
    dialogs.clipboard = links.join(QLatin1Char('\n'));
    StallClock stall_clock;
    QElapsedTimer &clock = stall_clock.clock;
    qint64 queued_ns = 0;
    QTimer::singleShot(5, &app, [&] {
        const qint64 start = clock.nsecsElapsed();
        app.paste_and_download();
        queued_ns = app.queue().rowCount() >= count ? clock.nsecsElapsed() - start : -1;
    });
    QElapsedTimer limit;
    limit.start();
    while (app.queue().rowCount() < count && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 done = clock.nsecsElapsed();
    while (clock.nsecsElapsed() - done < 100000000) // the ticks after it, to see the last gap end
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    std::printf("links_queued_ms %.1f\nlinks_stall_ms %.1f\nlinks_rows %d\n", queued_ns / 1e6, stall_clock.worst / 1e6,
                int(app.queue().rowCount()));
    app.queue().cancel_all();
    return 0;
}

// Cancel pressed in the window at a stage of a download, as soon as the job's own folder
// holds a file matching the stage's pattern: the median time until "Cancelled." is logged,
// and until the job's folder is gone too.
int cancel(const QString &base, int runs, const QString &folder)
{
    struct Stage
    {
        const char *name;
        const char *page;
        const char *type;
        const char *output;
        const char *pattern;
    };
    const Stage stages[] = {
        {"fragments", "/slow/c/dash.html", "Video", "Original", "-Frag[1-8](\\.part)?$"},
        {"merge", "/c/dash.html", "Video", "Original", "\\.temp\\.mp4$"},
        {"mp3", "/c/dash.html", "Audio", "MP3", "128Kbps\\.mp3$"},
    };
    auto working = [&folder](const QRegularExpression &pattern) {
        for (const QFileInfo &own : QDir(folder).entryInfoList({QStringLiteral(".kestrow-*")},
                                                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            for (const QFileInfo &file : QDir(own.filePath()).entryInfoList(QDir::Files | QDir::Hidden)) {
                if (pattern.match(file.fileName()).hasMatch() && file.size() > 0)
                    return true;
            }
        }
        return false;
    };
    auto own_folders = [&folder] {
        return QDir(folder).entryList({QStringLiteral(".kestrow-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    for (const Stage &stage : stages) {
        std::vector<double> reported, cleaned;
        for (int run = 0; run < runs; ++run) {
            ChildProcess::allow_starts(); // the last window ended every process as it went
            QWidget root;
            DownloaderApp app(&root, std::make_unique<NoDialogs>());
            app.saved_path_var.set(folder);
            app.url_var.set(base + QLatin1String(stage.page));
            app.download_type_var.set(QLatin1String(stage.type));
            app.update_audio_ui();
            app.audio_format_var.set(QLatin1String(stage.output));
            app.start_download();
            const QRegularExpression pattern(QLatin1String(stage.pattern));
            QElapsedTimer limit;
            limit.start();
            while (!working(pattern) && limit.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!working(pattern)) {
                std::fprintf(stderr, "%s: the stage never came\n%s\n", stage.name,
                             qPrintable(app.log_text->toPlainText()));
                return 1;
            }
            QElapsedTimer clock;
            clock.start();
            app.cancel_job();
            while (!app.log_text->toPlainText().endsWith(QStringLiteral("Cancelled.")) && clock.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            reported.push_back(clock.nsecsElapsed() / 1e6);
            while (!own_folders().isEmpty() && clock.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            cleaned.push_back(clock.nsecsElapsed() / 1e6);
            while (!app.download_button->isEnabled())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::printf("cancel_%s_ms %.1f %.1f\n", stage.name, median(reported), median(cleaned));
    }
    return 0;
}

// Cancel in the middle of a list's third item (a slow one): the time until the job has ended
// and until its folder, with that item's working files, is gone. Items 1 and 2 stay.
int cancel_list(const QString &url, int runs, const QString &folder)
{
    const std::optional<Playlist> playlist = analyzed_list(url);
    if (!playlist)
        return 1;
    const QString list_folder = folder + QLatin1Char('/') + playlist_folder_name(playlist->title, playlist->id);
    const auto own_folders = [&list_folder] {
        return QDir(list_folder)
            .entryInfoList({QStringLiteral(".kestrow-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const auto third_item_under_way = [&] {
        for (const QFileInfo &own : own_folders()) {
            for (const QFileInfo &file : QDir(own.filePath()).entryInfoList(QDir::Files | QDir::Hidden)) {
                if (file.fileName().startsWith(QStringLiteral("03 - ")) && file.size() > 0)
                    return true;
            }
        }
        return false;
    };
    std::vector<double> reported, cleaned;
    for (int run = 0; run < runs; ++run) {
        QDir(folder).removeRecursively();
        QFile::remove(playlist_archive_path(list_folder));
        Downloader downloader([](const QString &) {});
        std::stop_source stop;
        downloader.stop_token = stop.get_token();
        std::atomic<bool> ended = false;
        std::thread job([&] {
            try {
                downloader.download_playlist(*playlist, {}, QStringLiteral("video"), 360, std::nullopt, std::nullopt,
                                             folder);
            } catch (...) {
            }
            ended = true;
        });
        QElapsedTimer limit;
        limit.start();
        while (!third_item_under_way() && !ended && limit.elapsed() < 120000)
            QThread::msleep(2);
        if (!third_item_under_way()) {
            stop.request_stop();
            job.join();
            std::fprintf(stderr, "the third item never came\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        stop.request_stop();
        while (!ended)
            QThread::usleep(200);
        reported.push_back(clock.nsecsElapsed() / 1e6);
        while (!own_folders().isEmpty() && clock.elapsed() < 30000)
            QThread::usleep(200);
        cleaned.push_back(clock.nsecsElapsed() / 1e6);
        job.join();
    }
    std::printf("cancel_list_ms %.1f %.1f\n", median(reported), median(cleaned));
    return 0;
}

// A cookie file of about this many megabytes: entries for many sites, as a browser exports.
QByteArray large_cookie_file(int megabytes)
{
    QByteArray bytes = "# Netscape HTTP Cookie File\n";
    bytes.reserve(qsizetype(megabytes) * 1024 * 1024 + 256);
    for (int i = 0; bytes.size() < qsizetype(megabytes) * 1024 * 1024; ++i)
        bytes += ".site" + QByteArray::number(i % 5000) + ".test\tTRUE\t/p" + QByteArray::number(i)
            + "\tFALSE\t1900000000\tname" + QByteArray::number(i) + '\t' + QByteArray(60, 'v') + QByteArray::number(i)
            + '\n';
    return bytes;
}

long peak_rss_kb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One analysis with a large cookie file: the program's own time and memory beside the bare
// engine's on the same file (which reads and writes the jar itself).
int cookies(const QString &url, const QString &folder, int megabytes)
{
    const QString file = Downloader::get_cookie_file();
    const QByteArray kept = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QByteArray large = large_cookie_file(megabytes);
    auto put = [&](const QByteArray &bytes) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    };
    put(large);
    const long before_kb = peak_rss_kb();
    EngineOptions options = job_options();
    options.skip_download = true;
    options.progress_hooks.reset();
    const BareJob bare = bare_job(options, EngineOperation::Describe, url, folder);
    const double ours = time_ms([&] {
        Downloader downloader([](const QString &) {});
        downloader.analyze(url);
    });
    const long ours_kb = peak_rss_kb();
    put(large);
    const double engine = time_ms([&] { run_bare(bare); });
    put(kept);
    const double file_mb = large.size() / 1048576.0;
    std::printf("cookies_ms %.0f %.0f %.3f\n", ours, engine, ours / engine);
    // What the program itself holds at its peak, against the file: the engine's own is apart.
    const double ours_mb = (ours_kb - before_kb) / 1024.0;
    std::printf("cookies_rss_mb %.0f %.0f %.2f\n", ours_mb, file_mb, ours_mb / file_mb);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Console::set_sink([](const QByteArray &) {});
    if (qEnvironmentVariableIsSet("KESTROW_BENCH_ROOT")) {
        RunMode mode = RunMode::current();
        mode.project_root = qEnvironmentVariable("KESTROW_BENCH_ROOT");
        RunMode::set_current_for_tests(mode);
    }
    // A home and data folder of the run's own: the window's settings, queue and history are not
    // the user's.
    QTemporaryDir home;
    set_user_folders(UserFolders{home.path(), home.path() + QStringLiteral("/.local/share")});
    const QStringList args = application.arguments();
    const QString mode = args.value(1);
    const auto run = [&]() -> int {
        if (mode == QStringLiteral("analyze"))
            return analyze(args.value(2), args.value(3).toInt(), args.value(4));
        if (mode == QStringLiteral("analyze-list")) // a list's flat analysis
            return analyze(args.value(2), args.value(3).toInt(), args.value(4), "analyze_list");
        if (mode == QStringLiteral("analyze-window")) // through the window, beside a plain "-J"
            return analyze_window(args.value(2), args.value(3).toInt(), "analyze_window", false);
        if (mode == QStringLiteral("analyze-window-list"))
            return analyze_window(args.value(2), args.value(3).toInt(), "analyze_window_list", true);
        if (mode == QStringLiteral("one-of-each"))
            return one_of_each(args.value(2), args.value(3));
        if (mode == QStringLiteral("download"))
            return download(args.value(2), args.value(3).toInt(), args.value(4));
        if (mode == QStringLiteral("download-list")) // a throttled list, whole
            return download_list(args.value(2), args.value(3).toInt(), args.value(4));
        if (mode == QStringLiteral("download-list-at-once")) // the same, progressive items, JOBS at once
            return download_list(args.value(2), args.value(3).toInt(), args.value(4), "download_list_at_once",
                                 args.value(5).toInt());
        if (mode == QStringLiteral("startup"))
            return startup(args.value(2), args.value(3), args.value(4).toInt());
        if (mode == QStringLiteral("stall"))
            return stall(args.value(2), args.value(3));
        if (mode == QStringLiteral("formats"))
            return formats_stall(args.value(2).toInt());
        if (mode == QStringLiteral("links"))
            return links_stall(args.value(2).toInt());
        if (mode == QStringLiteral("cancel"))
            return cancel(args.value(2), args.value(3).toInt(), args.value(4));
        if (mode == QStringLiteral("cancel-list")) // during a list's third item
            return cancel_list(args.value(2), args.value(3).toInt(), args.value(4));
        if (mode == QStringLiteral("cookies"))
            return cookies(args.value(2), args.value(3), args.value(4).toInt());
        std::fprintf(stderr,
                     "usage: kestrow_bench "
                     "analyze|analyze-list|analyze-window|analyze-window-list|one-of-each|download|download-list|"
                     "download-list-at-once|startup|stall|formats|links|cookies|cancel|cancel-list ...\n");
        return 2;
    };
    const int status = run();
    BundledBinaries::wait_for_test_runs();
    return status;
}
