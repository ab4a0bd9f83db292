/*
 * Checks the tag browser at two levels: the list that reads the bytes of two tag files in slices,
 * and the form that shows that list and inserts the chosen tag into the active page. Form tests
 * write the files into the home folder, open the form, wait until the list is filled, pick a row
 * and click OK. The files are read when a form is created, so they must be written before it is
 * first shown, and rewriting them has no effect until the close box has destroyed that form. List
 * tests compare the slices with a plain reading of the same text.
 */
#include "wizards/tag_browser.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "support/main_window_test.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using platform::Twips;
using testing_support::MainWindowTest;

namespace {

// The whole list of the two files' contents, read in slices of budget bytes.
QStringList ListOf(std::optional<QByteArray> tagList, std::optional<QByteArray> otherTags,
                   qsizetype budget = 1 << 20)
{
    // Both byte arrays are moved into the list. An empty optional stands for a missing file, which
    // is not the same as a file with no bytes.
    TagList tags(std::move(tagList), std::move(otherTags));
    // ReadSome returns true while there is more to read, so the loop ends with both texts fully
    // read, however small the budget.
    while (!tags.ReadSome(budget)) {
    }
    QStringList entries;
    for (qsizetype i = 0; i < tags.Count(); ++i)
        entries << tags.Entry(i);
    return entries;
}

// The other tags as the list holds them, after the heading.
QStringList OtherTags(const QByteArray& text)
{
    // A tag list with no bytes would stop the reading before the other tags. A lone comment line
    // adds no entry but lets the reading go on, so the first entry is the heading, which mid(1)
    // drops.
    return ListOf(QByteArray("#\r\n"), text).mid(1);
}

// The list as the platform's reader reads the same text by whole lines and by items: what the
// tag browser's own reading of the files' bytes must give.
QStringList ReadByTheReader(const QString& tagList, const QString& otherTags)
{
    platform::TextFileReader lines;
    lines.OpenText(tagList);
    QStringList entries;
    // An empty tag list ends the whole list here: no heading and no other tags follow.
    if (lines.AtEnd())
        return entries;
    for (QString line; lines.LineInput(line);) {
        // The test looks at the raw line, before its dashes become blanks, so "-#not" is an entry
        // while "#c" is a comment.
        if (!line.startsWith(u'#'))
            entries << TagListEntry(line);
    }
    platform::TextFileReader items;
    items.OpenText(otherTags);
    entries << kOtherTagsHeading;
    QString name, tag, note;
    // The chain stops at the first item that cannot be read, so a final record with fewer than
    // three items adds nothing.
    while (items.InputItem(name) && items.InputItem(tag) && items.InputItem(note))
        entries << QStringLiteral("     ") + tag;
    return entries;
}

} // namespace

