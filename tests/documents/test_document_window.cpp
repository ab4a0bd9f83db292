/*
 * Drives the page windows through the real main window: commands and buttons are triggered, queued
 * answers take the place of dialogs, and captions, files on disk and shared counts are then
 * checked. An answer has to be queued before the action that asks for it, in the order the
 * questions come. A closed window is deleted later by the event loop, so tests that check its end
 * send the deferred deletions themselves and watch the page through a QPointer. A few tests need
 * no window and check the header text, the line breaks and the choice of encoding directly.
 */
#include "documents/document_window.h"
#include "documents/page_file.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/services.h"
#include "sites/site_manager.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"
#include "support/wait.h"
#include "support/write_failure.h"

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using platform::MsgResult;
using testing_support::MainWindowTest;

namespace {

// The header as the text box holds it, with plain \n between lines where DocumentHeader returns
// \r\n. No owner is set, which leaves the blank before the full stop.
const QString kHeader =
    QStringLiteral("<!-- Copyright (c) %1 . All rights reserved. -->\n"
                   "<!DOCTYPE HTML PUBLIC \"-//W30//DTD W3 HTML 3.2//EN//\">\n"
                   "<META NAME=\"GENERATOR\" CONTENT=\"Corvane32/1.6 (Win95; I) [Orrinvale]\">")
        .arg(QDate::currentDate().year());

} // namespace

class DocumentWindows : public MainWindowTest
{
protected:
    // Sends key events to the text box, so a page becomes changed the way it does under a user's
    // hands.
    void Type(Form2* page, const char* keys) { QTest::keyClicks(page->Text1, QString::fromLatin1(keys)); }

    // Counts the windows the MDI area really holds, independent of Shared().DocCount.
    int WindowCount() const { return int(main->documents().area()->subWindowList().size()); }
};

TEST(DocumentHeader, NamesTheYearAndTheOwner)
{
    const QDate date(1997, 3, 14);
    EXPECT_EQ(DocumentHeader(date, QString()),
              "<!-- Copyright (c) 1997 . All rights reserved. -->\r\n"
              "<!DOCTYPE HTML PUBLIC \"-//W30//DTD W3 HTML 3.2//EN//\">\r\n"
              "<META NAME=\"GENERATOR\" CONTENT=\"Corvane32/1.6 (Win95; I) [Orrinvale]\">");
    // The owner goes in untrimmed: its leading blank follows the fixed one, giving two after the
    // year, and its trailing blank stays before the full stop.
    EXPECT_TRUE(
        DocumentHeader(date, QStringLiteral(" Ann ")).startsWith("<!-- Copyright (c) 1997  Ann . All"));
}

// These tests need the scratch folder and the prompter, not a main window.
class PageFile : public testing_support::ScriptedTest
{
};

TEST_F(PageFile, LineBreakAddedOnlyWhenMissing)
{
    using platform::Encoding;
    using platform::LineEnd;
    // Each \n in the text becomes the chosen line end, and one more is added only if the text does
    // not already end in \n. So "abc" and "abc\n" give the same bytes, and an empty text still
    // gives one line break.
    const struct
    {
        const char* text;
        LineEnd lineEnd;
        QByteArray bytes;
    } cases[] = {
        {"abc", LineEnd::CrLf, "abc\r\n"}, {"abc\n", LineEnd::CrLf, "abc\r\n"},
        {"a\nb", LineEnd::Lf, "a\nb\n"},   {"a\nb\n", LineEnd::Cr, "a\rb\r"},
        {"", LineEnd::CrLf, "\r\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WritePage(RootPath("page.htm"), QString::fromLatin1(c.text), Encoding::Windows1252,
                              c.lineEnd, nullptr));
        EXPECT_EQ(ReadFile("page.htm"), c.bytes) << c.text;
    }
}

TEST_F(DocumentWindows, NewPageHasItsCaptionHeaderAndCaret)
{
    Command("FILENEW")->trigger();
    Form2* page = ActiveDocument();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Caption(), "+ Document 1 *");
    EXPECT_EQ(page->Text1->Text(), kHeader);
    EXPECT_EQ(page->Text1->SelStart(), 0);
    EXPECT_EQ(page->Text1->SelLength(), 0);
    EXPECT_EQ(page->Text1->FontName(), QFont(QStringLiteral("MS Sans Serif")).family());
    EXPECT_EQ(Shared().DocCount, 1);
    Type(page, "x"); // typing into a never-saved page leaves its caption
    EXPECT_EQ(page->Caption(), "+ Document 1 *");
    // The typed x stands before the header, which confirms that the caret was at the start.
    EXPECT_TRUE(page->Text1->Text().startsWith("x<!--"));
}

TEST_F(DocumentWindows, CaptionNumberIsTheCountOfOpenWindows)
{
    NewDocument();
    Form2* first = ActiveDocument();
    NewDocument();
    EXPECT_EQ(ActiveDocument()->Caption(), "+ Document 2 *");
    // The number in a caption is the count at creation, not a unique one. Closing the first of two
    // pages brings the count to 1, so the next page is again "Document 2" beside the one already
    // open.
    prompts->ExpectMessage(MsgResult::No);
    first->close();
    EXPECT_EQ(Shared().DocCount, 1);
    // The table keeps one entry more than the count: 2 entries for a count of 1 here, and 3 for a
    // count of 2 after the next page, whose window sits at index 2.
    EXPECT_EQ(Shared().DocWindows.size(), 2) << "top index follows DocCount";
    NewDocument();
    EXPECT_EQ(ActiveDocument()->Caption(), "+ Document 2 *");
    EXPECT_EQ(WindowCount(), 2);
    EXPECT_EQ(Shared().DocWindows.size(), 3);
    EXPECT_EQ(Shared().DocWindows.at(2), ActiveDocument()) << "the new window takes the fresh top entry";
}

