/*
 * Drives the table wizard through simulated clicks and keystrokes and checks the HTML it puts into
 * the active page. The fixture opens the wizard before any page exists; a test then makes a page,
 * sizes the two grids through the row and column boxes, fills cells by answering scripted input
 * boxes, and clicks Create. Sizing has to come before filling, because a cell beyond the first
 * does not exist until its row and column do. Other tests cover layout, column widths, and what
 * survives hiding as opposed to closing. The fragment builder is also called directly, without a
 * window.
 */
#include "wizards/table_wizard.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "support/control_places.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

using platform::Twips;
using testing_support::MainWindowTest;
using testing_support::PromptKind;

class TableWizard : public MainWindowTest
{
protected:
    // The base set-up has to run first, because Show triggers a command of the main window and
    // looks for the wizard among its children.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        wizard = Show();
    }

    // Wizards and Tools > Table Wizard.
    Form15* Show()
    {
        // The dialog is looked up right after the trigger, so the command must have created it by
        // the time it returns. The lookup gives null if there is none, which is why tests assert
        // the result before using it.
        Command("TABWIZ")->trigger();
        return main->findChild<Form15*>();
    }

    // A page holding text with the caret at caret.
    Form2* Page(const QString& text, int caret)
    {
        // The new document becomes the active one, and Create writes to the active document.
        // Calling this after the wizard is already open is therefore enough to direct its output
        // here.
        NewDocument();
        Form2* page = ActiveDocument();
        page->Text1->SetText(text);
        page->Text1->SetSelStart(caret);
        return page;
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // The user clicks the cell and answers its input box.
    void Pick(platform::Grid* grid, int row, int col, const QString& answer)
    {
        // The answer is queued before the click, because the input box opens and must be answered
        // while the click is still being handled.
        prompts->ExpectInput(answer);
        // visualRect gives viewport coordinates, so the click below goes to the viewport and not
        // to the grid widget itself.
        const QPoint centre = grid->visualRect(grid->model()->index(row, col)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    }

    // An answer's width in the dialog's font, with the cell's margin, in twips.
    int Width(const QString& text) const
    {
        // The margin of 500 twips is added even to empty text, so an empty or cancelled answer
        // measures exactly 500.
        return platform::TwipsFromPixels(QFontMetrics(wizard->font()).horizontalAdvance(text)) + 500;
    }

    // Borrowed pointer: the main window's object tree holds the dialog. It dangles once the dialog
    // is closed and deleted, so a test that closes it must assign it again from Show.
    Form15* wizard = nullptr;
};

TEST_F(TableWizard, ControlsSitWhereDesignedWithTheirCaptions)
{
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->windowTitle(), "Table Wizard");
    EXPECT_EQ(wizard->geometry(), QRect(Twips(2370), Twips(2205), Twips(7935), Twips(6495)));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(wizard->minimumSize(), wizard->maximumSize());
    EXPECT_FALSE(wizard->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Positions are in twips and relative to the parent widget: Label2 at 240, 240 lies inside
    // Frame1, which itself starts at 60, 540. The parent checks further down are what make these
    // numbers meaningful.
    testing_support::ExpectPlaces({
        {wizard->Label1, nullptr,
         "The table wizard will help you create a table by entering dimensions and data below.", 60, 120,
         7815, 315},
        {wizard->Frame1, nullptr, "Dimensions", 60, 540, 7815, 975},
        {wizard->Label2, nullptr, "Rows (Y)", 240, 240, 975, 315},
        {wizard->Text1, nullptr, "", 1320, 180, 915, 345},
        {wizard->Label3, nullptr, "Columns (X)", 2400, 240, 915, 255},
        {wizard->Text2, nullptr, "", 3480, 180, 855, 315},
        {wizard->Check1, nullptr, "Use Headings", 4620, 180, 1515, 315},
        {wizard->Label4, nullptr, "Border", 240, 660, 975, 255},
        {wizard->Text3, nullptr, "0", 1320, 600, 915, 285},
        {wizard->Label5, nullptr, "Background", 2400, 600, 915, 315},
        {wizard->Text4, nullptr, "#FFFFFF", 3480, 600, 855, 285},
        {wizard->Frame2, nullptr, "Headings", 60, 1560, 7815, 1275},
        {wizard->Grid1, nullptr, "", 120, 240, 7575, 735},
        {wizard->Frame3, nullptr, "Data", 60, 2880, 7815, 2835},
        {wizard->Grid2, nullptr, "", 120, 300, 7575, 2415},
        {wizard->Command1, nullptr, "Cr&eate", 6000, 5940, 915, 435},
        {wizard->Command2, nullptr, "&Close", 7020, 5940, 855, 435},
    });
    for (QWidget* inFrame1 :
         QList<QWidget*>{wizard->Label2, wizard->Text1, wizard->Label3, wizard->Text2, wizard->Check1,
                         wizard->Label4, wizard->Text3, wizard->Label5, wizard->Text4})
        EXPECT_EQ(inFrame1->parentWidget(), wizard->Frame1);
    EXPECT_EQ(wizard->Grid1->parentWidget(), wizard->Frame2);
    EXPECT_EQ(wizard->Grid2->parentWidget(), wizard->Frame3);
    EXPECT_EQ(wizard->Label1->font().family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(wizard->Label1->font().pointSizeF(), 9.75);
    EXPECT_EQ(wizard->Label1->alignment(), Qt::AlignCenter);
    // The flag is masked out instead of compared whole, because an alignment value also carries a
    // vertical part.
    for (QLabel* name : {wizard->Label2, wizard->Label3, wizard->Label4, wizard->Label5})
        EXPECT_TRUE(name->alignment() & Qt::AlignRight) << name->text().toStdString();
    EXPECT_TRUE(wizard->Check1->isChecked());
    // Both grids start with one cell although the row and column boxes are still empty, so a table
    // can be created without typing any size.
    for (platform::Grid* grid : {wizard->Grid1, wizard->Grid2}) {
        EXPECT_EQ(grid->Rows(), 1);
        EXPECT_EQ(grid->Cols(), 1);
        EXPECT_TRUE(grid->isEnabled());
    }
}

TEST_F(TableWizard, ExampleTableReplacesTheSelectionAndCreateRepeatsIt)
{
    // "before" takes 6 characters and "[picked]" takes 8, so start 6 and length 8 select exactly
    // the bracketed word.
    Form2* page = Page("before[picked]after", 6);
    page->Text1->SetSelLength(8);
    // Typing the sizes gives the grids a second column and the data grid a second row; the picks
    // at index 1 depend on that.
    QTest::keyClicks(wizard->Text1, "2");
    QTest::keyClicks(wizard->Text2, "2");
    wizard->Text3->SetText("1");
    Pick(wizard->Grid1, 0, 0, "Name");
    Pick(wizard->Grid1, 0, 1, "Age");
    Pick(wizard->Grid2, 0, 0, "Ann");
    Pick(wizard->Grid2, 0, 1, "30");
    Pick(wizard->Grid2, 1, 0, "Bob");
    Pick(wizard->Grid2, 1, 1, "41");
    const QString table = "<table border=1 bgcolor=#FFFFFF>\n"
                          "<tr><th>Name<th>Age\n"
                          "<tr><td>Ann<td>30\n"
                          "<tr><td>Bob<td>41\n"
                          "</table>";

    Click(wizard->Command1);
    EXPECT_EQ(page->Text1->Text(), "before" + table + "after");
    // The caret ends just behind the table with nothing selected, so the second Create below adds
    // its copy after the first instead of replacing it.
    EXPECT_EQ(page->Text1->SelStart(), 6 + table.size());
    EXPECT_EQ(page->Text1->SelLength(), 0);
    EXPECT_TRUE(page->Caption().endsWith(" *"));
    EXPECT_TRUE(wizard->isVisible());
    // Create reads the whole grid yet must leave the current cells where the last picks put them.
    // QPoint pairs column and row so that both are compared at once.
    EXPECT_EQ(wizard->Grid1->Col(), 1);
    EXPECT_EQ(QPoint(wizard->Grid2->Col(), wizard->Grid2->Row()), QPoint(1, 1));

    Click(wizard->Command1);
    EXPECT_EQ(page->Text1->Text(), "before" + table + table + "after");
}

TEST_F(TableWizard, CreateIsOneEditWithThePieceByPieceTextCaretAndMark)
{
    // Two pages with the same content and selection: one is edited by the wizard, the other by
    // hand for comparison. page.htm is opened last so that it is the active page when Create is
    // clicked.
    Open("twin.htm", "<p>[x]</p>\r\n");
    Form2* twin = ActiveDocument();
    Form2* page = Open("page.htm", "<p>[x]</p>\r\n");
    for (Form2* p : {page, twin}) {
        // "<p>" fills positions 0 to 2, so start 3 and length 3 select "[x]".
        p->Text1->SetSelStart(3);
        p->Text1->SetSelLength(3);
    }
    QTest::keyClicks(wizard->Text1, "3");
    QTest::keyClicks(wizard->Text2, "2");
    // One heading and one data cell are answered. The untouched cells must come out as empty
    // strings, as in the lists handed to TableFragments below.
    Pick(wizard->Grid1, 0, 1, "H");
    Pick(wizard->Grid2, 2, 0, "c");
    int changes = 0;
    // Connected after the selections are made, so the count covers nothing but what Create does.
    QObject::connect(page->Text1, &platform::MultiLineTextBox::Change, [&] { ++changes; });
    Click(wizard->Command1);
    EXPECT_EQ(changes, 1);

    // The same pieces put in one by one, as the user would type them.
    for (const QString& piece : TableFragments("0", "#FFFFFF", true, {"", "H"},
                                               {{"", ""}, {"", ""}, {"c", ""}}, QStringLiteral("\r\n")))
        twin->Text1->SetSelText(piece);
    // Text and caret must match the page that received the pieces separately, even though the
    // wizard raised a single Change.
    EXPECT_EQ(page->Text1->Text(), twin->Text1->Text());
    EXPECT_EQ(page->Text1->SelStart(), twin->Text1->SelStart());
    EXPECT_EQ(page->Text1->SelLength(), 0);
    EXPECT_EQ(page->Caption(), RootPath("page.htm") + " *");
}

TEST(TableFragments, EmptyBoxesAndCellsLeaveTheirPlacesEmpty)
{
    // An empty border leaves "border=" without a value, and an empty cell still writes its tag, so
    // later cells keep their column. Two columns with one data row give ten pieces: the opening
    // tag, four for the headings, four for the row, and the closing tag.
    const QStringList fragments =
        TableFragments("", "red", true, {"A", ""}, {{"x", ""}}, QStringLiteral("\r\n"));
    EXPECT_EQ(fragments, QStringList({"<table border= bgcolor=red>\r\n", "<tr>", "<th>A", "<th>", "\r\n",
                                      "<tr>", "<td>x", "<td>", "\r\n", "</table>"}));
}

TEST_F(TableWizard, BoxNumbersSizeTheGrids)
{
    const struct
    {
        const char* text;
        // A count of -1 marks a number too large for a grid, which is cut to the grid's own row
        // and column limits.
        int count; // 5 when the text changes nothing
    } cases[] = {
        {"3", 3},    {"0", 5},   {"-2", 5},  {"abc", 5}, {"2x", 2},      {"", 5},
        {"1e9", -1}, {"0.4", 5}, {"2.5", 2}, {"3.5", 4}, {" 7 rows", 7},
    };
    for (const auto& c : cases) {
        // Both boxes go back to 5 before each case, so a text that is ignored shows up as 5.
        // Halves round to the even number: "2.5" gives 2 and "3.5" gives 4, while "0.4" rounds to
        // 0 and is ignored like "0". Text behind a leading number is dropped, so "2x" gives 2.
        wizard->Text1->SetText("5");
        wizard->Text2->SetText("5");
        wizard->Text1->SetText(QString::fromLatin1(c.text));
        wizard->Text2->SetText(QString::fromLatin1(c.text));
        const int rows = c.count < 0 ? platform::Grid::kMaxRows : c.count;
        const int cols = c.count < 0 ? platform::Grid::kMaxCols : c.count;
        EXPECT_EQ(wizard->Grid2->Rows(), rows) << c.text;
        EXPECT_EQ(wizard->Grid2->Cols(), cols) << c.text;
        EXPECT_EQ(wizard->Grid1->Cols(), cols) << c.text;
        // The row box sizes the data grid alone; the heading grid keeps its single row.
        EXPECT_EQ(wizard->Grid1->Rows(), 1) << c.text;
    }

    // Each keystroke counts: "12" makes 1 row, then 12; backspacing to nothing keeps 1.
    wizard->Text1->clear();
    QTest::keyClicks(wizard->Text1, "12");
    EXPECT_EQ(wizard->Grid2->Rows(), 12);
    QTest::keyClick(wizard->Text1, Qt::Key_Backspace);
    QTest::keyClick(wizard->Text1, Qt::Key_Backspace);
    EXPECT_EQ(wizard->Grid2->Rows(), 1);
}

TEST_F(TableWizard, PromptsNameTheGridsOwnColumnAndRow)
{
    wizard->Text1->SetText("4");
    wizard->Text2->SetText("3");
    Pick(wizard->Grid1, 0, 2, "H");
    Pick(wizard->Grid2, 3, 1, "D");
    ASSERT_EQ(prompts->asked.size(), 2);
    // The prompts count from zero, like the grid indexes: the third of three columns is asked for
    // as column 2.
    EXPECT_EQ(prompts->asked[0].text, "Enter the heading for column 2");
    EXPECT_EQ(prompts->asked[1].text, "Enter the data for column 1 row 3");
    for (const auto& asked : prompts->asked) {
        EXPECT_EQ(asked.kind, PromptKind::Input);
        EXPECT_EQ(asked.title, platform::kApplicationTitle);
    }
    // Text() reads the current cell, which is the one just picked.
    EXPECT_EQ(wizard->Grid1->Text(), "H");
    EXPECT_EQ(wizard->Grid2->Text(), "D");
}

TEST_F(TableWizard, HeadingsOffWriteNoHeadingLineAndKeepTheTexts)
{
    Form2* page = Page("", 0);
    Pick(wizard->Grid1, 0, 0, " Kept ");
    // The box starts checked, so this first click turns headings off.
    Click(wizard->Check1);
    EXPECT_FALSE(wizard->Grid1->isEnabled());
    const QPoint centre = wizard->Grid1->visualRect(wizard->Grid1->model()->index(0, 0)).center();
    QTest::mouseClick(wizard->Grid1->viewport(), Qt::LeftButton, {}, centre); // asks nothing
    Click(wizard->Command1);
    EXPECT_EQ(page->Text1->Text(), "<table border=0 bgcolor=#FFFFFF>\n<tr><td>\n</table>");

    // Emptied so that the second table is compared alone. The heading answered before the box was
    // switched off comes back with its outer blanks intact.
    page->Text1->SetText("");
    Click(wizard->Check1);
    EXPECT_TRUE(wizard->Grid1->isEnabled());
    Click(wizard->Command1);
    EXPECT_EQ(page->Text1->Text(), "<table border=0 bgcolor=#FFFFFF>\n<tr><th> Kept \n<tr><td>\n</table>");
}

TEST_F(TableWizard, HeadingSetsItsOwnColumnAndWidensTheNarrowerOne)
{
    platform::Grid* heads = wizard->Grid1;
    platform::Grid* data = wizard->Grid2;
    const QString longText = "A rather long column heading";
    // If the text fitted the data column already, the widening checked below would prove nothing.
    ASSERT_GT(Width(longText), data->ColWidth(0));
    Pick(heads, 0, 0, longText);
    EXPECT_EQ(heads->ColWidth(0), Width(longText));
    EXPECT_EQ(data->ColWidth(0), Width(longText));

    // A short heading narrows only its own column; a cancelled one leaves the bare margin.
    Pick(heads, 0, 0, "X");
    EXPECT_EQ(heads->ColWidth(0), Width("X"));
    EXPECT_EQ(data->ColWidth(0), Width(longText));
    Pick(heads, 0, 0, "");
    EXPECT_EQ(heads->ColWidth(0), 500);
    EXPECT_EQ(data->ColWidth(0), Width(longText));
}

TEST_F(TableWizard, CellTextGivesBothColumnsItsWidthOnlyWhereOneIsNarrower)
{
    platform::Grid* heads = wizard->Grid1;
    platform::Grid* data = wizard->Grid2;
    // The two widths lie on either side of the width of "Ann", as the assertions below confirm.
    // The heading column is narrower than the text, so both columns are set to the text's width,
    // and the data column shrinks from 3000.
    heads->SetColWidth(0, 600);
    data->SetColWidth(0, 3000);
    Pick(data, 0, 0, ""); // W is 500: neither column is narrower
    EXPECT_EQ(heads->ColWidth(0), 600);
    EXPECT_EQ(data->ColWidth(0), 3000);

    const QString text = "Ann";
    ASSERT_GT(Width(text), 600);
    ASSERT_LT(Width(text), 3000);
    Pick(data, 0, 0, text);
    EXPECT_EQ(heads->ColWidth(0), Width(text));
    EXPECT_EQ(data->ColWidth(0), Width(text));
    EXPECT_EQ(data->Text(), text);
}

TEST_F(TableWizard, CreateWithoutAPageInsertsNothingAndSaysNothing)
{
    ASSERT_EQ(ActiveDocument(), nullptr);
    Click(wizard->Command1);
    // The insertion method is also called directly, to show that it tolerates having no active
    // page by itself and not just through the button.
    wizard->addtext("x");
    EXPECT_TRUE(prompts->asked.isEmpty());
    EXPECT_TRUE(wizard->isVisible());
}

TEST_F(TableWizard, CloseHidesAndKeepsEverythingTheCloseBoxDiscards)
{
    wizard->Text1->SetText("3");
    wizard->Text2->SetText("2");
    Pick(wizard->Grid2, 2, 1, "kept");
    wizard->Grid1->SetColWidth(1, 2345);
    Click(wizard->Check1);
    Click(wizard->Command2);
    EXPECT_FALSE(wizard->isVisible());

    // The same pointer comes back, so the Close button hid the dialog without destroying it, and
    // the sizes, texts, widths and current cell below are the old ones.
    EXPECT_EQ(Show(), wizard);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->Text1->Text(), "3");
    EXPECT_FALSE(wizard->Check1->isChecked());
    EXPECT_FALSE(wizard->Grid1->isEnabled());
    EXPECT_EQ(wizard->Grid2->Rows(), 3);
    EXPECT_EQ(QPoint(wizard->Grid2->Col(), wizard->Grid2->Row()), QPoint(1, 2));
    EXPECT_EQ(wizard->Grid2->Text(), "kept");
    EXPECT_EQ(wizard->Grid1->ColWidth(1), 2345);

    // QPointer turns null when its object is destroyed, which makes the deletion observable
    // without touching freed memory.
    QPointer<Form15> old = wizard;
    wizard->close();
    // Closing leaves the deletion to the event loop, which is not running here, so the pending
    // deletion is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    wizard = Show();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->Text1->Text(), "");
    EXPECT_TRUE(wizard->Check1->isChecked());
    EXPECT_EQ(wizard->Grid2->Rows(), 1);
    EXPECT_EQ(wizard->Grid2->Text(), "");
}
