// Puts a downloaded engine release into the Windows program folder, checked as an update
// checks it: yt-dlp_win.zip, its SHA2-256SUMS and SHA2-256SUMS.sig, signed by the pinned
// yt-dlp key; then unpacked beside the program by the update's own code.
//   kestrow_carry_engine RELEASE_FOLDER PROGRAM_FOLDER
#include "update/EngineRelease.h"
#include "update/EngineUpdater.h"
#include "update/ReleaseArchive.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace kestrow;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kestrow_carry_engine RELEASE_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    const QString release = args[1], name = QStringLiteral("yt-dlp_win.zip");
    QTemporaryDir work;
    QString reason
        = verify_release_file(release + QStringLiteral("/SHA2-256SUMS"), release + QStringLiteral("/SHA2-256SUMS.sig"),
                              release + QLatin1Char('/') + name, name, UpdateSource::official(), work.path());
    if (reason.isEmpty())
        reason = unpack_release_archive(release + QLatin1Char('/') + name, args[2]);
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "The engine is not carried: %s\n", reason.toUtf8().constData());
        return 1;
    }
    return 0;
}
