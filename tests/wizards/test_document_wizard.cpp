/*
 * Runs the document wizard, Form12, from its menu command to the finished page. Each run adds a
 * new page and shows the form; OK joins the answers into one line of HTML, puts it in place of the
 * active page's selection and hides the form. The form is used again by the next run, so its
 * answers and the path last picked with Locate stay until the close box discards it. File dialogs
 * and save questions are answered through the scripted prompter, whose replies must be queued
 * before the click that asks. ImageSource, which quotes picked names, is also checked by itself
 * without a window.
 */
#include "wizards/document_wizard.h"

#include "documents/document_window.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using platform::Twips;
using testing_support::MainWindowTest;
using testing_support::PromptKind;

namespace {

// The page the starting answers give, with both image boxes empty.
const QString kStarterPage = QStringLiteral(
    "<html><head><title>The Document Title goes here</title></head><body><CENTER><H1>The Document Title "
    "goes here</H1></CENTER><BR><HR><BR><H2>The First heading on your page</H2><BR><UL><BR>The first "
    "paragraph of text<BR><BR><IMG SRC=><BR></UL><HR><BR><H2>The second heading on your "
    "page</H2><BR><UL><BR>The second paragraph of text on your page<BR><BR><IMG "
    "SRC=><BR></UL><HR><BR>A final paragraph to sum up goes here</body></html>");

} // namespace

// No wizard is opened in SetUp, because a run also adds a page; each test calls Run itself and can
// count its pages from there.
class DocumentWizard : public MainWindowTest
{
protected:
    // File > Document Wizard: a new page, then the wizard.
    Form12* Run(QAction* item = nullptr)
    {
        (item ? item : Command("FILEDOCWIZARD"))->trigger();
        // The wizard is a child of the main window, which owns it. A later run returns the same
        // object unless the form was closed by its close box.
        return main->findChild<Form12*>();
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
};

TEST_F(DocumentWizard, ControlsSitWhereDesignedWithTheirStartingTexts)
{
    Form12* wizard = Run();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->windowTitle(), "Document Wizard");
    EXPECT_EQ(wizard->geometry(), QRect(Twips(3870), Twips(3360), Twips(9450), Twips(6705)));
    EXPECT_EQ(wizard->minimumSize(), wizard->maximumSize());
    // The mask leaves the window's type and drops the hint bits, which the next lines test one by
    // one.
    EXPECT_EQ(wizard->windowFlags() & Qt::WindowType_Mask, Qt::Tool); // no task-bar button
    EXPECT_TRUE(wizard->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(wizard->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(wizard->palette().color(QPalette::Window), QColor(192, 192, 192));

    QWidget* const form = wizard;
    QWidget* const panel = wizard->SSPanel2;
    // ExpectPlaces does not fit this form: it wants exact sizes for labels too, while some labels
    // here may be wider than their place, and its caption lookup has no case for MultiLineTextBox.
    const struct
    {
        QWidget* control;
        QWidget* parent;
        QString text;
        int left, top, width, height;
    } controls[] = {
        {wizard->SSPanel3, form, "", 60, 60, 1395, 5835},
        {wizard->Image1, wizard->SSPanel3, "", 60, 60, 1260, 5715},
        {wizard->SSPanel1, form,
         " Please answer the following questions and a suitable HTML document will be created for you.", 1500,
         60, 7935, 435},
        {wizard->SSPanel2, form, "", 1500, 540, 7935, 5355},
        {wizard->Label1, panel, "Title", 120, 180, 435, 315},
        {wizard->Text1, panel, "The Document Title goes here", 660, 120, 4635, 375},
        {wizard->Label2, panel, "Heading 1", 120, 720, 915, 255},
        {wizard->Text2, panel, "The First heading on your page", 1140, 660, 4155, 375},
        {wizard->Label3, panel, "Text 1", 120, 1320, 975, 315},
        {wizard->Text3, panel, "The first paragraph of text", 1140, 1200, 4155, 975},
        {wizard->Label7, panel, "Image Link 1", 120, 2340, 735, 435},
        {wizard->Text7, panel, "", 1140, 2340, 3255, 375},
        {wizard->Command3, panel, "Locate", 4440, 2340, 855, 375},
        {wizard->Label4, panel, "Heading 2", 120, 2940, 915, 315},
        {wizard->Text4, panel, "The second heading on your page", 1140, 2940, 4155, 315},
        {wizard->Label5, panel, "Text 2", 120, 3420, 915, 255},
        {wizard->Text5, panel, "The second paragraph of text on your page", 1140, 3420, 4155, 1215},
        {wizard->Label8, panel, "Image Link 2", 180, 4740, 735, 435},
        {wizard->Text8, panel, "", 1140, 4740, 3255, 375},
        {wizard->Command4, panel, "Locate", 4440, 4740, 855, 375},
        {wizard->Label6, panel, "A Final Summing-Up Paragraph", 5460, 120, 2295, 255},
        {wizard->Text6, panel, "A final paragraph to sum up goes here", 5460, 420, 2235, 1635},
        {wizard->Command1, form, "&OK", 7500, 6060, 675, 435},
        {wizard->Command2, form, "&Cancel", 8280, 6060, 1155, 435},
    };
    // A control of none of the four types leaves text empty, which is what a row with "" expects.
    for (const auto& c : controls) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(c.control))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(c.control))
            text = button->text();
        else if (auto* line = qobject_cast<platform::TextBox*>(c.control))
            text = line->Text();
        else if (auto* box = qobject_cast<platform::MultiLineTextBox*>(c.control))
            text = box->Text();
        EXPECT_EQ(text, c.text) << c.text.toStdString();
        EXPECT_EQ(c.control->parentWidget(), c.parent) << c.text.toStdString();
        const QRect designed(Twips(c.left), Twips(c.top), Twips(c.width), Twips(c.height));
        auto* label = qobject_cast<QLabel*>(c.control);
        // Exact geometry holds for whatever is not a label and for labels without text, such as
        // Image1, which shows a picture. Labels with text go on to the looser checks below.
        if (!label || text.isEmpty()) {
            EXPECT_EQ(c.control->geometry(), designed) << c.text.toStdString();
            continue;
        }
        // Every caption shows whole: a one-line caption wider than its place widens its label
        // within the panel, the image labels take two lines.
        EXPECT_EQ(label->pos(), designed.topLeft()) << c.text.toStdString();
        EXPECT_EQ(label->height(), designed.height()) << c.text.toStdString();
        if (label->wordWrap()) {
            EXPECT_EQ(label->width(), designed.width()) << c.text.toStdString();
            // The wrapped lines must fit the height designed for them, or the last would be cut
            // off.
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << c.text.toStdString();
        } else {
            // Without wrapping the label must be as wide as its place and as its text needs,
            // whichever is more.
            EXPECT_GE(label->width(), std::max(designed.width(), label->sizeHint().width()))
                << c.text.toStdString();
            // A widened label must still end inside its parent.
            EXPECT_LE(label->geometry().right(), c.parent->contentsRect().right()) << c.text.toStdString();
        }
    }
    for (QLabel* label : {wizard->Label7, wizard->Label8})
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_FALSE(wizard->Image1->pixmap().isNull());
    EXPECT_TRUE(wizard->Image1->hasScaledContents());
}

