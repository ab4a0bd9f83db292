// The main window "Corvane 1.6/32-bit": menus, command toolbar, tag bar, document area, status bar.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/common_dialog.h"
#include "platform/services.h"
#include "platform/status_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

class Form3;
class Form4;
class Form5;
class Form6;
class Form9;
class Form11;
class Form12;
class Form13;
class Form14;
class Form15;
class Form16;

inline const QString kMainCaption = QStringLiteral("Corvane 1.6/32-bit");
inline const QString kWelcomeText = QStringLiteral("Welcome to Corvane32");

class MDIForm1 final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MDIForm1)
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    enum class Arrangement
    {
        Cascade,
        TileHorizontally,
        TileVertically,
        ArrangeIcons,
    };

    // The common dialog of the file commands and the font colour command; its colour is kept
    // for the run. Made before the documents service, which uses it.
    platform::CommonDialog CommonDialog1;

private:
    Documents m_documents;

public:
    Documents& documents() { return m_documents; }

    QMdiArea* const DocumentArea;
    QWidget* const Picture1; // command toolbar
    QWidget* const Picture2; // tag bar
    platform::StatusBar* const StatusBar1;

    // Menu items, by design name. A toolbar button runs the same action as its menu item.
    QAction *FILENEW, *TEMPLATERUN, *FILEDOCWIZARD, *FILEOPEN, *FILESAVE, *FILESAVEAS, *CONFIGURE, *FILEEXIT;
    QAction *EDITCUT, *EDITCOPY, *editPASTE, *editDelete, *GNUL, *FINDTEXT;
    QAction *DWIZ, *COLORWIZ, *IMAPWIZRUN, *RUNSITEMAN, *TABWIZ;
    QAction *WINCASCADE, *TILEHORIZONTAL, *TILEVERTICALLY, *WINARRANGE;
    QAction *HELPCONTENTS, *HELPABOUT, *DIDYOUKNOW;
    QMenu* WINDOWMENU;
    // The commands that have a toolbar button and no menu item.
    QAction *CheckBracketsCommand, *FontColourCommand, *TagsCommand, *PreviewCommand;

    // The command toolbar, by design name.
    platform::PictureButton *SSCommand1, *SSCommand2, *SSCommand3, *SSCommand6, *SSCommand4, *SSCommand5,
        *SSCommand7, *SSCommand8, *SSCommand9, *SSCommand10, *SSCommand11, *SSCommand12, *SSCommand14,
        *SSCommand13;
    platform::CommandButton *Command1, *Command2;
    // The tag bar's buttons, Command3 to Command24 (there is no Command23).
    QList<platform::CommandButton*> TagButtons;

    platform::KeyState* MhState1;
    platform::KeyState* MhState2;
    platform::KeyState* MhState3;

    void InitialiseMainFrame();
    void ExitProgram();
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
    void CascadeWindows() { arrange(Arrangement::Cascade); }
    void TileHorizontally() { arrange(Arrangement::TileHorizontally); }
    void TileVertically() { arrange(Arrangement::TileVertically); }
    void ArrangeIcons() { arrange(Arrangement::ArrangeIcons); }
    void arrange(Arrangement arrangement);
    void ShowHelpContents();

    // Sets the pane's text only when it differs from the text shown.
    void SetStatusText(int pane, const QString& text) { StatusBar1->SetStatusText(pane, text); }
    void UpdateCapsPane();
    void UpdateNumPane();
    void UpdateInsertPane();

signals:
    // The run is over: every document window has closed.
    void ProgramEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildTagBar();
    void listWindows();
    void showBusy(const QString& text);

    QPointer<Form3> m_tagBrowser;
    QPointer<Form4> m_aboutBox;
    QPointer<Form5> m_siteManager;
    QPointer<Form6> m_colourWizard;
    QPointer<Form9> m_imageMapWizard;
    QPointer<Form11> m_templates;
    QPointer<Form12> m_documentWizard;
    QPointer<Form13> m_configuration;
    QPointer<Form14> m_findDialog;
    QPointer<Form15> m_tableWizard;
    QPointer<Form16> m_tips;
    QList<QAction*> m_windowList;
    QString m_idleText;
};
