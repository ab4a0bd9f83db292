/*
 * Tests the credits that scroll in the about box, first as plain functions and then in the window.
 * ReadCredits fills an array counted from 1 and returns how many lines it stored; ViewCredits
 * builds nine lines from a given top and returns in NextTop the line after which the next view
 * starts. In the window Timer1 drives the scroll, with the place and the count kept in Shared() as
 * CreditTop and CreditCount. The window tests write the credits file first, since the box reads it
 * when it is made.
 */
#include "documents/shared_state.h"
#include "editor/about_box.h"
#include "mainwindow/main_window.h"
#include "platform/text_file.h"
#include "support/control_places.h"
#include "support/main_window_test.h"
#include "support/wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

using platform::Twips;
using testing_support::MainWindowTest;
using testing_support::WaitFor;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// "Line 1" to "Line count", each ended by CR LF.
QString NumberedLines(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("Line %1\r\n").arg(i);
    return text;
}

// The view of lines from to to, then blanks empty lines, each line followed by the line break.
QString Lines(int from, int to, int blanks, const QString& lineBreak = kCrLf)
{
    // Both bounds are included. Lines(13, 20, 1) is eight numbered lines and one empty one, the
    // nine of a full view.
    QString text;
    for (int i = from; i <= to; ++i)
        text += QStringLiteral("Line %1").arg(i) + lineBreak;
    return text + lineBreak.repeated(blanks);
}

} // namespace