TEST_F(DocumentWindows, OpenedPageIsMarkedOnceByTyping)
{
    WriteFile("page.htm", "<p>hello</p>\r\n");
    Form2* page = Open("page.htm");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Caption(), RootPath("page.htm"));
    // CR LF in the file is a single \n in the text box.
    EXPECT_EQ(page->Text1->Text(), "<p>hello</p>\n");
    EXPECT_EQ(page->Text1->SelStart(), 0);
    EXPECT_EQ(prompts->asked.back().title, "Corvane Filing");
    EXPECT_EQ(prompts->asked.back().text, "HTML Documents|*.html;*.htm|All Files|*.*");
    Type(page, "ab");
    EXPECT_EQ(page->Caption(), RootPath("page.htm") + " *");
    // An insertion made by code counts as a change too, but the page is marked already and gets no
    // second star.
    page->Text1->SetSelText("<b>");
    EXPECT_EQ(page->Caption(), RootPath("page.htm") + " *");
}

TEST_F(DocumentWindows, SaveWritesTheTextOnceWithItsLineBreak)
{
    NewDocument();
    Form2* page = ActiveDocument();
    page->Text1->SetText("abc");
    prompts->ExpectSave(RootPath("abc.htm"));
    Command("FILESAVE")->trigger();
    EXPECT_EQ(page->Caption(), RootPath("abc.htm"));
    EXPECT_EQ(ReadFile("abc.htm"), "abc\r\n");
    Button("SSCommand3")->click(); // saved again unchanged: the file stays as it was
    EXPECT_EQ(ReadFile("abc.htm"), "abc\r\n");
    Type(page, "x");
    Command("FILESAVE")->trigger();
    EXPECT_EQ(page->Caption(), RootPath("abc.htm"));
    // The caret is still at the start, so the x leads, and the line break written by the earlier
    // saves has not piled up.
    EXPECT_EQ(ReadFile("abc.htm"), "xabc\r\n");
}

TEST_F(DocumentWindows, OpenAndSaveKeepTheFileByteForByte)
{
    // The samples cover Windows-1252 with the unassigned byte 81 and a no-break space, UTF-8 with
    // its byte order mark, LF alone, CR alone, a text with no line end and an embedded NUL. The
    // last one passes its length of 10, because a plain C string would end at the NUL.
    const QByteArray files[] = {
        "caf\xe9 \x80 \x81 \xa0 nbsp\r\nline\r\n",
        "\xef\xbb\xbfutf-8 with BOM \xe2\x82\xac\n",
        "unix\nlines\n",
        "mac\rlines\r",
        "no final break",
        QByteArray("nul\0byte\r\n", 10),
    };
    for (const QByteArray& bytes : files) {
        WriteFile("file.htm", bytes);
        Form2* page = Open("file.htm");
        ASSERT_TRUE(page);
        Command("FILESAVE")->trigger();
        // The only sample that changes on saving: it has no line end to follow, so the added one
        // is CR LF.
        const QByteArray expected = bytes == "no final break" ? QByteArray("no final break\r\n") : bytes;
        EXPECT_EQ(ReadFile("file.htm"), expected) << bytes.toStdString();
        // The page was just saved, so it closes without a question and the next sample can reuse
        // the file name.
        page->close();
    }
}

TEST_F(DocumentWindows, CharactersTheEncodingCannotHoldBecomeReferences)
{
    WriteFile("cp.htm", "caf\xe9\r\n");
    Form2* page = Open("cp.htm");
    // U+0100 has no place in Windows-1252, so it is saved as the decimal reference &#256; (hex 100
    // is 256). The page itself stays in Windows-1252: the é is still the single byte E9.
    page->Text1->SetSelText(QString::fromUtf8("\u0100 "));
    Command("FILESAVE")->trigger();
    EXPECT_EQ(ReadFile("cp.htm"), "&#256; caf\xe9\r\n");
}

TEST_F(DocumentWindows, CancelledDialogsChangeNothing)
{
    // An empty path is how the prompter plays a cancelled file dialog.
    prompts->ExpectOpen(QString());
    Command("FILEOPEN")->trigger();
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(Shared().DocCount, 0);

    NewDocument();
    prompts->ExpectSave(QString());
    Command("FILESAVEAS")->trigger();
    EXPECT_EQ(ActiveDocument()->Caption(), "+ Document 1 *");
    // The cancelled Save As left no file behind in the scratch folder, not even an empty one.
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DocumentWindows, SaveIntoAMissingFolderIsReported)
{
    NewDocument();
    // The parent folders do not exist, so the write fails after the path is chosen. The Ok queued
    // next answers the error message, and the caption must stay that of a never-saved page.
    prompts->ExpectSave(RootPath("no/such/page.htm"));
    prompts->ExpectMessage(MsgResult::Ok);
    Button("SSCommand6")->click();
    EXPECT_EQ(ActiveDocument()->Caption(), "+ Document 1 *");
}

