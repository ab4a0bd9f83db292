// Pictures of the main window with a page and of each dialog, for the documentation:
//   screenshots OUTPUT_FOLDER PAGE
// Run by scripts/screenshots.sh on an X display, with a home whose settings file names an installed
// home folder. Each window is drawn by grab(), so no window manager is needed (and no frame shows).
#include "editor/about_box.h"
#include "editor/configuration_dialog.h"
#include "editor/find_dialog.h"
#include "editor/splash_window.h"
#include "editor/tips_dialog.h"
#include "mainwindow/main_window.h"
#include "platform/values.h"
#include "sites/site_manager.h"
#include "wizards/colour_wizard.h"
#include "wizards/document_wizard.h"
#include "wizards/image_map_wizard.h"
#include "wizards/table_wizard.h"
#include "wizards/tag_browser.h"
#include "wizards/templates_dialog.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Lets the window lay itself out, paint and run its first timers (the about box's scrolling).
void Settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Save(QWidget& window, const QString& file)
{
    // Fully compressed: the pictures are flat colours and go into the repository.
    if (window.grab().save(file, "PNG", 0))
        return true;
    QTextStream(stderr) << "could not write " << file << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane32"));
    QApplication::setQuitOnLastWindowClosed(false);
    // A steady caret, so that a picture does not depend on when in its blink it was drawn.
    QApplication::setCursorFlashTime(0);
    if (argc != 3) {
        QTextStream(stderr) << "usage: screenshots OUTPUT_FOLDER PAGE\n";
        return 2;
    }
    // Taken before the main window makes the home folder the current one.
    const QDir output(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    const QString page = QString::fromLocal8Bit(argv[2]);
    bool saved = true;

    MDIForm1 main;
    // The same tip in every run, so that pictures made again differ only where a window changed.
    platform::Randomize(1);
    Documents& documents = main.documents();
    main.resize(900, 600);
    main.show();
    Form2* window = documents.openPage(page, Documents::Opening::FileCommand);
    if (!window) {
        QTextStream(stderr) << "could not open " << page << '\n';
        return 1;
    }
    window->showMaximized();
    Settle(500);
    saved &= Save(main, output.filePath(QStringLiteral("main-window.png")));

    struct Shot
    {
        const char* file;
        std::function<platform::Form*()> make;
    };
    const Shot shots[] = {
        {"splash.png", [] { return new Form1; }},
        {"tag-browser.png", [&] { return new Form3(documents, nullptr); }},
        {"about-box.png", [&] { return new Form4(documents, nullptr); }},
        {"site-manager.png",
         [&] {
             auto* form = new Form5(documents, nullptr);
             // The sample site of the known-sites file, opened, so its pages are listed.
             if (form->Combo1->count() > 0) {
                 form->Combo1->setCurrentIndex(0);
                 form->PickRecentSite(0);
                 form->OpenSite();
             }
             return form;
         }},
        {"colour-wizard.png", [&] { return new Form6(documents, nullptr); }},
        {"image-map-wizard.png", [&] { return new Form9(documents, nullptr); }},
        {"templates.png", [&] { return new Form11(documents, nullptr); }},
        {"document-wizard.png", [&] { return new Form12(documents, nullptr); }},
        {"configuration.png", [&] { return new Form13(documents, nullptr); }},
        {"find.png", [&] { return new Form14(documents, nullptr); }},
        {"table-wizard.png", [&] { return new Form15(documents, nullptr); }},
        {"tips.png", [&] { return new Form16(documents, nullptr); }},
    };
    for (const Shot& shot : shots) {
        std::unique_ptr<platform::Form> form(shot.make());
        form->show();
        Settle(700);
        saved &= Save(*form, output.filePath(QString::fromLatin1(shot.file)));
    }
    return saved ? 0 : 1;
}