TEST_F(DocumentWizard, TabGoesFromAnswerToAnswerAndTypesNoTab)
{
    Form12* wizard = Run();
    ASSERT_TRUE(wizard);
    // Text7 and its Locate button come between Text3 and Text4, so the tab order follows the
    // questions and not the names.
    const QList<QWidget*> order = {wizard->Text1,    wizard->Text2, wizard->Text3,    wizard->Text7,
                                   wizard->Command3, wizard->Text4, wizard->Text5,    wizard->Text8,
                                   wizard->Command4, wizard->Text6, wizard->Command1, wizard->Command2};
    // Qt gives the keyboard focus to a control of the active window, so the wizard has to be
    // active before focusWidget() can name its controls.
    QApplication::setActiveWindow(wizard);
    wizard->Text1->setFocus();
    // i runs up to 12, the number of controls: the last step expects order[12 % 12], which is
    // Text1 again, so the focus must wrap round from Cancel.
    for (qsizetype i = 1; i <= order.size(); ++i) {
        // The key goes to the control that has the focus now, so each step starts where the last
        // one arrived.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << i;
    }
    // One step backwards, from index 9 to the second Locate button at index 8.
    wizard->Text6->setFocus();
    QTest::keyClick(wizard->Text6, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), wizard->Command4);
    // In a multi-line box the Tab key can insert a tab character; the unchanged texts show that it
    // moved the focus instead.
    EXPECT_EQ(wizard->Text3->Text(), "The first paragraph of text");
    EXPECT_EQ(wizard->Text5->Text(), "The second paragraph of text on your page");
    EXPECT_EQ(wizard->Text6->Text(), "A final paragraph to sum up goes here");
}

