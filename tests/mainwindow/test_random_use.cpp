// The program used at random: events drawn from every menu item, toolbar and tag button, dialog
// control, typing (pastes included), Escape and Enter in every window, selection, closing and
// arranging windows, with every question answered at random and the clipboard emptied and filled
// at random; between events another program changes or removes a page's file, and the data files
// of the home folder are swapped for huge or damaged ones (between runs too). After each event the program
// is alive, DocCount counts the open pages, every caption has one of its forms and nothing outside
// the test folder changed.
//
// CORVANE_RANDOM_SEED replays a run; CORVANE_RANDOM_EVENTS sets its length (scripts/random_use.sh);
// CORVANE_RANDOM_VERBOSE prints each event as it happens, for a run that crashes. On an X display
// the run uses it, since only there does the clipboard behave as on the desktop.
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "support/main_window_test.h"
#include "support/test_desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>

namespace {

using Random = std::mt19937;

// Gives an index from 0 to count - 1. An empty or negative count gives 0 without a draw, since
// uniform_int_distribution needs its lower bound not above its upper one; a caller that indexes
// with the result must rule out an empty list itself. The random choices go through here to one
// generator, so an added, dropped or moved call changes what a given seed does from there on.
int Pick(Random& random, int count)
{
    return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random);
}

// Draws one of 100 equal values and compares: with percent 30 the draws 0 to 29 hold and 30 to 99
// do not. One draw is used whatever the outcome.
bool Chance(Random& random, int percent)
{
    return Pick(random, 100) < percent;
}

// Short texts from an alphabet without path separators or dots, so that typing names no folder
// outside the test's own.
QString RandomText(Random& random, int longest)
{
    // The last two characters lie beyond ASCII, and the euro sign beyond Latin-1 too, so typed
    // text also reaches the branch for other characters in Type and the encoding of a saved page.
    static const QString alphabet = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 <>=\"#-*&;,\u00e9\u20ac");
    QString text;
    // Pick leaves out its upper bound, hence the + 1: a longest of 3 gives 0 to 3 characters. The
    // empty text is a regular result, and typing it sends no key at all.
    const int length = Pick(random, longest + 1);
    for (int i = 0; i < length; ++i)
        text += alphabet.at(Pick(random, int(alphabet.size())));
    return text;
}

// Types text as key presses; a character beyond ASCII goes in as the text of a key event.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The char overload of keyClick finds the key from an ASCII code; there is no such key for
        // the other characters, so those are sent as an unknown key that carries its text.
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Answers every question at random, within the test folder.
class RandomPrompter : public platform::Prompter
{
public:
    // Holds the test's generator by reference. A copy would start a second sequence; shared, the
    // answers and the events are drawn from one sequence, and the seed replays both.
    RandomPrompter(Random& random, QString folder) : m_random(random), m_folder(std::move(folder)) {}

    // Answers only with a button that the box offers. A box with Ok alone uses no draw, and
    // YesNoCancel leaves the switch for the three-way draw below it.
    platform::MsgResult MessageBox(const QString&, platform::MsgButtons buttons, platform::MsgIcon,
                                   const QString&) override
    {
        using platform::MsgResult;
        switch (buttons) {
        case platform::MsgButtons::Ok:
            return MsgResult::Ok;
        case platform::MsgButtons::OkCancel:
            return Chance(m_random, 50) ? MsgResult::Ok : MsgResult::Cancel;
        case platform::MsgButtons::YesNo:
            return Chance(m_random, 50) ? MsgResult::Yes : MsgResult::No;
        case platform::MsgButtons::YesNoCancel:
            break;
        }
        const MsgResult answers[] = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
        return answers[Pick(m_random, 3)];
    }

    // One answer in five is a null string. Of the rest 30 percent are a number from 0 to 11, which
    // is 24 percent of all, and the remaining 56 percent are up to 8 random characters, possibly
    // none.
    QString InputBox(const QString&, const QString&, const QString&) override
    {
        if (Chance(m_random, 20))
            return QString();
        if (Chance(m_random, 30))
            return QString::number(Pick(m_random, 12));
        return RandomText(m_random, 8);
    }

