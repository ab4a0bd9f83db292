/*
 * Checks the main window's fixed parts against tables: the toolbar, the status panes, the menus
 * and the tag bar, followed by the arranging of page windows. Controls and menu items are looked
 * up by object name, and positions are compared after Twips has converted the design units.
 * Simulated mouse moves and key presses go in, and the text of a status pane comes out. Tests that
 * count pane writes listen to the status bar's PaneWritten signal.
 */
#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::Twips;
using testing_support::MainWindowTest;

class MainWindow : public MainWindowTest
{
};

// The buttons share one top and one height, so the table gives just the left edge and width of
// each.
TEST_F(MainWindow, ToolbarButtonsSitWhereDesignedWithTheirHints)
{
    const struct
    {
        const char* name;
        int left;
        int width;
        const char* hint;
    } buttons[] = {
        {"SSCommand1", 60, 375, "Creates a new document"},
        {"SSCommand2", 420, 375, "Opens an existing file"},
        {"SSCommand3", 900, 435, "Saves the current file"},
        {"SSCommand6", 1380, 735, "Saves the file under a different name"},
        {"SSCommand4", 2160, 375, "Configures Corvane32"},
        {"SSCommand5", 2580, 375, "Checks HTML bracket syntax"},
        {"SSCommand7", 3000, 375, "Selects a text foreground colour"},
        {"Command1", 3480, 615, "Inserts an HTML tag of your choice"},
        {"SSCommand8", 4140, 495, "Opens the site manager"},
        {"SSCommand9", 4680, 435, "Opens the colour wizard"},
        {"Command2", 5160, 735, "Opens your web browser with the document"},
        {"SSCommand10", 5940, 495, "Opens the image map wizard"},
        {"SSCommand11", 7380, 375, "Copies text to the clipboard"},
        {"SSCommand12", 7800, 375, "Cuts text to the clipboard"},
        {"SSCommand14", 8220, 375, "Deletes the selected text"},
        {"SSCommand13", 8640, 375, "Pastes text from the clipboard"},
    };
    const QList<QAbstractButton*> all =
        testing_support::Child<QWidget>(*main, "Picture1")->findChildren<QAbstractButton*>();
    // The size is compared first, so a button that is missing from the table fails the test too.
    EXPECT_EQ(all.size(), std::size(buttons));
    for (const auto& b : buttons) {
        auto* button = testing_support::Child<QWidget>(*main, "Picture1")
                           ->findChild<QAbstractButton*>(QString::fromLatin1(b.name));
        ASSERT_TRUE(button) << b.name;
        EXPECT_EQ(button->geometry(), QRect(Twips(b.left), Twips(60), Twips(b.width), Twips(375))) << b.name;
        // Moving the mouse over a button is what puts its hint in the message pane.
        QTest::mouseMove(button);
        EXPECT_EQ(PaneText(MDIForm1::Pane::Message), QString::fromLatin1(b.hint)) << b.name;
        // A PictureButton is expected to have an icon, except Save As, which shows text. The
        // comparison works both ways, so an icon on a plain text button fails as well.
        const bool picture = qobject_cast<platform::PictureButton*>(button) && button != Button("SSCommand6");
        EXPECT_EQ(!button->icon().isNull(), picture) << b.name << " shows a picture exactly when it should";
    }
    EXPECT_EQ(Button("SSCommand6")->text(), "Save As");
    EXPECT_EQ(Button("Command1")->text(), "Tags");
    EXPECT_EQ(Button("Command2")->text(), "Preview");
}

// A mouse crossing a button sends a stream of move events, and writing the same hint again for
// each would be wasted work. The 18 moves here, x from 2 to 19, must give one write.
TEST_F(MainWindow, HoverStreamWritesThePaneOnce)
{
    QSignalSpy writes(testing_support::StatusBar(*main), &platform::StatusBar::PaneWritten);
    for (int x = 2; x < 20; ++x)
        QTest::mouseMove(Button("SSCommand1"), QPoint(x, 10));
    EXPECT_EQ(writes.count(), 1);
    QTest::mouseMove(Button("SSCommand2"));
    QTest::mouseMove(documents().area()); // off the toolbar: the last hint stays
    EXPECT_EQ(PaneText(MDIForm1::Pane::Message), "Opens an existing file");
    EXPECT_EQ(writes.count(), 2);
    // Setting the text that the pane already shows must not count as a write, even when it is set
    // directly.
    main->SetStatusText(MDIForm1::Pane::Message, QStringLiteral("Opens an existing file"));
    EXPECT_EQ(writes.count(), 2);
}

// Each key press flips its pane, and the keys go to the native window as real ones would. The
// first press of Insert gives OVR, so the window starts out in insert mode.
TEST_F(MainWindow, KeyPanesFollowTheirToggles)
{
    EXPECT_EQ(PaneText(MDIForm1::Pane::Caps), "");
    QWindow* window = main->windowHandle();
    QTest::keyClick(window, Qt::Key_CapsLock);
    EXPECT_EQ(PaneText(MDIForm1::Pane::Caps), "CAPS");
    QTest::keyClick(window, Qt::Key_CapsLock);
    EXPECT_EQ(PaneText(MDIForm1::Pane::Caps), "");
    QTest::keyClick(window, Qt::Key_NumLock);
    EXPECT_EQ(PaneText(MDIForm1::Pane::Num), "NUM");
    QTest::keyClick(window, Qt::Key_Insert);
    EXPECT_EQ(PaneText(MDIForm1::Pane::Insert), "OVR");
    QTest::keyClick(window, Qt::Key_Insert);
    EXPECT_EQ(PaneText(MDIForm1::Pane::Insert), "INS");
}

