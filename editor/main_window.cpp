/*
 * Builds the program's main frame and routes its commands. Two constant tables describe the button
 * bars; the constructor turns them and the menus into widgets whose handlers call either free
 * editing functions or this window's own methods. InitialiseMainFrame then publishes the document
 * area, the status bar and the file dialog through Shared(), so it has to run after these exist.
 * Closing the frame asks the document windows one after another, and the run ends only if none
 * refuses. The Window menu is refilled from the document area each time it opens.
 */
#include "editor/main_window.h"

#include "editor/document_window.h"
#include "editor/editing_commands.h"
#include "editor/find_dialog.h"
#include "editor/settings_file.h"
#include "editor/shared_state.h"
#include "editor/toolbar_pictures.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/values.h"
#include "sites/site_manager.h"
#include "wizards/table_wizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

using platform::Twips;

namespace {

// One button of the command toolbar. The name does triple duty in BuildToolbar: it is the object
// name, the key of the click handler and the key of the picture, so a renamed row needs the same
// change there. A name without a handler would connect an empty std::function, which throws when
// called.
struct ToolbarEntry
{
    // In twips, counted from the left edge of Picture1.
    int left;
    int width;
    const char* name;
    const char* hint;
};

// Left to right; the wider gap before SSCommand11 sets the four editing buttons apart.
constexpr ToolbarEntry kToolbar[] = {
    {60, 375, "SSCommand1", "Creates a new document"},
    {420, 375, "SSCommand2", "Opens an existing file"},
    {900, 435, "SSCommand3", "Saves the current file"},
    {1380, 735, "SSCommand6", "Saves the file under a different name"},
    {2160, 375, "SSCommand4", "Configures Corvane32"},
    {2580, 375, "SSCommand5", "Checks HTML bracket syntax"},
    {3000, 375, "SSCommand7", "Selects a text foreground colour"},
    {3480, 615, "Command1", "Inserts an HTML tag of your choice"},
    {4140, 495, "SSCommand8", "Opens the site manager"},
    {4680, 435, "SSCommand9", "Opens the colour wizard"},
    {5160, 735, "Command2", "Opens your web browser with the document"},
    {5940, 495, "SSCommand10", "Opens the image map wizard"},
    {7380, 375, "SSCommand11", "Copies text to the clipboard"},
    {7800, 375, "SSCommand12", "Cuts text to the clipboard"},
    {8220, 375, "SSCommand14", "Deletes the selected text"},
    {8640, 375, "SSCommand13", "Pastes text from the clipboard"},
};

// One button of the tag bar. The caption is also the very text handed to InsertTag, so changing
// the label changes what goes into the page.
struct TagEntry
{
    const char* name;
    const char* caption;
    // 1 puts the button 60 twips from the top; any other value means 300.
    int row;
    int left;
    int width;
};

// Neighbours overlap by 15 twips so that their borders coincide: "<html>" ends at 60 + 615 = 675
// and "<body>" starts at 660. The rows do the same vertically, 60 + 255 = 315 against 300. A new
// width therefore shifts every later left in its row.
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

// The bar has no parent yet; adding it to the layout in the constructor gives it one, which then
// deletes it.
QWidget* MakeBar(int heightTwips)
{
    auto* bar = new QWidget;
    bar->setFixedHeight(Twips(heightTwips));
    return bar;
}

} // namespace

