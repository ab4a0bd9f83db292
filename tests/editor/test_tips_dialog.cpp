/*
 * Checks the tips in two layers: the pure functions that read a tips file and pick one tip from
 * it, and the dialog that shows the pick. The pure tests pass the draw in as a number, so their
 * results are fixed. The dialog tests write a tips file into a home folder under the test root,
 * trigger the menu command and look at the resulting Form16. The file has to be in place before
 * the dialog is created, because a dialog that was only hidden keeps its old tip.
 */
#include "documents/shared_state.h"
#include "editor/tips_dialog.h"
#include "mainwindow/main_window.h"
#include "platform/text_file.h"
#include "support/control_places.h"
#include "support/main_window_test.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using platform::Twips;
using testing_support::MainWindowTest;

namespace {

// Runs reading and picking together on text held in memory, with r in place of a random draw, so
// that a case needs no file on disk.
QString ChooseFrom(const QString& fileText, double r)
{
    platform::TextFileReader file;
    file.OpenText(fileText);
    return ChooseTip(ReadTips(file), r);
}

// A file of count tips, "tip 1" to "tip count", under the given count.
QString NumberedTips(int count, int lines)
{
    // The header takes count while lines sets how many tips follow, so the two can disagree:
    // NumberedTips(5, 2) announces five tips and supplies two.
    QString text = QStringLiteral("Corvane32 tips,%1\r\n").arg(count);
    for (int i = 1; i <= lines; ++i)
        text += QStringLiteral("tip %1\r\n").arg(i);
    return text;
}

// The path starts from this source file's own folder, so the source tree must be present when the
// test runs, and a relative __FILE__ is resolved against the working directory.
QString ShippedFile(const char* name)
{
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../../data/") + QString::fromLatin1(name));
}

} // namespace

