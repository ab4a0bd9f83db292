/*
 * Tests templates in three stages: filling the fields of a single line, parsing a template file
 * into a list, and driving the dialog that appends a chosen body to a page. The first two stages
 * work on strings and on the shipped data file; the dialog tests write their own file under a
 * temporary root and click the real controls. Input boxes are answered from a script queued before
 * the click and recorded for checking afterwards. Answers live in shared state, outside the
 * dialog, so the order of uses within a test matters.
 */
#include "wizards/templates_dialog.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/text_file.h"
#include "support/control_places.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using platform::MsgResult;
using platform::Twips;
using testing_support::MainWindowTest;
using testing_support::PromptKind;

namespace {

// Lines 1 and 2 come before any template and end in LF and in a lone CR; the rest end in CR LF.
const QByteArray kFixture = "Before [?] 01 Who?[\\] all\n"                // 1
                            "by [v] 01\r"                                 // 2
                            "\\Greeting\r\n"                              // 3
                            "Says hello.\r\n"                             // 4
                            "--\r\n"                                      // 5
                            "<p>Hello [?] 01 Whom to greet?[\\]!</p>\r\n" // 6
                            "<p>[v] 01, welcome.</p>\r\n"                 // 7
                            "\\Empty\r\n"                                 // 8
                            "No body at all.\r\n"                         // 9
                            "--\r\n"                                      // 10
                            "\\Recall\r\n"                                // 11
                            "Recalls the greeting's answer.\r\n"          // 12
                            "--\r\n"                                      // 13
                            "<p>Again: [v] 01</p>\r\n"                    // 14
                            "\\Named [?] 03 On the name line[\\]\r\n"     // 15
                            "\\A description starting with a back slash\r\n"
                            "--\r\n"
                            "[?] 04 Path?[\\] is the path\r\n" // 18
                            "last [V] 01 line\r\n"
                            "\\Header only\r\n" // 20
                            "Its header lines end the file.\r\n"
                            "--\r\n";

// The names as the list holds them: the leading back slash is dropped and a field in a name stays
// unfilled. The fixture's other line that starts with a back slash follows a name line, so it is a
// description and adds no sixth entry.
const QStringList kFixtureNames = {"Greeting", "Empty", "Recall", "Named [?] 03 On the name line[\\]",
                                   "Header only"};

// Builds the whole text an input box is expected to show: the fixed wording, a blank line, then
// the field's own prompt. FillTemplateLine hands over only that last part, so its direct test
// compares prompts without this wrapper.
QString Prompt(const QString& text)
{
    return kTemplateEntryPrompt + "\r\n\r\n" + text;
}

// Parses bytes held in memory, so the parser tests need no file on disk. Latin-1 maps each byte to
// one character, which leaves the mixed line ends for the reader to split.
QList<TemplateEntry> ReadText(const QByteArray& bytes)
{
    platform::TextFileReader file;
    file.OpenText(QString::fromLatin1(bytes));
    return ReadTemplateList(file);
}

} // namespace

