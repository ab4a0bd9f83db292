#include "wizards/tag_browser.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/text_box.h"
#include "platform/text_file.h"
#include "support/main_window_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using platform::Twips;
using testing_support::MainWindowTest;

namespace {

// Reads text as the tag browser reads the other tags file.
QStringList OtherTags(const QString& text)
{
    platform::TextFileReader reader;
    reader.OpenText(text);
    return ReadOtherTags(reader);
}

} // namespace

class TagBrowser : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Shared().HomePath = QStringLiteral("\\Home");
        QDir(root.path()).mkpath(QStringLiteral("Home"));
    }

    // The home folder's tag files; nullopt leaves the file out.
    void WriteTags(const std::optional<QByteArray>& tagList, const std::optional<QByteArray>& otherTags)
    {
        QFile::remove(RootPath(QStringLiteral("Home/DEFAULT.TAG")));
        QFile::remove(RootPath(QStringLiteral("Home/OTHER.TAG")));
        if (tagList)
            WriteFile(QStringLiteral("Home/DEFAULT.TAG"), *tagList);
        if (otherTags)
            WriteFile(QStringLiteral("Home/OTHER.TAG"), *otherTags);
    }

    // The toolbar's "Tags" button.
    Form3* Show()
    {
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        return main->findChild<Form3*>();
    }

    // The close box, and the form gone as the event loop would let it go.
    static void CloseBox(Form3* form)
    {
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QStringList Entries(const Form3* form)
    {
        QStringList entries;
        for (int i = 0; i < form->List1->count(); ++i)
            entries << form->List1->item(i)->text();
        return entries;
    }

    // The user clicks the entry in the list.
    static void Pick(Form3* form, int row)
    {
        QListWidgetItem* item = form->List1->item(row);
        form->List1->scrollToItem(item);
        QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {},
                          form->List1->visualItemRect(item).center());
    }

    static void Ok(Form3* form) { QTest::mouseClick(form->Command1, Qt::LeftButton); }

    // A page holding text, with start and length selected.
    Form2* Page(const QString& text, int start = 0, int length = 0)
    {
        Form2* page = NewDocument();
        page->Text1->SetText(text);
        page->Text1->SetSelStart(start);
        page->Text1->SetSelLength(length);
        return page;
    }
};

TEST_F(TagBrowser, ControlsSitWhereDesignedAndTheListIsFixedPitch)
{
    WriteTags("-<B>\r\n", std::nullopt);
    Form3* form = Show();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), "Tag Browser (All Tags)");
    EXPECT_EQ(form->geometry(), QRect(Twips(3030), Twips(2805), Twips(6870), Twips(4665)));
    EXPECT_NE(form->minimumSize(), form->maximumSize()); // sizable
    EXPECT_EQ(form->SSPanel1->text(),
              "The tag browser allows you to select from various catergories of HTML 1, 2 and 3 tags.");
    const struct
    {
        QWidget* control;
        int left, top, width, height;
    } places[] = {
        {form->SSPanel1, 60, 60, 6735, 375},     {form->SSPanel2, 60, 480, 6735, 3435},
        {form->List1, 120, 120, 6495, 3210},     {form->Command1, 4920, 4200, 675, 375},
        {form->Command2, 5700, 4200, 1095, 375},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.control->geometry(), QRect(Twips(p.left), Twips(p.top), Twips(p.width), Twips(p.height)))
            << p.control->metaObject()->className();
    EXPECT_EQ(form->List1->parentWidget(), form->SSPanel2);
    EXPECT_EQ(form->Command1->text(), "&OK");
    EXPECT_EQ(form->Command2->text(), "&Cancel");
    EXPECT_FALSE(form->List1->isSortingEnabled());
    EXPECT_EQ(form->List1->font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(form->List1->font().pointSizeF(), 8.25);
    EXPECT_TRUE(QFontInfo(form->List1->font()).fixedPitch())
        << QFontInfo(form->List1->font()).family().toStdString();
}