// The close prompt: the answer, the page's state and how the save goes decide whether it closes.
TEST_F(DocumentWindows, ClosePromptTable)
{
    enum class Page
    {
        NeverSaved,
        Changed,
        Unchanged,
    };
    enum class Save
    {
        Succeeds,
        Fails,
        Cancelled,
    };
    // One row for each outcome. closes tells whether the window goes, written whether the file
    // differs from what it held before. Only a No or a successful save lets a page that needs the
    // prompt close.
    const struct
    {
        Page page;
        MsgResult answer; // ignored when no prompt is due
        Save save;
        bool closes;
        bool written;
    } cases[] = {
        {Page::NeverSaved, MsgResult::Yes, Save::Succeeds, true, true},
        {Page::NeverSaved, MsgResult::Yes, Save::Cancelled, false, false},
        {Page::NeverSaved, MsgResult::Yes, Save::Fails, false, false},
        {Page::NeverSaved, MsgResult::No, Save::Succeeds, true, false},
        {Page::NeverSaved, MsgResult::Cancel, Save::Succeeds, false, false},
        {Page::Changed, MsgResult::Yes, Save::Succeeds, true, true},
        {Page::Changed, MsgResult::Yes, Save::Fails, false, false},
        {Page::Changed, MsgResult::No, Save::Succeeds, true, false},
        {Page::Changed, MsgResult::Cancel, Save::Succeeds, false, false},
        {Page::Unchanged, MsgResult::Yes, Save::Succeeds, true, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new file name for each row, so that what one row wrote cannot pass for the result of
        // another.
        const QString name = QStringLiteral("case%1.htm").arg(++n);
        Form2* page = nullptr;
        if (c.page == Page::NeverSaved) {
            NewDocument();
            page = ActiveDocument();
        } else {
            WriteFile(name, "old\r\n");
            page = Open(name);
            if (c.page == Page::Changed)
                Type(page, "x");
        }
        const QString caption = page->Caption();
        // Taken before the close, since the check below is on the change in the count, not on a
        // fixed number.
        const qint16 count = Shared().DocCount;
        if (c.page != Page::Unchanged) {
            // The answers are queued in the order the questions come: the close prompt, then the
            // file dialog if the page has no file yet, then the error message if the write fails.
            prompts->ExpectMessage(c.answer);
            if (c.answer == MsgResult::Yes && c.page == Page::NeverSaved)
                prompts->ExpectSave(c.save == Save::Cancelled ? QString() : RootPath(name));
            if (c.answer == MsgResult::Yes && c.save == Save::Fails)
                prompts->ExpectMessage(MsgResult::Ok);
        }
        QPointer<Form2> watched = page;
        const int asked = int(prompts->asked.size());
        {
            // Writes fail only while this object lives. The inner block ends it before the file is
            // read back and before the next row writes its own file.
            std::optional<testing_support::WriteFailure> full;
            if (c.save == Save::Fails)
                full.emplace();
            watched->close();
        }
        // A closed window is only scheduled for deletion; sending those events now makes the
        // QPointer null if the page really closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(watched.isNull(), c.closes) << n;
        EXPECT_EQ(Shared().DocCount, c.closes ? count - 1 : count) << n;
        if (c.page != Page::Unchanged) {
            // Stops the test here if no question came, because the next line indexes the list at
            // that position.
            ASSERT_GT(prompts->asked.size(), asked) << n;
            // The first question raised by the close. A file dialog or an error message may have
            // followed it, so the last entry would not do.
            const testing_support::Asked& question = prompts->asked.at(asked);
            EXPECT_EQ(question.text, "This document has changed. Save it?") << n;
            EXPECT_EQ(question.title, caption) << n;
            EXPECT_EQ(question.buttons, platform::MsgButtons::YesNoCancel) << n;
            EXPECT_EQ(question.icon, platform::MsgIcon::Question) << n;
        } else {
            EXPECT_EQ(prompts->asked.size(), asked) << "an unchanged page closes unasked";
        }
        // What an unwritten file reads as: ReadFile returns "<missing>" for a page that never had
        // one, and the first text for a page that was opened.
        const QByteArray expected =
            c.page == Page::NeverSaved ? QByteArray("<missing>") : QByteArray("old\r\n");
        if (!c.written)
            EXPECT_EQ(ReadFile(name), expected) << n;
        else
            EXPECT_NE(ReadFile(name), expected) << n;
        // A page that stayed open is closed with No, so the next row starts without it and with no
        // answer left in the queue.
        if (watched) {
            prompts->ExpectMessage(MsgResult::No);
            watched->close();
        }
    }
}

TEST_F(DocumentWindows, ClosingTheMainWindowAsksForEachPageAndCancelStops)
{
    NewDocument();
    QPointer<Form2> first = ActiveDocument();
    NewDocument();
    QPointer<Form2> second = ActiveDocument();
    bool ended = false;
    QObject::connect(main.get(), &MDIForm1::ProgramEnded, [&] { ended = true; });
    // One answer for each page in turn: No drops the first, Cancel keeps the second and stops the
    // main window from closing. The first page stays closed all the same.
    prompts->ExpectMessage(MsgResult::No);
    prompts->ExpectMessage(MsgResult::Cancel);
    EXPECT_FALSE(main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(ended);

    // Only the second page is left to ask about, so a single answer lets the program end.
    prompts->ExpectMessage(MsgResult::No);
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(ended);
}

TEST_F(DocumentWindows, ExitAsksBeforeLosingAChangedPage)
{
    NewDocument();
    bool ended = false;
    QObject::connect(main.get(), &MDIForm1::ProgramEnded, [&] { ended = true; });
    // Exit asks the same question as closing; Cancel keeps the page and the program.
    prompts->ExpectMessage(MsgResult::Cancel);
    Command("FILEEXIT")->trigger();
    EXPECT_FALSE(ended);
    EXPECT_EQ(WindowCount(), 1);
    prompts->ExpectMessage(MsgResult::No);
    Command("FILEEXIT")->trigger();
    EXPECT_TRUE(ended);
}

TEST_F(DocumentWindows, PreviewOpensTheBrowserOnlyAfterASave)
{
    // A reference to the recorded list, so later previews show up in it without being fetched
    // again.
    const QStringList& opened = desktop->opened;
    Button("Command2")->click(); // no page: nothing
    NewDocument();
    // A page without a file has to be saved before it can be previewed, hence the file dialog.
    prompts->ExpectSave(QString());
    Button("Command2")->click();
    EXPECT_TRUE(opened.isEmpty()) << "a cancelled save previews nothing";
    prompts->ExpectSave(RootPath("view.htm"));
    Button("Command2")->click();
    EXPECT_EQ(opened, QStringList({RootPath("view.htm")}));
    EXPECT_TRUE(QFile::exists(RootPath("view.htm")));
}

TEST_F(DocumentWindows, TextBoxFillsEveryWindowAfterTiling)
{
    NewDocument();
    NewDocument();
    NewDocument();
    main->resize(900, 700);
    Command("TILEVERTICALLY")->trigger();
    // Lets pending layout and resize events run before any sizes are compared.
    QCoreApplication::processEvents();
    for (QMdiSubWindow* window : documents().area()->subWindowList()) {
        auto* page = qobject_cast<Form2*>(window);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Text1->size(), page->widget()->size());
        // Three windows side by side take about a third of the width each, so less than half shows
        // that the tiling happened.
        EXPECT_LT(page->width(), documents().area()->width() / 2);
    }
    Command("TILEHORIZONTAL")->trigger();
    for (QMdiSubWindow* window : documents().area()->subWindowList())
        EXPECT_EQ(qobject_cast<Form2*>(window)->Text1->size(), window->widget()->size());
}

TEST_F(DocumentWindows, NewPageTakesTheOwnerAndTheEditorFontAsDoesAnOpenedOne)
{
    Shared().OwnerName = QStringLiteral("Ann Lee");
    // The three ones after the size are the flags checked below as bold, italic and underline.
    Shared().EditorFont = FontSetting{QStringLiteral("Courier New"), 14, 1, 1, 1};
    QDir(root.path()).mkdir("site");
    WriteFile("page.htm", "<p>x</p>\r\n");
    WriteFile("site/index.htm", "<p>y</p>\r\n");
    Form2* fresh = NewDocument();
    EXPECT_TRUE(fresh->Text1->Text().startsWith(
        QStringLiteral("<!-- Copyright (c) %1 Ann Lee. All rights reserved. -->\n")
            .arg(QDate::currentDate().year())));
    Form2* opened = Open("page.htm");
    // The new page and the opened one must agree, so both go through the same checks.
    for (Form2* page : {fresh, opened}) {
        SCOPED_TRACE(page->Caption().toStdString());
        EXPECT_EQ(page->Text1->FontName(), QStringLiteral("Courier New"));
        EXPECT_EQ(page->Text1->FontSize(), 14);
        EXPECT_TRUE(page->Text1->FontBold());
        EXPECT_TRUE(page->Text1->FontItalic());
        EXPECT_TRUE(page->Text1->FontUnderline());
    }
    // A site page keeps the text box's own font.
    Form2* site = documents().openPage(QStringLiteral("\\site\\index.htm"), Documents::Opening::SitePage);
    ASSERT_TRUE(site);
    // A text box made on the spot supplies the default font, so the test does not depend on which
    // fonts the machine has.
    EXPECT_EQ(site->Text1->font(), platform::MultiLineTextBox().font());
}

// Names a file may have that the caption must neither trim nor take for a mark, each opened beside
// a twin file the save must leave alone.
TEST_F(DocumentWindows, PageSavesToTheFileItWasOpenedFromWhateverItsName)
{
    // Each twin is the name that trimming blanks or dropping a star would lead to. If the save
    // went by such a shortened name, the twin's text would change.
    const struct
    {
        const char* name;
        const char* twin;
        bool site; // opened through the site manager's Edit, not File > Open
    } cases[] = {
        {"page.htm ", "page.htm", false}, {" lead.htm", "lead.htm", false},  {"a*b.htm", "ab.htm", false},
        {"mark *", "mark", false},        {"index.htm ", "index.htm", true},
    };
    QDir(root.path()).mkdir("site");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = (c.site ? "site/" : "") + QString::fromLatin1(c.name);
        const QString twin = (c.site ? "site/" : "") + QString::fromLatin1(c.twin);
        WriteFile(name, "old\r\n");
        WriteFile(twin, "twin\r\n");
        // Opens the row's page in either way and is called twice: once to see an unchanged page
        // close, once to edit and save it.
        const auto open = [&]() -> Form2* {
            if (!c.site)
                return Open(name);
            // The site manager's Edit of the page listed under its name, blank included.
            Command("RUNSITEMAN")->trigger();
            auto* manager = main->findChild<Form5*>();
            if (!manager)
                return nullptr;
            // The manager and its list outlive the first call, so the second finds the page
            // already listed and must queue no input, which nothing would use up.
            if (manager->ListView1->count() == 0) {
                manager->Text2->SetText(QStringLiteral("\\site"));
                // The file name comes first and the description second, in the order AddPage asks
                // for them.
                prompts->ExpectInput(QString::fromLatin1(c.name));
                prompts->ExpectInput(QStringLiteral("Home"));
                manager->Command1->click();
            }
            manager->ListView1->item(0)->setSelected(true);
            manager->Command3->click();
            return ActiveDocument();
        };
        QPointer<Form2> page = open();
        ASSERT_TRUE(page);
        const QString path = page->Caption();
        // A name like "mark *" makes a clean caption end in a star, so the page is asked for its
        // mark instead of the caption being read.
        EXPECT_FALSE(page->isMarked());
        page->close(); // unchanged: closes unasked
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull());

        page = open();
        Type(page, "x");
        EXPECT_EQ(page->Caption(), path + " *");
        EXPECT_TRUE(page->isMarked());
        Type(page, "y");
        EXPECT_EQ(page->Caption(), path + " *") << "marked once";
        Command("FILESAVE")->trigger();
        EXPECT_EQ(page->Caption(), path);
        // Typing began at the start of the text, so x and y come before the old contents.
        EXPECT_EQ(ReadFile(name), "xyold\r\n");
        EXPECT_EQ(ReadFile(twin), "twin\r\n");

        Type(page, "z");
        prompts->ExpectMessage(MsgResult::No);
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull());
        // Keeps back() below from being called on an empty list.
        ASSERT_FALSE(prompts->asked.isEmpty());
        EXPECT_EQ(prompts->asked.back().title, path + " *");
        EXPECT_EQ(ReadFile(name), "xyold\r\n");
    }
    // Two windows were opened and closed in each row, so the count has to come back to zero.
    EXPECT_EQ(Shared().DocCount, 0);
}