// Covers the layout of a field. Four characters follow the opening mark, the middle two being the
// number, so " 05 ", " 5  " and ": 5:" all mean 5 and the prompt starts right after them. In "[?]
// 01[\]" the end mark comes after only three, so the line is left alone.
TEST(FillTemplateLine, FillsTheFirstEntryFieldThenTheFirstRecallField)
{
    // Text that is no number counts as 0, as does a recall mark with nothing after it. A number
    // outside the stored range still asks and inserts its answer but stores nothing, and recalling
    // such a number, like 42 or -1, inserts nothing. The recall mark is case sensitive, and a
    // second field of the same kind on a line stays as text.
    const struct
    {
        const char* line;
        const char* answer; // nullptr: nothing is asked
        const char* inserted;
        int stored; // the field number the answer is stored under, -1 for none
        const char* prompt;
    } cases[] = {
        {"<b>[?]: 5:Name[\\]</b>", "Ann", "<b>Ann</b>", 5, "Name"},
        {"[?] 05 Name[\\]", "Ann", "Ann", 5, "Name"},
        {"[?] 5  Name[\\]", "Ann", "Ann", 5, "Name"},
        {"[?] x  Name[\\]", "Ann", "Ann", 0, "Name"},
        {"[?] -3 Name[\\]", "Ann", "Ann", -1, "Name"},
        {"[?] 07 Who?[\\] is [v] 07.", "Bo", "Bo is Bo.", 7, "Who?"},
        {"[?] 01 A[\\] [?] 02 B[\\]", "x", "x [?] 02 B[\\]", 1, "A"},
        {"[?] 08 [\\]", "y", "y", 8, ""},
        {"Cancelled: [?] 05 Name[\\].", "", "Cancelled: .", 5, "Name"},
        {"[V] 05 stays", nullptr, "[V] 05 stays", -1, nullptr},
        {"<[v] 42>", nullptr, "<>", -1, nullptr},
        {"<[v] 05>", nullptr, "<five>", -1, nullptr},
        {"<[v] -1> <[v]  5>", nullptr, "<> <[v]  5>", -1, nullptr},
        {"no end [?] 01 Name", nullptr, "no end [?] 01 Name", -1, nullptr},
        {"early [?] 01[\\] end", nullptr, "early [?] 01[\\] end", -1, nullptr},
        {"[\\] before [?] 02 Name[\\] after", "Ann", "[\\] before Ann after", 2, "Name"},
        {"entry at the end [?]", nullptr, "entry at the end [?]", -1, nullptr},
        {"recall at the end [v]", nullptr, "recall at the end zero", -1, nullptr},
    };
    for (const auto& c : cases) {
        // Slots 0 and 5 are seeded afresh for each case, so a recall that reads the wrong slot
        // shows up as the wrong word, and no case depends on an earlier one.
        TemplateAnswers answers;
        answers[0] = "zero";
        answers[5] = "five";
        // Comparing the whole set of answers, not just one slot, also proves that no other slot
        // was touched. The cancelled case expects "five" to be overwritten by an empty answer.
        TemplateAnswers expected = answers;
        if (c.stored >= 0)
            expected[std::size_t(c.stored)] = QString::fromLatin1(c.answer);
        QStringList prompts;
        const QString inserted =
            FillTemplateLine(QString::fromLatin1(c.line), answers, [&](const QString& prompt) {
                prompts << prompt;
                return QString::fromLatin1(c.answer);
            });
        EXPECT_EQ(inserted, QString::fromLatin1(c.inserted)) << c.line;
        EXPECT_EQ(answers, expected) << c.line;
        // An empty prompt and no prompt differ here: "" expects one call with empty text, nullptr
        // expects no call.
        EXPECT_EQ(prompts, c.prompt ? QStringList{QString::fromLatin1(c.prompt)} : QStringList()) << c.line;
    }
}

TEST(ReadTemplateList, NamesDescriptionsAndBodyPlacesInFileOrder)
{
    const QList<TemplateEntry> templates = ReadText(kFixture);
    // Stops the test on a wrong count, because the loop below indexes both expected tables by the
    // parsed list's size.
    ASSERT_EQ(templates.size(), kFixtureNames.size());
    const struct
    {
        const char* description;
        qint32 startLine;
    } expected[] = {
        {"Says hello.", 5},
        {"No body at all.", 10},
        {"Recalls the greeting's answer.", 13},
        {"\\A description starting with a back slash", 17},
        {"Its header lines end the file.", 22},
    };
    for (qsizetype i = 0; i < templates.size(); ++i) {
        EXPECT_EQ(templates[i].Name, kFixtureNames[i]);
        EXPECT_EQ(templates[i].Description, QString::fromLatin1(expected[i].description));
        EXPECT_EQ(templates[i].StartLine, expected[i].startLine);
    }

    // A name line that ends the file has an empty description; no file gives no templates.
    const QList<TemplateEntry> last = ReadText("\\One\r\nabout one\r\n--\r\nbody\r\n\\ Two ");
    ASSERT_EQ(last.size(), 2);
    EXPECT_EQ(last[1].Name, " Two ");
    EXPECT_EQ(last[1].Description, "");
    EXPECT_EQ(last[1].StartLine, 7);
    EXPECT_TRUE(ReadText("").isEmpty());
}