// Each line of the tag list file: how the list shows it and what OK inserts (nullopt: nothing).
TEST_F(TagBrowser, TagListLinesAreListedAndInserted)
{
    const struct
    {
        const char* line;
        std::optional<const char*> listed; // nullopt: not listed
        std::optional<const char*> inserted;
    } cases[] = {
        {"-<B>", "     <B>", "<B> "},
        {"--<I>", "          <I>", "<I> "},
        {"-:word", "     :word", ":word "}, // a blank first: no heading
        {":Heading", ":Heading", std::nullopt},
        {"", "", " "},
        {"#comment", std::nullopt, std::nullopt},
        {"<!-- -->", "<!-- -->", "<!-- --> "},
        {"-<META HTTP-EQUIV=Refresh>", "     <META HTTP-EQUIV=Refresh>", "<META HTTP-EQUIV=Refresh> "},
        {" - -<U>", "            <U>", "<U> "},
        {"--", "          ", " "},
        {"<FONT SIZE=-1>  ", "<FONT SIZE=-1>  ", "<FONT SIZE=-1> "},
        {" #not a comment", " #not a comment", "#not a comment "},
    };
    QByteArray file;
    QStringList expected;
    for (const auto& c : cases) {
        file += QByteArray(c.line) + "\r\n";
        if (c.listed)
            expected << QString::fromLatin1(*c.listed);
    }
    WriteTags(file, std::nullopt);
    Form3* form = Show();
    ASSERT_EQ(Entries(form), expected);

    Form2* page = Page(QStringLiteral("ab"), 1);
    int row = 0;
    for (const auto& c : cases) {
        if (!c.listed)
            continue;
        page->Text1->SetText(QStringLiteral("ab"));
        page->Text1->SetSelStart(1);
        Pick(form, row);
        Ok(form);
        const QString inserted = c.inserted ? QString::fromLatin1(*c.inserted) : QString();
        EXPECT_EQ(page->Text1->Text(), QStringLiteral("a") + inserted + QStringLiteral("b")) << c.line;
        EXPECT_EQ(page->Text1->SelStart(), 1 + inserted.size()) << c.line;
        EXPECT_EQ(form->List1->currentRow(), row) << c.line;
        ++row;
    }
}