TEST_F(DocumentWizard, StartingAnswersGiveTheOneLinePageBeforeTheHeader)
{
    Form12* wizard = Run();
    ASSERT_TRUE(wizard);
    Form2* page = ActiveDocument();
    ASSERT_TRUE(page);
    // A new page already holds a header comment. It is copied before OK so that it can be told
    // from what the wizard adds.
    const QString header = page->Text1->Text();
    ASSERT_TRUE(header.startsWith("<!--"));
    // The caret at 0 is what puts the wizard's text in front of the header.
    ASSERT_EQ(page->Text1->SelStart(), 0);

    Click(wizard->Command1);
    EXPECT_EQ(page->Text1->Text(), kStarterPage + header);
    // The caret is left behind the inserted text, just before the header.
    EXPECT_EQ(page->Text1->SelStart(), kStarterPage.size());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(DocumentWizard, LocatePutsThePickedFilesBareNameInItsBox)
{
    Form12* wizard = Run();
    ASSERT_TRUE(wizard);
    // The rows run in order on one form and depend on each other, since both Locate buttons share
    // the path last picked. Row 1 picks sunset.gif, so rows 2 and 3 are offered it; both cancel,
    // so row 4 is still offered it. Row 4 picks My Photo.jpg with the other button, and row 5 is
    // offered that.
    const struct
    {
        platform::CommandButton* button;
        platform::TextBox* box;
        const char* typed; // in the box before the click
        QString answer;    // "" cancels
        QString offered;   // the path the open dialog starts on
        const char* left;  // in the box afterwards
    } cases[] = {
        {wizard->Command3, wizard->Text7, "", "/home/ann/pictures/sunset.gif", "", "sunset.gif"},
        {wizard->Command4, wizard->Text8, "typed.png", "", "/home/ann/pictures/sunset.gif", "typed.png"},
        {wizard->Command3, wizard->Text7, "other.jpg", "", "/home/ann/pictures/sunset.gif", "other.jpg"},
        {wizard->Command4, wizard->Text8, "", "C:\\Pictures\\My Photo.jpg", "/home/ann/pictures/sunset.gif",
         "My Photo.jpg"},
        {wizard->Command3, wizard->Text7, "", "/home/ann/pictures/sunset.gif", "C:\\Pictures\\My Photo.jpg",
         "sunset.gif"},
    };
    for (const auto& c : cases) {
        // Text put in beforehand shows whether a cancelled dialog leaves the box as it was.
        c.box->SetText(QString::fromLatin1(c.typed));
        prompts->ExpectOpen(c.answer);
        Click(c.button);
        // Stops the test here if no dialog was asked, as back() needs at least one entry.
        ASSERT_FALSE(prompts->asked.isEmpty());
        const auto& asked = prompts->asked.back();
        EXPECT_EQ(asked.kind, PromptKind::OpenFile);
        EXPECT_EQ(asked.initial, c.offered) << c.left;
        EXPECT_TRUE(asked.title.isEmpty()); // the dialog's own default title
        EXPECT_TRUE(asked.text.isEmpty());  // no filter: every file
        // The bare name is what follows the last separator, a slash or a backslash:
        // "C:\\Pictures\\My Photo.jpg" gives "My Photo.jpg".
        EXPECT_EQ(c.box->Text(), c.left);
    }
    EXPECT_TRUE(wizard->isVisible());

    Click(wizard->Command1);
    const QString text = ActiveDocument()->Text1->Text();
    // The last picks reach the page: sunset.gif goes in bare, while My Photo.jpg has a blank and
    // goes in quoted.
    EXPECT_TRUE(text.contains("<UL><BR>The first paragraph of text<BR><BR><IMG SRC=sunset.gif><BR></UL>"));
    EXPECT_TRUE(text.contains(
        "<UL><BR>The second paragraph of text on your page<BR><BR><IMG SRC=\"My Photo.jpg\"><BR></UL>"));
}

TEST_F(DocumentWizard, APickedNameIsQuotedWhereTypedImageTextGoesInAsTyped)
{
    Form12* wizard = Run();
    ASSERT_TRUE(wizard);
    // Text typed by hand goes into the tag unchanged, so an answer can carry its own quotes or
    // further attributes. A picked name is quoted where it needs it, but only while the box still
    // holds just that name: in the last row the typed ALT makes the whole box count as typed, and
    // My Photo.jpg goes in without quotes.
    const struct
    {
        const char* picked; // the file Locate picks first, "" for none
        const char* typed;  // then typed at the end of the box
        const char* image;  // the first image's tag in the page
    } cases[] = {
        {"", "\"my pic.gif\"", "<IMG SRC=\"my pic.gif\">"},
        {"", "pic.gif ALT=\"Logo\"", "<IMG SRC=pic.gif ALT=\"Logo\">"},
        {"", "my pic.gif", "<IMG SRC=my pic.gif>"},
        {"/pictures/sunset.gif", "", "<IMG SRC=sunset.gif>"},
        {"C:\\Pictures\\My Photo.jpg", "", "<IMG SRC=\"My Photo.jpg\">"},
        {"/pictures/say\"cheese\".png", "", "<IMG SRC=\"say&quot;cheese&quot;.png\">"},
        {"/pictures/a<b>.png", "", "<IMG SRC=\"a<b>.png\">"},
        {"C:\\Pictures\\My Photo.jpg", " ALT=\"Me\"", "<IMG SRC=My Photo.jpg ALT=\"Me\">"},
    };
    for (const auto& c : cases) {
        wizard->Text7->SetText(QString());
        if (*c.picked) {
            prompts->ExpectOpen(QString::fromLatin1(c.picked));
            Click(wizard->Command3);
        }
        // Puts the caret at the end with nothing selected, so the typed text follows the picked
        // name and does not replace it.
        wizard->Text7->end(false);
        QTest::keyClicks(wizard->Text7, c.typed);
        Click(wizard->Command1);
        EXPECT_TRUE(ActiveDocument()->Text1->Text().contains(
            QStringLiteral("<UL><BR>The first paragraph of text<BR><BR>") + QString::fromLatin1(c.image) +
            QStringLiteral("<BR></UL>")))
            << c.image;
        // The new page is active for the next row, so that row's search cannot find an image tag
        // from this one.
        ASSERT_EQ(Run(), wizard); // a new page, the same answers
    }
}

// Calls the function directly, so it needs no main window. Blanks, tabs, quotation marks and angle
// brackets make it put quotes round the name; a slash does not. Inside the quotes a quotation mark
// becomes &quot;, while < and > stay as they are.
TEST(ImageSource, QuotesOnlyNamesThatWouldBreakTheTag)
{
    const struct
    {
        const char* name;
        const char* source;
    } cases[] = {
        {"", ""},
        {"sunset.gif", "sunset.gif"},
        {"images/sunset.gif", "images/sunset.gif"},
        {"My Photo.jpg", "\"My Photo.jpg\""},
        {"tab\there.png", "\"tab\there.png\""},
        {"say\"cheese\".png", "\"say&quot;cheese&quot;.png\""},
        {"a<b>.png", "\"a<b>.png\""},
        {"x.png onerror=alert(1)", "\"x.png onerror=alert(1)\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageSource(QString::fromLatin1(c.name)), QString::fromLatin1(c.source)) << c.name;
}

TEST_F(DocumentWizard, ParagraphOnTwoLinesKeepsItsLineBreakAndSavesWithCrLf)
{
    Form12* wizard = Run();
    ASSERT_TRUE(wizard);
    wizard->Text3->SetText(QString());
    QTest::keyClicks(wizard->Text3, "one");
    // Return must break the line in the box and not press OK, or the wizard would write its page
    // before "two" is typed.
    QTest::keyClick(wizard->Text3, Qt::Key_Return);
    QTest::keyClicks(wizard->Text3, "two");
    Click(wizard->Command1);
    Form2* page = ActiveDocument();
    EXPECT_TRUE(page->Text1->Text().contains("<UL><BR>one\ntwo<BR><BR><IMG SRC=>"));

    // The page has no file yet, so saving asks for a path, and the answer has to be waiting.
    prompts->ExpectSave(RootPath("starter.htm"));
    ASSERT_TRUE(documents().SaveDocument(page));
    const QByteArray saved = ReadFile("starter.htm");
    EXPECT_TRUE(saved.contains("<UL><BR>one\r\ntwo<BR><BR><IMG SRC=>")) << saved.constData();
    // "one\r\ntwo" does not contain "one\ntwo", as the CR stands between, so this finds a line
    // feed saved without its CR.
    EXPECT_FALSE(saved.contains("one\ntwo"));
}

TEST_F(DocumentWizard, OkWritesIntoThePageActiveAtThatMoment)
{
    Form12* wizard = Run();
    ASSERT_TRUE(wizard);
    Form2* opened = ActiveDocument();
    const QString header = opened->Text1->Text();

    // Another page in front, a selection in it: the first piece replaces it, the rest follow.
    Form2* other = NewDocument();
    other->Text1->SetText("keep[selected]keep");
    // "keep" is 4 characters and "[selected]" 10, so the page text must land between the two
    // "keep"s.
    other->Text1->SetSelStart(4);
    other->Text1->SetSelLength(10);
    Click(wizard->Command1);
    EXPECT_EQ(other->Text1->Text(), "keep" + kStarterPage + "keep");
    // The page that the wizard's own run added is not the active one at the click and must stay as
    // it was.
    EXPECT_EQ(opened->Text1->Text(), header);

    // The pages closed, the wizard left open: OK only hides it.
    wizard->Show();
    for (Form2* page : {other, opened}) {
        // Each close asks once whether to save, so one answer is queued per page; No lets the page
        // close without a save dialog.
        prompts->ExpectMessage(platform::MsgResult::No); // save the never-saved page?
        page->close();
    }
    // Carries out deletions still waiting in the event queue, so that the closed pages are gone
    // before the active page is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ActiveDocument(), nullptr);
    // The two closing questions are already recorded, so OK is measured against this count and not
    // against zero.
    const auto asked = prompts->asked.size();
    Click(wizard->Command1);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(prompts->asked.size(), asked);
    EXPECT_EQ(ActiveDocument(), nullptr);
}

TEST_F(DocumentWizard, AnswersStayForTheNextRunUntilTheCloseBoxDiscardsThem)
{
    Form12* wizard = Run();
    ASSERT_TRUE(wizard);
    wizard->Text1->SetText("My Page");
    prompts->ExpectOpen("/pictures/logo.gif");
    Click(wizard->Command3);
    Click(wizard->Command1);
    // The first run's page is named by its place in the list, as a second one is about to become
    // active.
    EXPECT_TRUE(
        documents().windows().first()->Text1->Text().startsWith("<html><head><title>My Page</title></head>"));

    // Wizards and Tools > Document Wizard: a second new page, the same answers.
    EXPECT_EQ(Run(Command("DWIZ")), wizard);
    EXPECT_EQ(documents().windows().size(), 2);
    EXPECT_EQ(ActiveDocument(), documents().windows().last());
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->Text1->Text(), "My Page");
    EXPECT_EQ(wizard->Text7->Text(), "logo.gif");
    prompts->ExpectOpen(QString());
    Click(wizard->Command4);
    // The path picked with the first Locate button in the earlier run is offered to the second
    // button in this one, so hiding the form does not lose it.
    EXPECT_EQ(prompts->asked.back().initial, "/pictures/logo.gif");

    // Cancel hides and keeps the answers too.
    Click(wizard->Command2);
    EXPECT_FALSE(wizard->isVisible());
    // This run adds a third page, which the count further down relies on.
    EXPECT_EQ(Run(), wizard);
    EXPECT_EQ(wizard->Text1->Text(), "My Page");

    // Turns null when the form is deleted, which shows that the close box discards the form where
    // Cancel hides it.
    QPointer<Form12> old = wizard;
    wizard->close();
    // Sends the deletion that closing posted; otherwise the next run could still find the old
    // form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    wizard = Run();
    ASSERT_TRUE(wizard);
    // Four runs, four pages: the first, the one from DWIZ, the one after Cancel and the one after
    // closing. Discarding the form closes no page.
    EXPECT_EQ(documents().windows().size(), 4);
    EXPECT_EQ(wizard->Text1->Text(), "The Document Title goes here");
    EXPECT_EQ(wizard->Text7->Text(), "");
    prompts->ExpectOpen(QString());
    Click(wizard->Command3);
    // The picked path went with the old form, so the new one starts its dialog with none.
    EXPECT_EQ(prompts->asked.back().initial, "");
}
