/*
 * Drives the site manager form with simulated typing and clicks, then checks its page list, the
 * files on disk and the prompts it raised. Answers are queued in prompts before the click that
 * uses them, so the order of ExpectInput or ExpectMessage and the click matters. The base fixture
 * sets up the folders and the Documents object that the form opens pages through. A second fixture
 * builds on it with one page already listed and selected. Paths typed into the form start with a
 * backslash and resolve under the test's root folder, which RootPath turns into real paths.
 */
#include "sites/site_manager.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "platform/text_box.h"
#include "support/control_places.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using testing_support::PromptKind;
using testing_support::ScriptedTest;

namespace {

// An empty description as a site file stores it: padded to the 30 characters that come before the
// file name.
const QByteArray kBlanks30(30, ' ');

// Should a reader wait on a FIFO, a writer comes after a few seconds and closes it at once, so that
// the read ends (empty) and the test fails instead of hanging.
class FifoUnblocker final
{
public:
    // The thread reads m_done through this, which works because m_done is declared before m_thread
    // and so is initialized before the thread starts.
    explicit FifoUnblocker(QStringList fifos)
        : m_thread([this, fifos = std::move(fifos)] {
              // A case that behaves ends well before these three seconds, so the FIFOs are left
              // alone and the unblocker cannot hide a wait.
              const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
              // Goes on after the deadline, about every 20 ms, because a reader may open the FIFO
              // late or open it again.
              while (!m_done) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  if (std::chrono::steady_clock::now() < deadline)
                      continue;
                  for (const QString& fifo : fifos) {
                      // Without O_NONBLOCK this open would itself wait for a reader. With it, the
                      // call fails at once when no one is reading, and a successful open followed
                      // by close gives the reader its end of file.
                      const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0)
                          ::close(fd);
                  }
              }
          })
    {
    }
    ~FifoUnblocker()
    {
        // Must come before the join, since the loop ends on this flag alone. The join then waits
        // for about one sleep at most.
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace

class SiteManager : public ScriptedTest
{
protected:
    // The base class goes first because it provides the root folder. HomePath is written as the
    // program sees it, so \Home stands for the Home folder made below it, and the paths are ready
    // before a form reads its known sites.
    void SetUp() override
    {
        ScriptedTest::SetUp();
        Shared().HomePath = QStringLiteral("\\Home");
        QDir(root.path()).mkpath(QStringLiteral("Home"));
        QDir(root.path()).mkpath(QStringLiteral("site"));
        documents = std::make_unique<Documents>(fileDialog);
        area = documents->area();
    }
    // The form was built on a reference to *documents, so it goes first. A test may have deleted
    // it already; the pointer is then null and the delete does nothing.
    void TearDown() override
    {
        delete form.data();
        documents.reset();
        ScriptedTest::TearDown();
    }

    Form2* ActiveDocument() const { return documents->ActiveDocument(); }
    bool SaveDocument(Form2* page) const { return documents->SaveDocument(page); }

    // Makes a new form on every call and just repoints form, without deleting the one before.
    // Loops that show several forms therefore delete the current one at the end of each pass.
    Form5* Show()
    {
        form = new Form5(*documents);
        form->show();
        return form;
    }

    // The site "mine" in the folder "site" of the drive root, its boxes typed as the user would.
    Form5* ShowSite(const char* name = "mine")
    {
        Show();
        QTest::keyClicks(form->Text1, QString::fromLatin1(name));
        QTest::keyClicks(form->Text2, QStringLiteral("\\site"));
        return form;
    }

    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Making a row current also selects it, and Edit and Remove act on the selection. Tests of the
    // empty case call clearSelection instead.
    void Select(int row) { form->ListView1->setCurrentRow(row); }

    // The file name is kept as item data apart from the visible text, so these are the names that
    // identify pages, in list order.
    QStringList Keys() const
    {
        QStringList keys;
        for (int i = 0; i < form->ListView1->count(); ++i)
            keys << form->ListView1->item(i)->data(kPageKeyRole).toString();
        return keys;
    }

    QStringList Descriptions() const
    {
        QStringList texts;
        for (int i = 0; i < form->ListView1->count(); ++i)
            texts << form->ListView1->item(i)->text();
        return texts;
    }

    // The file name is asked for first, then the description. A name that is already listed brings
    // up just the first box, so tests of duplicates queue one answer themselves and do not call
    // this.
    void Add(const QString& fileName, const QString& description)
    {
        prompts->ExpectInput(fileName);
        prompts->ExpectInput(description);
        Click(form->Command1);
    }

    // Declared before documents, which is built with it, so that it is destroyed after it.
    platform::CommonDialog fileDialog;
    std::unique_ptr<Documents> documents;
    // Borrowed from documents and not valid once that is reset.
    QMdiArea* area = nullptr;
    // Becomes null by itself when the form is deleted, which is what lets both a test and TearDown
    // delete it.
    QPointer<Form5> form;
};

TEST_F(SiteManager, ControlsAndPlaces)
{
    Show();
    EXPECT_EQ(form->windowTitle(), "Site Manager");
    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(form->size(), QSize(549, 412));
    // A control inside a panel is placed relative to the panel.
    testing_support::ExpectPlaces({
        {form->SSPanel2, form, "", 60, 60, 8115, 495},
        {form->SSCommand1, form->SSPanel2, "", 60, 60, 375, 375},
        {form->SSCommand2, form->SSPanel2, "", 480, 60, 435, 375},
        {form->SSCommand3, form->SSPanel2, "", 960, 60, 435, 375},
        {form->Command1, form->SSPanel2, "&Add", 1500, 60, 555, 375},
        {form->Command2, form->SSPanel2, "&Remove", 2100, 60, 795, 375},
        {form->Command3, form->SSPanel2, "&Edit", 2940, 60, 795, 375},
        {form->SSPanel1, form, "", 60, 600, 8115, 615},
        {form->Label1, form->SSPanel1, "Site Name", 120, 180, 795, 195},
        {form->Text1, form->SSPanel1, "", 960, 120, 1575, 285},
        {form->Label2, form->SSPanel1, "Root Folder", 2700, 180, 975, 195},
        {form->Text2, form->SSPanel1, "", 3780, 120, 1515, 285},
        {form->Label3, form->SSPanel1, "Recent", 5520, 180, 555, 255},
        {form->Combo1, form->SSPanel1, "", 6120, 120, 1815, 315},
        {form->ListView1, form, "", 60, 1260, 8115, 3915},
        {form->Command4, form, "&Close", 7200, 5700, 975, 375},
    });
    EXPECT_FALSE(form->SSCommand1->isEnabled());
    EXPECT_FALSE(form->Combo1->isEditable());
    EXPECT_EQ(form->ListView1->viewMode(), QListView::IconMode);
}

// The first 30 characters of a line are the description and the rest is the file name, so "Exactly
// thirty characters long" is followed directly by exact.htm. "Short" has 5 characters and is saved
// with 25 spaces added.
TEST_F(SiteManager, OpenThenSaveRewritesTheFileByteForByte)
{
    // Lines of 30 or more characters come back as they were; a shorter one gains its padding, and a
    // last line without a line end gains CR LF. The file's name is in another letter case than the box.
    WriteFile("site/Mine.SIT", "Exactly thirty characters longexact.htm\r\n"
                               "Home page                     index.htm\r\n"
                               "Home page                     \r\n"
                               "Short\r\n"
                               "No line end                   last.htm");
    ShowSite("MINE");
    Click(form->SSCommand2);
    // Two lines without a file name give two items with an empty key. The rule against listing a
    // name twice does not apply to them when a file is read.
    EXPECT_EQ(Keys(), QStringList({"exact.htm", "index.htm", "", "", "last.htm"}));
    EXPECT_EQ(form->ListView1->item(1)->text(), "Home page                     ");
    ASSERT_FALSE(form->ListView1->item(0)->icon().isNull());

    Click(form->SSCommand3);
    // Lines without a file name are all kept, however many there are.
    EXPECT_EQ(ReadFile("site/Mine.SIT"), "Exactly thirty characters longexact.htm\r\n"
                                         "Home page                     index.htm\r\n"
                                         "Home page                     \r\n"
                                         "Short                         \r\n"
                                         "No line end                   last.htm\r\n");
    // The box says MINE while the disk has Mine.SIT. A save that did not look up the existing name
    // would leave a second file here.
    EXPECT_EQ(QDir(RootPath("site")).entryList(QDir::Files), QStringList({"Mine.SIT"}));
    EXPECT_TRUE(prompts->asked.isEmpty());
}

// A site file comes back from Open site and Save site in its own encoding and line ends; columns
// count characters, and lines without a file name all stay (a short one gains its padding).
TEST_F(SiteManager, SiteFilesKeepTheirEncodingAndLineEnds)
{
    // Little-endian, as its byte order mark says.
    const QString utf16Text = QString::fromUtf8("Caf\u00e9 page                     caf\u00e9.htm\r\n");
    QByteArray utf16("\xFF\xFE");
    // Low byte first, so é (00E9) is written as E9 00.
    for (const QChar c : utf16Text)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"utf-8", "Caf\xC3\xA9 page                     caf\xC3\xA9.htm\r\n"
                  "Section: archive              \r\n"
                  "                              \r\n"},
        {"utf-8 with BOM, LF", "\xEF\xBB\xBF"
                               "Home                          index.htm\n"
                               "\xE2\x82\xAC                             euro.htm\n"},
        {"windows-1252, CR", "Caf\xE9 page                     caf\xE9.htm\r"
                             "                              \r"},
        {"utf-16", utf16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("site/mine.sit", c.bytes);
        ShowSite();
        Click(form->SSCommand2);
        // The UTF-16 sample has a single line, so one item is enough there and two are needed
        // elsewhere. In the CR case this also shows that a lone CR ends a line.
        ASSERT_GE(form->ListView1->count(), 2 - (c.bytes == utf16));
        // UTF-16 read as single bytes would leave zero characters between the letters, and the
        // name would not end in .htm.
        EXPECT_TRUE(Keys().first().endsWith(".htm")) << Keys().first().toStdString();
        Click(form->SSCommand3);
        EXPECT_EQ(ReadFile("site/mine.sit"), c.bytes);
        // Show would otherwise overwrite the pointer and leave this form alive beside the next
        // one.
        delete form.data();
    }
}

