/*
 * Checks text search and the bracket count from the user's side, through the main window's command
 * and button. Find reads its dialog's fields, hides the dialog, and either selects the first match
 * in the current page or reports that there is none. The bracket check counts characters in the
 * page and answers with a message, with a beep first if the counts differ. A scripted prompter
 * records the messages and a hook records the beeps, so tests can compare what was said and in
 * which order. One group calls the search function directly with longer texts.
 */
#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "editor/find_dialog.h"
#include "editor/text_search.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "support/control_places.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using platform::MsgIcon;
using platform::MsgResult;
using platform::Twips;
using testing_support::MainWindowTest;
using testing_support::PromptKind;

// Fixture that records the state of the program at the moment of a beep, since the order of beep,
// cursor and message can't be read from the end result.
class FindAndBrackets : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first; the desktop and prompter used by the hook belong to it.
        MainWindowTest::SetUp();
        desktop->onBeep = [this] {
            ++beeps;
            // An empty list at this moment means the message has not been asked yet. That holds as
            // a test of order only if the list was cleared beforehand.
            beepedBeforeBox = prompts->asked.isEmpty();
            beepedWithoutHourglass = QApplication::overrideCursor() == nullptr;
        };
    }

    // A table row's own run: no page, no dialog, nothing asked.
    void FreshMainWindow()
    {
        // The window goes before the state is reset, and the new one is built on the cleared
        // state. Messages and beeps are cleared last, so nothing from the start-up counts against
        // the row.
        main.reset();
        ResetSharedState();
        main = std::make_unique<MDIForm1>();
        main->show();
        prompts->asked.clear();
        beeps = 0;
    }
    // The new page becomes the active document, which is the one the search and the bracket check
    // work on.
    Form2* openPage(const QString& text)
    {
        NewDocument();
        Form2* page = ActiveDocument();
        page->Text1->SetText(text);
        return page;
    }
    Form14* ShowFind()
    {
        Command("FINDTEXT")->trigger();
        return main->findChild<Form14*>();
    }
    // Shows the dialog, fills it in and presses Find.
    Form14* Find(const QString& what, bool matchCase)
    {
        // Reuses a hidden dialog if there is one, so both fields are set each time. The search
        // runs inside the click: if no match is expected, the answer to the message must be queued
        // before this is called.
        Form14* find = ShowFind();
        find->Text1->SetText(what);
        find->Check1->setChecked(matchCase);
        find->Command1->click();
        return find;
    }

    // Written by the beep hook. The two flags describe the latest beep and mean something only
    // when the count is above zero.
    int beeps = 0;
    bool beepedBeforeBox = false;
    bool beepedWithoutHourglass = false;
};

TEST_F(FindAndBrackets, DialogLayout)
{
    Form14* find = ShowFind();
    ASSERT_TRUE(find);
    EXPECT_TRUE(find->isWindow());
    EXPECT_EQ(find->windowTitle(), "Find Text");
    EXPECT_EQ(find->geometry(), QRect(Twips(3300), Twips(3180), Twips(5055), Twips(1770)));
    // Equal limits fix the size, so the dialog cannot be resized.
    EXPECT_EQ(find->minimumSize(), find->maximumSize());
    testing_support::ExpectPlaces({
        {find->Label1, find, "Text to search for:", 120, 180, 1575, 315},
        {find->Text1, find, "", 1800, 120, 3075, 375},
        {find->Check1, find, "Match Case", 1800, 600, 1755, 315},
        {find->Command1, find, "&Find", 2700, 1260, 1035, 375},
        {find->Command2, find, "&Close", 3840, 1260, 1035, 375},
    });
    EXPECT_TRUE(find->Label1->alignment() & Qt::AlignRight);
    EXPECT_FALSE(find->Check1->isChecked());
    // A screen reader names the search box by its label.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(find->Text1);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(QAccessible::Name), "Text to search for:");
}