TEST_F(TagBrowser, OtherTagsAreTheSecondItemOfEachRecordOfThree)
{
    const struct
    {
        const char* name;
        const char* text;
        QStringList listed;
    } cases[] = {
        {"plain records", "Bold,<B>,bold text\r\nItalic,<I>,italic text\r\n", {"     <B>", "     <I>"}},
        {"a quoted item with a comma",
         "Frames,\"<FRAMESET COLS=50%,50%>\",\"two, side by side\"\r\n",
         {"     <FRAMESET COLS=50%,50%>"}},
        {"blanks before items", "  Name,   <NOBR>,\t note\r\n", {"     <NOBR>"}},
        {"a last record of two items", "Bold,<B>,bold\r\nLast,<LAST>\r\n", {"     <B>"}},
        {"no line end at the end", "Bold,<B>,bold", {"     <B>"}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OtherTags(QString::fromLatin1(c.text)), c.listed) << c.name;
}

// The files in the home folder, and the list they give.
TEST_F(TagBrowser, MissingOrEmptyFilesGiveWhatWasReadBeforeThem)
{
    const struct
    {
        const char* name;
        std::optional<QByteArray> tagList, otherTags;
        QStringList listed;
    } cases[] = {
        {"both files", "-<B>\r\n", "Italic,<I>,italic\r\n", {"     <B>", ":Other Tags", "     <I>"}},
        {"no tag list file", std::nullopt, "Italic,<I>,italic\r\n", {}},
        {"an empty tag list file", "", "Italic,<I>,italic\r\n", {}},
        {"comment lines only", "# one\r\n# two\r\n", "Italic,<I>,italic\r\n", {":Other Tags", "     <I>"}},
        {"no other tags file", "-<B>\r\n", std::nullopt, {"     <B>"}},
        {"an empty other tags file", "-<B>\r\n", "", {"     <B>", ":Other Tags"}},
    };
    for (const auto& c : cases) {
        WriteTags(c.tagList, c.otherTags);
        Form3* form = Show();
        EXPECT_EQ(Entries(form), c.listed) << c.name;
        CloseBox(form);
        ASSERT_FALSE(main->findChild<Form3*>()) << c.name;
    }
    EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(TagBrowser, OkReplacesTheSelectionAndTagsFollowOneAnother)
{
    WriteTags(":Text\r\n-<B>\r\n-</B>\r\n", "Italic,<I>,italic\r\n");
    Form3* form = Show();
    Form2* page = Page(QStringLiteral("Hello world"), 6, 5);

    Pick(form, 1);
    Ok(form);
    EXPECT_EQ(page->Text1->Text(), "Hello <B> ");
    Ok(form); // the same entry again
    Pick(form, 2);
    Ok(form);
    Pick(form, 4); // an other tag
    Ok(form);
    EXPECT_EQ(page->Text1->Text(), "Hello <B> <B> </B> <I> ");
    EXPECT_EQ(page->Text1->SelStart(), page->Text1->Length());
    EXPECT_TRUE(page->windowTitle().endsWith(" *"));

    // Headings insert nothing, the list's own and the file's.
    for (int heading : {0, 3}) {
        Pick(form, heading);
        Ok(form);
        EXPECT_EQ(page->Text1->Text(), "Hello <B> <B> </B> <I> ") << heading;
    }
    // The dialog stays, with its selection.
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(form->List1->selectedItems().size(), 1);
    EXPECT_EQ(form->List1->selectedItems().first()->text(), ":Other Tags");
    EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(TagBrowser, OkWithNothingSelectedInsertsOneBlank)
{
    WriteTags("-<B>\r\n-<I>\r\n", std::nullopt);
    Form3* form = Show();
    Form2* page = Page(QStringLiteral("ab"), 1);
    // The list has the focus and a current row of its own making; the user has chosen nothing.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(form->List1, &focusIn);
    ASSERT_TRUE(form->List1->currentItem());
    ASSERT_TRUE(form->List1->selectedItems().isEmpty());
    Ok(form);
    EXPECT_EQ(page->Text1->Text(), "a b");
    EXPECT_EQ(page->Text1->SelStart(), 2);
}

TEST_F(TagBrowser, OkWithNoPageOpenDoesNothing)
{
    WriteTags("-<B>\r\n", std::nullopt);
    Form3* form = Show();
    Pick(form, 0);
    Ok(form);
    EXPECT_FALSE(ActiveDocument());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(prompts->asked.isEmpty());

    // A page opened later gets the tag.
    Form2* page = Page(QString());
    Ok(form);
    EXPECT_EQ(page->Text1->Text(), "<B> ");
}

TEST_F(TagBrowser, CancelKeepsTheListAndTheCloseBoxRereadsTheFiles)
{
    WriteTags("-<B>\r\n", "Italic,<I>,italic\r\n");
    Form3* form = Show();
    Pick(form, 2);
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());

    WriteTags("-<U>\r\n", std::nullopt);
    Form3* again = Show();
    EXPECT_EQ(again, form);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(Entries(again), QStringList({"     <B>", ":Other Tags", "     <I>"}));
    EXPECT_EQ(again->List1->currentRow(), 2);
    EXPECT_TRUE(again->List1->item(2)->isSelected());

    CloseBox(again);
    Form3* fresh = Show();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Entries(fresh), QStringList({"     <U>"}));
    EXPECT_TRUE(fresh->List1->selectedItems().isEmpty());
}

TEST_F(TagBrowser, ShippedFilesAreListed)
{
    const QString data = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../data/");
    QByteArray tagList, otherTags;
    ASSERT_TRUE(platform::ReadWholeFile(data + "DEFAULT.TAG", tagList));
    ASSERT_TRUE(platform::ReadWholeFile(data + "OTHER.TAG", otherTags));
    WriteTags(tagList, otherTags);

    // Plain ASCII, CR LF line ends, a comment on the format at the top.
    for (const QByteArray& bytes : {tagList, otherTags}) {
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        for (char c : bytes)
            EXPECT_TRUE(c == '\r' || c == '\n' || (c >= ' ' && c <= '~')) << int(c);
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    }
    EXPECT_TRUE(tagList.startsWith("#"));

    // Every line of the other tags file is one record of three items, with a tag.
    const QList<QByteArray> lines = otherTags.chopped(2).split('\n');
    QStringList tags;
    for (const QByteArray& line : lines) {
        platform::TextFileReader reader;
        reader.OpenText(QString::fromLatin1(line.chopped(1)));
        QString name, tag, note, extra;
        EXPECT_TRUE(reader.InputItem(name) && reader.InputItem(tag) && reader.InputItem(note)) << line.data();
        EXPECT_FALSE(reader.InputItem(extra)) << line.data();
        EXPECT_TRUE(!name.isEmpty() && tag.startsWith('<') && !note.isEmpty()) << line.data();
        tags << QStringLiteral("     ") + tag;
    }

    Form3* form = Show();
    const QStringList entries = Entries(form);
    const qsizetype heading = entries.indexOf(":Other Tags");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(entries.mid(heading + 1), tags);
    for (const char* listed :
         {":Document Structure", ":Head", ":Lists", ":Links and Images", ":Tables", ":Forms", ":Comments",
          "     <!-- -->", "     <META HTTP-EQUIV=\"Refresh\" CONTENT=\"\">"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(listed))) << listed;
}