// Save As asks before it replaces a file; No keeps the file and the page as they were.
TEST_F(DocumentWindows, SaveAsAsksBeforeReplacingAFile)
{
    const struct
    {
        MsgResult answer;
        bool replaced;
    } cases[] = {{MsgResult::Yes, true}, {MsgResult::No, false}};
    for (const auto& c : cases) {
        // Written anew for each row, because the Yes row replaces its contents.
        WriteFile("taken.htm", "old\r\n");
        Form2* page = NewDocument();
        page->Text1->SetText("new");
        prompts->ExpectSave(RootPath("TAKEN.HTM")); // the same file, whatever the case
        prompts->ExpectMessage(c.answer);
        Command("FILESAVEAS")->trigger();
        const testing_support::Asked& question = prompts->asked.back();
        EXPECT_EQ(question.text, RootPath("TAKEN.HTM") + " already exists.\r\nDo you want to replace it?");
        EXPECT_EQ(question.buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(ReadFile("taken.htm"), c.replaced ? "new\r\n" : "old\r\n");
        // The caption takes the path as it was typed, in capitals, while the bytes go to the
        // existing taken.htm.
        EXPECT_EQ(page->Caption(), c.replaced ? RootPath("TAKEN.HTM") : "+ Document 1 *");
        EXPECT_EQ(page->isMarked(), !c.replaced);
        // After a No the page is still changed, so closing it raises the close prompt; after a Yes
        // it closes unasked.
        if (!c.replaced)
            prompts->ExpectMessage(MsgResult::No);
        page->close();
    }
    // Under the close prompt a No to the question keeps the window, as a cancelled save does.
    QPointer<Form2> page = NewDocument();
    // Three answers in a row: Yes to saving, the path of the existing file, then No to replacing
    // it.
    prompts->ExpectMessage(MsgResult::Yes);
    prompts->ExpectSave(RootPath("taken.htm"));
    prompts->ExpectMessage(MsgResult::No);
    page->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(ReadFile("taken.htm"), "old\r\n");
    prompts->ExpectMessage(MsgResult::No);
    page->close();
}

// A long open or save shows the wait cursor and names its file in the status bar until it is done.
TEST_F(DocumentWindows, LongOpenAndSaveShowThatTheyWork)
{
    QStringList busy;
    // Each entry joins the signal's text with what the status bar shows at that moment. An empty
    // text ends a piece of work, when no wait cursor is due, so the cursor is checked only for the
    // others.
    QObject::connect(&documents(), &Documents::busy, [&](const QString& text) {
        QCursor* cursor = QApplication::overrideCursor();
        const bool waiting = cursor && cursor->shape() == Qt::WaitCursor;
        busy << text + (text.isEmpty() || waiting ? "" : " [no wait cursor]") + " | " +
                    PaneText(MDIForm1::Pane::Message);
    });
    // The pane's text at rest, which has to return after each piece of work.
    const QString before = PaneText(MDIForm1::Pane::Message);
    Open("small.htm", "<p>small</p>\r\n");
    Command("FILESAVE")->trigger();
    EXPECT_TRUE(busy.isEmpty()) << "short work shows nothing";

    // The line is 16 bytes long, so kLongFileOperation / 8 copies make a file of twice
    // kLongFileOperation bytes, long enough to be announced.
    Form2* page = Open("big.htm", QByteArray("<p>fifteen</p>\r\n").repeated(kLongFileOperation / 8));
    Type(page, "y");
    Command("FILESAVE")->trigger();
    // The page goes on loading once its first screen shows, with the window free to use; the key
    // typed finishes the load.
    EXPECT_EQ(busy, QStringList({"Opening big.htm... | Opening big.htm...", " | " + before,
                                 "Loading big.htm... [no wait cursor] | Loading big.htm...", " | " + before,
                                 "Saving big.htm... | Saving big.htm...", " | " + before}));
    // Each wait cursor set along the way must have been taken off again, or the whole application
    // would go on showing it.
    EXPECT_FALSE(QApplication::overrideCursor());
    // The file as it was plus the one typed character, with every CR LF restored.
    EXPECT_EQ(ReadFile("big.htm").size(), 2 * kLongFileOperation + 1);
}

// What the window shows when a large page's first screen is painted: the wait cursor and the open
// named in the status bar. Then the rest loads with the window free, "Loading NAME..." in the
// status bar until the page is whole.
TEST_F(DocumentWindows, ALargePageShowsItOpensUntilItsFirstScreenIsPainted)
{
    // An event filter that calls seen once, at the first paint of a text box, and leaves the event
    // to go on as usual.
    class FirstPaint final : public QObject
    {
    public:
        explicit FirstPaint(const std::function<void()>& seen) : m_seen(seen) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The paint is caught on a child of the text box, where a scrolling widget draws its
            // contents, so the parent is what gets tested.
            if (m_seen && event->type() == QEvent::Paint &&
                qobject_cast<platform::MultiLineTextBox*>(watched->parent())) {
                m_seen();
                // Emptied after the first call, so that later paints do not overwrite what was
                // recorded.
                m_seen = nullptr;
            }
            return false;
        }

    private:
        std::function<void()> m_seen;
    };
    bool waiting = false;
    QString shown;
    FirstPaint paint([&] {
        const QCursor* cursor = QApplication::overrideCursor();
        waiting = cursor && cursor->shape() == Qt::WaitCursor;
        shown = PaneText(MDIForm1::Pane::Message);
    });
    // A window not yet exposed is not painted, and the filter would then see nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // Installed on the whole application because the page's text box does not exist until Open
    // creates it.
    qApp->installEventFilter(&paint);
    const QString before = PaneText(MDIForm1::Pane::Message);
    const QByteArray bytes = QByteArray("<p>fifteen</p>\r\n").repeated(2 * kLongFileOperation / 16);
    Form2* page = Open("big.htm", bytes);
    // Removed as soon as Open returns, so the first paint must have come during the open itself
    // for the next checks to hold.
    qApp->removeEventFilter(&paint);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(shown, "Opening big.htm...");

    // Open has returned with the page only partly loaded; the wait cursor is gone and the status
    // bar has moved from opening to loading.
    ASSERT_TRUE(page->Text1->isLoading());
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_EQ(PaneText(MDIForm1::Pane::Message), "Loading big.htm...");
    // The length already counts the whole page while it loads: every 16-byte line is 15 characters
    // in the box, since CR LF becomes one.
    EXPECT_EQ(page->Text1->Length(), bytes.size() / 16 * 15);
    EXPECT_TRUE(testing_support::WaitFor([page] { return !page->Text1->isLoading(); }));
    EXPECT_EQ(PaneText(MDIForm1::Pane::Message), before);
    // Text that arrives by loading is not a change by the user.
    EXPECT_FALSE(page->isMarked());
    EXPECT_EQ(page->Text1->Text(), QString::fromLatin1(bytes).replace("\r\n", "\n"));
}