// Gives each test its own home folder for the tag files and the steps a user would take in the
// browser. Show returns the existing form if there is one, so a test that wants the files read
// again must go through CloseBox first.
class TagBrowser : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The program knows the folder as \Home, while the test creates it as Home beneath its
        // root. Both must lead to the same place, or the browser finds no files.
        Shared().HomePath = QStringLiteral("\\Home");
        QDir(root.path()).mkpath(QStringLiteral("Home"));
    }

    // The home folder's tag files; nullopt leaves the file out.
    void WriteTags(const std::optional<QByteArray>& tagList, const std::optional<QByteArray>& otherTags)
    {
        // Both files are removed first, so one left from an earlier case cannot pass for a file
        // this case wants missing.
        QFile::remove(RootPath(QStringLiteral("Home/DEFAULT.TAG")));
        QFile::remove(RootPath(QStringLiteral("Home/OTHER.TAG")));
        if (tagList)
            WriteFile(QStringLiteral("Home/DEFAULT.TAG"), *tagList);
        if (otherTags)
            WriteFile(QStringLiteral("Home/OTHER.TAG"), *otherTags);
    }

    // The toolbar's "Tags" button, and the list filled.
    Form3* Show()
    {
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        Form3* form = main->findChild<Form3*>();
        // The list is filled from the event loop, so events have to be processed for it to
        // progress at all. The null check ends the wait when the button produced no form, and the
        // caller then gets null.
        while (form && form->isFilling())
            QCoreApplication::processEvents();
        return form;
    }

    // The close box, and the form gone as the event loop would let it go.
    static void CloseBox(Form3* form)
    {
        // The form deletes itself later through a posted event, which is delivered here at once.
        // The caller's pointer is dead afterwards.
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The rows as the list shows them.
    static QStringList Entries(const Form3* form)
    {
        QStringList entries;
        const QAbstractItemModel* model = form->List1->model();
        // Reads the model and not the widget, so rows scrolled out of view are included. The texts
        // are those displayed, which may be cut short for long entries.
        for (int i = 0; i < model->rowCount(); ++i)
            entries << model->index(i, 0).data().toString();
        return entries;
    }

    // The user clicks the entry in the list.
    static void Pick(Form3* form, int row)
    {
        const QModelIndex entry = form->List1->model()->index(row, 0);
        // A row outside the visible part has a rectangle outside the viewport, and a click there
        // would miss it.
        form->List1->scrollTo(entry);
        QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {},
                          form->List1->visualRect(entry).center());
    }

    // The selection is separate from the current row: a list can have a current row with nothing
    // selected, and OK goes by the selection.
    static QList<int> SelectedRows(const Form3* form)
    {
        QList<int> rows;
        for (const QModelIndex& index : form->List1->selectionModel()->selectedIndexes())
            rows << index.row();
        return rows;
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
    // Sizes are in twips and positions are relative to the parent, so List1 at 120, 120 is
    // measured from SSPanel2 and not from the form.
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
    EXPECT_EQ(form->List1->font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(form->List1->font().pointSizeF(), 8.25);
    // font() repeats the family that was asked for, while QFontInfo describes the font actually
    // found. Where Courier New is not installed, its substitute must be fixed pitch too.
    EXPECT_TRUE(QFontInfo(form->List1->font()).fixedPitch())
        << QFontInfo(form->List1->font()).family().toStdString();
}

// Each line of the tag list file: how the list shows it and what OK inserts (nullopt: nothing).
TEST_F(TagBrowser, TagListLinesAreListedAndInserted)
{
    // Dashes before the first other character become five blanks each, and blanks among them stay:
    // " - -<U>" gives 1 + 5 + 1 + 5 = 12 blanks. Later dashes are left alone. OK inserts the entry
    // without its outer blanks and with one blank added, so an empty line or "--" inserts a single
    // blank. A colon in the first column marks a heading, which inserts nothing.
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
        {"- -<D>", "           <D>", "<D> "}, // a dash after a blank still indents
        {" -<x>", "      <x>", "<x> "},
        {"-<A> - -", "     <A> - -", "<A> - - "},
        {"--", "          ", " "},
        {"<FONT SIZE=-1>  ", "<FONT SIZE=-1>  ", "<FONT SIZE=-1> "},
        {" #not a comment", " #not a comment", "#not a comment "},
    };
    QByteArray file;
    QStringList expected;
    // The cases are joined into one file, so the order of the listed lines is checked along with
    // their text.
    for (const auto& c : cases) {
        file += QByteArray(c.line) + "\r\n";
        if (c.listed)
            expected << QString::fromLatin1(*c.listed);
    }
    WriteTags(file, std::nullopt);
    Form3* form = Show();
    ASSERT_EQ(Entries(form), expected);

    Form2* page = Page(QStringLiteral("ab"), 1);
    // Counts listed lines only; the comment line takes no row, so the case index and the row drift
    // apart after it.
    int row = 0;
    for (const auto& c : cases) {
        if (!c.listed)
            continue;
        // Setting the text and caret again puts every insertion between "a" and "b", whatever the
        // previous case left behind.
        page->Text1->SetText(QStringLiteral("ab"));
        page->Text1->SetSelStart(1);
        Pick(form, row);
        Ok(form);
        const QString inserted = c.inserted ? QString::fromLatin1(*c.inserted) : QString();
        EXPECT_EQ(page->Text1->Text(), QStringLiteral("a") + inserted + QStringLiteral("b")) << c.line;
        EXPECT_EQ(page->Text1->SelStart(), 1 + inserted.size()) << c.line;
        EXPECT_EQ(form->List1->currentIndex().row(), row) << c.line;
        ++row;
    }
}

