// What every window does with a file it cannot write or read: the old file stays whole, the
// message names the file and the reason, and the window keeps what the user had.
#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "editor/configuration_dialog.h"
#include "mainwindow/main_window.h"
#include "platform/services.h"
#include "sites/site_manager.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"
#include "support/write_failure.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using platform::MsgResult;
using testing_support::PromptKind;

// Finds actions and buttons by object name, so renaming one in the window breaks these tests when
// they run, not when they are built. The base fixture supplies the drive root, the scripted
// prompts and the record of what the desktop was asked to open.
class FileErrors : public testing_support::MainWindowTest
{
protected:
    // A failed ASSERT leaves just this function, and the caller runs on. SiteManager then still
    // does its lookup, which is why its callers check the pointer they get.
    void Trigger(const char* action) const
    {
        QAction* found = main->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(found) << action;
        found->trigger();
    }
    void Click(const char* button) const
    {
        auto* found = main->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(found) << button;
        found->click();
    }
    // Keys go in at the caret and replace nothing, so "new text " typed into a page just opened
    // lands before "old".
    static void Type(QWidget* box, const char* keys) { QTest::keyClicks(box, QString::fromLatin1(keys)); }
    // Replaces the box's text through the clipboard, as a user's paste does.
    static void Paste(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // A new run that reads the settings file as it stands.
    void Restart()
    {
        // The old window goes before the state is reset and the new window is built. Pointers into
        // the old window, such as one from SiteManager, dangle from here on.
        main.reset();
        ResetSharedState();
        main = std::make_unique<MDIForm1>();
        main->show();
    }
    Form5* SiteManager() const
    {
        Trigger("RUNSITEMAN");
        return main->findChild<Form5*>();
    }
};

// Each way the program writes a file, made to fail as on a full disk, then tried again once the
// disk has room.
TEST_F(FileErrors, FailedWriteKeepsTheOldFileAndTheWindowAndSaysWhy)
{
    const QStringList& previewed = desktop->opened;
    // The lambdas capture these by reference: prepare sets the one its case needs, and the later
    // steps read it.
    Form2* page = nullptr;
    Form5* site = nullptr;
    Form13* configuration = nullptr;
    const struct
    {
        const char* name;
        QString file; // under the drive root
        QByteArray old;
        // The site file is named by the folder as typed in the window, "\\site"; the other cases
        // use the full path under the drive root.
        QString shownPath; // as the message names it
        // Run in this order: prepare once, act while writes fail, kept, act again with writes
        // working, done.
        std::function<void()> prepare, act, kept, done;
    } cases[] = {
        {"File > Save", "kept.htm", "old\r\n", RootPath("kept.htm"),
         [&] {
             page = Open("kept.htm");
             Type(page->Text1, "new text ");
         },
         [&] { Trigger("FILESAVE"); }, [&] { EXPECT_EQ(page->Caption(), RootPath("kept.htm") + " *"); },
         [&] {
             EXPECT_EQ(ReadFile("kept.htm"), "new text old\r\n");
             EXPECT_EQ(page->Caption(), RootPath("kept.htm"));
         }},
        {"Preview", "view.htm", "old\r\n", RootPath("view.htm"),
         [&] {
             page = Open("view.htm");
             Type(page->Text1, "new ");
         },
         [&] { Click("Command2"); },
         [&] {
             EXPECT_TRUE(previewed.isEmpty()) << "a page not saved is not previewed";
             EXPECT_TRUE(page->isMarked());
         },
         [&] { EXPECT_EQ(previewed, QStringList({RootPath("view.htm")})); }},
        {"Save site", "site/mine.sit", "Old                           old.htm\r\n", "\\site\\mine.sit",
         [&] {
             site = SiteManager();
             ASSERT_TRUE(site);
             Type(site->Text1, "mine");
             Type(site->Text2, "\\site");
             // Command1 asks twice, first for the page's file name and then for its description,
             // so the answers are queued in that order.
             prompts->ExpectInput(QStringLiteral("a.htm"));
             // The length matters: a shorter site file could stay under the write limit and be
             // saved, with no failure to see.
             prompts->ExpectInput(QStringLiteral("A description long enough to pass the write limit"));
             site->Command1->click();
         },
         [&] { site->SSCommand3->click(); },
         [&] {
             // One entry and not two: the window holds the page just added and has not loaded the
             // entry in the old file.
             ASSERT_EQ(site->ListView1->count(), 1);
             EXPECT_EQ(site->ListView1->item(0)->data(kPageKeyRole).toString(), "a.htm");
         },
         [&] { EXPECT_TRUE(ReadFile("site/mine.sit").contains("a.htm")); }},
        {"Configuration OK", "CORVANE.INI",
         "C:\\OLD\r\nThis line left in for compatability with Corvane16\r\nAnn\r\nCourier New\r\n 9 \r\n 0 "
         "\r\n-1 \r\n 0 \r\n",
         RootPath("CORVANE.INI"),
         [&] {
             Restart(); // the file as an earlier run left it, with its own letter case
             Trigger("CONFIGURE");
             configuration = main->findChild<Form13*>();
             ASSERT_TRUE(configuration);
             // The boxes already hold the old settings, so the text is replaced; typed keys would
             // mix with it.
             Paste(configuration->Text1, "C:\\NEW");
             Paste(configuration->Text3, "Bea");
         },
         [&] { QTest::mouseClick(configuration->Command1, Qt::LeftButton); },
         [&] {
             // The shared settings change only once the file is written, so after a failed save
             // the running program and the file still agree.
             EXPECT_EQ(Shared().HomePath, "C:\\OLD");
             EXPECT_EQ(Shared().OwnerName, "Ann");
             EXPECT_TRUE(configuration->isVisible());
             EXPECT_EQ(configuration->Text1->Text(), "C:\\NEW");
         },
         [&] {
             EXPECT_FALSE(configuration->isVisible());
             EXPECT_EQ(Shared().HomePath, "C:\\NEW");
             EXPECT_EQ(ReadFile("CORVANE.INI"),
                       "C:\\NEW\r\nThis line left in for compatability with "
                       "Corvane16\r\nBea\r\nCourier New\r\n 9 \r\n 0 \r\n-1 \r\n 0 \r\n");
         }},
    };
    QDir(root.path()).mkpath("site");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.file, c.old);
        // Listed once the old file is in place, so that the comparison after the failure shows up
        // a file the save left behind.
        const QStringList files = QDir(QFileInfo(RootPath(c.file)).path()).entryList(QDir::Files);
        c.prepare();
        // An ASSERT inside a prepare lambda ends only the lambda. Without this check the next
        // steps could use a null window pointer.
        if (::testing::Test::HasFatalFailure())
            return;
        // Counted after prepare, since the site case has two inputs asked there, and the list
        // grows from case to case.
        const qsizetype asked = prompts->asked.size();
        prompts->ExpectMessage(MsgResult::Ok);
        {
            // The failure lasts until the closing brace, so the second act below writes normally.
            testing_support::WriteFailure full;
            c.act();
        }
        ASSERT_EQ(prompts->asked.size(), asked + 1) << "one message and no other question";
        // The reference may dangle once another prompt joins the list, so its uses come before the
        // second act.
        const testing_support::Asked& message = prompts->asked.back();
        EXPECT_EQ(message.kind, PromptKind::Message);
        EXPECT_EQ(message.icon, platform::MsgIcon::Exclamation);
        const QString said = "Could not save " + c.shownPath + "\r\n";
        EXPECT_TRUE(message.text.startsWith(said)) << message.text.toStdString();
        EXPECT_GT(message.text.size(), said.size()) << "the reason follows";
        EXPECT_EQ(ReadFile(c.file), c.old);
        EXPECT_EQ(QDir(QFileInfo(RootPath(c.file)).path()).entryList(QDir::Files), files)
            << "no temporary file left";
        c.kept();

