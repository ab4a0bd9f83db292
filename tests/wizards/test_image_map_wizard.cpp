/*
 * Drives the image map dialog with simulated mouse events and scripted prompt answers, then
 * compares area lines, painted pixels and page text with exact values. The fixture opens the
 * dialog through the main window's command, and its helpers turn presses and releases on the
 * picture into events. An answer must be queued on the prompter before the event that makes the
 * dialog ask for it, so tests queue first and click second. Tests that loop over a table reuse one
 * dialog, so its list, tool and picture carry over from case to case unless the loop resets them.
 * The last test calls the text and radius functions directly, without a window.
 */
#include "wizards/image_map_wizard.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "support/control_places.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::QBColor;
using platform::Twips;
using testing_support::MainWindowTest;
using testing_support::PromptKind;

namespace {

const QString kRectangleQuestion = "Enter the URL that this rectangle should point to:";
const QString kCircleQuestion = "What URL should this circle point to?";
const QString kPolygonQuestion = "What URL should this polygon link to?";

// One mouse action on the picture: a press, a release or both at one place.
struct Mouse
{
    enum Kind
    {
        Press,
        Release,
        Click
    } kind;
    Qt::MouseButton button;
    // Pixels from the top left corner of Picture1. Negative values are allowed and stand for a
    // drag that ends left of or above the box.
    int x, y;
};

} // namespace

// Opens a new dialog for each test and holds the helpers that draw on it and read it back. A new
// dialog starts with the rectangle tool, which several tests rely on without choosing it.
class ImageMapWizard : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The base class has to be set up first, because Show() needs the main window.
        MainWindowTest::SetUp();
        wizard = Show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null wizard.
        ASSERT_TRUE(wizard);
    }

    // Wizards and Tools > Image Map Wizard.
    Form9* Show()
    {
        Command("IMAPWIZRUN")->trigger();
        // Looks the dialog up in the main window's object tree, so it also finds the new object
        // after an earlier dialog was destroyed. The result is null if there is none.
        return main->findChild<Form9*>();
    }

    void Do(const Mouse& m)
    {
        const QPoint at(m.x, m.y);
        // A Click passes both conditions and so sends a press and then a release at the same
        // point; Press and Release each pass just one.
        if (m.kind != Mouse::Release)
            QTest::mousePress(wizard->Picture1, m.button, {}, at);
        if (m.kind != Mouse::Press)
            QTest::mouseRelease(wizard->Picture1, m.button, {}, at);
    }
    void LeftClick(int x, int y) { Do({Mouse::Click, Qt::LeftButton, x, y}); }
    void RightClick(int x, int y) { Do({Mouse::Click, Qt::RightButton, x, y}); }
    // A rectangle dragged with the left button, its URL answered.
    void Rectangle(int x1, int y1, int x2, int y2, const QString& url)
    {
        // The URL is asked for while the mouse events are being handled, so the answer must
        // already be waiting. The rectangle tool must be the current one, as this helper does not
        // select it.
        prompts->ExpectInput(url);
        Do({Mouse::Press, Qt::LeftButton, x1, y1});
        Do({Mouse::Release, Qt::LeftButton, x2, y2});
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < wizard->List1->count(); ++i)
            lines << wizard->List1->item(i)->text();
        return lines;
    }

    // Renders the widget into an image through its own painting code, so the result does not
    // depend on what covers the window on screen.
    QImage Shown() const { return wizard->Picture1->grab().toImage(); }
    // Each call renders the whole box again. To check many pixels, take one Shown() image and read
    // from that.
    QColor ShownAt(int x, int y) const { return Shown().pixelColor(x, y); }
    bool Blank() const
    {
        // One rendering serves the whole scan. A single pixel that is not white, whether from a
        // picture or from a mark, makes the box count as not blank.
        const QImage image = Shown();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != Qt::white)
                    return false;
        return true;
    }

    // An image file of one colour under the drive root.
    QString WriteImage(const QString& name, QSize size, const QColor& colour, const char* format = "PNG")
    {
        // Creates the parent folders first, since saving does not create them and names such as
        // images/blue.png need one.
        QDir(root.path()).mkpath(QFileInfo(RootPath(name)).path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a QString.
        EXPECT_TRUE(image.save(RootPath(name), format)) << name.toStdString();
        return RootPath(name);
    }

    // Goes through the filename box and the Load button as a user would, so the name may be
    // absolute, relative or empty.
    void Load(const QString& name)
    {
        wizard->Text2->SetText(name);
        Click(wizard->Command2);
    }

    // Not owned by the fixture. A test that destroys the dialog must assign this again before
    // using any helper.
    Form9* wizard = nullptr;
};