    // A quarter of the answers is a null string. Otherwise the folder is walked anew for each
    // question, because saves, removals and swapped data files change what it holds between two
    // questions. The data files are in the list as well, so binary or huge content is also opened
    // as a page.
    QString OpenFileName(const QString&, const QString&, const QString&) override
    {
        if (Chance(m_random, 25))
            return QString();
        QStringList files;
        QDirIterator it(m_folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // The empty list is tested first, so that the index drawn below always falls on an
        // existing entry. The fixed name covers opening a file that is not among those the folder
        // listed.
        if (files.isEmpty() || Chance(m_random, 10))
            return m_folder + QStringLiteral("/missing.htm");
        return files.at(Pick(m_random, int(files.size())));
    }

    QString SaveFileName(const QString&, const QString&) override
    {
        if (Chance(m_random, 25))
            return QString();
        // Only five names, saved0.htm to saved4.htm, so that before long a save meets a file that
        // exists already, perhaps one that another page has open.
        return m_folder + QStringLiteral("/saved%1.htm").arg(Pick(m_random, 5));
    }

    std::optional<int> ChooseColour(int) override
    {
        if (Chance(m_random, 30))
            return std::nullopt;
        // The bound is left out, so the colours run from 0 to 0xFFFFFF, the whole 24-bit range.
        return Pick(m_random, 0x1000000);
    }

    std::optional<QFont> ChooseFont(const QFont&) override
    {
        if (Chance(m_random, 30))
            return std::nullopt;
        QFont font(QStringLiteral("Liberation Sans"));
        // Sizes run from 6 to 25 points.
        font.setPointSize(6 + Pick(m_random, 20));
        font.setBold(Chance(m_random, 50));
        return font;
    }

private:
    Random& m_random;
    QString m_folder;
};

// The home folder's data files, as another program or a damaged disk may leave them: huge, one
// endless line, binary, cut short, empty. Each dialog reads them at its next first showing.
const char* const kDataFiles[] = {"DEFAULT.TAG",    "OTHER.TAG",   "DEFAULT.TEM", "corvane.tip",
                                  "gangscreen.dat", "CORVANE.RCT", "note06.ico"};

// Builds one of seven kinds of content with equal chance: the draws 0 to 5 have their own case,
// and 6 falls to the default.
QByteArray HostileData(Random& random)
{
    switch (Pick(random, 7)) {
    case 0:
        // One endless line; long enough to be costly, short enough that a page opened from it and
        // tiled narrow stays quick in a sanitizer build (the benchmarks take the 10 MB line).
        return QByteArray(20000 + Pick(random, 40000), 'x');
    case 1: {
        QByteArray lines; // many short lines with the formats' own punctuation
        // The pattern is 15 characters long and the draw is 0 to 15, so a line may be blank, may
        // break off in the middle of a bracket or quote, or may hold the whole pattern.
        for (int i = 0; i < 20000; ++i)
            lines += QByteArray("-,\"[?] 01 [\\]:\\").left(Pick(random, 16)) + "\r\n";
        return lines;
    }
    case 2: {
        // Between 4096 and 64095 bytes, each drawn from the full range 0 to 255, so that zero
        // bytes and stray control characters turn up in the middle.
        QByteArray bytes(4096 + Pick(random, 60000), '\0'); // binary
        for (char& byte : bytes)
            byte = char(Pick(random, 256));
        return bytes;
    }
    case 3:
        return QByteArray();
    case 4:
        return QByteArray("\"unterminated,\"quote\r\n\"\r\n\\\r\n------\r\n[?] 99");
    case 5: {
        QByteArray lines; // long lines, many of them
        // Lines of 1000 to 3999 letters, with a new letter for each line and a fresh start at a
        // after 26. The 200 lines come to between about 200 KB and 800 KB.
        for (int i = 0; i < 200; ++i)
            lines += QByteArray(1000 + Pick(random, 3000), char('a' + i % 26)) + "\r\n";
        return lines;
    }
    default:
        // The length must be given because the text holds zero bytes: without it QByteArray would
        // stop at the first one and keep 3 of the 16 bytes, the BOM and a single "<".
        return QByteArray("\xff\xfe<\0h\0t\0m\0l\0>\0\r\0", 16); // UTF-16 with a BOM
    }
}

// Puts a hostile file in place of one data file, or the shipped one back.
QString SwapDataFile(Random& random, const QString& home, const QString& shipped)
{
    const QString name = QString::fromLatin1(kDataFiles[Pick(random, int(std::size(kDataFiles)))]);
    // The old file has to go first, since QFile::copy refuses to overwrite an existing file and
    // the shipped one would then never come back.
    QFile::remove(home + QLatin1Char('/') + name);
    if (Chance(random, 30)) {
        QFile::copy(shipped + QLatin1Char('/') + name, home + QLatin1Char('/') + name);
        return QStringLiteral("data file %1 as shipped").arg(name);
    }
    QFile file(home + QLatin1Char('/') + name);
    // If the file cannot be opened it simply stays absent, which is one more state that the
    // program has to bear.
    if (file.open(QIODevice::WriteOnly))
        file.write(HostileData(random));
    return QStringLiteral("data file %1 swapped").arg(name);
}

// Another program writes a page's file between two events: new text, the same size with other
// bytes, or the file removed.
QString ChangeFileOutside(Random& random, const QString& root, Form2* page)
{
    // A page without a title of its own has no file on disk that could be changed.
    if (page->isUntitled())
        return QStringLiteral("no file to change");
    const QString path = page->path();
    const QString resolved = platform::ResolvePath(path);
    // The test itself must not write outside its folder either. The slash at the end of the prefix
    // matters: without it a sibling such as root2/a.htm would pass as lying within root. The
    // second condition leaves out a file that an earlier event removed.
    if (!resolved.startsWith(root + QLatin1Char('/')) || !QFileInfo(resolved).isFile())
        return QStringLiteral("no file to change");
    if (Chance(random, 15)) {
        QFile::remove(resolved);
        return QStringLiteral("another program removes ") + path;
    }
    QFile file(resolved);
    // ReadWrite keeps the present content for readAll, where WriteOnly would have emptied the file
    // on opening.
    if (!file.open(QIODevice::ReadWrite))
        return QStringLiteral("no file to change");
    QByteArray bytes = file.readAll();
    // A change that keeps the size cannot be noticed by size alone, so it tries the program's
    // detection harder than a new text does. An empty file has no byte to replace and always gets
    // the new text.
    if (Chance(random, 50) && !bytes.isEmpty())
        bytes[Pick(random, int(bytes.size()))] = 'Z'; // same size, other bytes
    else
        bytes = "<p>written by another program " + QByteArray::number(Pick(random, 1000)) + "</p>\r\n";
    // Emptying the file also moves the position back from the end, where readAll left it, to 0.
    // The write therefore starts at the beginning of the file and leaves nothing of the old text
    // behind it.
    file.resize(0);
    file.write(bytes);
    return QStringLiteral("another program changes ") + path;
}

// Takes a snapshot of a folder as one byte string: the path of each entry, hidden ones included,
// followed by the content if it is a file. Two snapshots differ when an entry was added, removed
// or renamed or when a file's bytes changed, so one comparison covers all of these.
QByteArray Listing(const QString& folder)
{
    QByteArray listing;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        listing += path.toUtf8() + '\n';
        if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
            listing += file.readAll() + '\n';
    }
    return listing;
}

