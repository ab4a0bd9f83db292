/*
 * Drives the colour wizard, Form6, through its real controls inside a shown main window and checks
 * the body tag it writes, its number label and its preview. A colour is an integer with red in the
 * lowest byte, so 255 is written as #FF0000 and 16711680 as #0000FF. Change picks a tab and
 * answers the colour dialog, which fills that tab's slot; Tag then has the wizard write all five
 * slots into a page and reads them back. The wizard keeps its slots while it exists, so the steps
 * of a test build on each other.
 */
#include "wizards/colour_wizard.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "support/control_places.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QTest>

#include <gtest/gtest.h>

using platform::Twips;
using testing_support::MainWindowTest;
using testing_support::PromptKind;

namespace {

// The tag for five slots at 0; the attributes stand in the order of the tabs.
const QString kAllBlack =
    QStringLiteral("<BODY BGCOLOR=#000000 TEXT=#000000 VLINK=#000000 ALINK=#000000 LINK=#000000>");

} // namespace

// Opens the wizard for each test on top of the shown main window. The form is a child of that
// window, so the fixture holds a plain pointer and deletes nothing itself.
class ColourWizard : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        wizard = Show();
    }

    // Wizards and Tools > Color Wizard.
    Form6* Show()
    {
        // Shows the existing wizard when there is one, and otherwise makes it; a test that closed
        // the wizard by its close box has to call this again and keep the new pointer.
        Command("COLORWIZ")->trigger();
        return main->findChild<Form6*>();
    }

    // A page holding text, selected from start for length.
    Form2* Page(const QString& text, int start, int length)
    {
        Form2* page = NewDocument();
        page->Text1->SetText(text);
        page->Text1->SetSelStart(start);
        page->Text1->SetSelLength(length);
        return page;
    }

    // Without a position QTest clicks the middle of the widget.
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // A click on the tab at index (0 for "Background Color").
    void ClickTab(int index)
    {
        // tabRect gives the place in the strip's own coordinates, which is what mouseClick expects
        // for its position.
        QTest::mouseClick(wizard->TabStrip1, Qt::LeftButton, {}, wizard->TabStrip1->tabRect(index).center());
    }

    // "&Change" on the tab at index, the colour dialog answered with colour (nothing cancels).
    void Change(int index, std::optional<int> colour)
    {
        // The tab comes first because the button changes the slot of the selected tab, and the
        // answer must be queued before the click, during which the dialog asks. Clicking the tab
        // also rewrites the number label, even when that tab was selected already.
        ClickTab(index);
        prompts->ExpectColour(colour);
        Click(wizard->Command3);
    }

    // The tag "C&reate Body Statement" puts in place of an empty page's text.
    QString Tag()
    {
        // Adds a page only when none is active. The text is emptied first, so that what is read
        // back is the tag alone.
        Form2* page = ActiveDocument() ? ActiveDocument() : NewDocument();
        page->Text1->SetText(QString());
        Click(wizard->Command1);
        return page->Text1->Text();
    }

    // The preview element of the tab at index and the colour it shows.
    QColor Preview(int index) const
    {
        // The label numbers do not follow the tabs: tab 3, ALINK, shows in Label4 and tab 4, LINK,
        // in Label3. The background is the picture's Window colour, the others are text colours.
        switch (index) {
        case 0:
            return wizard->Picture1->palette().color(QPalette::Window);
        case 1:
            return wizard->Label1->palette().color(QPalette::WindowText);
        case 2:
            return wizard->Label2->palette().color(QPalette::WindowText);
        case 3:
            return wizard->Label4->palette().color(QPalette::WindowText);
        default:
            return wizard->Label3->palette().color(QPalette::WindowText);
        }
    }

    // Dangles once the wizard has been closed by its close box and deleted, until Show() gives a
    // new one.
    Form6* wizard = nullptr;
};

