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

// A toolbar button: its kind, its place in twips, the command it runs (the objectName of its
// action), its picture (none: the button shows its command's text) and its hover hint.
struct ToolbarButton
{
    enum class Kind
    {
        Picture, // a picture button, running its command as its default action
        Caption, // a push button with the command's caption
    };
    Kind kind;
    const char* name;
    int left;
    int width;
    const char* command;
    const char* picture;
    const char* hint;
};

constexpr auto kPicture = ToolbarButton::Kind::Picture;
constexpr auto kCaption = ToolbarButton::Kind::Caption;

// Left to right; the wider gap before SSCommand11 sets the four editing buttons apart.
constexpr ToolbarButton kToolbar[] = {
    {kPicture, "SSCommand1", 60, 375, "FILENEW", "new-page", "Creates a new document"},
    {kPicture, "SSCommand2", 420, 375, "FILEOPEN", "open", "Opens an existing file"},
    {kPicture, "SSCommand3", 900, 435, "FILESAVE", "save", "Saves the current file"},
    {kPicture, "SSCommand6", 1380, 735, "FILESAVEAS", nullptr, "Saves the file under a different name"},
    {kPicture, "SSCommand4", 2160, 375, "CONFIGURE", "configure", "Configures Corvane32"},
    {kPicture, "SSCommand5", 2580, 375, "CheckBracketSyntax", "brackets", "Checks HTML bracket syntax"},
    {kPicture, "SSCommand7", 3000, 375, "InsertFontColourTag", "font-colour",
     "Selects a text foreground colour"},
    {kCaption, "Command1", 3480, 615, "ShowTagBrowser", nullptr, "Inserts an HTML tag of your choice"},
    {kPicture, "SSCommand8", 4140, 495, "RUNSITEMAN", "site-manager", "Opens the site manager"},
    {kPicture, "SSCommand9", 4680, 435, "COLORWIZ", "colour-wizard", "Opens the colour wizard"},
    {kCaption, "Command2", 5160, 735, "PreviewDocument", nullptr, "Opens your web browser with the document"},
    {kPicture, "SSCommand10", 5940, 495, "IMAPWIZRUN", "image-map", "Opens the image map wizard"},
    {kPicture, "SSCommand11", 7380, 375, "EDITCOPY", "copy", "Copies text to the clipboard"},
    {kPicture, "SSCommand12", 7800, 375, "EDITCUT", "cut", "Cuts text to the clipboard"},
    {kPicture, "SSCommand14", 8220, 375, "editDelete", "delete", "Deletes the selected text"},
    {kPicture, "SSCommand13", 8640, 375, "editPASTE", "paste", "Pastes text from the clipboard"},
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

// The status bar's pane widths in twips, left to right.
const QList<int> kPaneWidths = {4000, 550, 500, 500};

QWidget* MakeBar(const char* name, int heightTwips)
{
    auto* bar = new QWidget;
    bar->setObjectName(QString::fromLatin1(name));
    bar->setFixedHeight(Twips(heightTwips));
    return bar;
}

platform::KeyState* MakeKeyState(const char* name, platform::KeyState::Key key, QObject* parent)
{
    auto* state = new platform::KeyState(key, parent);
    state->setObjectName(QString::fromLatin1(name));
    return state;
}

} // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(kMainCaption);
    setWindowIcon(ProgramIcon());
    setGeometry(Twips(2460), Twips(3015), Twips(14220), Twips(8385));
    CommonDialog1.DialogTitle = kFilingTitle;
    CommonDialog1.Filter = kFilingFilter;

    Picture1 = MakeBar("Picture1", 555);
    Picture2 = MakeBar("Picture2", 675);
    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Picture1);
    layout->addWidget(Picture2);
    layout->addWidget(m_documents.area(), 1);
    setCentralWidget(client);
    StatusBar1 = new platform::StatusBar(kPaneWidths);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->SetPaneText(int(Pane::Message), QStringLiteral("Corvane32 Idle"));
    setStatusBar(StatusBar1);
    connect(&m_documents, &Documents::busy, this, &MDIForm1::showBusy);

    buildMenus();
    buildToolbar();
    buildTagBar();

    using Key = platform::KeyState::Key;
    MhState1 = MakeKeyState("MhState1", Key::CapsLock, this);
    MhState2 = MakeKeyState("MhState2", Key::NumLock, this);
    MhState3 = MakeKeyState("MhState3", Key::Insert, this);
    connect(MhState1, &platform::KeyState::Change, this, &MDIForm1::UpdateCapsPane);
    connect(MhState2, &platform::KeyState::Change, this, &MDIForm1::UpdateNumPane);
    connect(MhState3, &platform::KeyState::Change, this, &MDIForm1::UpdateInsertPane);

    InitialiseMainFrame();
}