// Writes one template more than the limit so that the cut-off is exercised: the list must end at
// T500 with T501 left out.
TEST(ReadTemplateList, ListsFiveHundredTemplatesAndCountsLinesPastThe16BitRange)
{
    // Each template is 70 lines long, so the 500th starts past line 32,767.
    QByteArray file;
    for (int t = 1; t <= 501; ++t) {
        file += "\\T" + QByteArray::number(t) + "\r\nabout " + QByteArray::number(t) + "\r\n--\r\n";
        for (int line = 0; line < 67; ++line)
            file += "<p>body</p>\r\n";
    }
    const QList<TemplateEntry> templates = ReadText(file);
    ASSERT_EQ(templates.size(), kMaxTemplates);
    EXPECT_EQ(templates.back().Name, "T500");
    EXPECT_EQ(templates.back().Description, "about 500");
    EXPECT_EQ(templates.back().StartLine, 499 * 70 + 1 + 2);
    EXPECT_GT(templates.back().StartLine, 32767);
}

// Checks the shipped template file against rules stricter than the code that fills the fields,
// which accepts loose numbers and quietly leaves malformed fields in the page.
TEST(DefaultTemplates, EveryFieldIsWellFormedAndEveryRecallFollowsItsEntry)
{
    // The data file is found relative to this source file, so moving either one means changing
    // this path.
    const QString path = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../data/DEFAULT.TEM";
    platform::TextFileReader file;
    ASSERT_TRUE(file.Open(path));
    QStringList lines;
    for (QString line; file.LineInput(line);)
        lines << line;
    // The loop above has read to the end of the file, so it is opened again to let the parser
    // start at the first line.
    file.Open(path);
    const QList<TemplateEntry> templates = ReadTemplateList(file);
    ASSERT_GE(templates.size(), 4);
    // With no selection, OK applies the lines before the first name line. A file that starts with
    // a name line has none.
    EXPECT_TRUE(lines.first().startsWith('\\')) << "OK with nothing selected adds nothing";

    const QRegularExpression entry(QStringLiteral("^\\[\\?\\] (\\d\\d) [^\\[]+\\[\\\\\\]"));
    const QRegularExpression recall(QStringLiteral("^\\[v\\] (\\d\\d)"));
    for (const TemplateEntry& t : templates) {
        const std::string name = t.Name.toStdString();
        EXPECT_FALSE(t.Name.trimmed().isEmpty());
        EXPECT_FALSE(t.Description.isEmpty()) << name;
        // Must stop the test on failure, since the next check indexes the lines with this number.
        ASSERT_LE(t.StartLine, lines.size()) << name;
        EXPECT_FALSE(lines[t.StartLine - 1].startsWith('\\')) << name << ": third line";
        // The first body line ends the header's last line of a new page.
        EXPECT_EQ(lines.value(t.StartLine), "") << name;
        // Started anew for each template: a recall has to be preceded by an entry in the same
        // template, even though answers given for another template would still be stored.
        QSet<QString> asked;
        // StartLine counts from 1 and the list from 0, so the same number is the index of the
        // first body line. The body runs up to the next line that starts with a back slash.
        for (qsizetype i = t.StartLine; i < lines.size() && !lines[i].startsWith('\\'); ++i) {
            const QString& line = lines[i];
            const std::string where = name + ": " + line.toStdString();
            // Only the first field of each kind on a line is filled, so a second one would end up
            // in the page as raw text.
            EXPECT_LE(line.count("[?]"), 1) << where;
            EXPECT_LE(line.count("[v]"), 1) << where;
            EXPECT_FALSE(line.contains("[V]")) << where;
            if (const qsizetype p = line.indexOf("[?]"); p >= 0) {
                const QRegularExpressionMatch m = entry.match(line.mid(p));
                ASSERT_TRUE(m.hasMatch()) << where;
                // The digits are kept as text. Both patterns demand exactly two, so "01" in an
                // entry and "01" in a recall compare equal.
                asked.insert(m.captured(1));
            }
            // The entry field is filled first, so a recall on its line gets the new answer.
            if (const qsizetype p = line.indexOf("[v]"); p >= 0) {
                const QRegularExpressionMatch m = recall.match(line.mid(p));
                ASSERT_TRUE(m.hasMatch()) << where;
                EXPECT_TRUE(asked.contains(m.captured(1))) << where << ": recalled before it is asked";
            }
        }
    }
}

