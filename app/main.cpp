#include "common/Error.h"
#include "ui/DownloaderApp.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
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