// File names are the same page in any letter case, as paths are.
TEST_F(SiteManager, FileNamesMatchWithoutRegardToCase)
{
    WriteFile("site/mine.sit", "Home                          index.htm\r\n"
                               "About                         about.htm\r\n"
                               "Home again                    INDEX.HTM\r\n");
    ShowSite();
    Click(form->SSCommand2);
    // The third line repeats index.htm in capitals and is dropped. The first spelling and its
    // place in the list stay.
    EXPECT_EQ(Keys(), QStringList({"index.htm", "about.htm"}));

    prompts->ExpectInput(QStringLiteral("INDEX.HTM"));
    Click(form->Command1);
    // One question means the description was not asked for: the typed name matched index.htm,
    // whose item is selected in place of a new one.
    EXPECT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(form->ListView1->count(), 2);
    ASSERT_EQ(form->ListView1->selectedItems().size(), 1);
    EXPECT_EQ(form->ListView1->selectedItems().first()->data(kPageKeyRole).toString(), "index.htm");
}

// A FIFO or a device in place of the known sites, the site file or a page is reported as a page
// open reports a file it cannot read, and nothing waits on it.
TEST_F(SiteManager, FilesThatAreNoRegularFilesAreReportedNotRead)
{
    // The file in each row decides which step meets it: making the form, Open site or Edit. The
    // steps before it have to succeed, so just the one file is replaced.
    const struct
    {
        const char* file;
        // The site file appears with .SIT in capitals although the disk has .sit, so the message
        // shows the name the form built from the box and not the one found on disk.
        const char* shown; // the path in the message
        bool device;
    } cases[] = {
        {"Home/CORVANE.RCT", "\\Home\\CORVANE.RCT", false}, // when the site manager is made
        {"site/mine.sit", "\\site\\mine.SIT", false},       // Open site
        {"site/mine.sit", "\\site\\mine.SIT", true},
        {"site/page.htm", "\\site\\page.htm", false}, // Edit
        {"site/page.htm", "\\site\\page.htm", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.device ? " as /dev/zero" : " as a FIFO"));
        const QString path = RootPath(c.file);
        QFile::remove(path);
        // A FIFO makes its reader wait for a writer, while /dev/zero supplies bytes without end.
        // Reading either one to its end would stall, so both have to be turned down before the
        // read.
        if (c.device)
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        prompts->asked.clear();
        {
            // Lives in its own block so that its thread has been joined before the checks run and
            // the file is removed.
            FifoUnblocker unblocker({path});
            const QString file = QString::fromLatin1(c.file);
            // The known sites are read while the form is being made, so this answer must be queued
            // before ShowSite.
            if (file.startsWith("Home/"))
                prompts->ExpectMessage(platform::MsgResult::Ok);
            ShowSite();
            // Tested before the site/ branch because a page's path starts with site/ as well.
            if (file.endsWith(".htm")) {
                Add("page.htm", "Page");
                Select(0);
                prompts->ExpectMessage(platform::MsgResult::Ok);
                Click(form->Command3);
            } else if (file.startsWith("site/")) {
                prompts->ExpectMessage(platform::MsgResult::Ok);
                Click(form->SSCommand2);
            }
        }
        ASSERT_FALSE(prompts->asked.isEmpty());
        // In the page cases Add has already asked for two inputs, so the message is the last entry
        // and not the first.
        const testing_support::Asked& message = prompts->asked.last();
        EXPECT_EQ(message.kind, PromptKind::Message);
        EXPECT_TRUE(message.text.startsWith(QStringLiteral("Could not open ") + QString::fromLatin1(c.shown)))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains("cannot be read")) << message.text.toStdString();
        // The refused Edit must not leave an empty page window counted as open.
        EXPECT_EQ(Shared().DocCount, 0);
        delete form.data();
        QFile::remove(path);
    }
}