// Gives each dialog test the fixture file in its home folder, and helpers that work through the
// menu command and mouse clicks, so that the signal handling is tested along with the results.
class TemplatesDialog : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Shared().HomePath = QStringLiteral("\\Home");
        QDir(root.path()).mkpath(QStringLiteral("Home"));
        // Opened as "DEFAULT.TEM" and as "default.tem": both reach this file.
        WriteFile(QStringLiteral("Home/Default.Tem"), kFixture);
    }

    // File > New from Template: a new page, then the dialog.
    Form11* Show()
    {
        // Objects waiting for deleteLater are destroyed first, so the lookup below cannot return a
        // closed dialog that is about to disappear. A dialog that OK or Cancel merely hid is found
        // again as the same object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Command("TEMPLATERUN")->trigger();
        return main->findChild<Form11*>();
    }

    static QStringList Names(const Form11* dialog)
    {
        QStringList names;
        for (int i = 0; i < dialog->List1->count(); ++i)
            names << dialog->List1->item(i)->text();
        return names;
    }

    // Sends a real click, because making a row current does not count as selecting it. The click
    // goes to the row's place in the viewport, so a row further down must be scrolled into view
    // first.
    static void Select(Form11* dialog, int row)
    {
        QListWidget* list = dialog->List1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Closing only schedules the deletion; sending the posted events carries it out. The pointer
    // passed in must not be used afterwards, so callers take a new one from Show.
    static void Discard(Form11* dialog)
    {
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clicks OK with the answers scripted; what it appended to page, counting its change events.
    QString Ok(Form11* dialog, Form2* page, const QStringList& answers, int* changes = nullptr)
    {
        // The input boxes open while the click is being handled, so the answers have to be queued
        // before it.
        for (const QString& answer : answers)
            prompts->ExpectInput(answer);
        const QString before = page->Text1->Text();
        int count = 0;
        const auto connection =
            QObject::connect(page->Text1, &platform::MultiLineTextBox::Change, [&count] { ++count; });
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        // The handler refers to the local counter, so it must not outlive this call.
        QObject::disconnect(connection);
        if (changes)
            *changes = count;
        const QString after = page->Text1->Text();
        // Cutting off the old length gives the appended text only if the old text is still in
        // front, hence this check.
        EXPECT_TRUE(after.startsWith(before)) << "only appended to";
        return after.mid(before.size());
    }
};

TEST_F(TemplatesDialog, ShowsTheTemplatesInFileOrderAndTheSelectedOnesDescription)
{
    Form11* dialog = Show();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Templates");
    EXPECT_EQ(dialog->geometry(), QRect(Twips(2430), Twips(2115), Twips(6930), Twips(4140)));
    EXPECT_NE(dialog->minimumSize(), dialog->maximumSize()) << "an ordinary sizable border";
    testing_support::ExpectPlaces({
        {dialog->SSPanel1, nullptr, "Please select a template to use as the basis for your HTML document", 60,
         60, 6855, 375},
        {dialog->List1, nullptr, "", 60, 480, 3795, 2790},
        {dialog->SSPanel2, nullptr, "Description:", 3960, 480, 2955, 255},
        {dialog->Label1, nullptr, "Select a template and the description of it will appear here.", 3960, 780,
         2955, 2475},
        {dialog->Command1, nullptr, "&OK", 4800, 3420, 855, 495},
        {dialog->Command2, nullptr, "&Cancel", 5760, 3420, 1035, 495},
    });
    EXPECT_EQ(Names(dialog), kFixtureNames);

    EXPECT_EQ(dialog->Label1->text(), "Select a template and the description of it will appear here.");

    Select(dialog, 2);
    EXPECT_EQ(dialog->Label1->text(), "Recalls the greeting's answer.");
    // Moving with the arrow keys selects as well, so the description has to follow the keyboard
    // and not just clicks.
    QTest::keyClick(dialog->List1, Qt::Key_Down);
    EXPECT_EQ(dialog->Label1->text(), "\\A description starting with a back slash");
    QTest::keyClick(dialog->List1, Qt::Key_Up);
    EXPECT_EQ(dialog->Label1->text(), "Recalls the greeting's answer.");
    // Browsing the list asks nothing; fields are asked for when OK is clicked.
    EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(TemplatesDialog, OkAppendsTheFilledBodyLineByLineToTheNewPage)
{
    Form11* dialog = Show();
    Form2* page = ActiveDocument();
    const QString header = page->Text1->Text();
    // The expected result relies on this: with no line break at the end of the header, the first
    // body line is joined to it.
    ASSERT_FALSE(header.endsWith('\n'));
    Select(dialog, 0);
    int changes = 0;
    // The first body line continues the header's last line.
    EXPECT_EQ(Ok(dialog, page, {"Bob"}, &changes), "<p>Hello Bob!</p>\n<p>Bob, welcome.</p>\n");
    EXPECT_EQ(changes, 2) << "one assignment for each line";
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::Input);
    EXPECT_EQ(prompts->asked[0].text, Prompt("Whom to greet?"));
    EXPECT_EQ(prompts->asked[0].title, kTemplateEntryTitle);
    EXPECT_FALSE(dialog->isVisible());
    // After the fill the caret is back at the top with nothing selected and the undo history is
    // empty, yet the caption still marks the page as changed.
    EXPECT_EQ(page->Text1->SelStart(), 0);
    EXPECT_EQ(page->Text1->SelLength(), 0);
    EXPECT_FALSE(page->Text1->document()->isUndoAvailable());
    EXPECT_TRUE(page->Caption().endsWith(" *"));

    prompts->ExpectSave(RootPath("greeting.htm"));
    Command("FILESAVE")->trigger();
    QString expected = header + "<p>Hello Bob!</p>\n<p>Bob, welcome.</p>\n";
    // The page holds plain LF line ends while the saved file has CR LF, so the expected text is
    // converted before comparing bytes.
    expected.replace("\n", "\r\n");
    EXPECT_EQ(ReadFile("greeting.htm"), expected.toLatin1());
}

// A body ends at a line that starts with a back slash as read from the file, not as filled in:
// "\pics is the path" is therefore inserted. The line that ends a body is still filled, so its
// field is asked and stored although the line itself is not inserted. At the end of the file one
// empty line is applied, which gives the lone "\n" of the last case.
TEST_F(TemplatesDialog, OkCases)
{
    // In order: the answers are kept from one case to the next.
    const struct
    {
        const char* name;
        const char* pageText; // nullptr: the new page as it comes
        int row;              // -1: none selected
        QStringList answers;
        const char* appended;
        QStringList prompts;
    } cases[] = {
        {"nothing selected", nullptr, -1, {"Ann"}, "Before Ann all\nby Ann\n", {"Who?"}},
        {"a page ending in a line break",
         "<p>x</p>\n",
         0,
         {"Bob"},
         "<p>Hello Bob!</p>\n<p>Bob, welcome.</p>\n",
         {"Whom to greet?"}},
        {"an empty body before another template", nullptr, 1, {}, "", {}},
        {"a field on the name line ending the body",
         nullptr,
         2,
         {"kept"},
         "<p>Again: Bob</p>\n",
         {"On the name line"}},
        {"an answer starting with a back slash",
         nullptr,
         3,
         {"\\pics"},
         "\\pics is the path\nlast [V] 01 line\n",
         {"Path?"}},
        {"header lines ending the file", nullptr, 4, {}, "\n", {}},
    };
    Form11* dialog = Show();
    // The row the list makes current as it takes the focus is not a selection.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->List1->setFocus(Qt::TabFocusReason);
    // The focus has made row 0 current, so the first case proves that OK goes by selection: it
    // must apply the opening lines and not Greeting. That case has to come first, because the
    // dialog keeps its selection between uses.
    ASSERT_EQ(dialog->List1->currentRow(), 0);
    for (const auto& c : cases) {
        // The dialog is the same object every time, but the command opens another new page, so the
        // active page must be fetched again for each case.
        if (dialog != Show())
            ADD_FAILURE() << "a new dialog for " << c.name;
        Form2* page = ActiveDocument();
        if (c.pageText)
            page->Text1->SetText(QString::fromLatin1(c.pageText));
        if (c.row >= 0)
            Select(dialog, c.row);
        // Drops the prompts recorded by earlier cases, so the comparison below sees only this
        // one's.
        prompts->asked.clear();
        int changes = 0;
        EXPECT_EQ(Ok(dialog, page, c.answers, &changes), QString::fromLatin1(c.appended)) << c.name;
        // One change per appended line, so the empty body must cause none at all.
        EXPECT_EQ(changes, QString::fromLatin1(c.appended).count('\n')) << c.name;
        QStringList asked;
        for (const auto& a : prompts->asked)
            asked << a.text;
        QStringList expected;
        for (const QString& p : c.prompts)
            expected << Prompt(p);
        EXPECT_EQ(asked, expected) << c.name;
        EXPECT_FALSE(dialog->isVisible()) << c.name;
    }
    EXPECT_EQ(Shared().TemplateValues[3], "kept");
}

TEST_F(TemplatesDialog, AnswersLastAcrossTemplatesUsesAndADiscardedDialog)
{
    Form11* dialog = Show();
    Select(dialog, 0);
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {"Bob"}), "<p>Hello Bob!</p>\n<p>Bob, welcome.</p>\n");

    // Shown again, the dialog keeps its list and selection; the next template recalls the answer.
    ASSERT_EQ(Show(), dialog);
    EXPECT_EQ(dialog->List1->currentRow(), 0);
    EXPECT_EQ(dialog->Label1->text(), "Says hello.");
    Select(dialog, 2);
    // The empty answer is not for the recall. It goes to field 03 on the name line that ends this
    // body, so slot 1 still holds "Bob".
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {""}), "<p>Again: Bob</p>\n");

    Discard(dialog);
    dialog = Show();
    ASSERT_TRUE(dialog);
    // The new dialog starts without a selection, while the answers survive because they are kept
    // in the shared state and not in the form.
    EXPECT_EQ(dialog->Label1->text(), "Select a template and the description of it will appear here.");
    Select(dialog, 2);
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {""}), "<p>Again: Bob</p>\n");

    // A cancelled input box stores an empty answer and the next lines still go in.
    Select(dialog, 0);
    // Used without showing the dialog again, so the text goes to the page that is already active.
    // The empty answer replaces "Bob", and the recall on the second line comes out empty too.
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {""}), "<p>Hello !</p>\n<p>, welcome.</p>\n");
}