// Lays out two folders side by side in a temporary one: root, where the program works, and
// outside, which nothing may touch and which serves as a witness. The tests get the desktop ready
// made and start the program themselves with StartRun, after setting their prompter.
class RandomUse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outer.isValid());
        root = outer.path() + QStringLiteral("/root");
        // QFile::copy creates no folders, so Home and its subfolder must be there before the
        // copying below.
        QDir(outer.path()).mkpath(QStringLiteral("root/Home/sample-site"));
        QDir(outer.path()).mkpath(QStringLiteral("outside"));
        QFile keep(outer.path() + QStringLiteral("/outside/keep.htm"));
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("<p>not the program's to change</p>\r\n");
        keep.close();
        // The shipped home folder, so that every dialog finds its data files.
        const QString& data = shipped;
        QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString relative = QDir(data).relativeFilePath(from);
            // Pictures and build files are left out of the home folder.
            if (relative.startsWith(QLatin1String("pictures/")) ||
                relative.endsWith(QLatin1String(".cmake")) || relative == QLatin1String("CMakeLists.txt"))
                continue;
            QFile::copy(from, root + QStringLiteral("/Home/") + relative);
        }
        QFile ini(root + QStringLiteral("/corvane.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("\\Home\r\nx\r\nRandom User\r\nLiberation Sans\r\n 10 \r\n 0 \r\n 0 \r\n 0 \r\n");
        ini.close();
        // Taken before the program exists, so it is the state that each later event is compared
        // with.
        outsideBefore = Listing(outer.path() + QStringLiteral("/outside"));

        desktop.emplace(root);
        m_oldCurrent = QDir::currentPath();
        // A relative file name opened by the process now falls inside the test folder. The old
        // directory was stored just before, for TearDown to return to.
        QDir::setCurrent(root);
    }

    void TearDown() override
    {
        main.reset();
        // topLevelWidgets gives plain pointers, and deleting one window may take others with it.
        // The QPointers turn null for those, and deleting null does nothing, so no window is
        // deleted twice.
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            windows << window;
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        desktop.reset();
        // The process leaves the test folder here, before the fixture is destroyed and
        // QTemporaryDir removes the folder.
        QDir::setCurrent(m_oldCurrent);
        ResetSharedState();
    }

    // Starts the program afresh within the same process. The old main window goes before the
    // shared state is reset, and the new one is built only after that, so it finds the state of a
    // first start. The files in root stay, so a new run meets what the last one saved. The caller
    // clears the ended flag when it starts a run after one that ended.
    void StartRun()
    {
        main.reset();
        ResetSharedState();
        main = std::make_unique<MDIForm1>();
        // Only a flag is set here: replacing the main window inside its own signal would destroy
        // the object that is still emitting. The event loop of the test sees the flag on its next
        // pass and calls StartRun there.
        QObject::connect(main.get(), &MDIForm1::ProgramEnded, [this] { ended = true; });
        main->show();
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the desktop
    // and the main window.
    QTemporaryDir outer;
    QString root;
    // Found from the path of this source file as it was compiled, two folders up, so the tests
    // need the source tree in place when they run.
    const QString shipped =
        QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../data");
    std::optional<testing_support::TestDesktop> desktop;
    QByteArray outsideBefore;
    std::unique_ptr<MDIForm1> main;
    bool ended = false;

private:
    QString m_oldCurrent;
};

// Lists the visible top-level windows that are a platform::Form; menus and other popups drop out
// at the cast, and forms that exist but are hidden are passed over.
QList<platform::Form*> ShownForms()
{
    QList<platform::Form*> forms;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<platform::Form*>(window); form && form->isVisible())
            forms << form;
    }
    return forms;
}