TEST_F(TagBrowser, OtherTagsAreTheSecondItemOfEachRecordOfThree)
{
    // A comma inside quotes belongs to its item: without the quotes the frames record would fall
    // into five items instead of three. Blanks before an item are skipped, so the tag follows the
    // five blanks of indentation directly.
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
        EXPECT_EQ(OtherTags(c.text), c.listed) << c.name;
}

// The files in the home folder, and the list they give.
TEST_F(TagBrowser, MissingOrEmptyFilesGiveWhatWasReadBeforeThem)
{
    // The tag list decides whether reading goes on. If it is missing or empty, the list stays
    // empty even with other tags present; if it holds nothing but comments, the heading and the
    // other tags still follow. A missing second file leaves out the heading as well, an empty one
    // keeps it.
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
        // Without this, the next Show would bring back the same form with the list of the previous
        // case.
        CloseBox(form);
        ASSERT_FALSE(main->findChild<Form3*>()) << c.name;
    }
    // Missing files are passed over without a message to the user.
    EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(TagBrowser, OkReplacesTheSelectionAndTagsFollowOneAnother)
{
    // These files give five rows: 0 is ":Text", 1 is "<B>", 2 is "</B>", 3 is ":Other Tags" and 4
    // is "<I>".
    WriteTags(":Text\r\n-<B>\r\n-</B>\r\n", "Italic,<I>,italic\r\n");
    Form3* form = Show();
    // "Hello " takes 6 characters, so the selection is "world", which the first tag replaces.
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
    // The caret ends behind the inserted tag and its blank, which is what makes the next tag
    // follow instead of landing inside or before it.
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
    // Row 3 was the last heading clicked. OK did not clear the selection even though it inserted
    // nothing.
    EXPECT_EQ(SelectedRows(form), QList<int>{3});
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
    // These two conditions are the point of the test: with a current row but no selection, an OK
    // that went by the current row would insert a tag.
    ASSERT_TRUE(form->List1->currentIndex().isValid());
    ASSERT_TRUE(SelectedRows(form).isEmpty());
    Ok(form);
    // No selection counts as an empty entry, which leaves just the blank that follows an inserted
    // tag.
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
    // The row picked before any page existed is still selected, and the active page is looked up
    // at the time of the click, so OK now has somewhere to insert.
    Ok(form);
    EXPECT_EQ(page->Text1->Text(), "<B> ");
}

TEST_F(TagBrowser, CancelKeepsTheListAndTheCloseBoxRereadsTheFiles)
{
    WriteTags("-<B>\r\n", "Italic,<I>,italic\r\n");
    Form3* form = Show();
    // Row 2 is "<I>", behind "<B>" and the heading.
    Pick(form, 2);
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());

    // The files change while the form is hidden. The old entries below show that reopening it does
    // not read them again.
    WriteTags("-<U>\r\n", std::nullopt);
    Form3* again = Show();
    EXPECT_EQ(again, form);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(Entries(again), QStringList({"     <B>", ":Other Tags", "     <I>"}));
    EXPECT_EQ(again->List1->currentIndex().row(), 2);
    EXPECT_EQ(SelectedRows(again), QList<int>{2});

    // form and again point to the same object, and neither may be used after this line.
    CloseBox(again);
    Form3* fresh = Show();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Entries(fresh), QStringList({"     <U>"}));
    EXPECT_TRUE(SelectedRows(fresh).isEmpty());
}