// The order in the body matters: the bars must exist before they are filled, and
// InitialiseMainFrame comes last because it hands out pointers to the finished parts. The widgets
// made here without a parent get one through the layout, setCentralWidget or setStatusBar.
MDIForm1::MDIForm1(QWidget* parent)
    : QMainWindow(parent), DocumentArea(new QMdiArea), Picture1(MakeBar(555)), Picture2(MakeBar(675)),
      StatusBar1(new platform::StatusBar({4000, 550, 500, 500}))
{
    setWindowTitle(kMainCaption);
    setWindowIcon(ProgramIcon());
    setGeometry(Twips(2460), Twips(3015), Twips(14220), Twips(8385));

    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Picture1);
    layout->addWidget(Picture2);
    // The stretch factor gives the document area all the height that the two fixed bars leave.
    layout->addWidget(DocumentArea, 1);
    setCentralWidget(client);
    DocumentArea->setBackground(QApplication::palette().brush(QPalette::Dark));
    DocumentArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DocumentArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lasts only until InitialiseMainFrame writes kWelcomeText to the same pane.
    StatusBar1->SetPaneText(1, QStringLiteral("Corvane32 Idle"));
    setStatusBar(StatusBar1);

    BuildMenus();
    BuildToolbar();
    BuildTagBar();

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
    SharedState& state = Shared();
    // CommonDialog1 is a member and dies with this window, so the shared pointer must not outlive
    // it. The comparison leaves the pointer alone if it has meanwhile been set to another dialog.
    if (state.CommonDialog1 == &CommonDialog1)
        state.CommonDialog1 = nullptr;
}

// The defaults are stored before ReadSettingsFile gets the state, so they cannot overwrite
// anything it puts there. HomePath is used only after that call, for the help file and the current
// folder.
void MDIForm1::InitialiseMainFrame()
{
    SharedState& state = Shared();
    state.DocumentArea = DocumentArea;
    state.StatusBar1 = StatusBar1;
    state.CommonDialog1 = &CommonDialog1;
    CommonDialog1.DialogTitle = kFilingTitle;
    CommonDialog1.Filter = kFilingFilter;

    platform::Randomize(platform::SecondsSinceMidnight());
    StatusBar1->SetPaneText(1, kWelcomeText);
    state.DocCount = 0;
    state.EditorFont = FontSetting{QStringLiteral("MS Sans Serif"), 10, 0, 0, 0};
    state.Lf = QStringLiteral("\n");
    // Built from Lf, which therefore has to be set first.
    state.CrLf = QStringLiteral("\r") + state.Lf;
    ReadSettingsFile(state);
    platform::SetHelpFile(state.HomePath + QStringLiteral("\\corvane.hlp"));
    platform::InstallHelpKey();
    platform::SetCurrentFolder(state.HomePath); // a folder that is not there leaves the current one
}

void MDIForm1::BuildMenus()
{
    // The handler may be a lambda or a member function; connect takes both, with this window as
    // context, so the connection ends when the window goes. The returned action is stored in a
    // member by the caller.
    auto item = [this](QMenu* menu, const char* caption, const char* name, auto handler) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto menu = [this](const char* caption, const char* name) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* file = menu("&File", "FILEMENU");
    FILENEW = item(file, "&New", "FILENEW", [] { NewDocument(); });
    TEMPLATERUN = item(file, "New from &Template", "TEMPLATERUN", &MDIForm1::NewFromTemplate);
    FILEDOCWIZARD = item(file, "&Document Wizard", "FILEDOCWIZARD", &MDIForm1::RunDocumentWizard);
    FILEOPEN = item(file, "&Open", "FILEOPEN", [] { OpenDocument(); });
    // ActiveDocument() is evaluated when the item is chosen, not while the menu is built, so the
    // command applies to the document active at that moment.
    FILESAVE = item(file, "&Save", "FILESAVE", [] { SaveDocument(ActiveDocument()); });
    FILESAVEAS = item(file, "Save &As", "FILESAVEAS", [] { SaveDocumentAs(ActiveDocument()); });
    CONFIGURE = item(file, "&Configure", "CONFIGURE", &MDIForm1::ShowConfiguration);
    FILEEXIT = item(file, "E&xit", "FILEEXIT", &MDIForm1::ExitProgram);

    QMenu* edit = menu("&Edit", "EDITMENU");
    EDITCUT = item(edit, "&Cut", "EDITCUT", [] { CutSelection(); });
    EDITCOPY = item(edit, "&Copy", "EDITCOPY", [] { CopySelection(); });
    editPASTE = item(edit, "&Paste", "editPASTE", [] { PasteText(); });
    editDelete = item(edit, "&Delete", "editDelete", [] { DeleteSelection(); });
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
    // Refilling the list on opening spares any tracking of windows that open, close or change
    // their title in between.
    connect(WINDOWMENU, &QMenu::aboutToShow, this, &MDIForm1::ListWindows);

    QMenu* help = menu("&Help", "HELPMENU");
    HELPCONTENTS = item(help, "&Contents", "HELPCONTENTS", &MDIForm1::ShowHelpContents);
    HELPABOUT = item(help, "&About", "HELPABOUT", &MDIForm1::ShowAboutBox);
    DIDYOUKNOW = item(help, "&Did You Know...", "DIDYOUKNOW", &MDIForm1::ShowTips);
}