// Object names are matched with regard to case, so the mixed spellings in the table must stay as
// they are. No item may have a keyboard shortcut set on its action.
TEST_F(MainWindow, MenusHoldEveryItemWithItsCaption)
{
    const struct
    {
        const char* name;
        const char* caption;
    } items[] = {
        {"FILENEW", "&New"},
        {"TEMPLATERUN", "New from &Template"},
        {"FILEDOCWIZARD", "&Document Wizard"},
        {"FILEOPEN", "&Open"},
        {"FILESAVE", "&Save"},
        {"FILESAVEAS", "Save &As"},
        {"CONFIGURE", "&Configure"},
        {"FILEEXIT", "E&xit"},
        {"EDITCUT", "&Cut"},
        {"EDITCOPY", "&Copy"},
        {"editPASTE", "&Paste"},
        {"editDelete", "&Delete"},
        {"FINDTEXT", "&Find"},
        {"DWIZ", "&Document Wizard"},
        {"COLORWIZ", "&Color Wizard"},
        {"IMAPWIZRUN", "&Image Map Wizard"},
        {"RUNSITEMAN", "&Site Manager"},
        {"TABWIZ", "&Table Wizard"},
        {"WINCASCADE", "&Cascade"},
        {"TILEHORIZONTAL", "&Horizontally"},
        {"TILEVERTICALLY", "&Vertically"},
        {"WINARRANGE", "&Arrange Icons"},
        {"HELPCONTENTS", "&Contents"},
        {"HELPABOUT", "&About"},
        {"DIDYOUKNOW", "&Did You Know..."},
    };
    for (const auto& item : items) {
        auto* action = main->findChild<QAction*>(QString::fromLatin1(item.name));
        ASSERT_TRUE(action) << item.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(item.caption)) << item.name;
        EXPECT_TRUE(action->shortcut().isEmpty()) << item.name;
    }
    QStringList menus;
    for (QAction* menu : main->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "Wi&zards and Tools", "&Window", "&Help"}));
}

// Covers the page list in the Window menu, activation through that list, and the arranging of
// minimised pages.
TEST_F(MainWindow, WindowMenuListsAndArrangesThePages)
{
    Command("WINCASCADE")->trigger(); // nothing open: nothing happens
    NewDocument();
    NewDocument();
    NewDocument();
    // The signal is emitted by hand, as opening the menu would do, so the list can be read without
    // showing a popup.
    emit testing_support::Child<QMenu>(*main, "WINDOWMENU")->aboutToShow();
    QStringList listed;
    for (QAction* action : testing_support::Child<QMenu>(*main, "WINDOWMENU")->actions()) {
        // Picks out the page entries: they start with an ampersand and a number and hold the word
        // Document, unlike the menu's fixed items.
        if (action->text().startsWith('&') && action->text().contains("Document"))
            listed << action->text();
    }
    EXPECT_EQ(listed, QStringList({"&1 + Document 1 *", "&2 + Document 2 *", "&3 + Document 3 *"}));
    // The pages are the last three entries, so size minus 3 is the first of them. It belongs to
    // Document 1, while Document 3 was opened last.
    testing_support::Child<QMenu>(*main, "WINDOWMENU")
        ->actions()
        .at(testing_support::Child<QMenu>(*main, "WINDOWMENU")->actions().size() - 3)
        ->trigger();
    EXPECT_EQ(ActiveDocument()->Caption(), "+ Document 1 *");

    for (QMdiSubWindow* window : documents().area()->subWindowList())
        window->showMinimized();
    Command("WINARRANGE")->trigger();
    // Collects the bottom edge of each minimised window. A set keeps equal values once, so a size
    // of 1 means that they share one line.
    QSet<int> tops;
    for (QMdiSubWindow* window : documents().area()->subWindowList())
        tops << window->geometry().bottom();
    EXPECT_EQ(tops.size(), 1) << "icons line up along one edge";
    // The three new pages are unsaved, as the asterisks in their captions show, and closing asks
    // about each. The answers have to be queued before close() runs.
    prompts->ExpectMessage(platform::MsgResult::No);
    prompts->ExpectMessage(platform::MsgResult::No);
    prompts->ExpectMessage(platform::MsgResult::No);
    main->close();
}

TEST_F(MainWindow, TagBarHoldsTwoRowsOfButtons)
{
    ASSERT_EQ(testing_support::TagButtons(*main).size(), 21);
    EXPECT_EQ(testing_support::TagButtons(*main).first()->text(), "<html>");
    EXPECT_EQ(testing_support::TagButtons(*main).first()->geometry(),
              QRect(Twips(60), Twips(60), Twips(615), Twips(255)));
    // Button names don't follow the count: the last of the 21 buttons is Command24. The two rows
    // start at 60 and 300 design units from the top.
    EXPECT_EQ(testing_support::TagButtons(*main).last()->objectName(), "Command24");
    EXPECT_EQ(testing_support::TagButtons(*main).last()->geometry(),
              QRect(Twips(5340), Twips(300), Twips(1335), Twips(255)));
}

TEST_F(MainWindow, CascadedPagesKeepAUsableSize)
{
    // The window gets a known size first, because the size of cascaded pages depends on the space
    // they have.
    main->resize(900, 700);
    for (int i = 0; i < 3; ++i)
        NewDocument();
    Command("WINCASCADE")->trigger();
    // Lets pending resize and layout events run, so that the sizes measured below are the final
    // ones.
    QCoreApplication::processEvents();
    for (QMdiSubWindow* window : documents().area()->subWindowList()) {
        EXPECT_GE(window->width(), 300);
        EXPECT_GE(window->height(), 200);
        // The frame alone could be large enough while the text box inside is squeezed, so its
        // height is checked separately.
        EXPECT_GT(qobject_cast<Form2*>(window)->Text1->height(), 100);
    }
}
