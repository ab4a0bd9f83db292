// The main window "Corvane 1.6/32-bit": menus, command toolbar, tag bar, document area, status bar.
#pragma once

#include "platform/buttons.h"
#include "platform/common_dialog.h"
#include "platform/services.h"
#include "platform/status_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

// Declarations suffice here because the forms appear only inside QPointer; the source file
// includes their headers.
class Form5;
class Form14;
class Form15;

inline const QString kMainCaption = QStringLiteral("Corvane 1.6/32-bit");
inline const QString kWelcomeText = QStringLiteral("Welcome to Corvane32");

// The frame owns its bars, menus and dialog settings, while other code reaches some of them
// through the shared state. One instance at a time is assumed there, since each new one overwrites
// the shared pointers.
class MDIForm1 final : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // Fixed from the initialiser list on, so the constructor's build steps can rely on these
    // pointers.
    QMdiArea* const DocumentArea;
    QWidget* const Picture1; // command toolbar
    QWidget* const Picture2; // tag bar
    platform::StatusBar* const StatusBar1;
    // Held by value; its address is published in the shared state and withdrawn by the destructor.
    platform::CommonDialog CommonDialog1;

    // The command toolbar, by design name.
    platform::PictureButton* SSCommand1;
    platform::PictureButton* SSCommand2;
    platform::PictureButton* SSCommand3;
    platform::PictureButton* SSCommand6;
    platform::PictureButton* SSCommand4;
    platform::PictureButton* SSCommand5;
    platform::PictureButton* SSCommand7;
    platform::CommandButton* Command1;
    platform::PictureButton* SSCommand8;
    platform::PictureButton* SSCommand9;
    platform::CommandButton* Command2;
    platform::PictureButton* SSCommand10;
    platform::PictureButton* SSCommand11;
    platform::PictureButton* SSCommand12;
    platform::PictureButton* SSCommand14;
    platform::PictureButton* SSCommand13;
    // The tag bar's buttons, Command3 to Command24 (there is no Command23).
    QList<platform::CommandButton*> TagButtons;

    // Caps Lock, Num Lock and Insert, in this order, feeding status panes 2, 3 and 4.
    platform::KeyState* MhState1;
    platform::KeyState* MhState2;
    platform::KeyState* MhState3;

    // Menu items, by design name.
    QAction *FILENEW, *TEMPLATERUN, *FILEDOCWIZARD, *FILEOPEN, *FILESAVE, *FILESAVEAS, *CONFIGURE, *FILEEXIT;
    // GNUL is the separator between Delete and Find, not a command.
    QAction *EDITCUT, *EDITCOPY, *editPASTE, *editDelete, *GNUL, *FINDTEXT;
    QAction *DWIZ, *COLORWIZ, *IMAPWIZRUN, *RUNSITEMAN, *TABWIZ;
    QAction *WINCASCADE, *TILEHORIZONTAL, *TILEVERTICALLY, *WINARRANGE;
    QAction *HELPCONTENTS, *HELPABOUT, *DIDYOUKNOW;
    // Kept as a member because ListWindows changes its items later.
    QMenu* WINDOWMENU;

    // Called at the end of the constructor; it resets the shared document count to 0.
    void InitialiseMainFrame();
    void ExitProgram();
    // Does not ask about open pages; closeEvent calls it after every document window has closed.
    void EndProgramOnClose();

    void ShowTagBrowser();
    void ShowAboutBox();
    void ShowSiteManager();
    void ShowColourWizard();
    void ShowImageMapWizard();
    void NewFromTemplate();
    void RunDocumentWizard();
    void ShowConfiguration();
    void ShowFindDialog();
    void ShowTableWizard();
    void ShowTips();
    void CascadeWindows();
    void TileHorizontally();
    void TileVertically();
    void ArrangeIcons();
    void ShowHelpContents();

    void UpdateCapsPane();
    void UpdateNumPane();
    void UpdateInsertPane();

signals:
    // The run is over: every document window has closed.
    void ProgramEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildTagBar();
    void ListWindows();
    // Shared by the four window commands above, which differ only in the code they pass.
    void Arrange(int code);

    // These pointers become null by themselves when a form is deleted, so they never dangle.
    QPointer<Form5> m_siteManager;
    QPointer<Form14> m_findDialog;
    QPointer<Form15> m_tableWizard;
    // Holds just the entries ListWindows added, separator included, so that it can remove them
    // without touching the fixed items.
    QList<QAction*> m_windowList;
};