void MDIForm1::BuildToolbar()
{
    using Click = std::function<void()>;
    // Keyed by the names in kToolbar; each row there needs an entry here.
    const QHash<QString, Click> clicks = {
        {"SSCommand1", [] { NewDocument(); }},
        {"SSCommand2", [] { OpenDocument(); }},
        {"SSCommand3", [] { SaveDocument(ActiveDocument()); }},
        {"SSCommand6", [] { SaveDocumentAs(ActiveDocument()); }},
        {"SSCommand4", [this] { ShowConfiguration(); }},
        {"SSCommand5", [] { CheckBracketSyntax(); }},
        {"SSCommand7", [] { InsertFontColourTag(); }},
        {"Command1", [this] { ShowTagBrowser(); }},
        {"SSCommand8", [this] { ShowSiteManager(); }},
        {"SSCommand9", [this] { ShowColourWizard(); }},
        {"Command2", [] { PreviewDocument(); }},
        {"SSCommand10", [this] { ShowImageMapWizard(); }},
        {"SSCommand11", [] { CopySelection(); }},
        {"SSCommand12", [] { CutSelection(); }},
        {"SSCommand14", [] { DeleteSelection(); }},
        {"SSCommand13", [] { PasteText(); }},
    };
    QHash<QString, QAbstractButton*> made;
    for (const ToolbarEntry& entry : kToolbar) {
        const QString name = QString::fromLatin1(entry.name);
        const QString hint = QString::fromLatin1(entry.hint);
        QAbstractButton* button = nullptr;
        // The prefix decides the button's class, and the casts further down rely on that. Among
        // the picture buttons SSCommand6 alone carries text instead of an icon.
        if (name.startsWith(QLatin1String("SSCommand"))) {
            auto* picture = new platform::PictureButton(Picture1);
            if (name == QLatin1String("SSCommand6")) {
                picture->setText(QStringLiteral("Save As"));
            } else {
                picture->setIcon(ToolbarPicture(name));
                picture->setIconSize(QSize(16, 16));
            }
            // Both branches connect MouseMove themselves because QAbstractButton, the common type
            // used below, has no such signal. The hint is captured by value since the local string
            // ends with this pass of the loop.
            connect(picture, &platform::PictureButton::MouseMove, this, [hint] { SetStatusText(1, hint); });
            button = picture;
        } else {
            auto* command = new platform::CommandButton(
                name == QLatin1String("Command1") ? QStringLiteral("Tags") : QStringLiteral("Preview"),
                Picture1);
            connect(command, &platform::CommandButton::MouseMove, this, [hint] { SetStatusText(1, hint); });
            button = command;
        }
        button->setObjectName(name);
        button->setToolTip(hint);
        button->setGeometry(Twips(entry.left), Twips(60), Twips(entry.width), Twips(375));
        // value() returns a copy, which the connection keeps, so the handler survives the end of
        // the local hash.
        connect(button, &QAbstractButton::clicked, this, clicks.value(name));
        made.insert(name, button);
    }
    // The cast is unchecked. It holds only for names starting with "SSCommand", which got a
    // PictureButton in the loop above; a name that is not in the table yields null.
    auto picture = [&made](const char* name) {
        return static_cast<platform::PictureButton*>(made.value(name));
    };
    // The counterpart for the two remaining names, Command1 and Command2, which were made as
    // CommandButton.
    auto command = [&made](const char* name) {
        return static_cast<platform::CommandButton*>(made.value(name));
    };
    SSCommand1 = picture("SSCommand1");
    SSCommand2 = picture("SSCommand2");
    SSCommand3 = picture("SSCommand3");
    SSCommand6 = picture("SSCommand6");
    SSCommand4 = picture("SSCommand4");
    SSCommand5 = picture("SSCommand5");
    SSCommand7 = picture("SSCommand7");
    Command1 = command("Command1");
    SSCommand8 = picture("SSCommand8");
    SSCommand9 = picture("SSCommand9");
    Command2 = command("Command2");
    SSCommand10 = picture("SSCommand10");
    SSCommand11 = picture("SSCommand11");
    SSCommand12 = picture("SSCommand12");
    SSCommand14 = picture("SSCommand14");
    SSCommand13 = picture("SSCommand13");
}

