// Corvane32: starts with the splash window, which hands over to the main window.
#include "mainwindow/start_up.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane32"));
    // The run ends when the main window has closed its documents, not when a window happens to hide.
    QApplication::setQuitOnLastWindowClosed(false);
    StartUp run;
    return app.exec();
}