TEST_F(SiteManager, EmptyAndMissingSiteFiles)
{
    ShowSite();
    Add("a.htm", "A");
    // A missing site file leaves the list as it was.
    Click(form->SSCommand2);
    EXPECT_EQ(Keys(), QStringList({"a.htm"}));
    // An empty one clears it, and an empty list saves as an empty file.
    WriteFile("site/mine.sit", "");
    Click(form->SSCommand2);
    EXPECT_EQ(form->ListView1->count(), 0);
    // Save writes what the list holds and does not merge it with the file, so the old line is gone
    // after an empty list is saved.
    WriteFile("site/mine.sit", "Old                           old.htm\r\n");
    Click(form->SSCommand3);
    EXPECT_EQ(ReadFile("site/mine.sit"), "");
}

// Pages stay in the order they were added, Zebra first, with no sorting. A long description is
// shown whole but cut to 30 characters in the file, so "more than thirty" ends as "more than thi"
// with the file name right behind it.
TEST_F(SiteManager, AddedPagesSaveInListOrder)
{
    ShowSite();
    Add("z.htm", "Zebra");
    Add("a.htm", "A description of more than thirty characters");
    Add("sub\\m.htm", "Exactly thirty characters long");
    EXPECT_EQ(Descriptions(), QStringList({"Zebra", "A description of more than thirty characters",
                                           "Exactly thirty characters long"}));
    ASSERT_GE(prompts->asked.size(), 2);
    EXPECT_EQ(prompts->asked[0].text, "Enter a filename, relative to the root folder");
    EXPECT_EQ(prompts->asked[0].title, "Corvane 32-bit v1.6");
    EXPECT_EQ(prompts->asked[1].text, "Enter a description for this page");

    Click(form->SSCommand3);
    EXPECT_EQ(ReadFile("site/mine.sit"), "Zebra                         z.htm\r\n"
                                         "A description of more than thia.htm\r\n"
                                         "Exactly thirty characters longsub\\m.htm\r\n");
}

