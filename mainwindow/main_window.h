// The main window "Corvane 1.6/32-bit": menus, command toolbar, tag bar, document area, status bar.
#pragma once

#include "documents/documents.h"
#include "platform/common_dialog.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/status_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <typeindex>
#include <unordered_map>

inline const QString kMainCaption = QStringLiteral("Corvane 1.6/32-bit");
inline const QString kWelcomeText = QStringLiteral("Welcome to Corvane32");

namespace mainwindow_detail {

// The common dialog of the file commands and the font colour command (its colour is kept for the
// run), and the documents service, which uses it. The main window holds them as a base, so both
// exist before the window's first widget is made, and the dialog before the service.
class Services
{
protected:
    Services() : m_documents(CommonDialog1) {}

    platform::CommonDialog CommonDialog1;
    Documents m_documents;
};

} // namespace mainwindow_detail

// Its menu items, toolbar buttons, tag buttons, panes and key states are its own; each carries its
// design name as its objectName.
class MDIForm1 final : public QMainWindow, private mainwindow_detail::Services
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

    // The status bar's panes, numbered from 1 left to right.
    enum class Pane
    {
        Message = 1, // the welcome text, then the last toolbar hint or long file operation
        Caps = 2,    // "CAPS" while Caps Lock is on
        Num = 3,     // "NUM" while Num Lock is on
        Insert = 4,  // "INS" or "OVR", the Insert key's toggle
    };

    Documents& documents() { return m_documents; }
    platform::CommonDialog& commonDialog() { return CommonDialog1; }

    void InitialiseMainFrame();
    void ExitProgram();
    void EndProgramOnClose();

    // The dialogs' operations, each run by its menu item or toolbar button.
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
    void SetStatusText(Pane pane, const QString& text);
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
    // Shows the one instance of dialog F, made at its first showing; its close box discards it.
    template <class F> void showDialog();

    QWidget* Picture1 = nullptr; // the command toolbar
    QWidget* Picture2 = nullptr; // the tag bar
    platform::StatusBar* StatusBar1 = nullptr;
    QMenu* WINDOWMENU = nullptr;            // its own items, then the list of open pages
    platform::KeyState* MhState1 = nullptr; // Caps Lock
    platform::KeyState* MhState2 = nullptr; // Num Lock
    platform::KeyState* MhState3 = nullptr; // the Insert key's toggle

    // Every dialog shown so far and not discarded, by its class.
    std::unordered_map<std::type_index, QPointer<platform::Form>> m_dialogs;
    QList<QAction*> m_windowList;
    QString m_idleText;
};