TEST_F(TagBrowser, ShippedFilesAreListed)
{
    // Found relative to this source file, two folders up, so the test needs the source tree in
    // place when it runs.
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
        // Equal counts mean that every line feed has a carriage return in front of it.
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
        // A fourth item would point to a comma that should have been quoted; it would shift the
        // items of all following records.
        EXPECT_FALSE(reader.InputItem(extra)) << line.data();
        EXPECT_TRUE(!name.isEmpty() && tag.startsWith('<') && !note.isEmpty()) << line.data();
        tags << QStringLiteral("     ") + tag;
    }

    Form3* form = Show();
    const QStringList entries = Entries(form);
    const qsizetype heading = entries.indexOf(":Other Tags");
    // indexOf gives -1 for a missing heading and 0 for one with nothing before it; both fail,
    // since the tag list must have supplied entries first.
    ASSERT_GT(heading, 0);
    EXPECT_EQ(entries.mid(heading + 1), tags);
    for (const char* listed :
         {":Document Structure", ":Head", ":Lists", ":Links and Images", ":Tables", ":Forms", ":Comments",
          "     <!-- -->", "     <META HTTP-EQUIV=\"Refresh\" CONTENT=\"\">"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(listed))) << listed;
}

// The tag browser reads the files' bytes itself, a slice at a time: whatever the slice, it lists
// what the platform's reader reads by lines and items from the same text.
TEST(TagList, ReadInSlicesAsTheReaderReadsTheText)
{
    // Writes the little-endian mark and then each unit with its low byte first, so U+20AC becomes
    // AC 20. The bytes are appended singly because plain letters have a zero high byte, which
    // would end an ordinary C string.
    const auto utf16 = [](const char16_t* text) {
        QByteArray bytes("\xFF\xFE");
        for (const char16_t* c = text; *c; ++c)
            bytes += char(*c & 0xFF), bytes += char(*c >> 8);
        return bytes;
    };
    const struct
    {
        const char* name;
        QByteArray tagList, otherTags;
    } cases[] = {
        {"every line end", "-<A>\r\n-<B>\n-<C>\r-<D>\n\r-<E>", "a,<X>,b\r\nc,<Y>\n,d\re,\"<Z, z>\" tail,f"},
        {"comments and empty lines", "#c\r\n\r\n#\r\n\r\n-#not\r\n", ""},
        {"a record over three lines", "-<A>\r\n", "a\r\n<B>\r\nnote\r\n  x ,  <C>  ,\t"},
        {"an unclosed quote", "-<A>\r\n", "a,\"<B, b\r\nc,<C>,d\r\n"},
        {"Windows-1252", "-<P TITLE=\"caf\xe9\">\r\n-<\xC3\xA9>\r\n", "n,<Q \x93q\x94>,x"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF-<P TITLE=\"caf\xC3\xA9\">\r\n",
         "\xEF\xBB\xBFn,<\xE2\x82\xAC>,x\r\n"},
        {"UTF-16", utf16(u"-<A>\r\n-<\u00e9>\r\n"), utf16(u"n,<\u20ac>,x\r\n")},
        {"a mark alone", "\xEF\xBB\xBF", "n,<A>,x\r\n"},
        {"nothing", "", "n,<A>,x\r\n"},
    };
    for (const auto& c : cases) {
        // The expected list comes from decoding each file whole, so the encodings and line ends
        // are judged against the platform's own reading and not against lists typed in by hand.
        const QStringList expected =
            ReadByTheReader(platform::DecodeBytes(c.tagList), platform::DecodeBytes(c.otherTags));
        EXPECT_EQ(ListOf(c.tagList, c.otherTags), expected) << c.name;
        // A budget of one byte forces breaks inside CR LF pairs, multi-byte characters and the
        // mark itself, where a reader that forgets its state between slices would go wrong.
        EXPECT_EQ(ListOf(c.tagList, c.otherTags, 1), expected) << c.name;
    }
}