TEST(TipPick, TheDrawPicksTipIntNTimesRPlusOne)
{
    const struct
    {
        int count;
        double r;
        int k;
    } cases[] = {
        {0, 0.5, 1},      {1, 0.0, 1},     {1, 0.999, 1}, {20, 0.0, 1},  {20, 0.05, 2},
        {20, 0.9999, 20}, {150, 0.9, 136}, {-5, 0.0, 1},  {-5, 0.5, -2}, {-5, 0.9999, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TipNumber(c.count, c.r), c.k) << c.count << " x " << c.r;
}

TEST(TipPick, TheTipOfEachDraw)
{
    // Each row goes through the same formula before its tip is looked up. Three tips at 0.7 give
    // 3.1 and so tip 3; 150 tips at 0.664 give 100.6, the last tip held, and at 0.667 give 101.05,
    // one past it. Where the count reads as 0 the draw is tip 1, and that is blank even if the
    // file has a line after its header.
    const struct
    {
        const char* what;
        QString file;
        double r;
        QString tip;
    } cases[] = {
        {"no tips", "Corvane32 tips,0\r\nnever shown\r\n", 0.5, ""},
        {"one tip", "Corvane32 tips,1\r\nThe only tip\r\n", 0.999, "The only tip"},
        {"first of three", NumberedTips(3, 3), 0.0, "tip 1"},
        {"last of three", NumberedTips(3, 3), 0.7, "tip 3"},
        {"items on two lines", "Corvane32 tips\r\n3\r\nA\r\nB\r\nC\r\n", 0.5, "B"},
        {"quoted first item holding a comma", "\"Tips, the list\", 3\r\nA\r\nB\r\nC\r\n", 0.9, "C"},
        {"a tip line is taken whole", "x,1\r\n  \"Quoted\", with, commas  \r\n", 0.0,
         "  \"Quoted\", with, commas  "},
        {"LF line ends", "x,2\nA\nB\n", 0.5, "B"},
        // A count above the lines: every tip past the last line is that line again.
        {"count above the lines, a line", NumberedTips(5, 2), 0.0, "tip 1"},
        {"count above the lines, the last", NumberedTips(5, 2), 0.3, "tip 2"},
        {"count above the lines, past the end", NumberedTips(5, 2), 0.9, "tip 2"},
        {"count and no lines", "x,4\r\n", 0.9, ""},
        // Only tips 1 to 100 are held; a pick above shows nothing.
        {"n = 150, tip 100", NumberedTips(150, 150), 0.664, "tip 100"},
        {"n = 150, tip 101", NumberedTips(150, 150), 0.667, ""},
        {"n = 150, r = 0.9: tip 136", NumberedTips(150, 150), 0.9, ""},
        // A negative count draws numbers below 1, which show nothing.
        {"n = -5, k = 1", "x,-5\r\nA\r\nB\r\n", 0.0, ""},
        {"n = -5, k = -2", "x,-5\r\nA\r\nB\r\n", 0.5, ""},
        // A count that is no 16-bit whole number gives n = 0.
        {"count in words", "x,many\r\nA\r\n", 0.9, ""},
        {"count out of range", "x,40000\r\nA\r\n", 0.9, ""},
        {"count missing", "Corvane32 tips\r\n", 0.9, ""},
        {"empty file", "", 0.9, ""},
        // A tip is cut where its label could show no more.
        {"a tip as long as kept", "x,1\r\n" + QString(kMaxTipChars, 'w') + "\r\n", 0.0,
         QString(kMaxTipChars, 'w')},
        {"a tip longer than its label shows", "x,1\r\n" + QString(kMaxTipChars, 'w') + "cut\r\n", 0.0,
         QString(kMaxTipChars, 'w')},
        {"a long tip repeated past the end", "x,3\r\nA\r\n" + QString(kMaxTipChars + 10, 'w'), 0.9,
         QString(kMaxTipChars, 'w')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseFrom(c.file, c.r), c.tip) << c.what;
}

TEST(TipPick, NoFileGivesNoTip)
{
    // A file that can't be read gives a count of 0. The draw then picks tip 1, which must come
    // back as an empty string.
    const TipList tips = ReadTipsFile(QStringLiteral("/nonexistent-home-folder"));
    EXPECT_EQ(tips.Count, 0);
    EXPECT_EQ(ChooseTip(tips, 0.5), "");
}

// Adds a home folder for the tips file to the main window fixture, and helpers that open and close
// the dialog as a user would.
class TipsDialog : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QDir(root.path()).mkpath(QStringLiteral("home"));
        // Set after the base SetUp and before a test shows the dialog, which looks for corvane.tip
        // under this path. The folder itself is the one made just above.
        Shared().HomePath = QStringLiteral("\\home");
    }
    void WriteTips(const QByteArray& bytes) { WriteFile(QStringLiteral("home/corvane.tip"), bytes); }
    // Looks the dialog up among the main window's children, so the result is null if the command
    // created none. A hidden dialog is found and returned again.
    Form16* ShowTips()
    {
        Command("DIDYOUKNOW")->trigger();
        return main->findChild<Form16*>();
    }
    // A click that comes through the main window, as the user's would, so that a modal window
    // can stop it.
    void ClickNewButton()
    {
        QWidget* button = Button("SSCommand1");
        // The event goes to the native window, not to the button, so the button's centre has to be
        // converted to the main window's coordinates first.
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(main.get(), button->rect().center()));
    }
    void CloseBox(Form16* tips)
    {
        tips->close();
        // A deferred delete waits for an event loop, and none runs here, so it is carried out by
        // hand. The pointer passed in must not be used afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(TipsDialog, LayoutAndTheTipShown)
{
    WriteTips("Corvane32 tips,1\r\nUse <b> for bold text.\r\n");
    Form16* tips = ShowTips();
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->windowTitle(), "Did you know...");
    EXPECT_EQ(tips->geometry(), QRect(Twips(4320), Twips(3015), Twips(6405), Twips(5085)));
    // Equal minimum and maximum sizes mean that the user can't resize the dialog.
    EXPECT_EQ(tips->minimumSize(), tips->maximumSize());
    EXPECT_FALSE(tips->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    testing_support::ExpectPlaces({
        {tips->Picture1, tips, "", 120, 120, 6195, 4395},
        {tips->Label1, tips->Picture1, "Did you know...", 660, 120, 3195, 615},
        {tips->Label2, tips->Picture1, "Use <b> for bold text.", 480, 960, 5295, 2895},
        {tips->Command1, tips, "&Close", 5340, 4620, 975, 375},
    });
    EXPECT_EQ(tips->Picture1->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(tips->Picture1->autoFillBackground());
    EXPECT_FALSE(tips->Picture1->pixmap().isNull()) << "the panel holds a small picture";
    EXPECT_EQ(tips->Label1->text(), "Did you know...");
    EXPECT_EQ(tips->Label1->font().pointSizeF(), 24);
    EXPECT_EQ(tips->Label1->font().families().first(), "Times New Roman");
    EXPECT_EQ(tips->Label2->font().pointSizeF(), 9.75);
    EXPECT_TRUE(tips->Label2->font().bold());
    EXPECT_EQ(tips->Label2->font().families().first(), "Arial");
    EXPECT_TRUE(tips->Label2->wordWrap());
    EXPECT_EQ(tips->Command1->text(), "&Close");
    // The tip is shown as written, tags and all.
    EXPECT_EQ(tips->Label2->text(), "Use <b> for bold text.");
    EXPECT_EQ(tips->Label2->textFormat(), Qt::PlainText);
}

// The block has to follow the dialog's visibility, not its lifetime: Close merely hides the form,
// yet input must return to the main window, and showing the same form again must take it away.
// DocCount tells whether a click on New got through.
TEST_F(TipsDialog, NothingElseTakesInputWhileTheTipsShow)
{
    WriteTips("Corvane32 tips,1\r\nA tip\r\n");
    Form16* tips = ShowTips(); // returns at once: the modal showing needs no loop of its own
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), tips);
    ClickNewButton();
    EXPECT_EQ(Shared().DocCount, 0) << "the New button of the main window is blocked";

    QTest::mouseClick(tips->Command1, Qt::LeftButton);
    EXPECT_FALSE(tips->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ClickNewButton();
    EXPECT_EQ(Shared().DocCount, 1) << "after Close the main window takes input again";

    // Shown again, it blocks again.
    EXPECT_EQ(ShowTips(), tips);
    EXPECT_EQ(QApplication::activeModalWidget(), tips);
    ClickNewButton();
    EXPECT_EQ(Shared().DocCount, 1);
}

// The two ways of closing differ. The Close button hides the form, which keeps its tip, while the
// close box destroys it, so that the next showing builds a new form and reads the file.
TEST_F(TipsDialog, CloseKeepsTheTipAndTheCloseBoxReadsTheFileAgain)
{
    WriteTips("Corvane32 tips,1\r\nThe first file's tip\r\n");
    Form16* tips = ShowTips();
    EXPECT_EQ(tips->Label2->text(), "The first file's tip");

    // The file changes while the dialog is open, so the text seen at the next showing tells
    // whether the file was read again.
    WriteTips("Corvane32 tips,1\r\nThe second file's tip\r\n");
    QTest::mouseClick(tips->Command1, Qt::LeftButton);
    EXPECT_EQ(ShowTips(), tips) << "Close only hides the dialog";
    EXPECT_EQ(tips->Label2->text(), "The first file's tip") << "the same tip, the file not read again";

    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching the dead dialog.
    QPointer<Form16> closed = tips;
    CloseBox(tips);
    EXPECT_TRUE(closed.isNull()) << "the close box discards the dialog";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Form16* fresh = ShowTips();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Label2->text(), "The second file's tip");

    QFile::remove(RootPath(QStringLiteral("home/corvane.tip")));
    CloseBox(fresh);
    EXPECT_EQ(ShowTips()->Label2->text(), "") << "no tips file, no tip";
}