        c.act();
        EXPECT_EQ(prompts->asked.size(), asked + 1) << "the second try goes through unasked";
        c.done();
    }
}

// A page file that cannot be read (a folder, for root too) is reported and opens no window, so
// that no window is left whose save could overwrite it.
TEST_F(FileErrors, UnreadablePageOpensNoWindow)
{
    const struct
    {
        const char* name;
        const char* folder; // under the drive root
        QString shownPath;
        std::function<void()> open;
    } cases[] = {
        {"File > Open", "folder.htm", RootPath("folder.htm"),
         [&] {
             // Both replies are queued before the action, because the dialog and the message come
             // up while Trigger runs.
             prompts->ExpectOpen(RootPath("folder.htm"));
             prompts->ExpectMessage(MsgResult::Ok);
             Trigger("FILEOPEN");
         }},
        {"site page", "site/folder.htm", "\\site\\folder.htm",
         [&] {
             Form5* site = SiteManager();
             ASSERT_TRUE(site);
             Type(site->Text2, "\\site");
             prompts->ExpectInput(QStringLiteral("folder.htm"));
             prompts->ExpectInput(QStringLiteral("A folder"));
             site->Command1->click();
             site->ListView1->setCurrentRow(0);
             prompts->ExpectMessage(MsgResult::Ok);
             site->Command3->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // mkpath makes the parent too, so the second case gets its site folder here.
        QDir(root.path()).mkpath(QString::fromLatin1(c.folder));
        c.open(); // answers the report with OK
        // The shared count, the active window and the window list must agree that nothing was
        // opened.
        EXPECT_EQ(Shared().DocCount, 0);
        EXPECT_EQ(ActiveDocument(), nullptr);
        EXPECT_TRUE(documents().windows().isEmpty());
        ASSERT_FALSE(prompts->asked.isEmpty());
        EXPECT_EQ(prompts->asked.back().kind, PromptKind::Message);
        EXPECT_TRUE(prompts->asked.back().text.startsWith("Could not open " + c.shownPath + "\r\n"))
            << prompts->asked.back().text.toStdString();
    }
}