// Gives null for an empty list, without using a draw.
template <class T> T* PickOf(Random& random, const QList<T*>& list)
{
    return list.isEmpty() ? nullptr : list.at(Pick(random, int(list.size())));
}

// One control of a dialog, used as a user would.
QString UseDialog(Random& random, platform::Form* form)
{
    // The close comes first with 4 percent, then a key to the form itself with 6 percent of the
    // rest; the remaining nine in ten or so use one control. The text returned is the line for the
    // log.
    if (Chance(random, 4)) {
        form->close();
        // With WA_DeleteOnClose Qt only schedules the deletion, which happens at the end of the
        // pass in the test's loop, so the title can still be read here.
        return QStringLiteral("close %1").arg(form->windowTitle());
    }
    if (Chance(random, 6)) {
        const bool escape = Chance(random, 50);
        QTest::keyClick(form, escape ? Qt::Key_Escape : Qt::Key_Return);
        return QStringLiteral("%1 in %2")
            .arg(escape ? QStringLiteral("Escape") : QStringLiteral("Enter"), form->windowTitle());
    }
    QList<QWidget*> controls;
    for (QWidget* child : form->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show together with the form, so controls on a
        // hidden tab page or frame are left out. A user could not reach these, nor use a disabled
        // one.
        if (!child->isVisibleTo(form) || !child->isEnabled())
            continue;
        // The picture control is recognised by its class name, where the others are found by a
        // cast. It has no branch of its own below and is what remains after the last cast fails.
        const QString kind = QString::fromLatin1(child->metaObject()->className());
        if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
            qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QListView*>(child) ||
            qobject_cast<QTabBar*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<platform::Grid*>(child) || kind.contains(QLatin1String("PictureBox")))
            controls << child;
    }
    QWidget* control = PickOf(random, controls);
    if (!control)
        return QStringLiteral("nothing in %1").arg(form->windowTitle());
    // Put together before the control is used, since a click may close the form and take the
    // control along.
    const QString name = form->windowTitle() + QLatin1Char('/') + control->objectName() + QLatin1Char(' ') +
                         QString::fromLatin1(control->metaObject()->className());
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return QStringLiteral("click ") + name;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (Chance(random, 30))
            edit->clear();
        Type(edit, RandomText(random, 3));
        return QStringLiteral("type into ") + name;
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        Type(box, RandomText(random, 6));
        if (Chance(random, 30))
            QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("type into ") + name;
    }
    if (auto* list = qobject_cast<QListView*>(control)) {
        const int rows = list->model() ? list->model()->rowCount() : 0;
        // An empty list has no row to click, so its selection is cleared instead. One time in ten
        // a filled list gets the same, which leaves the dialog with nothing chosen.
        if (rows == 0 || Chance(random, 10)) {
            list->clearSelection();
            return QStringLiteral("clear selection of ") + name;
        }
        const QModelIndex item = list->model()->index(Pick(random, rows), 0);
        // The row must be scrolled into view first: visualRect gives its place relative to the
        // viewport, and for a row further down the click would land outside. The click goes to the
        // viewport because that is the widget in which an item view receives the mouse.
        list->scrollTo(item);
        const QPoint at = list->visualRect(item).center();
        if (Chance(random, 20))
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return QStringLiteral("pick in ") + name;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        const int tab = Pick(random, tabs->count());
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
        return QStringLiteral("tab %1 of ").arg(tab) + name;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->count() == 0)
            return QStringLiteral("empty ") + name;
        const int index = Pick(random, combo->count());
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is emitted by hand for the handlers that wait for it.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return QStringLiteral("choose %1 in ").arg(index) + name;
    }
    if (auto* grid = qobject_cast<platform::Grid*>(control)) {
        const QModelIndex cell =
            grid->model()->index(Pick(random, grid->rowCount()), Pick(random, grid->columnCount()));
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
        return QStringLiteral("cell of ") + name;
    }
    // A picture to draw on: a press, a move and a release with one of the three buttons.
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = buttons[Pick(random, 3)];
    const QPoint from(Pick(random, control->width()), Pick(random, control->height()));
    // The end may lie up to 10 pixels beyond each edge: for a width of 100 it runs from -10 to
    // 109. The drag starts inside but may leave the picture before the button is released.
    const QPoint to(Pick(random, control->width() + 20) - 10, Pick(random, control->height() + 20) - 10);
    QTest::mousePress(control, button, Qt::NoModifier, from);
    QTest::mouseMove(control, to);
    QTest::mouseRelease(control, button, Qt::NoModifier, to);
    return QStringLiteral("draw on ") + name;
}