// A cancelled box answers with an empty string, so the first Add lists a page with neither name
// nor description. From then on the empty name counts as listed, like a.htm.
TEST_F(SiteManager, AddWithBothBoxesCancelledAndAFileNameAlreadyListed)
{
    ShowSite();
    Add("", "");
    EXPECT_EQ(Keys(), QStringList({""}));
    EXPECT_EQ(Descriptions(), QStringList({""}));
    Add("a.htm", "A");

    // A listed file name, the empty one too, selects its item and asks nothing more.
    for (const QString& listed : {QStringLiteral("a.htm"), QString()}) {
        // Forgets the earlier prompts so that the count below covers this click alone.
        prompts->asked.clear();
        prompts->ExpectInput(listed);
        Click(form->Command1);
        EXPECT_EQ(prompts->asked.size(), 1);
        EXPECT_EQ(form->ListView1->count(), 2);
        ASSERT_EQ(form->ListView1->selectedItems().size(), 1);
        EXPECT_EQ(form->ListView1->selectedItems().first()->data(kPageKeyRole).toString(), listed);
    }

    Click(form->SSCommand3);
    EXPECT_EQ(ReadFile("site/mine.sit"), kBlanks30 + "\r\nA                             a.htm\r\n");
}

TEST_F(SiteManager, RemoveTakesOutTheSelectedPage)
{
    ShowSite();
    Add("a.htm", "A");
    Add("b.htm", "B");
    Add("c.htm", "C");
    // With nothing selected, Remove must leave the list as it is.
    form->ListView1->clearSelection();
    Click(form->Command2);
    EXPECT_EQ(Keys(), QStringList({"a.htm", "b.htm", "c.htm"}));
    Select(1);
    Click(form->Command2);
    EXPECT_EQ(Keys(), QStringList({"a.htm", "c.htm"}));
    // Remove changes the list alone; the site file is not written until Save site is clicked.
    EXPECT_FALSE(QFileInfo::exists(RootPath("site/mine.sit")));
}