// Match positions count UTF-16 units from 0, and a line break is one unit: in \"line one\\nline
// two\" the text \"E\\nL\" is found at 7 with length 3. Without match case both sides are compared
// in upper case, character by character, so a match is as long as the search text.
TEST_F(FindAndBrackets, FindSelectsTheFirstOccurrence)
{
    const struct
    {
        QString page;
        QString what;
        bool matchCase;
        // For example, \"hello\" is at 12 in \"Hello HELLO hello\" with match case and at 0
        // without it.
        int start; // -1: not found
    } cases[] = {
        {"one two one two", "two", true, 4},
        {"one two one two", "two", false, 4},
        {"<html><body>", "<html>", true, 0},
        {"Hello HELLO hello", "hello", false, 0},
        {"Hello HELLO hello", "HELLO", false, 0},
        {"Hello HELLO hello", "hello", true, 12},
        {"Hello HELLO hello", "hELLO", true, -1},
        {"un caf\u00e9 CAF\u00c9", "CAF\u00c9", false, 3},
        {"un caf\u00e9 CAF\u00c9", "caf\u00e9", true, 3},
        {"un caf\u00e9 CAF\u00c9", "caf\u00c9", true, -1},
        {"\u00e9t\u00e9", "\u00c9T\u00c9", false, 0},
        // Upper-casing must not widen the sharp s, or the match would move to the left.
        {"Ma\u00dfe: MASS", "mass", false, 6},
        {"Stra\u00dfe", "STRASSE", false, -1},
        // Upper case, not case folding: a dotless i upper-cases to I.
        {"\u0131x", "IX", false, 0},
        // A pair is upper-cased as its code point (DESERET SMALL/CAPITAL LETTER LONG I).
        {QString::fromUtf8("a\xf0\x90\x90\xa8z"), QString::fromUtf8("\xf0\x90\x90\x80Z"), false, 1},
        {QString::fromUtf8("a\xf0\x90\x90\xa8z"), QString::fromUtf8("\xf0\x90\x90\x80Z"), true, -1},
        {"line one\nline two", "E\nL", false, 7},
        {"short", "shorter", false, -1},
        {"", "", false, -1},
        {"", "x", true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.toStdString() + " / " + c.what.toStdString() +
                     (c.matchCase ? " (match case)" : ""));
        FreshMainWindow();
        Form2* page = openPage(c.page);
        // The second press starts with the first match already selected and must select the same
        // one again. In \"one two one two\" both presses give 4 and do not move on to 12.
        for (int press = 0; press < 2; ++press) {
            // One answer for each press without a match, which is why two recorded messages are
            // expected further down.
            if (c.start < 0)
                prompts->ExpectMessage(MsgResult::Ok);
            Form14* find = Find(c.what, c.matchCase);
            EXPECT_FALSE(find->isVisible());
            if (c.start >= 0) {
                EXPECT_EQ(page->Text1->SelStart(), c.start);
                EXPECT_EQ(page->Text1->SelLength(), c.what.size());
            }
        }
        EXPECT_EQ(page->Text1->Text(), c.page) << "Find changes no text";
        if (c.start >= 0) {
            EXPECT_TRUE(prompts->asked.isEmpty());
            continue;
        }
        ASSERT_EQ(prompts->asked.size(), 2);
        for (const auto& asked : prompts->asked) {
            EXPECT_EQ(asked.kind, PromptKind::Message);
            EXPECT_EQ(asked.text, "Text Not Found");
            EXPECT_EQ(asked.title, "Corvane32");
            EXPECT_EQ(asked.icon, MsgIcon::Exclamation);
            EXPECT_EQ(asked.buttons, platform::MsgButtons::Ok);
        }
    }
}

