/*
 * Builds the main window, with its menus, two button bars, document area and status bar, and
 * carries out its commands. Each menu command is an action; the toolbar buttons run those same
 * actions, so buildMenus has to come before buildToolbar. Commands on pages go to m_documents, and
 * the others mostly open a dialog through ShowForm, whose pointer the window keeps and deletes at
 * its end. Messages and hover hints share pane 1 of the status bar, and the key states use panes 2
 * to 4. Closing the window first closes the pages one by one and ends the program only when none
 * refuses.
 */
#include "mainwindow/main_window.h"

#include "documents/settings_file.h"
#include "documents/shared_state.h"
#include "editor/about_box.h"
#include "editor/configuration_dialog.h"
#include "editor/find_dialog.h"
#include "editor/tips_dialog.h"
#include "mainwindow/commands.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/pictures.h"
#include "platform/values.h"
#include "sites/site_manager.h"
#include "wizards/colour_wizard.h"
#include "wizards/document_wizard.h"
#include "wizards/image_map_wizard.h"
#include "wizards/table_wizard.h"
#include "wizards/tag_browser.h"
#include "wizards/templates_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

using platform::Twips;

namespace {

// A toolbar button: its place in twips, the command it runs and its hover hint. A picture
// button shows the command's picture, except SSCommand6, which shows its text.
template <class Button> struct ToolbarEntry
{
    // Pointers to members let one constant table serve whichever window is being built;
    // buildToolbar resolves them with this->*.
    Button* MDIForm1::*button;
    const char* name;
    int left;
    int width;
    QAction* MDIForm1::*command;
    const char* hint;
};

using PictureEntry = ToolbarEntry<platform::PictureButton>;
using CommandEntry = ToolbarEntry<platform::CommandButton>;

// Left to right; the wider gap before SSCommand11 sets the four editing buttons apart.
const PictureEntry kPictureButtons[] = {
    {&MDIForm1::SSCommand1, "SSCommand1", 60, 375, &MDIForm1::FILENEW, "Creates a new document"},
    {&MDIForm1::SSCommand2, "SSCommand2", 420, 375, &MDIForm1::FILEOPEN, "Opens an existing file"},
    {&MDIForm1::SSCommand3, "SSCommand3", 900, 435, &MDIForm1::FILESAVE, "Saves the current file"},
    {&MDIForm1::SSCommand6, "SSCommand6", 1380, 735, &MDIForm1::FILESAVEAS,
     "Saves the file under a different name"},
    {&MDIForm1::SSCommand4, "SSCommand4", 2160, 375, &MDIForm1::CONFIGURE, "Configures Corvane32"},
    {&MDIForm1::SSCommand5, "SSCommand5", 2580, 375, &MDIForm1::CheckBracketsCommand,
     "Checks HTML bracket syntax"},
    {&MDIForm1::SSCommand7, "SSCommand7", 3000, 375, &MDIForm1::FontColourCommand,
     "Selects a text foreground colour"},
    {&MDIForm1::SSCommand8, "SSCommand8", 4140, 495, &MDIForm1::RUNSITEMAN, "Opens the site manager"},
    {&MDIForm1::SSCommand9, "SSCommand9", 4680, 435, &MDIForm1::COLORWIZ, "Opens the colour wizard"},
    {&MDIForm1::SSCommand10, "SSCommand10", 5940, 495, &MDIForm1::IMAPWIZRUN, "Opens the image map wizard"},
    {&MDIForm1::SSCommand11, "SSCommand11", 7380, 375, &MDIForm1::EDITCOPY, "Copies text to the clipboard"},
    {&MDIForm1::SSCommand12, "SSCommand12", 7800, 375, &MDIForm1::EDITCUT, "Cuts text to the clipboard"},
    {&MDIForm1::SSCommand14, "SSCommand14", 8220, 375, &MDIForm1::editDelete, "Deletes the selected text"},
    {&MDIForm1::SSCommand13, "SSCommand13", 8640, 375, &MDIForm1::editPASTE,
     "Pastes text from the clipboard"},
};

// These buttons show text, taken from their action and not from this table. Both actions appear in
// no menu.
const CommandEntry kCommandButtons[] = {
    {&MDIForm1::Command1, "Command1", 3480, 615, &MDIForm1::TagsCommand,
     "Inserts an HTML tag of your choice"},
    {&MDIForm1::Command2, "Command2", 5160, 735, &MDIForm1::PreviewCommand,
     "Opens your web browser with the document"},
};

// The row is 1 or 2; left and width are in twips.
struct TagEntry
{
    const char* name;
    const char* caption;
    int row;
    int left;
    int width;
};

// The caption is also the text that a click inserts, so a changed caption changes what goes into
// the page. Each button starts 15 twips before its left neighbour ends, which leaves no gap:
// Command3 ends at 60 + 615 = 675 and Command4 starts at 660.
constexpr TagEntry kTagBar[] = {
    {"Command3", "<html>", 1, 60, 615},
    {"Command4", "<body>", 1, 660, 675},
    {"Command5", "<a href", 1, 1320, 675},
    {"Command6", "<a name", 1, 1980, 795},
    {"Command7", "<font", 1, 2760, 495},
    {"Command8", "<img src", 1, 3240, 795},
    {"Command9", "<b>", 1, 4020, 435},
    {"Command10", "<i>", 1, 4440, 375},
    {"Command11", "<pre>", 1, 4800, 555},
    {"Command12", "<code>", 1, 5340, 675},
    {"Command13", "<table>", 1, 6000, 675},
    {"Command14", "<frameset", 2, 60, 915},
    {"Command15", "<frame", 2, 960, 675},
    {"Command16", "<h1>", 2, 1620, 555},
    {"Command17", "<h2>", 2, 2160, 555},
    {"Command18", "<h3>", 2, 2700, 555},
    {"Command19", "<h4>", 2, 3240, 555},
    {"Command20", "<h5>", 2, 3780, 555},
    {"Command21", "<h6>", 2, 4320, 555},
    {"Command22", "<hr>", 2, 4860, 495},
    {"Command24", "<layer name=", 2, 5340, 1335},
};

// The bar has no parent yet; adding it to the constructor's layout gives it one. It has no layout
// of its own, so its buttons stay where setGeometry puts them.
QWidget* MakeBar(int heightTwips)
{
    auto* bar = new QWidget;
    bar->setFixedHeight(Twips(heightTwips));
    return bar;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here.
// m_documents must therefore be declared before DocumentArea, which calls its area().
MDIForm1::MDIForm1(QWidget* parent)
    : QMainWindow(parent), m_documents(CommonDialog1), DocumentArea(m_documents.area()),
      Picture1(MakeBar(555)), Picture2(MakeBar(675)),
      StatusBar1(new platform::StatusBar({4000, 550, 500, 500}))
{
    setWindowTitle(kMainCaption);
    setWindowIcon(ProgramIcon());
    setGeometry(Twips(2460), Twips(3015), Twips(14220), Twips(8385));
    // The font colour command uses this same dialog object, so the title and filter set here share
    // it with the colour choice.
    CommonDialog1.DialogTitle = kFilingTitle;
    CommonDialog1.Filter = kFilingFilter;

    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Picture1);
    layout->addWidget(Picture2);
    // The stretch of 1 gives the document area all the height that the two fixed bars leave.
    layout->addWidget(DocumentArea, 1);
    setCentralWidget(client);
    // Shown only until InitialiseMainFrame, the last step of this constructor, writes the welcome
    // text over it.
    StatusBar1->SetPaneText(1, QStringLiteral("Corvane32 Idle"));
    setStatusBar(StatusBar1);
    connect(&m_documents, &Documents::busy, this, &MDIForm1::showBusy);

    // Must run first: buildToolbar reads the action members that this fills.
    buildMenus();
    buildToolbar();
    buildTagBar();

    MhState1 = new platform::KeyState(platform::KeyState::Key::CapsLock, this);
    MhState2 = new platform::KeyState(platform::KeyState::Key::NumLock, this);
    MhState3 = new platform::KeyState(platform::KeyState::Key::Insert, this);
    connect(MhState1, &platform::KeyState::Change, this, &MDIForm1::UpdateCapsPane);
    connect(MhState2, &platform::KeyState::Change, this, &MDIForm1::UpdateNumPane);
    connect(MhState3, &platform::KeyState::Change, this, &MDIForm1::UpdateInsertPane);

    InitialiseMainFrame();
}

MDIForm1::~MDIForm1()
{
    // The dialogs are top-level windows of their own; they go with the main window.
    const QList<QWidget*> dialogs = {
        m_tagBrowser, m_aboutBox,       m_siteManager,   m_colourWizard, m_imageMapWizard,
        m_templates,  m_documentWizard, m_configuration, m_findDialog,   m_tableWizard,
        m_tips};
    // The dialogs are handed m_documents when they are shown. This body runs before the members
    // are destroyed, so they go while it still exists. Deleting a null pointer does nothing.
    for (QWidget* dialog : dialogs)
        delete dialog;
}

// Sets the shared state to its starting values, then lets the settings file replace some of them.
// The help file and the current folder depend on HomePath, so they come after the reading.
void MDIForm1::InitialiseMainFrame()
{
    SharedState& state = Shared();
    platform::Randomize(platform::SecondsSinceMidnight());
    StatusBar1->SetPaneText(1, kWelcomeText);
    // The clipboard commands and the bracket check take a count of 0 to mean that no page is open.
    state.DocCount = 0;
    // The default font has to be set before the settings are read; set afterwards, it would
    // overwrite the font from the file.
    state.EditorFont = FontSetting{QStringLiteral("MS Sans Serif"), 10, 0, 0, 0};
    state.Lf = QStringLiteral("\n");
    state.CrLf = QStringLiteral("\r") + state.Lf;
    ReadSettingsFile(state);
    platform::SetHelpFile(state.HomePath + QStringLiteral("\\corvane.hlp"));
    platform::InstallHelpKey();
    platform::SetCurrentFolder(state.HomePath); // a folder that is not there leaves the current one
}

void MDIForm1::buildMenus()
{
    // Makes an action owned by the window and connects it. The handler may be a member function or
    // a lambda; with the window as context, the connection ends when the window does.
    auto command = [this](const char* caption, const char* name, auto handler) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        // The pictures belong to the toolbar; the menus show captions only.
        action->setIconVisibleInMenu(false);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Makes the action as above and also puts it in a menu, so the order of these calls is the
    // order of the menu items.
    auto item = [&command](QMenu* menu, const char* caption, const char* name, auto handler) {
        QAction* action = command(caption, name, handler);
        menu->addAction(action);
        return action;
    };
    auto menu = [this](const char* caption, const char* name) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // The handlers run long after this function has returned, so they copy this pointer instead of
    // referring to a local variable. It stays valid because m_documents is part of the window.
    Documents* docs = &m_documents;

    QMenu* file = menu("&File", "FILEMENU");
    FILENEW = item(file, "&New", "FILENEW", [docs] { docs->NewDocument(); });
    TEMPLATERUN = item(file, "New from &Template", "TEMPLATERUN", &MDIForm1::NewFromTemplate);
    FILEDOCWIZARD = item(file, "&Document Wizard", "FILEDOCWIZARD", &MDIForm1::RunDocumentWizard);
    FILEOPEN = item(file, "&Open", "FILEOPEN", [docs] { docs->OpenDocument(); });
    // The active page is looked up when the command runs, not when the menu is built.
    FILESAVE = item(file, "&Save", "FILESAVE", [docs] { docs->SaveDocument(docs->ActiveDocument()); });
    FILESAVEAS =
        item(file, "Save &As", "FILESAVEAS", [docs] { docs->SaveDocumentAs(docs->ActiveDocument()); });
    CONFIGURE = item(file, "&Configure", "CONFIGURE", &MDIForm1::ShowConfiguration);
    FILEEXIT = item(file, "E&xit", "FILEEXIT", &MDIForm1::ExitProgram);

    QMenu* edit = menu("&Edit", "EDITMENU");
    EDITCUT = item(edit, "&Cut", "EDITCUT", [docs] { CutSelection(*docs); });
    EDITCOPY = item(edit, "&Copy", "EDITCOPY", [docs] { CopySelection(*docs); });
    editPASTE = item(edit, "&Paste", "editPASTE", [docs] { PasteText(*docs); });
    editDelete = item(edit, "&Delete", "editDelete", [docs] { DeleteSelection(*docs); });
    GNUL = edit->addSeparator();
    GNUL->setObjectName(QStringLiteral("GNUL"));
    FINDTEXT = item(edit, "&Find", "FINDTEXT", &MDIForm1::ShowFindDialog);

    QMenu* wizards = menu("Wi&zards and Tools", "WIZARDMENU");
    DWIZ = item(wizards, "&Document Wizard", "DWIZ", &MDIForm1::RunDocumentWizard);
    COLORWIZ = item(wizards, "&Color Wizard", "COLORWIZ", &MDIForm1::ShowColourWizard);
    IMAPWIZRUN = item(wizards, "&Image Map Wizard", "IMAPWIZRUN", &MDIForm1::ShowImageMapWizard);
    RUNSITEMAN = item(wizards, "&Site Manager", "RUNSITEMAN", &MDIForm1::ShowSiteManager);
    TABWIZ = item(wizards, "&Table Wizard", "TABWIZ", &MDIForm1::ShowTableWizard);

    WINDOWMENU = menu("&Window", "WINDOWMENU");
    WINCASCADE = item(WINDOWMENU, "&Cascade", "WINCASCADE", &MDIForm1::CascadeWindows);
    QMenu* tile = WINDOWMENU->addMenu(QStringLiteral("&Tile"));
    tile->setObjectName(QStringLiteral("WINTILE"));
    TILEHORIZONTAL = item(tile, "&Horizontally", "TILEHORIZONTAL", &MDIForm1::TileHorizontally);
    TILEVERTICALLY = item(tile, "&Vertically", "TILEVERTICALLY", &MDIForm1::TileVertically);
    WINARRANGE = item(WINDOWMENU, "&Arrange Icons", "WINARRANGE", &MDIForm1::ArrangeIcons);
    // The page list is made anew each time the menu opens, so nothing has to update it when pages
    // open, close or change title.
    connect(WINDOWMENU, &QMenu::aboutToShow, this, &MDIForm1::listWindows);

    QMenu* help = menu("&Help", "HELPMENU");
    HELPCONTENTS = item(help, "&Contents", "HELPCONTENTS", &MDIForm1::ShowHelpContents);
    HELPABOUT = item(help, "&About", "HELPABOUT", &MDIForm1::ShowAboutBox);
    DIDYOUKNOW = item(help, "&Did You Know...", "DIDYOUKNOW", &MDIForm1::ShowTips);

    // The last four actions go in no menu. They exist so that the toolbar can treat every button
    // alike, as a place plus an action.
    CheckBracketsCommand =
        command("Check Brackets", "CheckBracketSyntax", [docs] { CheckBracketSyntax(*docs); });
    FontColourCommand = command("Font Colour", "InsertFontColourTag",
                                [this] { InsertFontColourTag(m_documents, CommonDialog1); });
    TagsCommand = command("Tags", "ShowTagBrowser", &MDIForm1::ShowTagBrowser);
    PreviewCommand = command("Preview", "PreviewDocument", [docs] { docs->PreviewDocument(); });
}

void MDIForm1::buildToolbar()
{
    // SSCommand6 has no entry, so value() gives an empty name, its action gets no icon and the
    // button shows its text.
    const QHash<QString, QString> pictures = {
        {"SSCommand1", "new-page"},     {"SSCommand2", "open"},          {"SSCommand3", "save"},
        {"SSCommand4", "configure"},    {"SSCommand5", "brackets"},      {"SSCommand7", "font-colour"},
        {"SSCommand8", "site-manager"}, {"SSCommand9", "colour-wizard"}, {"SSCommand10", "image-map"},
        {"SSCommand11", "copy"},        {"SSCommand12", "cut"},          {"SSCommand13", "paste"},
        {"SSCommand14", "delete"},
    };
    // The steps that both kinds of button share. The hint is set on the action too, because a tool
    // button takes over its default action's tool tip when the action changes. It is returned for
    // the hover handlers.
    auto place = [this](QAbstractButton* button, const auto& entry) {
        const QString hint = QString::fromLatin1(entry.hint);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setToolTip(hint);
        // The button ends at 60 + 375 = 435 twips, inside the bar's height of 555.
        button->setGeometry(Twips(entry.left), Twips(60), Twips(entry.width), Twips(375));
        (this->*entry.command)->setToolTip(hint);
        return hint;
    };
    for (const PictureEntry& entry : kPictureButtons) {
        auto* button = new platform::PictureButton(Picture1);
        QAction* action = this->*entry.command;
        const QString picture = pictures.value(QString::fromLatin1(entry.name));
        if (!picture.isEmpty())
            action->setIcon(Picture(picture));
        // The default action gives the button its icon and text and runs on a click, so no clicked
        // connection is needed here.
        button->setDefaultAction(action);
        button->setIconSize(QSize(16, 16));
        const QString hint = place(button, entry);
        // The handler keeps its own copy of the hint, as the local one is gone when the mouse
        // moves.
        connect(button, &platform::PictureButton::MouseMove, this, [this, hint] { SetStatusText(1, hint); });
        // Stores the new button in the window's member that the table entry names.
        this->*entry.button = button;
    }
    for (const CommandEntry& entry : kCommandButtons) {
        QAction* action = this->*entry.command;
        auto* button = new platform::CommandButton(action->text(), Picture1);
        // This button has no default action, so its click has to trigger the action by a
        // connection.
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        const QString hint = place(button, entry);
        connect(button, &platform::CommandButton::MouseMove, this, [this, hint] { SetStatusText(1, hint); });
        this->*entry.button = button;
    }
}

void MDIForm1::buildTagBar()
{
    QFont small = font();
    small.setPointSizeF(7.5);
    for (const TagEntry& entry : kTagBar) {
        const QString caption = QString::fromLatin1(entry.caption);
        // "&" would become an access key; no caption holds one, so the text goes in as shown.
        auto* button = new platform::CommandButton(caption, Picture2);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setFont(small);
        // Row 1 spans 60 to 315 twips and row 2 spans 300 to 555, so the rows overlap by 15 twips
        // and both fit in the bar's 675.
        button->setGeometry(Twips(entry.left), Twips(entry.row == 1 ? 60 : 300), Twips(entry.width),
                            Twips(255));
        connect(button, &QAbstractButton::clicked, this,
                [this, caption] { InsertTag(m_documents, caption); });
        // The list follows the table's order, so the first button is Command3.
        TagButtons << button;
    }
}

void MDIForm1::ExitProgram()
{
    // Exit asks about each changed page, as closing the main window does: ending at once would
    // lose every unsaved page without a word.
    close();
}

// The signal goes out before the event loop is told to stop. Without quit(), a dialog still on
// screen could keep the program running after the main window has closed.
void MDIForm1::EndProgramOnClose()
{
    emit ProgramEnded();
    QCoreApplication::quit();
}

// Asks the pages in turn and stops at the first that refuses. Pages closed before it stay closed:
// with three pages, if the second refuses, the first is gone and the other two remain with the
// window.
void MDIForm1::closeEvent(QCloseEvent* event)
{
    for (Form2* window : m_documents.windows()) {
        if (!window->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    EndProgramOnClose();
}

void MDIForm1::ShowTagBrowser()
{
    // The pointer passed here is the one the destructor deletes. The Show methods below work in
    // the same way.
    platform::ShowForm(m_tagBrowser, m_documents, this);
}

void MDIForm1::ShowAboutBox()
{
    platform::ShowForm(m_aboutBox, m_documents, this);
}

void MDIForm1::ShowColourWizard()
{
    platform::ShowForm(m_colourWizard, m_documents, this);
}

void MDIForm1::ShowImageMapWizard()
{
    platform::ShowForm(m_imageMapWizard, m_documents, this);
}

void MDIForm1::ShowConfiguration()
{
    platform::ShowForm(m_configuration, m_documents, this);
}

void MDIForm1::ShowTips()
{
    platform::ShowForm(m_tips, m_documents, this);
}

void MDIForm1::ShowSiteManager()
{
    platform::ShowForm(m_siteManager, m_documents, this);
}

void MDIForm1::NewFromTemplate()
{
    // The page is made before the dialog shows, so it is there whatever the user does in the
    // dialog.
    m_documents.NewDocument();
    platform::ShowForm(m_templates, m_documents, this);
}

void MDIForm1::RunDocumentWizard()
{
    m_documents.NewDocument();
    platform::ShowForm(m_documentWizard, m_documents, this);
}

void MDIForm1::ShowFindDialog()
{
    platform::ShowForm(m_findDialog, m_documents, this);
}

void MDIForm1::ShowTableWizard()
{
    platform::ShowForm(m_tableWizard, m_documents, this);
}

// Cascading is left to Qt; icon rows and tiles are worked out here. Minimised windows take no part
// in tiling, and open ones are not moved when icons are arranged.
void MDIForm1::arrange(Arrangement arrangement)
{
    if (arrangement == Arrangement::Cascade) {
        DocumentArea->cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow*> open, minimised;
    // Stacking order lists the topmost window last, so the topmost open window gets the last tile.
    for (QMdiSubWindow* window : DocumentArea->subWindowList(QMdiArea::StackingOrder))
        (window->isMinimized() ? minimised : open) << window;
    // Page windows are placed relative to the viewport, so the tiles are measured from it.
    const QRect area = DocumentArea->viewport()->rect();
    if (arrangement == Arrangement::ArrangeIcons) {
        // Minimised windows in a row along the bottom edge, left to right.
        int left = 0;
        for (QMdiSubWindow* window : minimised) {
            const QSize size = window->size();
            window->move(left, area.height() - size.height());
            left += size.width();
        }
        return;
    }
    if (open.isEmpty())
        return;
    // Horizontal tiling stacks full-width windows one above the other; vertical puts them side by side.
    const int count = int(open.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = open.at(i);
        // A maximised window has to return to its normal state before it can keep the size of a
        // tile.
        if (window->isMaximized())
            window->showNormal();
        if (arrangement == Arrangement::TileHorizontally) {
            // Each height is the difference of two rounded edges, so the tiles leave no gap. An
            // area 100 high with three windows has edges at 0, 33, 66 and 100, and heights of 33,
            // 33 and 34.
            const int top = area.height() * i / count;
            window->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            window->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

// m_windowList holds just the entries added here, separator included, so the fixed items of the
// menu are never removed.
void MDIForm1::listWindows()
{
    for (QAction* action : std::as_const(m_windowList)) {
        WINDOWMENU->removeAction(action);
        // removeAction only takes the action out of the menu; without this the old entries would
        // pile up. Deleting later is kinder to an action whose signal may still be in progress.
        action->deleteLater();
    }
    m_windowList.clear();
    const QList<Form2*> windows = m_documents.windows();
    if (windows.isEmpty())
        return;
    m_windowList << WINDOWMENU->addSeparator();
    int number = 1;
    for (Form2* window : windows) {
        QString caption = window->windowTitle();
        // A single "&" would mark an access key and vanish from the title: "R&D.htm" becomes
        // "R&&D.htm" and shows as written.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The title goes in last, so a "%1" inside it is not taken for a place to fill. Windows 1
        // to 9 get their digit as access key; the tenth reads "&10" and shares the key 1.
        QAction* action = WINDOWMENU->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
        action->setCheckable(true);
        action->setChecked(window == DocumentArea->currentSubWindow());
        // The entry may outlive its page. This pointer turns null when the window is destroyed,
        // and the click then does nothing.
        QPointer<QMdiSubWindow> target = window;
        connect(action, &QAction::triggered, this, [this, target] {
            if (target)
                DocumentArea->setActiveSubWindow(target);
        });
        m_windowList << action;
    }
}

void MDIForm1::ShowHelpContents()
{
    // Sends the key instead of opening help directly, so the menu item and F1 take the same path.
    platform::SendKey(Qt::Key_F1);
}

// An empty text blanks the pane while the key is off. The insert pane differs: it shows a word in
// both states.
void MDIForm1::UpdateCapsPane()
{
    SetStatusText(2, MhState1->Value() ? QStringLiteral("CAPS") : QString());
}

void MDIForm1::UpdateNumPane()
{
    SetStatusText(3, MhState2->Value() ? QStringLiteral("NUM") : QString());
}

void MDIForm1::UpdateInsertPane()
{
    SetStatusText(4, MhState3->Value() ? QStringLiteral("INS") : QStringLiteral("OVR"));
}

// An empty text means that the work is done. A call with text must be followed by an empty one
// before the next, or m_idleText would keep the earlier busy text.
void MDIForm1::showBusy(const QString& text)
{
    // A long open or save names its file in pane 1 and puts the pane back when it is done; the
    // window is painted before the work starts (the file dialog's place included), so it shows
    // what it is doing.
    if (text.isEmpty()) {
        StatusBar1->SetStatusText(1, m_idleText);
        return;
    }
    // Taken before the pane is overwritten; it may be a hover hint as well as the welcome text.
    m_idleText = StatusBar1->PaneText(1);
    StatusBar1->SetStatusText(1, text);
    // repaint() draws at once, while update() would wait for the event loop, which does not run
    // during the work.
    repaint();
}
