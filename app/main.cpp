#include "common/Error.h"
#include "downloader/Downloader.h"
#include "i18n/Translations.h"
#include "settings/AppSettings.h"
#include "system/EndRequests.h"
#include "system/ProgramEnd.h"
#include "ui/DownloaderApp.h"

#include <QApplication>
#include <QThreadPool>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    int status = 1;
    {
        QApplication application(argc, argv);
        // What a killed instance left behind (copies of the cookies, unfinished files) goes now, off the UI thread.
        QThreadPool::globalInstance()->start([] { kestrow::Downloader::remove_what_earlier_runs_left(); });
        // Asked to end by the system (SIGTERM, Ctrl+C, a closed terminal): as a closed window does,
        // with the job cancelled and what it made removed.
        kestrow::route_end_requests([] { QCoreApplication::quit(); });
        QWidget root;
        try {
            // The language set in the window, or the system's.
            kestrow::translations::apply(kestrow::AppSettings::load().language.value_or(QString()));
            kestrow::DownloaderApp app(&root);
            root.show();
            status = application.exec();
        } catch (const std::exception &error) {
            std::fprintf(stderr, "Kestrow cannot start: %s\n", error.what());
        }
    }
    // The window, the jobs and the application are gone, and with the application its thread
    // pool, waited for.
    kestrow::end_program(status);
}