// Long enough for the search to skip whole stretches of text that cannot start a match.
TEST(FindFirstOccurrence, AcrossLongerTexts)
{
    // The filler shares no character with the search texts, so a search may pass over it in large
    // steps. The needle is placed at 29, 40, 50, 64 or 100 to catch a step that goes too far.
    const QString dots = QString(100, '.');
    // One code point but two UTF-16 units, so both cases have the same length and the match
    // position stays 40.
    const QString deseretSmall = QString::fromUtf8("\xf0\x90\x90\xa8");
    const QString deseretCapital = QString::fromUtf8("\xf0\x90\x90\x80");
    const struct
    {
        QString text;
        QString what;
        bool matchCase;
        // Expected start, or -1. The text ending in \"needl\" holds five of the six letters at its
        // very end and must not count as a match. The long s upper-cases to S, so \"SSTOP\" is
        // found at 50 without match case and not with it.
        qsizetype at;
    } cases[] = {
        {dots.left(29) + "Needle", "Needle", true, 29},
        {dots.left(29) + "Needle", "NEEDLE", false, 29},
        {dots.left(64) + "needle" + dots, "needle", true, 64},
        {dots.left(64) + "needle" + dots, "nEEDLE", false, 64},
        {dots + "NEEDLE", "needle", false, 100},
        {dots + "NEEDLE", "needle", true, -1},
        {dots + "needl", "needle", false, -1},
        {dots.left(50) + "s\u017ftop", "SSTOP", false, 50},
        {dots.left(50) + "s\u017ftop", "sstop", true, -1},
        {dots.left(40) + deseretSmall + "x", deseretCapital + "X", false, 40},
        {dots.left(40) + "\u0422" + dots, "\u0442", false, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFirstOccurrence(c.text, c.what, c.matchCase), c.at)
            << c.text.toStdString() << " / " << c.what.toStdString();
}

TEST_F(FindAndBrackets, EmptySearchTextPutsTheCaretAtTheStartAndFocusesThePage)
{
    Form2* page = openPage("<p>Some text</p>");
    // A selection away from the start is made first, so that 0 and 0 afterwards can only come from
    // Find.
    page->Text1->SetSelStart(5);
    page->Text1->SetSelLength(4);
    Form14* find = ShowFind();
    find->Text1->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    // Makes sure the page does not have the focus yet; otherwise the wait for it below would pass
    // without Find doing anything.
    ASSERT_NE(QApplication::focusWidget(), page->Text1);
    find->Command1->click();
    EXPECT_EQ(page->Text1->SelStart(), 0);
    EXPECT_EQ(page->Text1->SelLength(), 0);
    // Waits, because moving the focus to another window can need events that have not been handled
    // when the click returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == page->Text1; }));
    EXPECT_FALSE(find->isVisible());
}

// The page opened first also holds the word, at its very start. A search that ran through the
// pages in order would select it there, so its empty selection shows that the current page alone
// was searched.
TEST_F(FindAndBrackets, AMatchIsSelectedInTheFocusedCurrentPage)
{
    Form2* other = openPage("needle first");
    Form2* page = openPage("hay needle hay");
    Form14* find = ShowFind();
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    Find("NEEDLE", false);
    EXPECT_EQ(ActiveDocument(), page) << "the search runs in the page that was current";
    EXPECT_EQ(page->Text1->SelText(), "needle");
    EXPECT_EQ(other->Text1->SelLength(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == page->Text1; }));
}

// Find and Close both hide the dialog and keep its fields. The close box deletes it, so the next
// showing starts with an empty box and match case off.
TEST_F(FindAndBrackets, DialogKeepsItsFieldsUntilTheCloseBoxDiscardsIt)
{
    openPage("abc");
    Form14* find = Find("b", true);
    ASSERT_FALSE(find->isVisible());
    EXPECT_EQ(ShowFind(), find);
    EXPECT_TRUE(find->isVisible());
    find->Command2->click();
    EXPECT_FALSE(find->isVisible()) << "Close hides";
    ASSERT_EQ(ShowFind(), find) << "hidden, not discarded";
    EXPECT_EQ(find->Text1->Text(), "b");
    EXPECT_TRUE(find->Check1->isChecked());

    // A QPointer turns null when its object is deleted. The plain pointer can't show that, and a
    // new dialog might even get the same address.
    QPointer<Form14> closed = find;
    find->close();
    // Runs the queued deletion now, so the check that follows does not depend on the event loop.
    // From here on the old pointer must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "the close box discards the dialog";
    Form14* fresh = ShowFind();
    EXPECT_EQ(fresh->Text1->Text(), "");
    EXPECT_FALSE(fresh->Check1->isChecked());
}

