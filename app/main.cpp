// Corvane32: starts with the splash window, which hands over to the main window.
#include "editor/splash_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane32"));
    // The run ends when the main window has closed its documents, not when a window happens to hide.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1 splash;
    splash.show();
    return app.exec();
}
