#include "common/Error.h"
#include "common/PrivateFolder.h"
#include "ui/DownloaderApp.h"

#include <QApplication>
#include <QThreadPool>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Copies of the user's cookies that a killed instance left behind go now, off the UI thread.
    QThreadPool::globalInstance()->start([] { kestrow::PrivateFolder::remove_abandoned(); });
    QWidget root;
    try {
        kestrow::DownloaderApp app(&root);
        root.show();
        return application.exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Kestrow cannot start: %s\n", error.what());
        return 1;
    }
}