TEST_F(ColourWizard, ControlsSitWhereDesignedWithTheirCaptionsAndTabs)
{
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->windowTitle(), "Color Wizard");
    EXPECT_EQ(wizard->size(), QSize(Twips(6240), Twips(4755)));
    // Equal limits mean that the window cannot be resized.
    EXPECT_EQ(wizard->minimumSize(), wizard->maximumSize());
    EXPECT_TRUE(wizard->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(wizard->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(wizard->TabStrip1->geometry().topLeft(), QPoint(Twips(60), Twips(120)));
    EXPECT_EQ(wizard->TabStrip1->width(), Twips(6015));

    // Places are relative to the parent named in each row, so Label5 at 120, 120 lies within
    // SSPanel1 and not at that place in the window.
    testing_support::ExpectPlaces({
        {wizard->SSPanel1, wizard, "", 300, 720, 2535, 3015},
        {wizard->Label5, wizard->SSPanel1, "Hex Triplet RGB Code:", 120, 120, 2235, 255},
        {wizard->Label6, wizard->SSPanel1, "0", 120, 420, 1575, 315},
        {wizard->Command3, wizard->SSPanel1, "&Change", 1380, 840, 975, 315},
        {wizard->SSPanel2, wizard, "", 2940, 720, 3015, 3015},
        {wizard->Picture1, wizard->SSPanel2, "", 180, 180, 2655, 2655},
        {wizard->Label1, wizard->Picture1, "Foreground Text", 60, 60, 2415, 315},
        {wizard->Label2, wizard->Picture1, "Visited Links", 60, 300, 2475, 375},
        {wizard->Label4, wizard->Picture1, "Active Links", 60, 540, 2475, 315},
        {wizard->Label3, wizard->Picture1, "Unvisited Links", 60, 780, 2475, 435},
        {wizard->Command1, wizard, "C&reate Body Statement", 3000, 4260, 2055, 315},
        {wizard->Command2, wizard, "&Close", 5160, 4260, 915, 315},
    });
    EXPECT_EQ(wizard->Label6->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_NE(wizard->Label6->frameShape(), QFrame::NoFrame);
    // The panels lie on top of the strip's page.
    EXPECT_TRUE(wizard->SSPanel1->isVisible() && wizard->SSPanel2->isVisible());
    // childAt returns the topmost visible child at a point. The panel's middle, about 1267 by 1507
    // twips inside it, lies below its button, which ends at 840 + 315 = 1155, so no control of the
    // panel covers it and the panel itself must be found.
    EXPECT_EQ(wizard->childAt(wizard->SSPanel1->geometry().center()), wizard->SSPanel1);

    const struct
    {
        const char* caption;
        const char* key;
        const char* toolTip;
    } tabs[] = {
        {"Background Color", "BGCOLOR", "Selects the background colour"},
        {"Text", "TEXT", "Selects the text color"},
        {"VLINK", "VLINK", "Visited Link Colour"},
        {"ALINK", "ALINK", "Active Link"},
        {"LINK", "LINK", "Normal Link Colour"},
    };
    // Fatal, because the loop below compares exactly five rows.
    ASSERT_EQ(wizard->TabStrip1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(wizard->TabStrip1->tabText(i), tabs[i].caption);
        EXPECT_EQ(wizard->TabStrip1->tabData(i).toString(), tabs[i].key);
        EXPECT_EQ(wizard->TabStrip1->tabToolTip(i), tabs[i].toolTip);
    }
    EXPECT_EQ(wizard->TabStrip1->currentIndex(), 0);

    // The toolbar's button shows the same dialog.
    wizard->hide();
    // The wizard was only hidden, so the button must bring back the same object and not make a
    // second one.
    Click(Button("SSCommand9"));
    EXPECT_EQ(main->findChild<Form6*>(), wizard);
    EXPECT_TRUE(wizard->isVisible());
}

TEST_F(ColourWizard, TagsRightAfterOpeningAndAfterRedBackgroundAndBlueLinks)
{
    // All black, although the preview still shows its white background.
    EXPECT_EQ(Tag(), kAllBlack);
    EXPECT_EQ(Preview(0), QColor(Qt::white));
    EXPECT_EQ(wizard->Label6->text(), "0");

    // 255 fills the lowest byte, red; 16711680 is 0xFF0000 and fills the third, blue.
    Change(0, 255);
    Change(4, 16711680);
    EXPECT_EQ(Tag(), "<BODY BGCOLOR=#FF0000 TEXT=#000000 VLINK=#000000 ALINK=#000000 LINK=#0000FF>");

    // Black for the text and white for the background.
    Change(1, 0);
    // Slot 0 is set a second time and takes the new value, while the links keep their blue from
    // before.
    Change(0, 16777215);
    EXPECT_EQ(Tag(), "<BODY BGCOLOR=#FFFFFF TEXT=#000000 VLINK=#000000 ALINK=#000000 LINK=#0000FF>");
}

TEST_F(ColourWizard, ChangeSetsOnlyTheSelectedSlotAndItsPreviewElement)
{
    const struct
    {
        int tab;
        const char* tag;
    } cases[] = {
        {0, "<BODY BGCOLOR=#563412 TEXT=#000000 VLINK=#000000 ALINK=#000000 LINK=#000000>"},
        {1, "<BODY BGCOLOR=#000000 TEXT=#563412 VLINK=#000000 ALINK=#000000 LINK=#000000>"},
        {2, "<BODY BGCOLOR=#000000 TEXT=#000000 VLINK=#563412 ALINK=#000000 LINK=#000000>"},
        {3, "<BODY BGCOLOR=#000000 TEXT=#000000 VLINK=#000000 ALINK=#563412 LINK=#000000>"},
        {4, "<BODY BGCOLOR=#000000 TEXT=#000000 VLINK=#000000 ALINK=#000000 LINK=#563412>"},
    };
    const int colour = 1193046; // 0x123456: red 0x56, green 0x34, blue 0x12
    // The rows share one wizard, so each must leave all slots black or the next row's tag would
    // show two colours.
    for (const auto& c : cases) {
        Change(c.tab, colour);
        ASSERT_FALSE(prompts->asked.isEmpty());
        EXPECT_EQ(prompts->asked.back().kind, PromptKind::Colour);
        EXPECT_EQ(prompts->asked.back().text, "0") << c.tab; // the label's colour is offered
        // A number written after the colour dialog has a leading blank; one written by selecting a
        // tab has none.
        EXPECT_EQ(wizard->Label6->text(), " 1193046") << c.tab;
        EXPECT_EQ(Tag(), c.tag) << c.tab;
        EXPECT_EQ(Preview(c.tab), QColor(0x56, 0x34, 0x12)) << c.tab;
        Change(c.tab, 0); // back to black for the next row
        EXPECT_EQ(Tag(), kAllBlack) << c.tab;
    }
}

TEST_F(ColourWizard, CancelledChangeKeepsTheColourWithALeadingBlankUntilTheTabIsShownAgain)
{
    Change(2, 255);
    EXPECT_EQ(wizard->Label6->text(), " 255");

    // Change clicks the tab first, which writes "255" without a blank. The blank found afterwards
    // therefore comes from the cancelled dialog, which writes the old number again.
    Change(2, std::nullopt);
    EXPECT_EQ(prompts->asked.back().text, "255");
    EXPECT_EQ(wizard->Label6->text(), " 255");
    EXPECT_EQ(Preview(2), QColor(255, 0, 0));

    // Another tab, then back: the number alone; clicking the selected tab shows it again too.
    ClickTab(0);
    EXPECT_EQ(wizard->Label6->text(), "0");
    EXPECT_EQ(Preview(0), QColor(Qt::black)); // the tab's element takes its stored colour
    ClickTab(2);
    EXPECT_EQ(wizard->Label6->text(), "255");
    Change(2, std::nullopt);
    ClickTab(2);
    EXPECT_EQ(wizard->Label6->text(), "255");

    // The keyboard selects a tab as a click does.
    wizard->TabStrip1->setFocus();
    // From tab 2 the right arrow goes to tab 3, whose slot was not touched and so reads "0".
    QTest::keyClick(wizard->TabStrip1, Qt::Key_Right);
    EXPECT_EQ(wizard->TabStrip1->currentIndex(), 3);
    EXPECT_EQ(wizard->Label6->text(), "0");
    EXPECT_EQ(Tag(), "<BODY BGCOLOR=#000000 TEXT=#000000 VLINK=#FF0000 ALINK=#000000 LINK=#000000>");
}

TEST_F(ColourWizard, CloseKeepsEverythingTheCloseBoxResetsIt)
{
    Change(0, 255);
    Change(3, 65280);
    // Command2 hides the form and leaves the object, its slots and its selected tab as they were.
    Click(wizard->Command2);
    EXPECT_FALSE(wizard->isVisible());

    EXPECT_EQ(Show(), wizard);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->TabStrip1->currentIndex(), 3);
    // 65280 is 0x00FF00, green alone. The blank is still there because showing the wizard again
    // does not rewrite the label.
    EXPECT_EQ(wizard->Label6->text(), " 65280");
    EXPECT_EQ(Preview(0), QColor(255, 0, 0));
    EXPECT_EQ(Tag(), "<BODY BGCOLOR=#FF0000 TEXT=#000000 VLINK=#000000 ALINK=#00FF00 LINK=#000000>");

    // The guarded pointer turns null when the form is deleted, which a plain pointer could not
    // show.
    QPointer<Form6> old = wizard;
    wizard->close();
    // Closing leaves the deletion to a posted event; sending it here makes the form go before the
    // next line looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    wizard = Show();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->TabStrip1->currentIndex(), 0);
    EXPECT_EQ(wizard->Label6->text(), "0");
    EXPECT_EQ(Preview(0), QColor(Qt::white));
    EXPECT_EQ(Tag(), kAllBlack);
}

TEST_F(ColourWizard, TagReplacesTheSelectionOfThePageActiveAtTheClick)
{
    // The file ends in CR LF, but the page's text holds a single line feed, as the comparison
    // further down shows.
    Form2* saved = Open("saved.htm", "<html>[old body]</html>\r\n");
    ASSERT_TRUE(saved);
    // "<html>" is 6 characters long and "[old body]" is 10, so the selection covers just the
    // bracketed part.
    saved->Text1->SetSelStart(6);
    saved->Text1->SetSelLength(10);
    ASSERT_FALSE(saved->Caption().endsWith(kChangedMark));
    Form2* other = Page("other", 0, 0);
    Change(4, 16711680);
    // A value set beforehand to show that the wizard leaves the main window's common dialog alone.
    main->commonDialog().Color = 128;

    // The page is switched after the colour was chosen and just before the click, so the tag must
    // go to the page active at the click.
    documents().area()->setActiveSubWindow(saved);
    Click(wizard->Command1);
    const QString tag = "<BODY BGCOLOR=#000000 TEXT=#000000 VLINK=#000000 ALINK=#000000 LINK=#0000FF>";
    EXPECT_EQ(saved->Text1->Text(), "<html>" + tag + "</html>\n");
    // The caret ends up behind the tag: 6 + 76 = 82, with nothing selected.
    EXPECT_EQ(saved->Text1->SelStart(), 6 + tag.size());
    EXPECT_EQ(saved->Text1->SelLength(), 0);
    EXPECT_TRUE(saved->Caption().endsWith(kChangedMark));
    EXPECT_EQ(other->Text1->Text(), "other");
    EXPECT_TRUE(wizard->isVisible());
    // The font colour command keeps its own colour.
    EXPECT_EQ(main->commonDialog().Color, 128);
}

TEST_F(ColourWizard, CreateWithoutAPageDoesNothingAndSaysNothing)
{
    // Tag() cannot serve in this test, since it would add the page whose absence matters here.
    ASSERT_EQ(ActiveDocument(), nullptr);
    Change(1, 255);
    Click(wizard->Command1);
    EXPECT_EQ(prompts->asked.size(), 1); // the colour dialog only
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(ActiveDocument(), nullptr);
}