TEST_F(ImageMapWizard, ControlsSitWhereDesignedWithTheirCaptions)
{
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->windowTitle(), "Image Map Wizard");
    EXPECT_EQ(wizard->geometry(), QRect(Twips(3915), Twips(4305), Twips(8820), Twips(6000)));
    // Equal limits mean the user cannot resize the window.
    EXPECT_EQ(wizard->minimumSize(), wizard->maximumSize());
    EXPECT_FALSE(wizard->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    testing_support::ExpectPlaces({
        {wizard->SSPanel3, wizard, "", 60, 60, 8655, 495},
        {wizard->SSCommand2, wizard->SSPanel3, "", 60, 60, 435, 375},
        {wizard->SSCommand1, wizard->SSPanel3, "", 540, 60, 435, 375},
        {wizard->SSCommand3, wizard->SSPanel3, "", 1020, 60, 435, 375},
        {wizard->SSCommand4, wizard->SSPanel3, "", 1500, 60, 375, 375},
        {wizard->Command5, wizard->SSPanel3, "new", 1920, 60, 435, 375},
        {wizard->SSPanel4, wizard->SSPanel3, "Rectangle", 7740, 60, 855, 375},
        {wizard->SSPanel2, wizard, "", 60, 660, 5835, 4275},
        {wizard->Picture1, wizard->SSPanel2, "", 120, 120, 5595, 4035},
        {wizard->SSPanel1, wizard, "", 6000, 660, 2715, 4275},
        {wizard->List1, wizard->SSPanel1, "", 120, 120, 2475, 3900},
        {wizard->Label1, wizard, "Map Name:", 60, 5100, 1155, 315},
        {wizard->Text1, wizard, "Map000", 1320, 5040, 1815, 345},
        {wizard->Label2, wizard, "GIF Filename:", 3300, 5100, 1335, 255},
        {wizard->Text2, wizard, "", 4740, 5040, 1695, 345},
        {wizard->Command1, wizard, "Loca&te", 6540, 5040, 1035, 375},
        {wizard->Command2, wizard, "&Load", 7620, 5040, 855, 375},
        {wizard->Command3, wizard, "&Create Code", 6540, 5460, 1035, 435},
        {wizard->Command4, wizard, "Cl&ose", 7620, 5460, 855, 435},
    });
    for (auto* tool : {wizard->SSCommand2, wizard->SSCommand1, wizard->SSCommand3, wizard->SSCommand4})
        EXPECT_FALSE(tool->icon().isNull());
    for (QLabel* label : {wizard->Label1, wizard->Label2})
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_EQ(wizard->List1->font().family(), "Small Fonts");
    EXPECT_DOUBLE_EQ(wizard->List1->font().pointSizeF(), 5.25);
    EXPECT_EQ(wizard->List1->count(), 0);
    EXPECT_TRUE(Blank());
    // The shared tool number has to agree with the "Rectangle" caption checked above.
    EXPECT_EQ(Shared().MapTool, 1);

    // The toolbar button shows the same dialog.
    Click(wizard->Command4);
    EXPECT_FALSE(wizard->isVisible());
    Button("SSCommand10")->click();
    EXPECT_TRUE(wizard->isVisible());
}