// Each of the eight special cases has one chance in twelve, and the draws 8 to 11 type text, a
// third of all. The first three are ways to paste, of which the middle click on X takes the
// primary selection and not the clipboard.
QString TypeIntoPage(Random& random, Form2* page)
{
    platform::MultiLineTextBox* box = page->Text1;
    box->setFocus();
    switch (Pick(random, 12)) {
    case 0:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("Ctrl+V");
    case 1:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        return QStringLiteral("Shift+Insert");
    case 2:
        QTest::mouseClick(
            box->viewport(), Qt::MiddleButton, Qt::NoModifier,
            QPoint(Pick(random, box->viewport()->width()), Pick(random, box->viewport()->height())));
        return QStringLiteral("middle click");
    case 3:
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        return QStringLiteral("Ctrl+Z");
    case 4:
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        return QStringLiteral("Ctrl+A");
    case 5:
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        return QStringLiteral("Ctrl+X");
    case 6:
        QTest::keyClick(box, Qt::Key_Insert);
        return QStringLiteral("Insert");
    case 7: {
        const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                Qt::Key_Right,  Qt::Key_Home,      Qt::Key_End,    Qt::Key_Up};
        // With Shift the movement keys extend the selection, so a later key, cut or paste replaces
        // a stretch of text and not only the character at the caret.
        QTest::keyClick(box, keys[Pick(random, 8)], Chance(random, 30) ? Qt::ShiftModifier : Qt::NoModifier);
        return QStringLiteral("key");
    }
    default:
        Type(box, RandomText(random, 10));
        return QStringLiteral("typing");
    }
}

// Covers the three states that a paste can meet: nothing at all, content without any text, and
// text, which may itself be empty.
QString SetClipboard(Random& random)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (Pick(random, 3)) {
    case 0:
        clipboard->clear();
        return QStringLiteral("clipboard emptied");
    case 1: {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard->setImage(picture);
        return QStringLiteral("clipboard holds a picture");
    }
    default:
        clipboard->setText(RandomText(random, 20));
        return QStringLiteral("clipboard holds text");
    }
}

// Flattens the menu tree into its end entries: an action with a submenu is followed down and
// separators are skipped. The list is built anew for each use, since the entries change as pages
// open and close and pointers kept from before could be stale.
QList<QAction*> Commands(MDIForm1& main)
{
    QList<QAction*> commands;
    // A std::function, because the lambda has to call itself by name for the submenus.
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                collect(action->menu());
            else if (!action->isSeparator())
                commands << action;
        }
    };
    for (QAction* menu : main.menuBar()->actions())
        if (menu->menu()) {
            emit menu->menu()->aboutToShow(); // the Window menu lists the pages as it opens
            collect(menu->menu());
        }
    return commands;
}

} // namespace

