// Reports what the core decides about where it runs: placed where the packaged
// executable would be, it shows what the packaged program would find.
#include "binaries/BundledBinaries.h"
#include "binaries/RunMode.h"
#include "common/Console.h"
#include "downloader/Downloader.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace kestrow;

static void say(const QString &key, const QString &value)
{
    std::printf("%s=%s\n", qPrintable(key), qPrintable(value));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Console::set_sink([](const QByteArray &) {});
    const RunMode mode = RunMode::current();
    say(QStringLiteral("packaged"), mode.packaged ? QStringLiteral("1") : QStringLiteral("0"));
    say(QStringLiteral("root"), mode.project_root);
    say(QStringLiteral("cookies"), Downloader::get_cookie_file());
    say(QStringLiteral("ffmpeg"), BundledBinaries::setup_ffmpeg().value_or(QStringLiteral("none")));
    say(QStringLiteral("deno"), BundledBinaries::setup_deno().value_or(QStringLiteral("none")));
    QString version;
    say(QStringLiteral("yt-dlp"), BundledBinaries::setup_engine({}, &version).value_or(QStringLiteral("none")));
    say(QStringLiteral("yt-dlp-version"), version);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--analyze")) {
        try {
            const MediaInfo info = Downloader().analyze(args[2]);
            say(QStringLiteral("title"), info.value(QStringLiteral("title")).toString());
        } catch (const std::exception &error) {
            say(QStringLiteral("error"), QString::fromUtf8(error.what()));
        }
    }
    return 0;
}
