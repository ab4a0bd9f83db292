/*
 * Exercises the commands that change a page's text: the tag buttons, cut, copy, paste, delete and
 * the colour button. A test opens a saved page, sets a selection in its Text1, triggers a menu
 * item or clicks a button, then checks the text, the caret, the clipboard and the changed mark in
 * the caption. Colour dialogs are answered by a script, so the answer must be queued before the
 * click that asks for it. The clipboard is shared by the whole application, so tests that depend
 * on its content set it first.
 */
#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using testing_support::MainWindowTest;
using testing_support::PromptKind;

// Red sits in the lowest byte of the value and blue in the third, the reverse of the order in
// HTML. So 1193046, which is 0x123456, becomes 563412, and 255 becomes FF0000. Small values keep
// their leading zeros.
TEST(HexTriplet, ReordersTheValueIntoRedGreenBlue)
{
    const struct
    {
        qint32 colour;
        const char* hex;
    } cases[] = {
        {0, "000000"},       {255, "FF0000"},      {65280, "00FF00"}, {16711680, "0000FF"}, {41136, "B0A000"},
        {1193046, "563412"}, {16777215, "FFFFFF"}, {128, "800000"},   {32768, "008000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexTriplet(c.colour), QLatin1String(c.hex)) << c.colour;
}

class EditingCommands : public MainWindowTest
{
protected:
    // A saved page, opened through File > Open, so that its caption carries no mark until it changes.
    Form2* OpenSaved(const QString& name, const QByteArray& bytes)
    {
        Form2* page = Open(name, bytes);
        // A page that is missing or already marked fails here, because a later check of the mark
        // would then prove nothing.
        EXPECT_TRUE(page && !page->Caption().endsWith(kChangedMark));
        return page;
    }

    // Offsets count characters as the text box holds them, with a line break as one: in
    // "<p>word</p>" followed by a break, offset 11 is the break.
    static void Select(Form2* page, int start, int length)
    {
        page->Text1->SetSelStart(start);
        page->Text1->SetSelLength(length);
    }

    static bool Marked(Form2* page) { return page->Caption().endsWith(kChangedMark); }

    // Finds a tag button by its exact caption. With no match it records a failure and returns
    // null.
    platform::CommandButton* TagButton(const char* caption) const
    {
        for (platform::CommandButton* button : testing_support::TagButtons(*main)) {
            if (button->text() == QLatin1String(caption))
                return button;
        }
        ADD_FAILURE() << "no tag button " << caption;
        return nullptr;
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }
};

// The caption goes in as it stands, without a closing tag, and whatever was selected is lost. The
// caret ends just behind it with nothing selected: "<b>" put in at 3 leaves the caret at 6.
TEST_F(EditingCommands, TagButtonPutsItsCaptionInPlaceOfTheSelection)
{
    const struct
    {
        const char* button;
        int start;
        int length;
        const char* text;
    } cases[] = {
        {"<b>", 3, 0, "<p><b>word</p>\n"},                   // at the caret
        {"<b>", 3, 4, "<p><b></p>\n"},                       // the word is replaced, not wrapped
        {"<layer name=", 0, 0, "<layer name=<p>word</p>\n"}, // stops before its value
        {"<h6>", 11, 1, "<p>word</p><h6>"},                  // over a line break
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case opens the page anew, so neither the text nor the changed mark carries over
        // from the case before.
        Form2* page = OpenSaved("page.htm", "<p>word</p>\r\n");
        Select(page, c.start, c.length);
        Click(TagButton(c.button));
        EXPECT_EQ(page->Text1->Text(), QLatin1String(c.text));
        EXPECT_EQ(page->Text1->SelStart(), c.start + int(qstrlen(c.button)));
        EXPECT_EQ(page->Text1->SelLength(), 0);
        EXPECT_TRUE(Marked(page));
    }
}

TEST_F(EditingCommands, CutThenPasteRestoresTheText)
{
    Form2* page = OpenSaved("page.htm", "<p>a word here</p>\r\n");
    const QString original = page->Text1->Text();
    // Characters 5 to 9 are "word " with its trailing space. The cut leaves the caret at 5, so the
    // paste needs no new selection and ends at 5 + 5 = 10.
    Select(page, 5, 5);
    Click(Button("SSCommand12"));
    EXPECT_EQ(Clipboard()->text(), "word ");
    EXPECT_EQ(page->Text1->Text(), "<p>a here</p>\n");
    EXPECT_TRUE(Marked(page));

    Command("editPASTE")->trigger();
    EXPECT_EQ(page->Text1->Text(), original);
    EXPECT_EQ(page->Text1->SelStart(), 10);

    // Pasted again over a selection, the clipboard's text takes its place.
    Select(page, 0, 3);
    Click(Button("SSCommand13"));
    EXPECT_EQ(page->Text1->Text(), "word a word here</p>\n");
}

// CR LF, a lone CR and a lone LF each count as one break. In the middle, CR CR LF makes two
// breaks, a lone CR and then a pair, and the closing LF CR makes two as well because that order is
// no pair. The result has 10 characters, which is where the caret ends.
TEST_F(EditingCommands, PastedLineBreaksBecomeOneCharacterEach)
{
    Form2* page = OpenSaved("page.htm", "");
    Clipboard()->setText(QStringLiteral("a\r\nb\rc\r\r\nd\n\r"));
    Command("editPASTE")->trigger();
    EXPECT_EQ(page->Text1->Text(), "a\nb\nc\n\nd\n\n");
    EXPECT_EQ(page->Text1->SelStart(), 10);
}

TEST_F(EditingCommands, CopyLeavesThePageAsItWas)
{
    Form2* page = OpenSaved("page.htm", "one\r\ntwo\r\n");
    Select(page, 2, 3);
    Click(Button("SSCommand11"));
    // The clipboard gets the page's own line break, as the text box holds it.
    EXPECT_EQ(Clipboard()->text(), "e\nt");
    EXPECT_EQ(page->Text1->Text(), "one\ntwo\n");
    EXPECT_FALSE(Marked(page));
}

// Copy and cut replace the old clipboard text with an empty one even when nothing is selected,
// while delete leaves the clipboard alone. Delete without a selection must not remove the
// character after the caret either.
TEST_F(EditingCommands, CopyAndCutWithNothingSelectedEmptyTheClipboard)
{
    Form2* page = OpenSaved("page.htm", "one\r\n");
    for (QAction* command : {Command("EDITCOPY"), Command("EDITCUT"), Command("editDelete")}) {
        SCOPED_TRACE(command->objectName().toStdString());
        Clipboard()->setText(QStringLiteral("old"));
        Select(page, 2, 0);
        command->trigger();
        EXPECT_EQ(Clipboard()->text(), command == Command("editDelete") ? "old" : "");
        EXPECT_EQ(page->Text1->Text(), "one\n");
        EXPECT_EQ(page->Text1->SelStart(), 2);
    }
}

// Paste replaces the selection with whatever text the clipboard has, and no text counts as an
// empty string, so the selected word goes and the page is marked as changed. Both an empty
// clipboard and one that holds just a picture are tried.
TEST_F(EditingCommands, PasteWithoutTextOnTheClipboardRemovesTheSelection)
{
    const std::function<void()> noText[] = {
        [] { Clipboard()->clear(); },
        [] {
            auto* picture = new QMimeData;
            picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
            // The clipboard takes ownership of the mime data, so it is not deleted here.
            Clipboard()->setMimeData(picture);
        },
    };
    for (const auto& empty : noText) {
        Form2* page = OpenSaved("page.htm", "<p>word</p>\r\n");
        empty();
        Select(page, 3, 4);
        Command("editPASTE")->trigger();
        EXPECT_EQ(page->Text1->Text(), "<p></p>\n");
        EXPECT_TRUE(Marked(page));
    }
}

TEST_F(EditingCommands, WithNoPageOpenNothingHappens)
{
    Clipboard()->setText(QStringLiteral("kept"));
    const QList<QAction*> items = {Command("EDITCUT"), Command("EDITCOPY"), Command("editPASTE"),
                                   Command("editDelete")};
    for (QAction* item : items)
        item->trigger();
    for (QAbstractButton* button :
         {Button("SSCommand11"), Button("SSCommand12"), Button("SSCommand13"), Button("SSCommand14")})
        Click(button);
    Click(TagButton("<html>"));
    // The colour dialog still comes up, and what is confirmed in it is kept for the next tag.
    prompts->ExpectColour(0xFF0000);
    Click(Button("SSCommand7"));

    EXPECT_EQ(Clipboard()->text(), "kept");
    EXPECT_TRUE(documents().area()->subWindowList().isEmpty());
    EXPECT_EQ(Shared().DocCount, 0);
    // One question in total: the other commands returned without asking for anything.
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::Colour);

    Form2* page = OpenSaved("page.htm", "");
    // nullopt stands for a cancelled dialog. The tag still goes in, with the colour confirmed
    // while no page was open.
    prompts->ExpectColour(std::nullopt);
    Click(Button("SSCommand7"));
    EXPECT_EQ(page->Text1->Text(), "<FONT COLOR=#0000FF>");
}

// Cancelling doesn't stop the insertion; it reuses the last confirmed colour, which starts out as
// 0, black. The confirmed 0xFF0000 has its top byte in blue and so is written as 0000FF.
TEST_F(EditingCommands, CancelledColourRepeatsTheLastConfirmedOne)
{
    Form2* page = OpenSaved("first.htm", "");
    prompts->ExpectColour(std::nullopt);
    Click(Button("SSCommand7"));
    EXPECT_EQ(page->Text1->Text(), "<FONT COLOR=#000000>");
    // The tag is 20 characters long and the caret stands right behind it.
    EXPECT_EQ(page->Text1->SelStart(), 20);
    EXPECT_TRUE(Marked(page));

    prompts->ExpectColour(0xFF0000);
    Click(Button("SSCommand7"));
    EXPECT_EQ(page->Text1->Text(), "<FONT COLOR=#000000><FONT COLOR=#0000FF>");

    // The file dialog in between uses the same common dialog and must leave its colour alone.
    Form2* second = OpenSaved("second.htm", "x");
    Select(second, 0, 1);
    prompts->ExpectColour(std::nullopt);
    Click(Button("SSCommand7"));
    EXPECT_EQ(second->Text1->Text(), "<FONT COLOR=#0000FF>");
}

TEST_F(EditingCommands, OnlyTheActivePageChanges)
{
    Form2* first = OpenSaved("first.htm", "first\r\n");
    Form2* second = OpenSaved("second.htm", "second\r\n");
    // The second page was opened last, so the first has to be activated explicitly before the
    // commands run.
    documents().area()->setActiveSubWindow(first);
    ASSERT_EQ(ActiveDocument(), first);

    Clipboard()->setText(QStringLiteral("P"));
    // The first page goes from "first" to "Pirst" on paste, then "P<i>irst" with the tag. Cutting
    // the P gives "<i>irst", deleting the "<" gives "i>irst", and the colour tag then lands at the
    // caret, at the start.
    Select(first, 0, 1);
    Command("editPASTE")->trigger();
    Click(TagButton("<i>"));
    Select(first, 0, 1);
    Command("EDITCUT")->trigger();
    Select(first, 0, 1);
    Command("editDelete")->trigger();
    prompts->ExpectColour(255);
    Click(Button("SSCommand7"));

    EXPECT_EQ(first->Text1->Text(), "<FONT COLOR=#FF0000>i>irst\n");
    EXPECT_EQ(second->Text1->Text(), "second\n");
    EXPECT_FALSE(Marked(second));
}

// Every tag button puts its caption in at the caret and leaves the keyboard focus in the page, so
// that the next key goes into the page and does not click the button a second time.
TEST_F(EditingCommands, EveryTagButtonInsertsItsCaptionAndLeavesTheFocusInThePage)
{
    const char* const captions[] = {
        "<html>", "<body>", "<a href", "<a name", "<font",     "<img src", "<b>",
        "<i>",    "<pre>",  "<code>",  "<table>", "<frameset", "<frame",   "<h1>",
        "<h2>",   "<h3>",   "<h4>",    "<h5>",    "<h6>",      "<hr>",     "<layer name=",
    };
    // An assertion, because the loop below takes buttons by index and relies on both lists having
    // the same length and order.
    ASSERT_EQ(testing_support::TagButtons(*main).size(), std::size(captions));
    Form2* page = OpenSaved("page.htm", "");
    // Qt reports a focus widget only for the active window, so the window is activated before the
    // focus is set.
    QApplication::setActiveWindow(main.get());
    page->Text1->setFocus();
    QString expected;
    for (int i = 0; i < int(std::size(captions)); ++i) {
        SCOPED_TRACE(captions[i]);
        platform::CommandButton* button = testing_support::TagButtons(*main).at(i);
        EXPECT_EQ(button->text(), QLatin1String(captions[i]));
        Click(button);
        expected += QLatin1String(captions[i]);
        EXPECT_EQ(page->Text1->Text(), expected);
        EXPECT_EQ(page->Text1->SelStart(), expected.size());
        EXPECT_EQ(QApplication::focusWidget(), page->Text1);
    }
    Click(Button("SSCommand11")); // a toolbar button too
    EXPECT_EQ(QApplication::focusWidget(), page->Text1);
    // Space is the key that presses a focused button, so it would show at once if a click had
    // taken the focus. Here it has to arrive in the page as a space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(page->Text1->Text(), expected + ' ');
}

TEST_F(EditingCommands, WithInsertOffThePaneShowsOvrAndTypingStillInserts)
{
    Form2* page = OpenSaved("page.htm", "abc\r\n");
    QApplication::setActiveWindow(main.get());
    page->Text1->setFocus();
    QTest::keyClick(main->windowHandle(), Qt::Key_Insert); // as the system delivers it
    EXPECT_EQ(PaneText(MDIForm1::Pane::Insert), "OVR");
    // The caret is at the start, so x and y go in before "abc". Overwriting would have left "xyc".
    QTest::keyClick(main->windowHandle(), Qt::Key_X);
    QTest::keyClick(main->windowHandle(), Qt::Key_Y);
    EXPECT_EQ(page->Text1->Text(), "xyabc\n");
}