TEST_F(RandomUse, TheProgramSurvivesAndKeepsItsBookkeeping)
{
    const unsigned seed = qEnvironmentVariableIsSet("CORVANE_RANDOM_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("CORVANE_RANDOM_SEED"))
                              : std::random_device{}();
    const int events = qEnvironmentVariableIsSet("CORVANE_RANDOM_EVENTS")
                           ? qEnvironmentVariableIntValue("CORVANE_RANDOM_EVENTS")
                           : 2000;
    const bool verbose = qEnvironmentVariableIsSet("CORVANE_RANDOM_VERBOSE");
    std::printf("random use: seed %u, %d events (CORVANE_RANDOM_SEED=%u replays it)\n", seed, events, seed);
    // Flushed at once, so that the seed is on record even if the process crashes soon after.
    std::fflush(stdout);
    Random random(seed);
    (*desktop)->SetPrompter(std::make_unique<RandomPrompter>(random, root));
    StartRun();

    // An untitled page has the caption "+ Document 3 *", with any number; the star is part of the
    // form, not optional.
    const QRegularExpression untitled(QStringLiteral("^\\+ Document \\d+ \\*$"));
    QStringList log;
    for (int event = 0; event < events; ++event) {
        // The last run ended in the previous pass. The swap comes before StartRun so that the new
        // run starts with the changed file, and the pass then goes on with an ordinary event in
        // that run.
        if (ended) {
            log << QStringLiteral("a new run");
            if (Chance(random, 50))
                log << SwapDataFile(random, root + QStringLiteral("/Home"), shipped);
            ended = false;
            StartRun();
        }
        QString what;
        Documents& documents = main->documents();
        const QList<Form2*> pages = documents.windows();
        QWidget* modal = QApplication::activeModalWidget();
        // Two draws are made in each pass. With no modal window up, the first one gives 2 percent
        // to a swapped data file, 4 to a changed page file and 2 to Escape or Enter; otherwise the
        // second chooses the event. An outside of 5 changes a page's file, but with a modal form
        // open the same 5 leads to UseDialog, since a user could reach nothing else.
        const int outside = Pick(random, 100);
        const int kind = Pick(random, 100);
        if (outside < 2 && !modal) {
            what = SwapDataFile(random, root + QStringLiteral("/Home"), shipped);
        } else if (outside < 6 && !modal) {
            Form2* page = PickOf(random, pages);
            what = page ? ChangeFileOutside(random, root, page) : QStringLiteral("no page to change");
        } else if (outside < 8 && !modal) {
            // The key goes where a real one would go, to the widget with the focus, or to the main
            // window when there is none.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main.get();
            const bool escape = Chance(random, 50);
            QTest::keyClick(target, escape ? Qt::Key_Escape : Qt::Key_Return);
            what = (escape ? QStringLiteral("Escape in ") : QStringLiteral("Enter in ")) +
                   QString::fromLatin1(target->metaObject()->className());
        } else if (auto* form = qobject_cast<platform::Form*>(modal)) {
            what = UseDialog(random, form);
        } else if (kind < 22) {
            QList<QAction*> commands = Commands(*main);
            QAction* command = PickOf(random, commands);
            // Described before it is triggered, since the command may rebuild the menu that holds
            // the action.
            what = QStringLiteral("menu ") + command->objectName() + QLatin1Char(' ') + command->text();
            command->trigger();
        } else if (kind < 34) {
            QList<QAbstractButton*> buttons =
                testing_support::Child<QWidget>(*main, "Picture1")->findChildren<QAbstractButton*>();
            buttons += testing_support::Child<QWidget>(*main, "Picture2")->findChildren<QAbstractButton*>();
            QAbstractButton* button = PickOf(random, buttons);
            what = QStringLiteral("button ") + button->objectName();
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (kind < 60) {
            platform::Form* form = PickOf(random, ShownForms());
            what = form ? UseDialog(random, form) : QStringLiteral("no dialog shown");
        } else if (kind < 80) {
            Form2* page = documents.ActiveDocument();
            what = page ? TypeIntoPage(random, page) : QStringLiteral("no page to type into");
        } else if (kind < 86) {
            if (Form2* page = documents.ActiveDocument()) {
                const int length = page->Text1->Length();
                // The + 1 lets the caret stand behind the last character: a text of 100 gives 0 to
                // 100. The length drawn next may reach past the end of the text, which the text
                // box has to bear.
                page->Text1->SetSelStart(Pick(random, length + 1));
                page->Text1->SetSelLength(Pick(random, 20));
                what = QStringLiteral("select");
            }
        } else if (kind < 91) {
            what = SetClipboard(random);
        } else if (kind < 95) {
            if (Form2* page = PickOf(random, pages)) {
                documents.area()->setActiveSubWindow(page);
                what = QStringLiteral("activate ") + page->Caption();
            }
        } else if (kind < 99) {
            if (Form2* page = PickOf(random, pages)) {
                // The caption is read while the page is certain to be there.
                what = QStringLiteral("close ") + page->Caption();
                page->close();
            }
        } else {
            what = QStringLiteral("close the main window");
            // A question on the way may be answered with Cancel; the run then goes on, and ended
            // stays false.
            main->close();
        }
        log << what;
        if (verbose)
            std::fprintf(stderr, "%d: %s\n", event, qPrintable(what));
        if (log.size() > 30)
            log.removeFirst();
        // processEvents alone does not carry out deleteLater when no event loop is running, so
        // closed windows would pile up over the run. The deferred deletions are therefore sent
        // explicitly before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        // A lambda, because GoogleTest evaluates what is streamed into an assertion only when it
        // fails; the text is not built for the passes that succeed.
        const auto context = [&] {
            return QStringLiteral("seed %1, event %2; the last events:\n  ").arg(seed).arg(event) +
                   log.join(QStringLiteral("\n  "));
        };
        // After the end of a run its pages no longer count, so these checks wait for the next run.
        // The checks on the folders below apply in either case.
        if (!ended) {
            const QList<Form2*> open = main->documents().windows();
            ASSERT_EQ(Shared().DocCount, open.size()) << context().toStdString();
            for (Form2* page : open) {
                const QString caption = page->Caption();
                if (untitled.match(caption).hasMatch())
                    continue;
                QString path = caption;
                // A page with a file shows its path, with " *" behind it in some states: "a.htm *"
                // is cut to "a.htm" before it is resolved.
                if (path.endsWith(QLatin1String(" *")))
                    path.chop(2);
                // A caption that begins like an untitled one but failed the pattern ends here, for
                // example "+ Document 3" without its star, and so does one left empty after the
                // star is cut.
                ASSERT_FALSE(path.isEmpty() || path.startsWith(QLatin1String("+ ")))
                    << "caption \"" << caption.toStdString() << "\"\n"
                    << context().toStdString();
                ASSERT_TRUE(platform::ResolvePath(path).startsWith(root + QLatin1Char('/')))
                    << "caption \"" << caption.toStdString() << "\" names a file outside the test folder\n"
                    << context().toStdString();
            }
        }
        ASSERT_EQ(Listing(outer.path() + QStringLiteral("/outside")), outsideBefore)
            << context().toStdString();
        // Finds what was created beside the two folders, which a listing of outside would not
        // show. QDir sorts by name unless told otherwise, so the expected order is fixed.
        ASSERT_EQ(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({QStringLiteral("outside"), QStringLiteral("root")}))
            << context().toStdString();
    }
}

namespace {

// Opens the big page far more often than any other file, so that there is nearly always a page
// still loading.
class BigPagePrompter final : public RandomPrompter
{
public:
    // The base keeps its generator private, so a second reference to the same one is stored here;
    // the draws still come from one sequence.
    BigPagePrompter(Random& random, const QString& folder, QString bigPage)
        : RandomPrompter(random, folder), m_random(random), m_bigPage(std::move(bigPage))
    {
    }

    QString OpenFileName(const QString& title, const QString& filter, const QString& initial) override
    {
        // In the remaining fifth the base answers, with a null string, a missing file or any file
        // of the folder, and the big page is itself among those.
        return Chance(m_random, 80) ? m_bigPage : RandomPrompter::OpenFileName(title, filter, initial);
    }

private:
    Random& m_random;
    QString m_bigPage;
};

// Restores the program's own slicing of a load when the test ends.
struct SlicingGuard
{
    explicit SlicingGuard(const platform::LoadSlicing& slicing) { platform::SetLoadSlicing(slicing); }
    ~SlicingGuard() { platform::SetLoadSlicing(m_saved); }
    // The initializer of a member runs before the constructor's body, so this holds the slicing
    // from before SetLoadSlicing changes it. The destructor puts it back even when an assertion
    // leaves the test early.
    platform::LoadSlicing m_saved = platform::CurrentLoadSlicing();
};

} // namespace

// The commands that need the whole page, used while a 10 MB page is still loading: typing and
// pasting into it, saving it, Save As, Find, the bracket check, a wizard's insert, closing it. Each
// must first finish the load: a page saved then holds in its file the whole text, never half.
TEST_F(RandomUse, CommandsWhileABigPageIsStillLoading)
{
    const unsigned seed = qEnvironmentVariableIsSet("CORVANE_RANDOM_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("CORVANE_RANDOM_SEED"))
                              : std::random_device{}();
    // The length has a variable of its own, because an event on a page of this size costs far more
    // than one in the other test; 60 take the place of 2000.
    const int events = qEnvironmentVariableIsSet("CORVANE_RANDOM_LOADING_EVENTS")
                           ? qEnvironmentVariableIntValue("CORVANE_RANDOM_LOADING_EVENTS")
                           : 60;
    std::printf("random use while loading: seed %u, %d events\n", seed, events);
    std::fflush(stdout);
    Random random(seed);

    // About 10 MB of page, loaded 256 KB an event, so that a load outlasts many events.
    const QString bigPage = root + QStringLiteral("/Home/big.htm");
    {
        // The inner block closes the file, and so writes out its last buffer, before the program
        // can open it.
        QFile file(bigPage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The byte \xe9 followed by a space is not valid UTF-8, so the page has to be read in a
        // single-byte encoding and saved again in the same one.
        const QByteArray line =
            "<P>A line of the big page, with <B>tags</B> and text \xe9 to fill it out.</P>\r\n";
        file.write("<HTML><BODY>\r\n");
        for (qint64 written = 0; written < 10 * 1024 * 1024; written += line.size())
            file.write(line);
        file.write("</BODY></HTML>\r\n");
    }
    // In force before the program starts, so that the first load is already sliced this way.
    const SlicingGuard slicing({64 * 1024, 30, 256 * 1024});
    (*desktop)->SetPrompter(std::make_unique<BigPagePrompter>(random, root, bigPage));
    StartRun();

    const char* const commands[] = {"FILESAVE", "FILESAVEAS", "editPASTE",          "EDITCUT",
                                    "EDITCOPY", "FINDTEXT",   "CheckBracketSyntax", "PreviewDocument",
                                    "TABWIZ",   "FILEOPEN"};
    QStringList log;
    int loadingEvents = 0;
    for (int event = 0; event < events; ++event) {
        if (ended) {
            ended = false;
            StartRun();
        }
        Documents& documents = main->documents();
        Form2* page = documents.ActiveDocument();
        // Opens a page when there is none, and seven times in ten when the active one has finished
        // loading; in the other three the commands act on a complete page. The active page is
        // asked for again afterwards, as the open may have brought a new one, or none if the
        // question was answered with nothing.
        if (!page || (!page->Text1->isLoading() && Chance(random, 70))) {
            testing_support::Command(*main, "FILEOPEN")->trigger();
            log << QStringLiteral("open");
            page = documents.ActiveDocument();
        }
        QString what;
        // Read before the event, because the command is meant to finish the load and would leave
        // nothing to see afterwards. The count and the mark in the log both rest on this value.
        const bool loading = page && page->Text1->isLoading();
        loadingEvents += loading ? 1 : 0;
        const int kind = Pick(random, 100);
        // The page a save command acts on, and its file's stamp before: a new stamp says it wrote.
        QPointer<Form2> saving;
        platform::FileStamp stampBefore;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QTest::keyClick(modal, Qt::Key_Escape);
            what = QStringLiteral("Escape in a modal window");
        } else if (!page) {
            what = QStringLiteral("no page");
        } else if (kind < 35) {
            what = TypeIntoPage(random, page);
        } else if (kind < 45) {
            page->Text1->SetSelStart(Pick(random, page->Text1->Length() + 1));
            page->Text1->SetSelLength(Pick(random, 40));
            what = QStringLiteral("select");
        } else if (kind < 50) {
            what = SetClipboard(random);
        } else if (kind < 90) {
            const char* name = commands[Pick(random, int(std::size(commands)))];
            // Compared as string_view, because == on two const char pointers would compare
            // addresses and not the letters.
            if (name == std::string_view("FILESAVE") || name == std::string_view("FILESAVEAS") ||
                name == std::string_view("PreviewDocument")) {
                saving = page;
                // Must be taken before the trigger, or the save would already be in it and no
                // write would ever be noticed.
                stampBefore = page->fileStamp();
            }
            testing_support::Command(*main, name)->trigger();
            what = QStringLiteral("command ") + QString::fromLatin1(name);
        } else {
            page->close();
            what = QStringLiteral("close the page");
        }
        log << (loading ? QStringLiteral("[loading] ") : QString()) + what;
        if (log.size() > 30)
            log.removeFirst();
        for (platform::Form* form : ShownForms()) // a wizard shown by a command inserts at once
            if (Chance(random, 50))
                UseDialog(random, form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        const auto context = [&] {
            return QStringLiteral("seed %1, event %2; the last events:\n  ").arg(seed).arg(event) +
                   log.join(QStringLiteral("\n  "));
        };
        // The pages of an ended run are not checked; the next pass starts a new run.
        if (ended)
            continue;
        ASSERT_EQ(Shared().DocCount, main->documents().windows().size()) << context().toStdString();
        // A page just written holds in its file exactly its whole text. A save that was declined
        // (a question answered No, a file dialog cancelled) wrote nothing and leaves the stamp.
        Form2* written = saving.data();
        // The comparison is made only for a page that still exists, has a path, is neither marked
        // nor loading and has a new stamp. A FILESAVE whose question was answered No leaves the
        // stamp as it was, and nothing is compared.
        if (written && !(written->fileStamp() == stampBefore) && !written->isMarked() &&
            !written->Text1->isLoading() && !written->path().isEmpty()) {
            QFile file(platform::ResolvePath(written->path()));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << context().toStdString();
            // The file is the text in the page's encoding and line ends, a character the encoding
            // cannot hold (one pasted from another page) written as a character reference.
            QString text = written->Text1->Text();
            // The file is expected to end with a line end even if the text does not: "abc" is
            // compared as "abc" and a line end.
            if (!text.endsWith(QLatin1Char('\n')))
                text += QLatin1Char('\n');
            const QByteArray onDisk = file.readAll();
            // The sizes come first, so a file cut short fails with two numbers that show how much
            // is lacking.
            ASSERT_EQ(onDisk.size(),
                      platform::EncodeDocument(text, written->PageEncoding, written->PageLineEnd).size())
                << context().toStdString();
            // Compared inside ASSERT_TRUE and not with ASSERT_EQ, which on failure would print
            // both contents, some 10 MB each.
            ASSERT_TRUE(onDisk == platform::EncodeDocument(text, written->PageEncoding, written->PageLineEnd))
                << context().toStdString();
        }
    }
    // The run acted on a loading page, or it proves nothing.
    EXPECT_GT(loadingEvents, 0);
}