TEST_F(DocumentWindows, TheServiceSignalsEachPageThatOpensOrCloses)
{
    // The spies are set up before the first page, so that no signal is missed.
    QSignalSpy opened(&documents(), &Documents::documentOpened);
    QSignalSpy closed(&documents(), &Documents::documentClosed);
    Form2* first = NewDocument();
    Form2* second = Open("page.htm", "<p>saved</p>\r\n");
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(0).at(0).value<Form2*>(), first);
    EXPECT_EQ(opened.at(1).at(0).value<Form2*>(), second);
    // The service lists its windows in the order they were opened.
    EXPECT_EQ(documents().windows(), QList<Form2*>({first, second}));

    prompts->ExpectMessage(MsgResult::Cancel); // a page kept open is no page closed
    first->close();
    EXPECT_EQ(closed.count(), 0);
    // The second page was opened and not changed, so it closes without an answer being queued.
    second->close();
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).value<Form2*>(), second);
}

namespace {

// Sets the file's modification time, as an hour back.
void SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // The file must be open for its time to be set; ReadWrite opens it without cutting its
    // contents, as WriteOnly alone would.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The file's modification time to the nanosecond, as the file system keeps it.
timespec Modified(const QString& path)
{
    // Zeroed first, so that a failing stat gives time 0 and not whatever was on the stack.
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

// Gives the file back a time it had: a change within one clock tick of the last leaves the time
// as it was.
void SetModified(const QString& path, const timespec& time)
{
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time.
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

// Every save notices a file another program changed since the page was read or last saved, and
// asks before replacing it; No is a cancel. What the other program did decides whether it asks.
TEST_F(DocumentWindows, SaveAsksBeforeReplacingAFileChangedByAnotherProgram)
{
    enum class Outside
    {
        Nothing,
        NewText,       // another size
        SameSize,      // other bytes of the same size, within the same clock tick, time kept
        SameBytes,     // the same bytes written again an hour later
        Removed,       // simply saved
        SavedAndAgain, // changed, replaced with Yes: the next save asks nothing
    };
    enum class Via
    {
        Save,
        ClosePrompt,
        Preview,
        Exit,
    };
    // asked tells whether the question about the other program is due, apart from any close
    // prompt; replaced whether the page's text reaches the file. Where asked is false, the answer
    // column is not used.
    const struct
    {
        const char* name;
        Outside outside;
        Via via;
        MsgResult answer; // to the question, when it is asked
        bool asked;
        bool replaced;
    } cases[] = {
        {"unchanged", Outside::Nothing, Via::Save, MsgResult::Yes, false, true},
        {"new text, No", Outside::NewText, Via::Save, MsgResult::No, true, false},
        {"new text, Yes", Outside::NewText, Via::Save, MsgResult::Yes, true, true},
        {"same size", Outside::SameSize, Via::Save, MsgResult::No, true, false},
        {"same bytes later", Outside::SameBytes, Via::Save, MsgResult::Yes, false, true},
        {"removed", Outside::Removed, Via::Save, MsgResult::Yes, false, true},
        {"saved, then again", Outside::SavedAndAgain, Via::Save, MsgResult::Yes, false, true},
        {"close prompt, No", Outside::NewText, Via::ClosePrompt, MsgResult::No, true, false},
        {"close prompt, Yes", Outside::NewText, Via::ClosePrompt, MsgResult::Yes, true, true},
        {"preview, No", Outside::NewText, Via::Preview, MsgResult::No, true, false},
        {"exit, No", Outside::NewText, Via::Exit, MsgResult::No, true, false},
    };
    QStringList& previewed = desktop->opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        previewed.clear();
        const QString path = RootPath("page.htm");
        WriteFile("page.htm", "<p>old</p>\r\n");
        const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
        // Dated an hour back, so that any later write gives the file another time. SameSize keeps
        // the time of its first write, as that row is about bytes that differ while size and time
        // agree.
        if (c.outside != Outside::SameSize)
            SetModified(path, anHourAgo);
        // Noted before the page is opened, so that the SameSize row can put this very time back.
        const timespec read = Modified(path);
        QPointer<Form2> page = Open("page.htm");
        ASSERT_TRUE(page);
        Type(page, "mine ");
        // Compared only when the file is not replaced, so the rows in which the save goes ahead
        // may leave it empty.
        QByteArray theirs;
        switch (c.outside) {
        case Outside::Nothing:
            break;
        case Outside::NewText:
            theirs = "<p>written by another program</p>\r\n";
            WriteFile("page.htm", theirs);
            break;
        case Outside::SameSize:
            // Twelve bytes like the text it replaces, and the time is put back below, so only the
            // contents can give the change away.
            theirs = "<p>OLD</p>\r\n";
            WriteFile("page.htm", theirs);
            SetModified(path, read);
            break;
        case Outside::SameBytes:
            // Only the time moves, from an hour ago to now; with equal bytes the save must not
            // ask.
            WriteFile("page.htm", "<p>old</p>\r\n");
            break;
        case Outside::Removed:
            QFile::remove(path);
            break;
        case Outside::SavedAndAgain:
            WriteFile("page.htm", "<p>theirs</p>\r\n");
            // This Yes belongs to the first save and is used up before the questions are counted,
            // so the row measures the second save alone.
            prompts->ExpectMessage(MsgResult::Yes);
            Command("FILESAVE")->trigger();
            Type(page, "again ");
            break;
        }
        // Counted after the outside change, so that only the questions of the save under test are
        // included.
        const qsizetype asked = prompts->asked.size();
        bool ended = false;
        const QMetaObject::Connection watch =
            QObject::connect(main.get(), &MDIForm1::ProgramEnded, [&] { ended = true; });
        // Closing and exiting first ask whether to save at all, so that answer has to stand in the
        // queue ahead of the one about the other program.
        if (c.via == Via::ClosePrompt || c.via == Via::Exit)
            prompts->ExpectMessage(MsgResult::Yes); // "This document has changed. Save it?"
        if (c.asked)
            prompts->ExpectMessage(c.answer);
        switch (c.via) {
        case Via::Save:
            Command("FILESAVE")->trigger();
            break;
        case Via::ClosePrompt:
            page->close();
            break;
        case Via::Preview:
            Button("Command2")->click();
            break;
        case Via::Exit:
            Command("FILEEXIT")->trigger();
            break;
        }
        // The handler refers to this round's ended and the main window lives on, so the connection
        // must not outlast the round.
        QObject::disconnect(watch);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The close prompt adds one question of its own on these two ways.
        const qsizetype closePrompt = c.via == Via::ClosePrompt || c.via == Via::Exit ? 1 : 0;
        ASSERT_EQ(prompts->asked.size(), asked + closePrompt + (c.asked ? 1 : 0));
        if (c.asked) {
            const testing_support::Asked& question = prompts->asked.back();
            EXPECT_EQ(question.text, path + " has been changed by another program since it was opened.\r\n"
                                            "Do you want to replace it?");
            EXPECT_EQ(question.buttons, platform::MsgButtons::YesNo);
            EXPECT_EQ(question.icon, platform::MsgIcon::Exclamation);
            EXPECT_EQ(question.title, "Corvane Filing");
        }
        if (c.replaced) {
            // Only the start is compared, because the SavedAndAgain row has more text after its
            // first words.
            EXPECT_TRUE(ReadFile("page.htm").startsWith("mine ")) << ReadFile("page.htm").toStdString();
        }
        if (!c.replaced) {
            EXPECT_EQ(ReadFile("page.htm"), theirs);
            // A No keeps the page as it was: marked, its window open, nothing previewed, no exit.
            ASSERT_FALSE(page.isNull());
            EXPECT_TRUE(page->isMarked());
            EXPECT_TRUE(previewed.isEmpty());
            EXPECT_FALSE(ended);
        }
        if (c.via == Via::Preview && c.replaced) {
            EXPECT_EQ(previewed, QStringList({path}));
        }
        // Clears the window away before the next row. A page still marked raises the close prompt,
        // which gets a No; a saved one closes unasked.
        if (page) {
            if (page->isMarked())
                prompts->ExpectMessage(MsgResult::No);
            page->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A site page opened before its file was written asks when another program has written it since.
TEST_F(DocumentWindows, SitePageAsksWhenItsFileAppearedMeanwhile)
{
    QDir(root.path()).mkdir("site");
    // No such file exists yet, and the page still opens; the save must remember that there was
    // nothing to replace.
    Form2* page = documents().openPage(QStringLiteral("\\site\\new.htm"), Documents::Opening::SitePage);
    ASSERT_TRUE(page);
    Type(page, "mine");
    WriteFile("site/new.htm", "theirs\r\n");
    prompts->ExpectMessage(MsgResult::No);
    // The No makes the save report false, which is how a caller learns that the page was not
    // written.
    EXPECT_FALSE(documents().SaveDocument(page));
    EXPECT_TRUE(prompts->asked.back().text.startsWith("\\site\\new.htm has been changed by another program"));
    EXPECT_EQ(ReadFile("site/new.htm"), "theirs\r\n");
}

// Which pages a save turns to UTF-8: only those whose Windows-1252 is assumed and that declare it.
TEST(PageEncodingAtSave, FollowsAUtf8DeclarationOnlyWhereTheEncodingIsAssumed)
{
    using platform::Encoding;
    // A thousand blanks push the declaration down the text. After one run it is still found, after
    // two it is not, so the search covers only the beginning of a page.
    const QString head(1000, QLatin1Char(' '));
    // saved differs from encoding only where the encoding is assumed and a real meta tag near the
    // start names UTF-8. The same words in a paragraph, in a tag called metadata or after an
    // encoding that is certain change nothing.
    const struct
    {
        QString text;
        Encoding encoding;
        bool assumed;
        Encoding saved;
    } cases[] = {
        {"<meta charset=\"utf-8\">\u00e9", Encoding::Windows1252, true, Encoding::Utf8},
        {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">", Encoding::Windows1252,
         true, Encoding::Utf8},
        {"<meta charset=utf8>", Encoding::Windows1252, true, Encoding::Utf8},
        {"<meta charset=\"utf-8\">", Encoding::Windows1252, false, Encoding::Windows1252},
        {"<meta charset=\"iso-8859-1\">", Encoding::Windows1252, true, Encoding::Windows1252},
        {"<meta charset=\"utf-16\">", Encoding::Windows1252, true, Encoding::Windows1252},
        {"<p>charset=utf-8</p>", Encoding::Windows1252, true, Encoding::Windows1252},
        {"<metadata charset=utf-8>", Encoding::Windows1252, true, Encoding::Windows1252},
        {head + "<meta charset=utf-8>", Encoding::Windows1252, true, Encoding::Utf8},
        {head + head + "<meta charset=utf-8>", Encoding::Windows1252, true, Encoding::Windows1252},
        {"\u00e9\u20ac<meta charset=utf-8>", Encoding::Windows1252, true, Encoding::Utf8},
        {"<meta charset=\"windows-1252\">", Encoding::Utf8, false, Encoding::Utf8},
        {"<meta charset=\"utf-8\">", Encoding::Utf16Le, false, Encoding::Utf16Le},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodingToSave(c.text, c.encoding, c.assumed), c.saved) << c.text.left(60).toStdString();

    // Windows-1252 is only assumed when the text gives no evidence, as with plain ASCII or an
    // empty file. An é read as Windows-1252 settles the encoding, and UTF-8 does not count as
    // assumed.
    const struct
    {
        const char* text;
        Encoding encoding;
        bool assumed;
    } read[] = {
        {"<p>plain</p>", Encoding::Windows1252, true},
        {"", Encoding::Windows1252, true},
        {"caf\u00e9", Encoding::Windows1252, false},
        {"<p>plain</p>", Encoding::Utf8, false},
    };
    for (const auto& c : read)
        EXPECT_EQ(IsAssumedEncoding(QString::fromUtf8(c.text), c.encoding), c.assumed) << c.text;
}

// A page that declares UTF-8 is saved as UTF-8 when its Windows-1252 was only assumed, and stays
// UTF-8; a file that was Windows-1252 because it was not UTF-8 stays Windows-1252.
TEST_F(DocumentWindows, SaveFollowsTheUtf8CharsetAPageDeclares)
{
    // The three letters tell the encodings apart: é, € and ü take two, three and two bytes in
    // UTF-8, but one byte each (E9, 80, FC) in Windows-1252.
    const QString typed = QString::fromUtf8("<meta charset=\"utf-8\">\u00e9 \u20ac \u00fc");
    const struct
    {
        const char* name;
        QByteArray file; // empty: a new page
        QByteArray saved;
    } cases[] = {
        {"new page", QByteArray(), "<meta charset=\"utf-8\">\xc3\xa9 \xe2\x82\xac \xc3\xbc<!-- Copyright"},
        {"plain ASCII", "<p>plain</p>\r\n",
         "<meta charset=\"utf-8\">\xc3\xa9 \xe2\x82\xac \xc3\xbc<p>plain</p>\r\n"},
        {"Windows-1252", "<p>caf\xe9</p>\r\n", "<meta charset=\"utf-8\">\xe9 \x80 \xfc<p>caf\xe9</p>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so that the new page's save finds no file there and asks nothing about
        // replacing one.
        QFile::remove(RootPath("page.htm"));
        Form2* page = nullptr;
        if (c.file.isEmpty()) {
            page = NewDocument();
            prompts->ExpectSave(RootPath("page.htm"));
        } else {
            page = Open("page.htm", c.file);
        }
        ASSERT_TRUE(page);
        // Inserted at the start of the text, so the declaration leads the file and the earlier
        // contents follow it.
        page->Text1->SetSelText(typed);
        Command("FILESAVE")->trigger();
        EXPECT_TRUE(ReadFile("page.htm").startsWith(c.saved)) << ReadFile("page.htm").toStdString();

        // Without the declaration the page keeps the encoding it was saved in.
        page->Text1->SetSelStart(0);
        // Selects just the declaration, 22 characters, which the next line replaces with nothing.
        page->Text1->SetSelLength(int(QStringLiteral("<meta charset=\"utf-8\">").size()));
        page->Text1->SetSelText(QString());
        Command("FILESAVE")->trigger();
        // The declaration is 22 bytes in both encodings, so mid(22) is the expected text without
        // it. The letters must keep the same bytes: a page once saved as UTF-8 does not fall back.
        EXPECT_TRUE(ReadFile("page.htm").startsWith(c.saved.mid(22))) << ReadFile("page.htm").toStdString();
        page->close();
    }
}

// A screen reader names the page's text box by the window's caption, as the caption changes.
TEST_F(DocumentWindows, TextBoxIsNamedByTheCaption)
{
    // Asks for the name as a screen reader would. The placeholder lets a box without an interface
    // fail the comparison instead of being read through a null pointer.
    auto name = [](Form2* page) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(page->Text1);
        return box ? box->text(QAccessible::Name) : QStringLiteral("<no interface>");
    };
    Form2* page = NewDocument();
    EXPECT_EQ(name(page), "+ Document 1 *");
    prompts->ExpectSave(RootPath("named.htm"));
    Command("FILESAVE")->trigger();
    EXPECT_EQ(name(page), RootPath("named.htm"));
    Type(page, "x");
    // The mark for unsaved changes is part of the caption, so it has to reach the name as well.
    EXPECT_EQ(name(page), RootPath("named.htm") + " *");
    Form2* opened = Open("other.htm", "<p>other</p>\r\n");
    EXPECT_EQ(name(opened), RootPath("other.htm"));
}