// Each case names a tool, the mouse actions and the expected prompt and line. Corners are written
// in the order they were dragged, not sorted: a drag from 10,10 to -5,-7 gives "10,10,-5,-7". A
// circle is written as its centre and the distance to the release point: from 50,50 to 80,90 that
// is the root of 30*30 + 40*40, so 50. With the polygon tool, left clicks add vertices and a right
// click closes the shape without adding its own position.
TEST_F(ImageMapWizard, MouseInputBecomesAreaLines)
{
    using M = Mouse;
    const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, Mid = Qt::MiddleButton;
    const struct
    {
        const char* name;
        platform::PictureButton* tool;
        QList<Mouse> mouse;
        QString question; // empty: none asked
        // An empty answer stands for a cancelled input box. The area line is added all the same,
        // with nothing after HREF= or, for a polygon, with empty quotes.
        QString answer;
        // The format differs by shape: a polygon has a space before each number and quotes around
        // its URL, while rectangles and circles have neither.
        QString line; // empty: none added
    } cases[] = {
        {"rectangle",
         wizard->SSCommand2,
         {{M::Press, L, 10, 20}, {M::Release, L, 110, 80}},
         kRectangleQuestion,
         "page.html",
         R"(<AREA SHAPE=RECT COORDS="10,20,110,80" HREF=page.html>)"},
        {"circle",
         wizard->SSCommand1,
         {{M::Press, L, 50, 50}, {M::Release, L, 80, 90}},
         kCircleQuestion,
         "a.html",
         R"(<AREA SHAPE=CIRCLE COORDS="50,50,50" HREF=a.html>)"},
        {"polygon",
         wizard->SSCommand3,
         {{M::Click, L, 10, 20}, {M::Click, L, 50, 20}, {M::Click, L, 30, 60}, {M::Click, R, 90, 90}},
         kPolygonQuestion,
         "tri.html",
         R"(<AREA SHAPE=POLY COORDS=" 10, 20, 50, 20, 30, 60" HREF="tri.html">)"},
        {"rectangle click without moving",
         wizard->SSCommand2,
         {{M::Click, L, 40, 40}},
         kRectangleQuestion,
         "x",
         R"(<AREA SHAPE=RECT COORDS="40,40,40,40" HREF=x>)"},
        {"circle click without moving",
         wizard->SSCommand1,
         {{M::Click, L, 40, 40}},
         kCircleQuestion,
         "x",
         R"(<AREA SHAPE=CIRCLE COORDS="40,40,0" HREF=x>)"},
        {"rectangle released left of and above the box",
         wizard->SSCommand2,
         {{M::Press, L, 10, 10}, {M::Release, L, -5, -7}},
         kRectangleQuestion,
         "x",
         R"(<AREA SHAPE=RECT COORDS="10,10,-5,-7" HREF=x>)"},
        {"circle released left of and above the box",
         wizard->SSCommand1,
         {{M::Press, L, 10, 10}, {M::Release, L, -20, -30}},
         kCircleQuestion,
         "x",
         R"(<AREA SHAPE=CIRCLE COORDS="10,10,50" HREF=x>)"},
        {"right drag, rectangle tool",
         wizard->SSCommand2,
         {{M::Press, R, 5, 6}, {M::Release, R, 20, 30}},
         kRectangleQuestion,
         "r",
         R"(<AREA SHAPE=RECT COORDS="5,6,20,30" HREF=r>)"},
        {"middle drag, rectangle tool",
         wizard->SSCommand2,
         {{M::Press, Mid, 7, 8}, {M::Release, Mid, 9, 10}},
         kRectangleQuestion,
         "m",
         R"(<AREA SHAPE=RECT COORDS="7,8,9,10" HREF=m>)"},
        {"one vertex; a middle click adds none",
         wizard->SSCommand3,
         {{M::Click, L, 7, 8}, {M::Click, Mid, 30, 30}, {M::Click, R, 9, 9}},
         kPolygonQuestion,
         "one",
         R"(<AREA SHAPE=POLY COORDS=" 7, 8" HREF="one">)"},
        {"two vertices",
         wizard->SSCommand3,
         {{M::Click, L, 5, 6}, {M::Click, L, 100, 7}, {M::Click, R, 9, 9}},
         kPolygonQuestion,
         "two",
         R"(<AREA SHAPE=POLY COORDS=" 5, 6, 100, 7" HREF="two">)"},
        {"radius 1",
         wizard->SSCommand1,
         {{M::Press, L, 10, 10}, {M::Release, L, 11, 11}},
         kCircleQuestion,
         "x",
         R"(<AREA SHAPE=CIRCLE COORDS="10,10,1" HREF=x>)"},
        {"radius 3",
         wizard->SSCommand1,
         {{M::Press, L, 10, 10}, {M::Release, L, 12, 12}},
         kCircleQuestion,
         "x",
         R"(<AREA SHAPE=CIRCLE COORDS="10,10,3" HREF=x>)"},
        {"cancelled URL, rectangle",
         wizard->SSCommand2,
         {{M::Click, L, 1, 2}},
         kRectangleQuestion,
         "",
         R"(<AREA SHAPE=RECT COORDS="1,2,1,2" HREF=>)"},
        {"cancelled URL, circle",
         wizard->SSCommand1,
         {{M::Click, L, 1, 2}},
         kCircleQuestion,
         "",
         R"(<AREA SHAPE=CIRCLE COORDS="1,2,0" HREF=>)"},
        {"cancelled URL, polygon",
         wizard->SSCommand3,
         {{M::Click, L, 1, 2}, {M::Click, R, 1, 2}},
         kPolygonQuestion,
         "",
         R"(<AREA SHAPE=POLY COORDS=" 1, 2" HREF="">)"},
        {"polygon tool, release only", wizard->SSCommand3, {{M::Release, L, 4, 4}}, "", "", ""},
    };
    for (const auto& c : cases) {
        // Empties the list, so that the line of this case is the only one compared at the end.
        Click(wizard->Command5);
        Click(c.tool);
        // The record of prompts grows through the whole test, so the count taken here separates
        // the prompts of this case from earlier ones.
        const qsizetype before = prompts->asked.size();
        if (!c.question.isEmpty())
            prompts->ExpectInput(c.answer);
        for (const Mouse& m : c.mouse)
            Do(m);
        const QList<testing_support::Asked> asked = prompts->asked.mid(before);
        // Fatal, because asked[0] is read below and must exist.
        ASSERT_EQ(asked.size(), c.question.isEmpty() ? 0 : 1) << c.name;
        if (!c.question.isEmpty()) {
            EXPECT_EQ(asked[0].kind, PromptKind::Input) << c.name;
            EXPECT_EQ(asked[0].text, c.question) << c.name;
            EXPECT_EQ(asked[0].title, platform::kApplicationTitle) << c.name;
        }
        EXPECT_EQ(Lines(), c.line.isEmpty() ? QStringList() : QStringList{c.line}) << c.name;
    }
}