// The tips that ship: the count matches the tip lines, and each tip fits its label.
TEST_F(TipsDialog, TheShippedTipsFitTheirLabel)
{
    QFile shipped(ShippedFile("corvane.tip"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << shipped.fileName().toStdString();
    const QByteArray bytes = shipped.readAll();
    EXPECT_TRUE(bytes.startsWith("Corvane32 tips,"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean that each LF has a CR before it; a single bare LF would make the second
    // count larger.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "CR LF line ends";

    platform::TextFileReader file;
    ASSERT_TRUE(file.Open(shipped.fileName()));
    const TipList tips = ReadTips(file);
    EXPECT_GE(tips.Count, 15);
    // A tip above kMaxTips could be drawn but would show nothing.
    EXPECT_LE(tips.Count, kMaxTips);
    // Reading stops after the announced number of tips, so a line left over here means that the
    // header's count is too low.
    EXPECT_TRUE(file.AtEnd()) << "one line for each tip, and no more";

    // The dialog is opened to get the real label, since the fit depends on its font, width and
    // word wrap.
    WriteTips(bytes);
    Form16* dialog = ShowTips();
    ASSERT_TRUE(dialog);
    QLabel* label = dialog->Label2;
    for (int i = 1; i <= tips.Count; ++i) {
        // Tips are numbered from 1, so the index is the tip number itself.
        const QString& tip = tips.Tips[std::size_t(i)];
        EXPECT_FALSE(tip.trimmed().isEmpty()) << "tip " << i;
        label->setText(tip);
        // heightForWidth gives the height the wrapped text needs at the label's width; anything
        // above the label's own height would be cut off.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << tip.toStdString();
    }
}