// A row shows the first few hundred characters of its entry; OK puts the whole entry in.
TEST_F(TagBrowser, RowsShowTheStartOfLongEntriesAndOkInsertsThemWhole)
{
    const QString longTag = QStringLiteral("<P TITLE=\"") + QString(100000, u'a') + QStringLiteral("\">");
    const QString wideTag = QStringLiteral("<P TITLE=\"") + QString(1000, u'\u00e9') + QStringLiteral("\">");
    const QString longOther = QStringLiteral("<Q ") + QString(5000, u'b') + QStringLiteral(">");
    // The two-byte characters of the second tag make its length in bytes differ from its length in
    // characters, so cutting by the wrong one would show.
    WriteTags(("-" + longTag + "\r\n---" + wideTag + "\r\n-<B>\r\n").toUtf8(),
              ("n,\"" + longOther + "\",x\r\n").toUtf8());
    Form3* form = Show();
    const QStringList whole = {"     " + longTag, QString(15, u' ') + wideTag, "     <B>", ":Other Tags",
                               "     " + longOther};
    QStringList shown;
    // left returns the whole string when it is shorter than the limit, so the short entries and
    // the heading are expected unchanged. The limit counts the indentation too.
    for (const QString& entry : whole)
        shown << entry.left(kShownEntryLength);
    EXPECT_EQ(Entries(form), shown);

    Form2* page = Page(QString());
    // The three long entries, from both files. The cut concerns the display alone: the page must
    // receive the full tag, without its indentation and with one blank behind it.
    for (int row : {0, 1, 4}) {
        page->Text1->SetText(QString());
        Pick(form, row);
        Ok(form);
        EXPECT_EQ(page->Text1->Text(), whole[row].trimmed() + u' ') << row;
    }
}

// A tag list of many megabytes fills from the event loop: the window is shown before the list
// is whole and the loop keeps turning while it fills.
TEST_F(TagBrowser, ALargeTagListFillsWithoutHoldingTheWindow)
{
    QByteArray file;
    const QByteArray line = "--<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5; URL=x\">\r\n";
    // The limit is 24 times 1048576 bytes. With lines of 50 bytes that makes roughly half a
    // million entries, enough to need many slices.
    while (file.size() < 24 << 20)
        file += line;
    // Divides without remainder, because the file is built from whole copies of the line.
    const qsizetype lines = file.size() / line.size();
    WriteTags(file, "n,<A>,x\r\n");

    // Clicked directly instead of through Show, which would wait for the filling to finish and
    // miss the state examined here.
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    Form3* form = main->findChild<Form3*>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(form->isFilling());
    EXPECT_LT(form->List1->model()->rowCount(), lines);

    // A timer that fires on every turn of the loop notes the longest time between two turns.
    using Clock = std::chrono::steady_clock;
    QTimer heartbeat;
    // A zero interval makes the timer due again on each pass of the loop, so a long gap between
    // two calls means that something held the loop for that time.
    heartbeat.setInterval(0);
    Clock::time_point last = Clock::now();
    Clock::duration longest{};
    int turns = 0;
    QEventLoop loop;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
        ++turns;
        // The loop is left from within the timer once the filling has ended, so a list that never
        // finished would keep the test waiting here.
        if (!form->isFilling())
            loop.quit();
    });
    heartbeat.start();
    loop.exec();
    // Several turns show that the filling gave control back in between and was not done in one go.
    EXPECT_GE(turns, 3);
    // Generous for a loaded machine and a sanitizer build: one slice takes milliseconds.
    EXPECT_LT(std::chrono::duration<double>(longest).count(), 1.0);
    // The two extra rows are the ":Other Tags" heading and the single tag of the second file.
    ASSERT_EQ(form->List1->model()->rowCount(), lines + 2);
    EXPECT_EQ(Entries(form).last(), "     <A>");
}