// Without a page both commands stay silent: no message, no beep and no hourglass left behind.
TEST_F(FindAndBrackets, NoPageOpen)
{
    Form14* find = Find("anything", false);
    EXPECT_FALSE(find->isVisible()) << "Find only hides its dialog";
    Button("SSCommand5")->click();
    EXPECT_TRUE(prompts->asked.isEmpty());
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Counts the characters < and > wherever they stand, in comments and attribute values too, and
// does not pair them. The comment row has five of each, one of them the < inside title. In the row
// with the unfinished br there are four < and three >, so the error line is added. Large counts
// appear without a thousands separator, as in 1234.
TEST_F(FindAndBrackets, BracketCheckReportsBothCounts)
{
    const QString unequal = "Error: Unequal number of opening and closing tags. Check HTML syntax.";
    const struct
    {
        QString page;
        QString message;
    } cases[] = {
        {"", "Syntax Check Finished\r\nOpen Tags: 0    Closing Tags: 0\r\n"},
        {"no tags at all\nnone", "Syntax Check Finished\r\nOpen Tags: 0    Closing Tags: 0\r\n"},
        {"a > b and c < d", "Syntax Check Finished\r\nOpen Tags: 1    Closing Tags: 1\r\n"},
        {"<!-- <b> --><p title=\"<\">x</p>>", "Syntax Check Finished\r\nOpen Tags: 5    Closing Tags: 5\r\n"},
        {"<p>one<br\n<b>two</b>", "Syntax Check Finished\r\nOpen Tags: 4    Closing Tags: 3\r\n" + unequal},
        {QString(1234, '<') + QString(1000, '>'),
         "Syntax Check Finished\r\nOpen Tags: 1234    Closing Tags: 1000\r\n" + unequal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.left(40).toStdString());
        FreshMainWindow();
        Form2* page = openPage(c.page);
        page->Text1->SetSelStart(1);
        page->Text1->SetSelLength(2);
        // Read back instead of assuming 1 and 2, since an empty page cannot hold that selection.
        const int start = page->Text1->SelStart();
        const int length = page->Text1->SelLength();
        // Cleared just before the click, because the beep hook takes an empty list to mean that
        // the beep came before the message.
        prompts->asked.clear();
        beeps = 0;
        prompts->ExpectMessage(MsgResult::Ok);
        Button("SSCommand5")->click();
        ASSERT_EQ(prompts->asked.size(), 1);
        const auto& asked = prompts->asked.front();
        EXPECT_EQ(asked.text, c.message);
        EXPECT_EQ(asked.title, "Corvane 32-bit v1.6");
        EXPECT_EQ(asked.icon, MsgIcon::None);
        EXPECT_EQ(asked.buttons, platform::MsgButtons::Ok);
        // The expected message itself tells whether the counts differ, and with that whether
        // exactly one beep is due or none.
        const bool differ = c.message.endsWith(unequal);
        EXPECT_EQ(beeps, differ ? 1 : 0);
        if (differ) {
            EXPECT_TRUE(beepedBeforeBox);
            EXPECT_TRUE(beepedWithoutHourglass);
        }
        // The hourglass must be gone after the check whether or not the counts agreed.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(page->Text1->Text(), c.page);
        EXPECT_EQ(page->Text1->SelStart(), start) << "the selection stays";
        EXPECT_EQ(page->Text1->SelLength(), length);
    }
}