// A known site is either a quoted pair on one line or a name followed by its folder on the next,
// whose leading spaces are dropped. The last name has no folder and is skipped, which makes three
// entries out of five lines.
TEST_F(SiteManager, RecentSitesFillTheBoxesOnly)
{
    WriteFile("Home/corvane.rct", "\"Mine\",\"\\site\"\r\n"
                                  "\"Yours, truly\",\"C:\\YOURS\"\r\n"
                                  "Two lines\r\n"
                                  "  C:\\TWO\r\n"
                                  "Orphan\r\n");
    ShowSite("other");
    Add("keep.htm", "Kept");
    EXPECT_EQ(form->Combo1->count(), 3);
    EXPECT_EQ(form->Combo1->itemText(1), "Yours, truly,C:\\YOURS");
    EXPECT_EQ(form->Combo1->itemText(2), "Two lines,C:\\TWO");
    EXPECT_EQ(form->Combo1->currentIndex(), -1);

    const struct
    {
        int entry;
        QString name;
        QString root;
    } picks[] = {
        {0, "Mine", "\\site"},
        {1, "Yours", " truly,C:\\YOURS"},
        {2, "Two lines", "C:\\TWO"},
    };
    // The boxes are filled from the entry's text, split at its first comma. "Yours,
    // truly,C:\YOURS" therefore puts Yours in the name box and the rest, leading space included,
    // in the folder box.
    for (const auto& p : picks) {
        form->Combo1->setCurrentIndex(p.entry);
        // Qt emits activated for a user's choice and not for setCurrentIndex, so the test has to
        // send it.
        emit form->Combo1->activated(p.entry);
        EXPECT_EQ(form->Text1->Text(), p.name);
        EXPECT_EQ(form->Text2->Text(), p.root);
    }
    // Picking a recent site does not load its pages; the list stays until Open site is clicked.
    EXPECT_EQ(Keys(), QStringList({"keep.htm"}));
}

