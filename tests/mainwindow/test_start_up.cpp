/*
 * Checks how the program comes up, from its settings file to the maximised main window. The first
 * group writes corvane.ini under the test's root, then constructs an MDIForm1, whose constructor
 * does the loading, and reads the outcome from Shared(), the help file path and the current
 * folder. The settings must therefore be written before the window is made. The second group lets
 * a StartUp object run on the real timer, from the splash window to its hand-over or its early
 * closing.
 */
#include "documents/document_window.h"
#include "documents/settings_file.h"
#include "documents/shared_state.h"
#include "editor/splash_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/start_up.h"
#include "platform/services.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"
#include "support/wait.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using testing_support::ScriptedTest;

// The main window's loading step.
class InitialiseMainFrame : public ScriptedTest
{
};

// A run from the splash window to the main window.
class StartUpRun : public ScriptedTest
{
};

TEST_F(InitialiseMainFrame, LoadingStepInItsOrder)
{
    // The home folder has to exist for the current folder to move into it.
    QDir(root.path()).mkpath("Corvane");
    // By position, the first line becomes HomePath, the third OwnerName, and the fourth to sixth
    // the font's name, size and bold flag. The blanks around a number are dropped: " 12 " is read
    // as 12.
    WriteFile("corvane.ini", "\\Corvane\r\nx\r\nAnn Author\r\nCourier\r\n 12 \r\n-1 \r\n 0 \r\n 0 \r\n");
    MDIForm1 main;
    const SharedState& s = Shared();
    EXPECT_EQ(testing_support::PaneText(main, MDIForm1::Pane::Message), "Welcome to Corvane32");
    EXPECT_EQ(s.DocCount, 0);
    EXPECT_EQ(s.CrLf, "\r\n");
    EXPECT_EQ(s.HomePath, "\\Corvane");
    EXPECT_EQ(s.OwnerName, "Ann Author");
    EXPECT_EQ(s.EditorFont.FontName, "Courier");
    EXPECT_EQ(s.EditorFont.FontSize, 12);
    EXPECT_EQ(s.EditorFont.FontBold, -1);
    EXPECT_EQ(platform::HelpFile(), "\\Corvane\\corvane.hlp");
    EXPECT_EQ(QDir::currentPath(), RootPath("Corvane"));
    EXPECT_EQ(main.windowTitle(), "Corvane 1.6/32-bit");
    EXPECT_TRUE(main.documents().area()->subWindowList().isEmpty());
}

TEST_F(InitialiseMainFrame, NoSettingsFileKeepsTheDefaults)
{
    MDIForm1 main;
    const SharedState& s = Shared();
    EXPECT_EQ(s.HomePath, "");
    EXPECT_EQ(s.EditorFont.FontName, "MS Sans Serif");
    EXPECT_EQ(s.EditorFont.FontSize, 10);
    // The help path is the home path with "\corvane.hlp" after it, so an empty home leaves just
    // that.
    EXPECT_EQ(platform::HelpFile(), "\\corvane.hlp");
    EXPECT_EQ(QDir::currentPath(), root.path()) << "the current folder stays as it was";
    main.documents().NewDocument();
    Form2* page = main.documents().ActiveDocument();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Caption(), "+ Document 1 *");
}

TEST_F(InitialiseMainFrame, MissingHomeFolderLeavesTheCurrentFolder)
{
    WriteFile("corvane.ini", "\\NoSuchFolder\r\n");
    MDIForm1 main;
    // The path is kept as written even though the folder is missing, and the help file path is
    // still built from it.
    EXPECT_EQ(Shared().HomePath, "\\NoSuchFolder");
    EXPECT_EQ(QDir::currentPath(), root.path());
    EXPECT_EQ(platform::HelpFile(), "\\NoSuchFolder\\corvane.hlp");
}

TEST_F(InitialiseMainFrame, HelpContentsShowsTheHelpFile)
{
    QDir(root.path()).mkpath("Home");
    WriteFile("corvane.ini", "\\Home\r\n");
    // Written in capitals while the program asks for corvane.hlp, so the lookup has to ignore
    // letter case.
    WriteFile("Home/CORVANE.HLP", "<html><body><h1>Corvane32 Help</h1></body></html>\r\n");
    MDIForm1 main;
    main.show();
    main.activateWindow();
    // The command works by sending a key, so the window must be active before it is triggered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    testing_support::Command(main, "HELPCONTENTS")
        ->trigger(); // sends F1, which is handled once the event loop runs
    QTextBrowser* viewer = nullptr;
    ASSERT_TRUE(testing_support::WaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible())
                viewer = b;
        return viewer != nullptr;
    }));
    EXPECT_TRUE(viewer->toPlainText().contains("Corvane32 Help"));
}

TEST_F(StartUpRun, HandsOverOnceToTheMaximisedMainWindow)
{
    StartUp run;
    // A QPointer, because the splash deletes itself during the run and the test asks later whether
    // it has gone.
    QPointer<Form1> splash = run.splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->windowTitle(), "Welcome to Corvane for Windows 95");
    EXPECT_EQ(splash->Timer1->interval(), 2000);
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_FALSE(run.mainWindow());
    bool hiddenAtHandOver = false;
    // Connected before the wait, and false to begin with, so a signal that never comes fails the
    // test as well.
    QObject::connect(splash, &Form1::handOver, [&] { hiddenAtHandOver = !splash->isVisible(); });
    // Twice the splash timer's 2000 ms, to leave room for a slow machine.
    ASSERT_TRUE(testing_support::WaitFor([&] { return run.mainWindow() != nullptr; }, 4000));
    MDIForm1* main = run.mainWindow();
    EXPECT_TRUE(hiddenAtHandOver);
    EXPECT_TRUE(main->isMaximized());
    EXPECT_EQ(testing_support::PaneText(*main, MDIForm1::Pane::Message), "Welcome to Corvane32");
    // Once handed over, the splash is gone for good, and its timer with it.
    EXPECT_TRUE(testing_support::WaitFor([&] { return splash.isNull() && run.splash() == nullptr; }));
    main->showNormal(); // nothing re-maximises it
    QTest::qWait(50);
    EXPECT_FALSE(main->isMaximized());
}

TEST_F(StartUpRun, ClosingItEndsTheRunWithoutAMainWindow)
{
    StartUp run;
    Form1* splash = run.splash();
    splash->close();
    EXPECT_FALSE(splash->Timer1->isActive());
    // A little longer than the timer's 2000 ms: had it still been running, it would have fired by
    // now.
    QTest::qWait(2100);
    EXPECT_FALSE(run.mainWindow());
}