TEST(CreditsViews, EachTickMovesTheViewUpOneLineAndACycleStartsAgain)
{
    // A file of n lines, from 8 to 400, has n - 7 views in a cycle: 20 gives 13, 9 gives 2, 8
    // gives 1. The last view starts at line n - 7 and so ends with one empty line.
    const struct
    {
        int fileLines;
        int stored;
        int tick; // counted from 1 after loading
        QString view;
    } cases[] = {
        {0, 0, 1, kCrLf.repeated(9)},
        {0, 0, 2, kCrLf.repeated(9)},
        // Eight lines or fewer: every tick shows lines 1 to 9, the view does not move.
        {8, 8, 1, Lines(1, 8, 1)},
        {8, 8, 2, Lines(1, 8, 1)},
        {8, 8, 7, Lines(1, 8, 1)},
        // Nine: lines 1 to 9 and lines 2 to 9 with an empty line, by turns.
        {9, 9, 1, Lines(1, 9, 0)},
        {9, 9, 2, Lines(2, 9, 1)},
        {9, 9, 3, Lines(1, 9, 0)},
        {9, 9, 4, Lines(2, 9, 1)},
        // Twenty: 13 views a cycle, the 13th showing lines 13 to 20 and one empty line.
        {20, 20, 1, Lines(1, 9, 0)},
        {20, 20, 2, Lines(2, 10, 0)},
        {20, 20, 12, Lines(12, 20, 0)},
        {20, 20, 13, Lines(13, 20, 1)},
        {20, 20, 14, Lines(1, 9, 0)},
        {20, 20, 26, Lines(13, 20, 1)},
        // 400: the last view shows lines 393 to 400.
        {400, 400, 392, Lines(392, 400, 0)},
        {400, 400, 393, Lines(393, 400, 1)},
        {400, 400, 394, Lines(1, 9, 0)},
        // Lines past the 400th are not read.
        {401, 400, 393, Lines(393, 400, 1)},
        {401, 400, 394, Lines(1, 9, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 lines, tick %2").arg(c.fileLines).arg(c.tick).toStdString());
        platform::TextFileReader file;
        file.OpenText(NumberedLines(c.fileLines));
        CreditLineArray lines;
        const qint16 count = ReadCredits(file, lines);
        EXPECT_EQ(count, c.stored);
        int top = 0;
        CreditsView view;
        for (int tick = 1; tick <= c.tick; ++tick) {
            view = ViewCredits(lines, count, top + 1, kCrLf);
            top = view.NextTop;
        }
        EXPECT_EQ(view.Text, c.view);
    }
}

TEST(CreditsViews, EmptyLinesAreLinesAndAnyTopGivesNineLines)
{
    platform::TextFileReader file;
    file.OpenText(QStringLiteral("Corvane32\r\n\r\n  centred  \r\n\r\n"));
    CreditLineArray lines;
    const qint16 count = ReadCredits(file, lines);
    // The last CR LF ends the fourth line and does not begin a fifth.
    EXPECT_EQ(count, 4);
    const CreditsView view = ViewCredits(lines, count, 1, kCrLf);
    EXPECT_EQ(view.Text, "Corvane32\r\n\r\n  centred  \r\n\r\n" + kCrLf.repeated(5));
    EXPECT_EQ(view.NextTop, 0);
    // Lines outside the list are empty, wherever the top is.
    for (int top : {-20, 0, 395, 401, 5000})
        EXPECT_EQ(ViewCredits(lines, kMaxCreditLines, top, kCrLf).Text.count(kCrLf), 9) << top;
}

TEST(CreditsViews, ALineWiderThanTheLabelKeepsItsMiddle)
{
    // The characters over the limit are shared between both ends, and an odd one goes from the
    // end: 1 over takes 0 and 1, 3 over takes 1 and 2. The 100,000-character line loses 49,800 on
    // each side, which leaves 400.
    const QString w(kMaxCreditLineChars, 'w');
    const struct
    {
        const char* what;
        QString line;
        QString kept;
    } cases[] = {
        {"empty", "", ""},
        {"as long as kept", w, w},
        {"one more: the last goes", w + "x", w},
        {"two more: one at each end", "x" + w + "x", w},
        {"a 100,000-character line", QString(49800, 'a') + w + QString(49800, 'z'), w},
        {"three more: one goes at the start, two at the end", "x" + w + "xx", w},
    };
    for (const auto& c : cases) {
        platform::TextFileReader file;
        // The long line stands between two short ones to show that cutting it neither loses nor
        // shifts its neighbours.
        file.OpenText("short\r\n" + c.line + "\r\nlast\r\n");
        CreditLineArray lines;
        ASSERT_EQ(ReadCredits(file, lines), 3) << c.what;
        EXPECT_EQ(lines[1], "short") << c.what;
        EXPECT_EQ(lines[2], c.kept) << c.what;
        EXPECT_EQ(lines[3], "last") << c.what;
    }
}

class AboutBox : public MainWindowTest
{
protected:
    // HomePath is set after the base set-up so that nothing there can replace it. The box looks
    // for its credits in this folder.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QDir(root.path()).mkpath(QStringLiteral("home"));
        Shared().HomePath = QStringLiteral("\\home");
    }
    void WriteCredits(const QString& text)
    {
        WriteFile(QStringLiteral("home/gangscreen.dat"), text.toLatin1());
    }
    // findChild returns the first box it meets, so one that was closed but not yet deleted has to
    // be cleared away before this call, or it could be returned in place of the new one.
    Form4* ShowAbout()
    {
        Command("HELPABOUT")->trigger();
        return main->findChild<Form4*>();
    }
    // What the label shows: plain line breaks.
    static QString Shown(int from, int to, int blanks)
    {
        return Lines(from, to, blanks, QStringLiteral("\n"));
    }
};

TEST_F(AboutBox, LayoutAndTheFirstTick)
{
    WriteCredits(NumberedLines(20));
    Form4* about = ShowAbout();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "Form4");
    EXPECT_EQ(about->geometry(), QRect(Twips(3735), Twips(3270), Twips(7470), Twips(5940)));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The label is empty until the first tick.
    testing_support::ExpectPlaces({
        {about->Label1, about, "", 840, 2580, 5955, 2235},
        {about->Command1, about, "&OK", 180, 5520, 675, 315},
    });
    EXPECT_EQ(about->Label1->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(about->Label1->autoFillBackground());
    EXPECT_NE(about->Label1->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(about->Label1->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_FALSE(about->Label1->wordWrap());
    EXPECT_EQ(about->Label1->font().families().first(), "Arial");
    EXPECT_EQ(about->Label1->font().pointSize(), 9);
    EXPECT_TRUE(about->Label1->font().bold());
    // The background picture covers the box.
    const QImage face = about->grab().toImage();
    // A pixel near the corner in the plain window colour would mean that no picture was painted
    // there.
    EXPECT_NE(face.pixelColor(Twips(120), Twips(120)), about->palette().color(QPalette::Window));

    EXPECT_TRUE(about->Timer1->isActive());
    EXPECT_EQ(about->Timer1->interval(), 125);
    // The timer needs the event loop to fire, and WaitFor below is what runs it.
    EXPECT_EQ(about->Label1->text(), "") << "empty until the first tick";
    EXPECT_EQ(Shared().CreditCount, 20);
    ASSERT_TRUE(WaitFor([&] { return !about->Label1->text().isEmpty(); }));
    EXPECT_EQ(about->Label1->text(), Shown(1, 9, 0));
}

TEST_F(AboutBox, OkHidesTheBoxAndTheCreditsScrollOnUnseen)
{
    WriteCredits(NumberedLines(20));
    Form4* about = ShowAbout();
    // Waiting for the first tick fixes the starting point: four more ticks bring CreditTop to 5.
    ASSERT_TRUE(WaitFor([&] { return Shared().CreditTop == 1; }));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(about->Command1, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(about->Timer1->isActive());

    // The file changed or gone: the box keeps what it read.
    QFile::remove(RootPath(QStringLiteral("home/gangscreen.dat")));
    ASSERT_TRUE(WaitFor([&] { return Shared().CreditTop >= 5; }));
    // Four intervals are 500 ms. The clock starts a little after the first tick, so 40 ms are
    // allowed off, which leaves 460.
    EXPECT_GE(clock.elapsed(), 4 * 125 - 40) << "one line every 125 ms";
    const int unseen = Shared().CreditTop;
    EXPECT_EQ(about->Label1->text(), Shown(unseen, unseen + 8, 0));

    EXPECT_EQ(ShowAbout(), about) << "OK only hides the box";
    EXPECT_TRUE(about->isVisible());
    const int top = Shared().CreditTop;
    EXPECT_EQ(about->Label1->text(), Shown(top, top + 8, 0)) << "where the scroll has got to";
    // The 13th view ends the cycle and the next starts again from line 1.
    ASSERT_TRUE(WaitFor([&] { return about->Label1->text() == Shown(13, 20, 1); }));
    EXPECT_EQ(Shared().CreditTop, 0);
    ASSERT_TRUE(WaitFor([&] { return about->Label1->text() == Shown(1, 9, 0); }));
    EXPECT_EQ(Shared().CreditTop, 1);
}

TEST_F(AboutBox, TheCloseBoxStopsTheScrollAndTheNextBoxReadsTheFileAgain)
{
    WriteCredits(NumberedLines(20));
    Form4* about = ShowAbout();
    ASSERT_TRUE(WaitFor([&] { return Shared().CreditTop >= 3; }));
    const int top = Shared().CreditTop;
    // A QPointer turns null when the box is deleted, so it can be tested where the plain pointer
    // would dangle.
    QPointer<Form4> closed = about;
    about->close();
    QTest::qWait(300); // ticks of the discarded box would move the credits on
    EXPECT_EQ(Shared().CreditTop, top);
    // Deferred deletes wait for a return to the event loop, which a test body does not make, so
    // they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "the close box discards the box";

    WriteCredits(QStringLiteral("Another file\r\n"));
    Form4* fresh = ShowAbout();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Shared().CreditCount, 1);
    // A new box starts from the top and does not take up the place where the old one stopped.
    EXPECT_EQ(Shared().CreditTop, 0);
    EXPECT_EQ(fresh->Label1->text(), "");
    ASSERT_TRUE(WaitFor([&] { return !fresh->Label1->text().isEmpty(); }));
    // Nine breaks: one ends the line of text, and eight are the empty lines that fill the view.
    EXPECT_EQ(fresh->Label1->text(), "Another file" + QStringLiteral("\n").repeated(9));

    // No credits file: nine empty lines.
    QFile::remove(RootPath(QStringLiteral("home/gangscreen.dat")));
    fresh->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form4* empty = ShowAbout();
    EXPECT_EQ(Shared().CreditCount, 0);
    ASSERT_TRUE(WaitFor([&] { return !empty->Label1->text().isEmpty(); }));
    EXPECT_EQ(empty->Label1->text(), QStringLiteral("\n").repeated(9));
}

// A credits file of long lines: the label shows the middle of each, and no more than it can show.
TEST_F(AboutBox, LongLinesShowTheirMiddle)
{
    // The first line has 6006 characters, 5606 over the 400 kept, so 2803 go from each end and 197
    // of each filler stay.
    WriteCredits(QString(3000, '<') + "Centre" + QString(3000, '>') + kCrLf + "Line 2" + kCrLf);
    Form4* about = ShowAbout();
    ASSERT_TRUE(about);
    ASSERT_TRUE(WaitFor([&] { return !about->Label1->text().isEmpty(); }));
    EXPECT_EQ(about->Label1->text(), QString(197, '<') + "Centre" + QString(197, '>') + "\nLine 2" +
                                         QStringLiteral("\n").repeated(8));
}

// The credits that ship: within 400 lines, each line as wide as the label shows whole, and nine
// lines within its height.
TEST_F(AboutBox, TheShippedCreditsFitTheirLabel)
{
    // The path is built from the place of this source file, so the test needs the source tree when
    // it runs.
    const QString path =
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../data/gangscreen.dat"));
    QFile shipped(path);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = shipped.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean that no LF stands without a CR before it.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "CR LF line ends";
    EXPECT_TRUE(bytes.contains("Corvane32") && bytes.contains("1.6") && bytes.contains("Qt"));

    platform::TextFileReader file;
    ASSERT_TRUE(file.Open(path));
    CreditLineArray lines;
    const qint16 count = ReadCredits(file, lines);
    EXPECT_GE(count, 9);
    // Being at the end shows that reading stopped for want of lines and not at the 400-line limit.
    EXPECT_TRUE(file.AtEnd());

    WriteCredits(QString::fromLatin1(bytes));
    Form4* about = ShowAbout();
    ASSERT_TRUE(about);
    const QFontMetrics metrics(about->Label1->font());
    // contentsRect leaves out the frame, so this is the room the text really has.
    const QRect inside = about->Label1->contentsRect();
    EXPECT_LE(metrics.lineSpacing() * 9, inside.height());
    for (int i = 1; i <= count; ++i) {
        const QString& line = lines[std::size_t(i)];
        EXPECT_LE(metrics.horizontalAdvance(line), inside.width()) << line.toStdString();
    }
}