// The form is hidden and not destroyed, so showing the same object again brings back its boxes and
// its list.
TEST_F(SiteManager, CloseHidesAndKeepsEverything)
{
    ShowSite();
    Add("a.htm", "A");
    Click(form->Command4);
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_EQ(form->Text1->Text(), "mine");
    EXPECT_EQ(Keys(), QStringList({"a.htm"}));
}

// The test's home folder holds no icon file, so the form has to supply a picture of its own. An
// image with some colour in it shows that something was really drawn.
TEST_F(SiteManager, MissingPageIconIsDrawnInstead)
{
    ShowSite();
    Add("a.htm", "A");
    const QIcon icon = form->ListView1->item(0)->icon();
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());
    EXPECT_FALSE(icon.pixmap(32, 32).toImage().allGray());
}

// Leaves index.htm listed and selected, so a test can click Edit straight away. The Add in SetUp
// has already used two prompts, and counts of asked start from there.
class SitePages : public SiteManager
{
protected:
    void SetUp() override
    {
        SiteManager::SetUp();
        // Here é is the single byte E9, which is not valid UTF-8, so saving the page as UTF-8
        // would change its bytes.
        WriteFile("site/index.htm", "<html>\r\n\xe9t\xe9\r\n</html>\r\n");
        // Set apart from the default so that a page window that took over this font would be
        // noticed.
        Shared().EditorFont = {"Liberation Mono", 20, -1, -1, -1};
        ShowSite();
        Add("index.htm", "Home");
        Select(0);
    }
};

TEST_F(SitePages, EditOpensThePageUnmarkedWithoutHeaderOrFont)
{
    const QFont defaultFont = platform::MultiLineTextBox().font();
    Click(form->Command3);
    EXPECT_EQ(Shared().DocCount, 1);
    // One open page gives two entries because pages start at index 1 and not at 0.
    EXPECT_EQ(Shared().DocWindows.size(), 2);
    Form2* page = ActiveDocument();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shared().DocWindows[1], page);
    EXPECT_EQ(page->Caption(), "\\site\\index.htm");
    // The box holds plain LF line ends and the file CR LF, so the byte comparison after the save
    // depends on the page remembering its own line ends.
    EXPECT_EQ(page->Text1->Text(), QString::fromUtf8("<html>\n\u00e9t\u00e9\n</html>\n"));
    EXPECT_EQ(page->Text1->font(), defaultFont);

    // Saved unedited, it comes back byte for byte; closed unedited, it asks nothing.
    ASSERT_TRUE(SaveDocument(page));
    EXPECT_EQ(ReadFile("site/index.htm"), "<html>\r\n\xe9t\xe9\r\n</html>\r\n");
    page->close();
    EXPECT_EQ(Shared().DocCount, 0);
    // These are the two inputs from SetUp; neither the save nor the close added one.
    EXPECT_EQ(prompts->asked.size(), 2);
}

// Edit does not look for a window that already shows the page, so two clicks give two windows with
// the same title.
TEST_F(SitePages, EditTwiceOpensTwoWindowsAndNothingSelectedOpensNone)
{
    Click(form->Command3);
    Click(form->Command3);
    EXPECT_EQ(Shared().DocCount, 2);
    EXPECT_EQ(area->subWindowList().size(), 2);
    for (QMdiSubWindow* window : area->subWindowList())
        EXPECT_EQ(window->windowTitle(), "\\site\\index.htm");

    form->ListView1->clearSelection();
    Click(form->Command3);
    EXPECT_EQ(Shared().DocCount, 2);
}