void MDIForm1::BuildTagBar()
{
    QFont small = font();
    small.setPointSizeF(7.5);
    for (const TagEntry& entry : kTagBar) {
        const QString caption = QString::fromLatin1(entry.caption);
        // "&" would become an access key; no caption holds one, so the text goes in as shown.
        auto* button = new platform::CommandButton(caption, Picture2);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setFont(small);
        button->setGeometry(Twips(entry.left), Twips(entry.row == 1 ? 60 : 300), Twips(entry.width),
                            Twips(255));
        // Each connection keeps its own copy of the caption, so one handler serves the whole bar.
        connect(button, &QAbstractButton::clicked, this, [caption] { InsertTag(caption); });
        // Appended in table order, so an index is not the number in the name: Command3 is at 0,
        // and Command24 at 20 because 23 is skipped.
        TagButtons << button;
    }
}

void MDIForm1::ExitProgram()
{
    // The same questions as closing the main window, so that no unsaved page is lost unasked.
    close();
}

// The signal goes out before quit(), so directly connected receivers still run while the event
// loop is alive.
void MDIForm1::EndProgramOnClose()
{
    emit ProgramEnded();
    QCoreApplication::quit();
}

// The first window that refuses stops the whole close. With three windows of which the second
// refuses, the first is already gone, the third is never asked, and the main window stays open.
void MDIForm1::closeEvent(QCloseEvent* event)
{
    const QList<QMdiSubWindow*> windows = DocumentArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* window : windows) {
        // close() returns false when the window ignored its close event.
        if (!window->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    EndProgramOnClose();
}

void MDIForm1::ShowTagBrowser() {}
void MDIForm1::ShowAboutBox() {}
void MDIForm1::ShowColourWizard() {}
void MDIForm1::ShowImageMapWizard() {}
void MDIForm1::ShowConfiguration() {}
void MDIForm1::ShowTips() {}

void MDIForm1::ShowSiteManager()
{
    platform::ShowForm(m_siteManager, this);
}

void MDIForm1::NewFromTemplate()
{
    NewDocument();
}

void MDIForm1::RunDocumentWizard()
{
    NewDocument();
}

void MDIForm1::ShowFindDialog()
{
    platform::ShowForm(m_findDialog, this);
}

void MDIForm1::ShowTableWizard()
{
    platform::ShowForm(m_tableWizard, this);
}

void MDIForm1::CascadeWindows()
{
    Arrange(0);
}

void MDIForm1::TileHorizontally()
{
    Arrange(1);
}

void MDIForm1::TileVertically()
{
    Arrange(2);
}

void MDIForm1::ArrangeIcons()
{
    Arrange(3);
}

// Codes: 0 cascades, 1 tiles horizontally, 3 lines up the minimised windows, and any other value,
// in practice 2, tiles vertically. Tiling leaves minimised windows where they are, and code 3
// leaves the open ones.
void MDIForm1::Arrange(int code)
{
    // Stacking order puts the topmost window last, so tiling gives it the lowest or rightmost
    // place.
    const QList<QMdiSubWindow*> all = DocumentArea->subWindowList(QMdiArea::StackingOrder);
    if (code == 0) {
        DocumentArea->cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow*> open, minimised;
    for (QMdiSubWindow* window : all)
        (window->isMinimized() ? minimised : open) << window;
    // The viewport, unlike the area itself, leaves out frame and scroll bars, and its rectangle
    // starts at 0,0, the origin that the windows' positions use.
    const QRect area = DocumentArea->viewport()->rect();
    if (code == 3) {
        // Minimised windows in a row along the bottom edge, left to right.
        int left = 0;
        for (QMdiSubWindow* window : minimised) {
            const QSize size = window->size();
            // A window 30 high in a viewport 600 high goes to y = 570; its width then becomes the
            // offset of the next one.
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
        // A maximised window has to return to its normal state before it can take its tile's
        // geometry.
        if (window->isMaximized())
            window->showNormal();
        if (code == 1) {
            // Multiplying before dividing and taking each height as the distance to the next top
            // spreads the rounding, so no gap remains. For a height of 500 and three windows the
            // tops are 0, 166 and 333 and the heights 166, 167 and 167, together 500.
            const int top = area.height() * i / count;
            window->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            // The same arithmetic on the width: 1000 for three windows gives 333, 333 and 334.
            const int left = area.width() * i / count;
            window->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

// Drops the entries of the previous opening, then adds a separator and one checkable item per
// document window. Without windows the menu ends after its fixed items, with no separator.
void MDIForm1::ListWindows()
{
    for (QAction* action : std::as_const(m_windowList)) {
        WINDOWMENU->removeAction(action);
        // removeAction only takes the entry out of the menu and does not delete it. The deferred
        // deletion waits until control is back in the event loop, after this signal has been
        // handled.
        action->deleteLater();
    }
    m_windowList.clear();
    const QList<QMdiSubWindow*> windows = DocumentArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    // The separator joins the list too, so that the next opening removes it with the items.
    m_windowList << WINDOWMENU->addSeparator();
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        QString caption = window->windowTitle();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // A second window titled "a&b" becomes "&2 a&&b", shown as "2 a&b" with 2 as access key.
        // The caption is filled in last, so a "%1" in a title is not taken for a placeholder.
        QAction* action = WINDOWMENU->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
        action->setCheckable(true);
        action->setChecked(window == DocumentArea->currentSubWindow());
        // The guarded pointer turns null if the window is deleted before the item is chosen, and
        // the handler then does nothing.
        QPointer<QMdiSubWindow> target = window;
        connect(action, &QAction::triggered, this, [this, target] {
            if (target)
                DocumentArea->setActiveSubWindow(target);
        });
        m_windowList << action;
    }
}

// Opens nothing itself: it sends an F1 key press, so the result depends on whatever handles that
// key.
void MDIForm1::ShowHelpContents()
{
    platform::SendKey(Qt::Key_F1);
}

// Runs on each Change of MhState1. The pane is emptied when the state is off.
void MDIForm1::UpdateCapsPane()
{
    SetStatusText(2, MhState1->Value() ? QStringLiteral("CAPS") : QString());
}

void MDIForm1::UpdateNumPane()
{
    SetStatusText(3, MhState2->Value() ? QStringLiteral("NUM") : QString());
}

// Unlike the other two key panes this one is never blank, as both states have a text.
void MDIForm1::UpdateInsertPane()
{
    SetStatusText(4, MhState3->Value() ? QStringLiteral("INS") : QStringLiteral("OVR"));
}