MDIForm1::~MDIForm1()
{
    // The dialogs are Qt children of this window, top-level windows of their own, and its QWidget
    // part would delete them, but only after the documents service, which goes with the base that
    // holds it. Each dialog keeps a reference to the service, so they go first, here: nothing that
    // runs while a dialog is torn down finds the service gone.
    for (auto& [type, dialog] : m_dialogs)
        delete dialog.data();
}

template <class F> void MDIForm1::showDialog()
{
    // The slot holds the dialog as a form; it holds only an F, so the cast back is sound, and
    // ShowForm sees the dialog's own class.
    QPointer<platform::Form>& slot = m_dialogs[std::type_index(typeid(F))];
    QPointer<F> dialog = static_cast<F*>(slot.data());
    platform::ShowForm(dialog, m_documents, this);
    slot = dialog.data();
}

void MDIForm1::InitialiseMainFrame()
{
    SharedState& state = Shared();
    platform::Randomize(platform::SecondsSinceMidnight());
    StatusBar1->SetPaneText(int(Pane::Message), kWelcomeText);
    state.DocCount = 0;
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
    auto command = [this](const char* caption, const char* name, auto handler) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        // The pictures belong to the toolbar; the menus show captions only.
        action->setIconVisibleInMenu(false);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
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
    Documents* docs = &m_documents;

    QMenu* file = menu("&File", "FILEMENU");
    item(file, "&New", "FILENEW", [docs] { docs->NewDocument(); });
    item(file, "New from &Template", "TEMPLATERUN", &MDIForm1::NewFromTemplate);
    item(file, "&Document Wizard", "FILEDOCWIZARD", &MDIForm1::RunDocumentWizard);
    item(file, "&Open", "FILEOPEN", [docs] { docs->OpenDocument(); });
    item(file, "&Save", "FILESAVE", [docs] { docs->SaveDocument(docs->ActiveDocument()); });
    item(file, "Save &As", "FILESAVEAS", [docs] { docs->SaveDocumentAs(docs->ActiveDocument()); });
    item(file, "&Configure", "CONFIGURE", &MDIForm1::ShowConfiguration);
    item(file, "E&xit", "FILEEXIT", &MDIForm1::ExitProgram);

    QMenu* edit = menu("&Edit", "EDITMENU");
    item(edit, "&Cut", "EDITCUT", [docs] { CutSelection(*docs); });
    item(edit, "&Copy", "EDITCOPY", [docs] { CopySelection(*docs); });
    item(edit, "&Paste", "editPASTE", [docs] { PasteText(*docs); });
    item(edit, "&Delete", "editDelete", [docs] { DeleteSelection(*docs); });
    edit->addSeparator()->setObjectName(QStringLiteral("GNUL"));
    item(edit, "&Find", "FINDTEXT", &MDIForm1::ShowFindDialog);

    QMenu* wizards = menu("Wi&zards and Tools", "WIZARDMENU");
    item(wizards, "&Document Wizard", "DWIZ", &MDIForm1::RunDocumentWizard);
    item(wizards, "&Color Wizard", "COLORWIZ", &MDIForm1::ShowColourWizard);
    item(wizards, "&Image Map Wizard", "IMAPWIZRUN", &MDIForm1::ShowImageMapWizard);
    item(wizards, "&Site Manager", "RUNSITEMAN", &MDIForm1::ShowSiteManager);
    item(wizards, "&Table Wizard", "TABWIZ", &MDIForm1::ShowTableWizard);

    WINDOWMENU = menu("&Window", "WINDOWMENU");
    item(WINDOWMENU, "&Cascade", "WINCASCADE", &MDIForm1::CascadeWindows);
    QMenu* tile = WINDOWMENU->addMenu(QStringLiteral("&Tile"));
    tile->setObjectName(QStringLiteral("WINTILE"));
    item(tile, "&Horizontally", "TILEHORIZONTAL", &MDIForm1::TileHorizontally);
    item(tile, "&Vertically", "TILEVERTICALLY", &MDIForm1::TileVertically);
    item(WINDOWMENU, "&Arrange Icons", "WINARRANGE", &MDIForm1::ArrangeIcons);
    connect(WINDOWMENU, &QMenu::aboutToShow, this, &MDIForm1::listWindows);

    QMenu* help = menu("&Help", "HELPMENU");
    item(help, "&Contents", "HELPCONTENTS", &MDIForm1::ShowHelpContents);
    item(help, "&About", "HELPABOUT", &MDIForm1::ShowAboutBox);
    item(help, "&Did You Know...", "DIDYOUKNOW", &MDIForm1::ShowTips);

    // The commands that have a toolbar button and no menu item.
    command("Check Brackets", "CheckBracketSyntax", [docs] { CheckBracketSyntax(*docs); });
    command("Font Colour", "InsertFontColourTag",
            [this] { InsertFontColourTag(m_documents, CommonDialog1); });
    command("Tags", "ShowTagBrowser", &MDIForm1::ShowTagBrowser);
    command("Preview", "PreviewDocument", [docs] { docs->PreviewDocument(); });
}