TEST_F(TemplatesDialog, WithNoPageOpenEveryFieldIsAskedAndNothingInserted)
{
    Form11* dialog = Show();
    // Closing the new page brings up a message, answered No here. It becomes the first recorded
    // prompt, which is why the field's prompt is looked up at index 1 below.
    prompts->ExpectMessage(MsgResult::No);
    ActiveDocument()->close();
    ASSERT_EQ(ActiveDocument(), nullptr);
    prompts->ExpectInput("Ann");
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    ASSERT_EQ(prompts->asked.size(), 2);
    EXPECT_EQ(prompts->asked[1].text, Prompt("Who?"));
    EXPECT_FALSE(dialog->isVisible());
    // OK must not open a page of its own to hold the text.
    EXPECT_EQ(documents().area()->subWindowList().size(), 0);

    // The answer was kept.
    Show();
    Select(dialog, 2);
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {""}), "<p>Again: Ann</p>\n");
}

// The command creates the page before the dialog appears, so Cancel leaves that page open and
// active with its text unchanged.
TEST_F(TemplatesDialog, CancelLeavesTheNewPageAsItIs)
{
    Form11* dialog = Show();
    Form2* page = ActiveDocument();
    const QString text = page->Text1->Text();
    Select(dialog, 0);
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(page->Text1->Text(), text);
    EXPECT_EQ(ActiveDocument(), page);
    EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(TemplatesDialog, ReadsTheFileOnceAndAppendsALoneLineBreakWhenItIsGone)
{
    Form11* dialog = Show();
    // Removed after the list was loaded but before OK, which reads the body from the file at that
    // moment. With the file gone, the fill acts as it does at the end of a file and appends one
    // empty line.
    ASSERT_TRUE(QFile::remove(RootPath("Home/Default.Tem")));
    Select(dialog, 0);
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {}), "\n");

    // Loaded once, the dialog keeps its list; a discarded one reads the missing file afresh.
    ASSERT_EQ(Show(), dialog);
    EXPECT_EQ(Names(dialog), kFixtureNames);
    Discard(dialog);
    dialog = Show();
    EXPECT_EQ(dialog->List1->count(), 0);
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {}), "\n");
    // The missing file is not reported by a message either.
    EXPECT_TRUE(prompts->asked.isEmpty());
}