// The page was listed while the box said \site, but the folder is joined to the file name when
// Edit is clicked. \OTHER finds the folder other despite its case.
TEST_F(SitePages, RootFolderIsReadWhenEditRuns)
{
    QDir(root.path()).mkpath(QStringLiteral("other"));
    WriteFile("other/index.htm", "other");
    form->Text2->SetText(QStringLiteral("\\OTHER"));
    Click(form->Command3);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->Caption(), "\\OTHER\\index.htm");
    EXPECT_EQ(ActiveDocument()->Text1->Text(), "other");
}

// A listed page without a file is not an error, unlike one that cannot be read. It opens empty
// under its future path, and the first save creates the file and ends its last line with CR LF.
TEST_F(SitePages, PageNotYetWrittenOpensEmptyAndSaveCreatesIt)
{
    Add("new.htm", "New");
    Select(1);
    Click(form->Command3);
    Form2* page = ActiveDocument();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), "\\site\\new.htm");
    EXPECT_EQ(page->Text1->Text(), "");
    QTest::keyClicks(page->Text1, QStringLiteral("hi"));
    EXPECT_EQ(page->Caption(), "\\site\\new.htm *");
    ASSERT_TRUE(SaveDocument(page));
    EXPECT_EQ(ReadFile("site/new.htm"), "hi\r\n");
}

// A UTF-16 page, either byte order, opens as text and saves unedited byte for byte, line ends kept.
TEST_F(SiteManager, Utf16PagesSaveByteForByte)
{
    // Puts the byte order mark first, then the two bytes of each unit in the order asked for. The
    // emoji is a surrogate pair in a QString, so it passes through the loop as two units, D83D and
    // DE00.
    auto utf16 = [](const QString& text, bool bigEndian) {
        QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (const QChar c : text) {
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
        return bytes;
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } pages[] = {
        {"le.htm", utf16(QString::fromUtf8("<p>\r\n\u00e9 \U0001F600\r\n"), false)},
        {"be.htm", utf16(QString::fromUtf8("<p>\n\u20ac\n"), true)},
    };
    ShowSite();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        WriteFile(QStringLiteral("site/") + page.name, page.bytes);
        Add(QString::fromLatin1(page.name), QStringLiteral("Page"));
        // The page just added is the last row, and Edit opens the selected one.
        form->ListView1->setCurrentRow(form->ListView1->count() - 1);
        Click(form->Command3);
        Form2* window = ActiveDocument();
        ASSERT_NE(window, nullptr);
        // Starting directly with the tag shows that the byte order mark stayed out of the text,
        // and the LF that line ends were unified for both samples.
        EXPECT_TRUE(window->Text1->Text().startsWith("<p>\n")) << window->Text1->Text().toStdString();
        ASSERT_TRUE(SaveDocument(window));
        EXPECT_EQ(ReadFile(QStringLiteral("site/") + page.name), page.bytes);
        window->close();
    }
}

// The files that ship in the home folder: the known sites name the sample site, whose pages open,
// and the page icon holds both sizes.
TEST_F(SiteManager, ShippedSampleSiteOpensFromRecent)
{
    // Found from this source file's own location, so the test does not depend on the folder it is
    // started in.
    const QString data = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../data/");
    QDir(root.path()).mkpath(QStringLiteral("Home/sample-site"));
    for (const char* name : {"CORVANE.RCT", "note06.ico", "sample-site/Sample.sit", "sample-site/index.htm"})
        ASSERT_TRUE(QFile::copy(data + name, RootPath(QStringLiteral("Home/") + name))) << name;
    // Start-up makes the home folder the current one, where the uninstalled known-sites file looks.
    QDir::setCurrent(RootPath("Home"));
    Show();
    ASSERT_EQ(form->Combo1->count(), 1);
    emit form->Combo1->activated(0);
    Click(form->SSCommand2);
    ASSERT_GE(form->ListView1->count(), 1);
    // An icon drawn as a substitute could pass a null check, so both sizes are looked for to show
    // that the shipped file was loaded.
    const QList<QSize> sizes = form->ListView1->item(0)->icon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
    Select(0);
    Click(form->Command3);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_TRUE(ActiveDocument()->Text1->Text().contains("<HTML>"));
}