void MDIForm1::buildToolbar()
{
    for (const ToolbarButton& entry : kToolbar) {
        QAction* action = findChild<QAction*>(QString::fromLatin1(entry.command));
        Q_ASSERT(action);
        const QString hint = QString::fromLatin1(entry.hint);
        action->setToolTip(hint);
        QAbstractButton* button = nullptr;
        if (entry.kind == kPicture) {
            auto* picture = new platform::PictureButton(Picture1);
            if (entry.picture)
                action->setIcon(Picture(QString::fromLatin1(entry.picture)));
            picture->setDefaultAction(action);
            picture->setIconSize(QSize(16, 16));
            connect(picture, &platform::PictureButton::MouseMove, this,
                    [this, hint] { SetStatusText(Pane::Message, hint); });
            button = picture;
        } else {
            auto* push = new platform::CommandButton(action->text(), Picture1);
            connect(push, &QAbstractButton::clicked, action, &QAction::trigger);
            connect(push, &platform::CommandButton::MouseMove, this,
                    [this, hint] { SetStatusText(Pane::Message, hint); });
            button = push;
        }
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setToolTip(hint);
        button->setGeometry(Twips(entry.left), Twips(60), Twips(entry.width), Twips(375));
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
        button->setGeometry(Twips(entry.left), Twips(entry.row == 1 ? 60 : 300), Twips(entry.width),
                            Twips(255));
        connect(button, &QAbstractButton::clicked, this,
                [this, caption] { InsertTag(m_documents, caption); });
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
    showDialog<Form3>();
}

void MDIForm1::ShowAboutBox()
{
    showDialog<Form4>();
}

void MDIForm1::ShowSiteManager()
{
    showDialog<Form5>();
}

void MDIForm1::ShowColourWizard()
{
    showDialog<Form6>();
}

void MDIForm1::ShowImageMapWizard()
{
    showDialog<Form9>();
}

void MDIForm1::NewFromTemplate()
{
    m_documents.NewDocument();
    showDialog<Form11>();
}

void MDIForm1::RunDocumentWizard()
{
    m_documents.NewDocument();
    showDialog<Form12>();
}

void MDIForm1::ShowConfiguration()
{
    showDialog<Form13>();
}

void MDIForm1::ShowFindDialog()
{
    showDialog<Form14>();
}

void MDIForm1::ShowTableWizard()
{
    showDialog<Form15>();
}

void MDIForm1::ShowTips()
{
    showDialog<Form16>();
}

void MDIForm1::arrange(Arrangement arrangement)
{
    if (arrangement == Arrangement::Cascade) {
        m_documents.area()->cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow*> open, minimised;
    for (QMdiSubWindow* window : m_documents.area()->subWindowList(QMdiArea::StackingOrder))
        (window->isMinimized() ? minimised : open) << window;
    const QRect area = m_documents.area()->viewport()->rect();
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
        if (window->isMaximized())
            window->showNormal();
        if (arrangement == Arrangement::TileHorizontally) {
            const int top = area.height() * i / count;
            window->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            window->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

void MDIForm1::listWindows()
{
    for (QAction* action : std::as_const(m_windowList)) {
        WINDOWMENU->removeAction(action);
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
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = WINDOWMENU->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
        action->setCheckable(true);
        action->setChecked(window == m_documents.area()->currentSubWindow());
        QPointer<QMdiSubWindow> target = window;
        connect(action, &QAction::triggered, this, [this, target] {
            if (target)
                m_documents.area()->setActiveSubWindow(target);
        });
        m_windowList << action;
    }
}

void MDIForm1::ShowHelpContents()
{
    // Sends the key instead of opening help directly, so the menu item and F1 take the same path.
    platform::SendKey(Qt::Key_F1);
}

void MDIForm1::SetStatusText(Pane pane, const QString& text)
{
    StatusBar1->SetStatusText(int(pane), text);
}

void MDIForm1::UpdateCapsPane()
{
    SetStatusText(Pane::Caps, MhState1->Value() ? QStringLiteral("CAPS") : QString());
}

void MDIForm1::UpdateNumPane()
{
    SetStatusText(Pane::Num, MhState2->Value() ? QStringLiteral("NUM") : QString());
}

void MDIForm1::UpdateInsertPane()
{
    SetStatusText(Pane::Insert, MhState3->Value() ? QStringLiteral("INS") : QStringLiteral("OVR"));
}

void MDIForm1::showBusy(const QString& text)
{
    // A long open or save names its file in pane 1 and puts the pane back when it is done; the
    // window is painted before the work starts (the file dialog's place included), so it shows
    // what it is doing.
    if (text.isEmpty()) {
        SetStatusText(Pane::Message, m_idleText);
        return;
    }
    m_idleText = StatusBar1->PaneText(int(Pane::Message));
    SetStatusText(Pane::Message, text);
    repaint();
}