// A name's row and a description's label show the start of a long line; OK still applies the body.
TEST_F(TemplatesDialog, LongNamesAndDescriptionsShowTheirStart)
{
    const QString name = QStringLiteral("A name ") + QString(100000, u'n');
    const QString description = QStringLiteral("About it: ") + QString(100000, u'd');
    WriteFile(QStringLiteral("Home/Default.Tem"),
              ("\\" + name + "\r\n" + description + "\r\n--\r\n<p>[?] 01 Who?[\\]</p>\r\n").toLatin1());
    Form11* dialog = Show();
    // Only the display is shortened. The body is found by its line number, so a cut name does not
    // affect what OK applies.
    EXPECT_EQ(Names(dialog), QStringList{name.left(kShownNameLength)});
    Select(dialog, 0);
    EXPECT_EQ(dialog->Label1->text(), description.left(kShownDescriptionLength));
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {"Ann"}), "<p>Ann</p>\n");
}

// The dialog reads no further than the 500th template's description; its body, and the name line
// that ends it, still come from the file at OK.
TEST_F(TemplatesDialog, TheFiveHundredthTemplateIsListedAndApplied)
{
    QByteArray file;
    for (int t = 1; t <= 501; ++t)
        file += "\\T" + QByteArray::number(t) + "\r\nAbout " + QByteArray::number(t) + "\r\n--\r\n<p>" +
                QByteArray::number(t) + "</p>\n\r";
    // The 500th body ends at the name line of T501, well before this one. No answer is scripted,
    // so reading on to this line would bring up a prompt the test does not expect.
    file += "\\After [?] 02 Asked on the name line[\\]\r\n";
    WriteFile(QStringLiteral("Home/Default.Tem"), file);
    Form11* dialog = Show();
    ASSERT_EQ(dialog->List1->count(), kMaxTemplates);
    // The last row lies outside the visible part of the list, and the click in Select needs it in
    // view.
    dialog->List1->scrollToItem(dialog->List1->item(kMaxTemplates - 1));
    Select(dialog, kMaxTemplates - 1);
    EXPECT_EQ(dialog->Label1->text(), "About 500");
    // Each body ends in LF and then a lone CR: two line ends, an empty line between them.
    EXPECT_EQ(Ok(dialog, ActiveDocument(), {}), "<p>500</p>\n\n");
}
