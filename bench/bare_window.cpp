// A bare Qt Widgets window, the measure the program's start-up is held against.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Kestrow"));
    window.show();
    return application.exec();
}
