// Reports what the core decides about where it runs: placed where the packaged
// executable would be, it shows what the packaged program would find.
#include "binaries/BundledBinaries.h"
#include "binaries/RunMode.h"
#include "common/Console.h"
#include "downloader/Downloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>

using namespace kestrow;

static void say(const QString &key, const QString &value)
{
    // UTF-8 on every system, as the checks read it (the local code page would mangle a path).
    std::printf("%s=%s\n", key.toUtf8().constData(), value.toUtf8().constData());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QByteArray console;
    Console::set_sink([&console](const QByteArray &bytes) { console += bytes; });
    const RunMode mode = RunMode::current();
    say(QStringLiteral("packaged"), mode.packaged ? QStringLiteral("1") : QStringLiteral("0"));
    say(QStringLiteral("root"), mode.project_root);
    say(QStringLiteral("cookies"), Downloader::get_cookie_file());
    say(QStringLiteral("ffmpeg"), BundledBinaries::setup_ffmpeg().value_or(QStringLiteral("none")));
    say(QStringLiteral("deno"), BundledBinaries::setup_deno().value_or(QStringLiteral("none")));
    const std::optional<QString> engine = BundledBinaries::setup_binary(ENGINE_NAME, ENGINE_NAME, QString());
    say(QStringLiteral("yt-dlp"), engine.value_or(QStringLiteral("none")));
    if (engine) {
        QProcess version;
        version.start(*engine, {QStringLiteral("--version")});
        version.waitForFinished(30000);
        say(QStringLiteral("yt-dlp-version"), QString::fromUtf8(version.readAllStandardOutput()).trimmed());
    }
    say(QStringLiteral("gpgv"),
        BundledBinaries::get_bundle_binary(QStringLiteral("gpgv")).value_or(QStringLiteral("none")));
    say(QStringLiteral("deno-cache"),
        BundledBinaries::get_bundle_directory(QStringLiteral("deno-cache")).value_or(QStringLiteral("none")));
    const QStringList args = app.arguments();
    // A first job with no engine installed, its engine fetched from the release given (the
    // repository page, the armored key's file and its fingerprint).
    if (args.size() == 6 && args[1] == QStringLiteral("--first-job")) {
        QFile key(args[4]);
        key.open(QIODevice::ReadOnly);
        Downloader downloader([](const QString &line) { say(QStringLiteral("log"), line); });
        downloader.engine_source = UpdateSource{QUrl(args[3]), key.readAll(), args[5]};
        try {
            say(QStringLiteral("title"), downloader.analyze(args[2]).value(QStringLiteral("title")).toString());
        } catch (const std::exception &error) {
            say(QStringLiteral("error"), QString::fromUtf8(error.what()));
        }
    }
    if (args.size() == 3 && args[1] == QStringLiteral("--analyze")) {
        // The engine's debug header tells which engine ran and the runtime it found.
        qputenv("KESTROW_ENGINE_VERBOSE", "1");
        try {
            const MediaInfo info = Downloader().analyze(args[2]);
            say(QStringLiteral("title"), info.value(QStringLiteral("title")).toString());
        } catch (const std::exception &error) {
            say(QStringLiteral("error"), QString::fromUtf8(error.what()));
        }
        // What the engine itself reported of the job: its version, and the runtime it found.
        for (const QByteArray &line : console.split('\n')) {
            if (line.startsWith("[debug] yt-dlp version "))
                say(QStringLiteral("engine"), QString::fromUtf8(line.mid(23)));
            if (line.startsWith("[debug] JS runtimes: "))
                say(QStringLiteral("js-runtimes"), QString::fromUtf8(line.mid(21)));
        }
    }
    // The tools' test runs, as the console reports them.
    BundledBinaries::wait_for_test_runs();
    for (const QByteArray &line : console.split('\n')) {
        if (line.contains(" version: ") || line.contains(" test failed: "))
            say(QStringLiteral("console"), QString::fromUtf8(line));
    }
    return 0;
}