TEST_F(ImageMapWizard, ToolButtonsNameTheTool)
{
    // Rectangle comes last because a new dialog already shows it. After Polygon, its click has a
    // visible effect to check.
    const struct
    {
        platform::PictureButton* button;
        const char* name;
        int tool;
    } tools[] = {
        {wizard->SSCommand1, "Circle", 2},
        {wizard->SSCommand3, "Polygon", 3},
        {wizard->SSCommand2, "Rectangle", 1},
    };
    for (const auto& t : tools) {
        Click(t.button);
        EXPECT_EQ(wizard->SSPanel4->text(), t.name);
        EXPECT_EQ(Shared().MapTool, t.tool);
    }
}

TEST_F(ImageMapWizard, CreateCodeReplacesTheSelectionWithTheWholeMapAtOnce)
{
    const struct
    {
        const char* name;
        QString mapName;
        QString image;
        // Whether an area is drawn first. Without one, the map is written with nothing between its
        // tags.
        bool rectangle;
        QString map;
    } cases[] = {
        {"example", "Map000", "images/pic.gif", true,
         R"(<MAP NAME=Map000><AREA SHAPE=RECT COORDS="10,20,110,80" HREF=page.html></MAP><IMG SRC="images/pic.gif" USEMAP=#Map000>)"},
        {"empty list", "Map000", "a.gif", false,
         R"(<MAP NAME=Map000></MAP><IMG SRC="a.gif" USEMAP=#Map000>)"},
        {"empty name", "", "a.gif", false, R"(<MAP NAME=></MAP><IMG SRC="a.gif" USEMAP=#>)"},
    };
    for (const auto& c : cases) {
        // The list survives Create Code, so the rectangle of an earlier case would otherwise end
        // up in this map.
        Click(wizard->Command5);
        if (c.rectangle)
            Rectangle(10, 20, 110, 80, "page.html");
        wizard->Text1->SetText(c.mapName);
        wizard->Text2->SetText(c.image);
        NewDocument();
        Form2* page = ActiveDocument();
        page->Text1->SetText("before[picked]after");
        // Selects "[picked]": it starts after the 6 characters of "before" and is 8 characters
        // long.
        page->Text1->SetSelStart(6);
        page->Text1->SetSelLength(8);
        // Created after the text is set up, so it counts only the changes made by Create Code.
        // Exactly one is expected, which means that the selection is replaced in a single step.
        QSignalSpy changes(page->Text1, &platform::MultiLineTextBox::Change);

        // Create Code hid the dialog in the previous case, so it has to be shown again before its
        // button can be clicked.
        main->ShowImageMapWizard();
        Click(wizard->Command3);

        EXPECT_EQ(page->Text1->Text(), "before" + c.map + "after") << c.name;
        // The caret ends up just behind the inserted map, with nothing selected.
        EXPECT_EQ(page->Text1->SelStart(), 6 + c.map.size()) << c.name;
        EXPECT_EQ(page->Text1->SelLength(), 0) << c.name;
        EXPECT_EQ(changes.size(), 1) << c.name;
        // The trailing star shows that the insertion marked the page as changed.
        EXPECT_TRUE(page->Caption().endsWith(" *")) << c.name;
        EXPECT_FALSE(wizard->isVisible()) << c.name;
        EXPECT_EQ(Lines().size(), c.rectangle ? 1 : 0) << c.name;
    }
}

TEST_F(ImageMapWizard, CreateCodeWithNoPageOpenOnlyHides)
{
    Rectangle(1, 1, 5, 5, "x");
    // The case is only meaningful while no page is open, so the test stops here if one is.
    ASSERT_EQ(ActiveDocument(), nullptr);
    Click(wizard->Command3);
    EXPECT_FALSE(wizard->isVisible());
    // No page is created to receive the code.
    EXPECT_EQ(Shared().DocCount, 0);
    main->ShowImageMapWizard();
    // The drawn area is still listed when the dialog comes back, so the user's work is not lost.
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(ImageMapWizard, DeleteRemovesTheSelectedLineAndNewAllOfThem)
{
    Rectangle(1, 1, 2, 2, "a");
    Rectangle(3, 3, 4, 4, "b");
    Rectangle(5, 5, 6, 6, "c");
    // Makes sure no line is selected, whatever adding the three lines left behind.
    wizard->List1->clearSelection();
    Click(wizard->SSCommand4);
    EXPECT_EQ(Lines().size(), 3) << "nothing selected, nothing deleted";
    // The user clicks the middle line: after its delete no line is selected, so a second Delete
    // removes nothing the user did not pick.
    QListWidget* list = wizard->List1;
    // An item view receives its mouse events on the viewport, and visualItemRect() gives viewport
    // coordinates, so the click is sent there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
    const QStringList left = {R"(<AREA SHAPE=RECT COORDS="1,1,2,2" HREF=a>)",
                              R"(<AREA SHAPE=RECT COORDS="5,5,6,6" HREF=c>)"};
    Click(wizard->SSCommand4);
    EXPECT_EQ(Lines(), left);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    Click(wizard->SSCommand4);
    EXPECT_EQ(Lines(), left);
    Click(wizard->Command5);
    EXPECT_TRUE(Lines().isEmpty());
}

TEST_F(ImageMapWizard, PolygonButtonDiscardsAPolygonWhileDeleteNewAndLoadKeepIt)
{
    Click(wizard->SSCommand3);
    LeftClick(10, 10);
    LeftClick(20, 20);
    // A second click on the polygon button drops the two vertices placed so far, so the line below
    // holds only 30,30.
    Click(wizard->SSCommand3);
    prompts->ExpectInput("p");
    LeftClick(30, 30);
    RightClick(0, 0);
    EXPECT_EQ(Lines(), QStringList{R"(<AREA SHAPE=POLY COORDS=" 30, 30" HREF="p">)"});

    Click(wizard->SSCommand2);
    Rectangle(200, 200, 210, 210, "r");
    Click(wizard->SSCommand3);
    LeftClick(10, 10);
    // The line at index 0 is the finished polygon; index 1 is the rectangle just drawn.
    wizard->List1->item(1)->setSelected(true);
    Click(wizard->SSCommand4);
    // The mark around a vertex reaches 3 pixels to its left, so x = 7 belongs to the vertex at
    // 10,10.
    EXPECT_EQ(ShownAt(7, 10), QBColor(4)) << "Delete keeps the marks";
    LeftClick(20, 20);
    Click(wizard->Command5);
    EXPECT_EQ(ShownAt(7, 10), QBColor(4)) << "New keeps the marks";
    LeftClick(30, 30);
    // The green picture covers 50 by 50 pixels and so includes the point tested. If the mark were
    // still drawn, the pixel would be red.
    Load(WriteImage("green.png", {50, 50}, Qt::green));
    EXPECT_EQ(ShownAt(7, 10), QColor(Qt::green)) << "Load clears the marks";
    LeftClick(40, 40);
    prompts->ExpectInput("kept");
    // All four vertices are in the line although a Delete, a New and a Load came between them. It
    // stands alone in the list because New had removed the earlier lines.
    RightClick(0, 0);
    EXPECT_EQ(Lines(),
              QStringList{R"(<AREA SHAPE=POLY COORDS=" 10, 10, 20, 20, 30, 30, 40, 40" HREF="kept">)"});
    EXPECT_EQ(wizard->SSPanel4->text(), "Polygon");
}

TEST_F(ImageMapWizard, RightClickWithNoVertexAsksNothing)
{
    Click(wizard->SSCommand3);
    // Nothing is queued on the prompter yet, as an empty polygon must not ask for a URL.
    RightClick(50, 50);
    prompts->ExpectInput("once");
    LeftClick(5, 5);
    RightClick(50, 50);
    RightClick(50, 50); // just after closing
    EXPECT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(ImageMapWizard, FiveHundredVerticesAtMostAndTheNextClickBeeps)
{
    // A reference, so that later reads see the current count.
    const int& beeps = desktop->beeps;
    Click(wizard->SSCommand3);
    QStringList coordinates;
    for (int i = 0; i < 500; ++i) {
        // Lays the vertices out in 20 rows of 25, so that no two coincide. For i = 27 the column
        // is 2 and the row 1, giving 33,11; the last vertex, i = 499, is at 341,119.
        const int x = 5 + (i % 25) * 14, y = 5 + (i / 25) * 6;
        LeftClick(x, y);
        coordinates << QString(" %1, %2").arg(x).arg(y);
    }
    EXPECT_EQ(beeps, 0);
    // Lies well below the lowest row at y = 119, so only a mark for this very click could colour
    // the pixel tested next.
    LeftClick(300, 250);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(ShownAt(297, 250), QColor(Qt::white)) << "no mark for the refused vertex";
    prompts->ExpectInput("many");
    RightClick(0, 0);
    EXPECT_EQ(Lines(),
              QStringList{R"(<AREA SHAPE=POLY COORDS=")" + coordinates.join(',') + R"(" HREF="many">)"});
    // Closing the polygon sets the shared vertex count back to zero, ready for the next one.
    EXPECT_EQ(Shared().PolygonCount, 0);
}

TEST_F(ImageMapWizard, MarksKeepTheirColoursAcrossRepaints)
{
    Click(wizard->SSCommand3);
    LeftClick(100, 100);
    LeftClick(250, 20);
    // This edge is horizontal at y = 20, so the pixel at 275,20 lies on it without any rounding.
    LeftClick(300, 20);
    prompts->ExpectInput("p");
    RightClick(0, 0);
    Click(wizard->SSCommand2);
    Rectangle(20, 150, 60, 200, "r");
    Click(wizard->SSCommand1);
    prompts->ExpectInput("c");
    Do({Mouse::Press, Qt::LeftButton, 150, 150});
    // Five pixels to the right of the centre gives radius 5, so the outer circle passes through x
    // = 155 and the inner one through x = 154.
    Do({Mouse::Release, Qt::LeftButton, 155, 150});
    prompts->ExpectInput("dot");
    Do({Mouse::Click, Qt::LeftButton, 200, 200});

    // Hidden and shown again, as when an input box covered the picture, and painted afresh.
    Click(wizard->Command4);
    main->ShowImageMapWizard();
    wizard->Picture1->repaint();
    // One rendering is enough for the whole table, and all pixels then come from the same repaint.
    const QImage shown = Shown();
    const QColor red = QBColor(4), lightRed = QBColor(12), white = Qt::white;
    const struct
    {
        const char* what;
        int x, y;
        QColor colour;
    } pixels[] = {
        {"vertex, red circle", 97, 100, red},
        {"vertex, light red circle", 104, 101, lightRed},
        {"inside the vertex marks", 99, 101, white},
        {"polygon edge", 275, 20, red},
        {"rectangle, outer box", 20, 150, lightRed},
        {"rectangle, outer box", 60, 175, lightRed},
        {"rectangle, inner box", 21, 151, red},
        {"rectangle, inner box", 59, 199, red},
        {"rectangle, inside", 40, 175, white},
        {"circle, outer", 155, 150, lightRed},
        {"circle, inner", 154, 150, red},
        {"circle of radius 0", 200, 200, lightRed},
        {"no inner circle for radius 0", 199, 200, white},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(shown.pixelColor(p.x, p.y), p.colour) << p.what;
}

TEST_F(ImageMapWizard, LocateAsksWithAnEmptyNameThenLoadsAndAdvises)
{
    // The bottom right pixel of a 40 by 30 picture is 39,29. Finding blue there shows that the
    // picture was drawn at its full size.
    const QString path = WriteImage("images/blue.png", {40, 30}, Qt::blue);
    const QString advice = "Please adjust the filename to form a relative link!\r\n"
                           "E.G., 'd:\\webdev\\corvane32\\images\\blur.gif' becomes 'images/blur.gif'";
    const struct
    {
        const char* name;
        QString chosen;
        QString text2;
        QColor shown;
    } cases[] = {
        {"chosen", path, path, Qt::blue},
        {"cancelled keeps the name and loads it again", "", path, Qt::blue},
    };
    for (const auto& c : cases) {
        // Blanks the box first. Otherwise the blue left by the first case would hide a cancelled
        // dialog that failed to load the file again.
        wizard->Picture1->SetPicture(QImage());
        const qsizetype before = prompts->asked.size();
        // Both answers are queued in the order they are asked for: the file dialog first, then the
        // advice.
        prompts->ExpectOpen(c.chosen);
        prompts->ExpectMessage(platform::MsgResult::Ok);
        Click(wizard->Command1);
        const QList<testing_support::Asked> asked = prompts->asked.mid(before);
        ASSERT_EQ(asked.size(), 2) << c.name;
        EXPECT_EQ(asked[0].kind, PromptKind::OpenFile) << c.name;
        // Holds in the second case too, where the filename box already contains a path: the file
        // dialog is not given it.
        EXPECT_EQ(asked[0].initial, "") << c.name;
        EXPECT_EQ(asked[0].title, "") << c.name;
        EXPECT_EQ(asked[0].text, "") << c.name << " (filter)";
        EXPECT_EQ(asked[1].kind, PromptKind::Message) << c.name;
        EXPECT_EQ(asked[1].text, advice) << c.name;
        EXPECT_EQ(asked[1].title, "Corvane32 1.6") << c.name;
        EXPECT_EQ(asked[1].icon, platform::MsgIcon::Exclamation) << c.name;
        EXPECT_EQ(asked[1].buttons, platform::MsgButtons::Ok) << c.name;
        EXPECT_EQ(wizard->Text2->Text(), c.text2) << c.name;
        EXPECT_EQ(ShownAt(39, 29), c.shown) << c.name;
    }
}

TEST_F(ImageMapWizard, LoadShowsThePictureUnscaledOrTheBlankBox)
{
    WriteImage("images/Pic.png", {400, 300}, Qt::blue);
    // Qt takes the @2x suffix to mean double pixel density, which would draw this picture at 200
    // by 150 instead of 400 by 300.
    WriteImage("shot@2x.png", {400, 300}, Qt::blue);
    WriteImage("photo.jpg", {200, 100}, Qt::blue, "JPG");
    WriteFile("notes.gif", "GIF? no, a text file\r\n");
    QDir(root.path()).mkpath("folder.png");
    // Opening a named pipe for reading normally blocks until something opens it for writing, so a
    // loader that tried would hang the test.
    ASSERT_EQ(mkfifo(RootPath("pipe.png").toLocal8Bit().constData(), 0600), 0);
    const struct
    {
        QString name;
        bool shown;
    } cases[] = {
        {RootPath("images/Pic.png"), true},
        {"images\\PIC.PNG", true}, // relative to the current folder, any letter case
        {"shot@2x.png", true},     // one picture pixel to each pixel of the box all the same
        {"photo.jpg", true},
        {"", false},
        {"missing.png", false},
        {"notes.gif", false},
        {"folder.png", false},
        {"pipe.png", false}, // a pipe is not read, so Load never waits on it
        {"D:\\images\\Pic.png", false},
    };
    // The last visible column and row. A picture may be larger than the box, so its own last pixel
    // may be out of sight.
    const int right = wizard->Picture1->width() - 1, bottom = wizard->Picture1->height() - 1;
    for (const auto& c : cases) {
        // Starts each case from a red picture, so that a failed load has to clear the box and
        // cannot pass by leaving it untouched.
        Load(WriteImage("red.png", {10, 10}, Qt::red));
        ASSERT_EQ(ShownAt(0, 0), QColor(Qt::red));
        Load(c.name);
        if (!c.shown) {
            EXPECT_TRUE(Blank()) << c.name.toStdString();
            continue;
        }
        const QImage image = Shown();
        const QSize size = c.name == "photo.jpg" ? QSize(200, 100) : QSize(400, 300);
        // The last pixel of the picture, or of the box where the picture is cut off.
        const int x = std::min(right, size.width() - 1), y = std::min(bottom, size.height() - 1);
        // JPEG blends a little.
        EXPECT_LT(image.pixelColor(x, y).red() + image.pixelColor(x, y).green(), 8) << c.name.toStdString();
        EXPECT_GT(image.pixelColor(x, y).blue(), 240) << c.name.toStdString();
        // Only a picture that ends before the right edge has a column beside it to test. White
        // there shows that it was not stretched.
        if (x < right) {
            EXPECT_EQ(image.pixelColor(x + 1, y), QColor(Qt::white)) << c.name.toStdString();
        }
    }
    EXPECT_EQ(prompts->asked.size(), 0) << "a failed load says nothing";
}

TEST_F(ImageMapWizard, CloseKeepsEverythingAndTheCloseBoxStartsAfresh)
{
    wizard->Text1->SetText("Mine");
    Load(WriteImage("blue.png", {20, 20}, Qt::blue));
    Click(wizard->SSCommand1);
    prompts->ExpectInput("c");
    Do({Mouse::Click, Qt::LeftButton, 40, 40});
    // The Close button only hides the dialog, while the window's own close box, used further down,
    // destroys it.
    Click(wizard->Command4);
    EXPECT_FALSE(wizard->isVisible());
    main->ShowImageMapWizard();
    // The same object has to come back, which is why the name, lines, tool and picture are all
    // kept.
    EXPECT_EQ(main->findChild<Form9*>(), wizard);
    EXPECT_EQ(wizard->Text1->Text(), "Mine");
    EXPECT_EQ(Lines().size(), 1);
    EXPECT_EQ(wizard->SSPanel4->text(), "Circle");
    EXPECT_EQ(ShownAt(0, 0), QColor(Qt::blue));

    // A QPointer becomes null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    const QPointer<Form9> old = wizard;
    wizard->close();
    // A deferred deletion waits for the event loop, which does not run here, so it is carried out
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // The old pointer no longer refers to a living dialog, and the helpers below all read this
    // member.
    wizard = Show();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->Text1->Text(), "Map000");
    EXPECT_EQ(wizard->Text2->Text(), "");
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(wizard->SSPanel4->text(), "Rectangle");
    // The shared tool number was 2 from the circle, so opening a new dialog has to reset it.
    EXPECT_EQ(Shared().MapTool, 1);
    EXPECT_TRUE(Blank());
}

TEST(ImageMapText, AreaLinesAndRadius)
{
    const MapPoint triangle[] = {{10, 20}, {50, 20}, {30, 60}};
    EXPECT_EQ(PolygonArea(triangle, "tri.html"),
              R"(<AREA SHAPE=POLY COORDS=" 10, 20, 50, 20, 30, 60" HREF="tri.html">)");
    // Coordinates are written exactly as given: negative, unsorted or, like -40000, outside the
    // 16-bit range.
    EXPECT_EQ(RectangleArea(-1, 2, 3, -40000, "u"), R"(<AREA SHAPE=RECT COORDS="-1,2,3,-40000" HREF=u>)");
    EXPECT_EQ(CircleArea(7, 8, 32767, ""), R"(<AREA SHAPE=CIRCLE COORDS="7,8,32767" HREF=>)");
    const struct
    {
        double x1, y1, x2, y2;
        // The distance is rounded to the nearest whole number: 1.41 becomes 1 and 2.83 becomes 3.
        // From 0,0 to 40000,40000 it is about 56569, which does not fit and is held at the largest
        // 16-bit value, 32767.
        qint16 radius;
    } radii[] = {
        {50, 50, 80, 90, 50}, {10, 10, 11, 11, 1}, {10, 10, 12, 12, 3},
        {0, 0, 0, 0, 0},      {0, 0, 3, 4, 5},     {0, 0, 40000, 40000, 32767}, // beyond 16 bits
    };
    for (const auto& r : radii)
        EXPECT_EQ(CircleRadius(r.x1, r.y1, r.x2, r.y2), r.radius) << r.x2 << "," << r.y2;
}
