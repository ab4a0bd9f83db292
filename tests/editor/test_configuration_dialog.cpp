/*
 * Runs the configuration window as a user would and compares three places that must agree: the
 * window's own boxes, the values in Shared() and the bytes of corvane.ini. A run begins with a
 * settings file on disk and a fresh main window. The CONFIGURE command then shows the window, and
 * OK, Cancel, Alter or the close box acts on it. A second start proves what was really stored,
 * because the shared state is reset in between. Font choices come from a scripted prompter, except
 * in the last test, which puts Qt's own font dialog in its place.
 */
#include "documents/document_window.h"
#include "documents/settings_file.h"
#include "documents/shared_state.h"
#include "editor/configuration_dialog.h"
#include "mainwindow/main_window.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "sites/site_manager.h"
#include "support/control_places.h"
#include "support/main_window_test.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::MsgIcon;
using platform::MsgResult;
using platform::Twips;
using testing_support::MainWindowTest;
using testing_support::PromptKind;

namespace {

// Second line of the settings file, between folder and name. It carries its own line end, so the
// expected files below can be joined from pieces without counting line breaks.
const QByteArray kCompat = "This line left in for compatability with Corvane16\r\n";
// A settings file of an earlier run: home C:\OLD, name Ann, Courier New 9 italic.
const QByteArray kOldFile = "C:\\OLD\r\n" + kCompat + "Ann\r\nCourier New\r\n 9 \r\n 0 \r\n-1 \r\n 0 \r\n";

// Point size is a qreal so that a case can choose 10.5 or 11.5 and show how the stored whole
// number is rounded.
QFont Font(const QString& family, qreal points, bool bold = false, bool italic = false,
           bool underline = false, bool strikeOut = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

// Runs act on the font dialog from inside its event loop once it is the modal window; a dialog
// that never comes fails the test rather than hanging it.
void WhenFontDialogShown(std::function<void(QFontDialog*)> act)
{
    // The timer has no parent and outlives this call, so it deletes itself once it has found the
    // dialog or given up. For the same reason the tick count is held by a shared pointer and not
    // by a local variable.
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, waited] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        // Gives up at the 251st tick without a font dialog, which at 20 ms a tick is about five
        // seconds.
        if (dialog || ++*waited > 250) {
            // Stopped before act runs: act may spin the event loop while it types, and a further
            // tick would then call it a second time on the same dialog.
            timer->stop();
            timer->deleteLater();
            if (dialog)
                act(dialog);
            else
                ADD_FAILURE() << "the font dialog did not show";
        }
    });
    timer->start(20);
}

} // namespace

// Fixture that treats a program run as something a test can repeat. The helpers change the file,
// the main window and the shared state together, so each table row starts from known settings.
class ConfigurationDialog : public MainWindowTest
{
protected:
    // A new run that reads the settings file as it stands.
    void Restart()
    {
        // The order matters: the old window goes while the state it used still stands, then the
        // state is cleared, and after that the new window is built. Values seen afterwards
        // therefore come from the file and not from the earlier run.
        main.reset();
        ResetSharedState();
        main = std::make_unique<MDIForm1>();
        main->show();
    }
    void StartWith(const QByteArray& settings)
    {
        // Written before the restart, since the new run has to find these settings when it starts.
        WriteFile("corvane.ini", settings);
        Restart();
    }
    // Goes through the menu command and then looks the window up among the main window's children.
    // The result is null if there is none, so callers assert it before use. A window that was just
    // hidden comes back as the same object.
    Form13* Show()
    {
        Command("CONFIGURE")->trigger();
        return main->findChild<Form13*>();
    }
    // Replaces the box's text through the clipboard, as a user's paste does.
    static void Paste(platform::TextBox* box, const QString& text)
    {
        // The key press needs the focus in the box, and selecting everything first makes the paste
        // replace the old text instead of adding to it.
        box->setFocus();
        box->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Checks that the box takes the text unchanged, line breaks and tabs included, so any
        // trimming seen later is the work of OK. A failure here leaves this helper but not the
        // calling test.
        ASSERT_EQ(box->Text(), text);
    }
    static void CloseBox(Form13* form)
    {
        form->close();
        // Carries out a deletion queued by the close at once, without waiting for the event loop.
        // Treat the form pointer as dead afterwards and fetch the window again with Show().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Compares field by field so that a failure names the attribute that differs as well as the
    // table row.
    static void ExpectFont(const FontSetting& font, const FontSetting& expected, const char* label)
    {
        EXPECT_EQ(font.FontName, expected.FontName) << label;
        EXPECT_EQ(font.FontSize, expected.FontSize) << label;
        EXPECT_EQ(font.FontBold, expected.FontBold) << label;
        EXPECT_EQ(font.FontItalic, expected.FontItalic) << label;
        EXPECT_EQ(font.FontUnderline, expected.FontUnderline) << label;
    }
    // Turns a page's live font into the form the settings use, with -1 for true and 0 for false,
    // so that it can be compared directly with the shared editor font.
    static FontSetting PageFont(Form2* page)
    {
        const platform::MultiLineTextBox* box = page->Text1;
        return FontSetting{box->FontName(), qint16(box->FontSize()), qint16(box->FontBold() ? -1 : 0),
                           qint16(box->FontItalic() ? -1 : 0), qint16(box->FontUnderline() ? -1 : 0)};
    }
};

TEST_F(ConfigurationDialog, LayoutFillingAndKeys)
{
    StartWith(kOldFile);
    Form13* form = Show();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isWindow());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), "Corvane32 Configuration");
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->geometry(), QRect(Twips(3660), Twips(3165), Twips(5145), Twips(3045)));
    // Different limits mean the window can be resized, in keeping with the minimize and maximize
    // buttons checked next.
    EXPECT_NE(form->minimumSize(), form->maximumSize());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinMaxButtonsHint);
    testing_support::ExpectPlaces({
        {form->Label1, form, "Path to Corvane", 225, 180, 1290, 195},
        {form->Text1, form, "C:\\OLD", 1620, 120, 3135, 285},
        {form->Label3, form, "Your Name", 240, 660, 1275, 375},
        {form->Text3, form, "Ann", 1620, 660, 3135, 285},
        {form->Label2, form, "Font Configuration", 240, 1200, 1395, 255},
        {form->Command3, form, "&Alter", 1800, 1140, 795, 375},
        {form->Command1, form, "&OK", 2880, 2160, 855, 435},
        {form->Command2, form, "&Cancel", 3900, 2160, 855, 435},
    });
    EXPECT_TRUE(form->Label1->alignment() & Qt::AlignRight);
    EXPECT_TRUE(form->Label3->alignment() & Qt::AlignRight);

    // Tab order: folder, name, Alter, OK, Cancel, and round again.
    const QList<QWidget*> order = {form->Text1, form->Text3, form->Command3, form->Command1, form->Command2};
    // Key focus belongs to the active window, so the form is made active before Tab is sent.
    QApplication::setActiveWindow(form);
    form->Text1->setFocus();
    // Five presses for five controls: at i = 5 the index 5 % 5 is 0, which expects the focus back
    // in the folder box.
    for (qsizetype i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << i;
    }

    // Escape is Cancel: hidden, nothing stored; Enter in a box is OK: stored and hidden.
    QApplication::setActiveWindow(form);
    form->Text3->setFocus();
    QTest::keyClicks(form->Text3, " Lee");
    QTest::keyClick(form->Text3, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Shared().OwnerName, "Ann");
    EXPECT_EQ(ReadFile("corvane.ini"), kOldFile);
    // The same object returns after Escape, so the unsaved \"Ann Lee\" is still in its box
    // although the shared name and the file still say Ann.
    EXPECT_EQ(Show(), form);
    EXPECT_EQ(form->Text3->Text(), "Ann Lee");
    QApplication::setActiveWindow(form);
    form->Text1->setFocus();
    // Enter is pressed in the folder box, yet the name typed earlier is stored too: OK takes both
    // boxes whichever has the focus.
    QTest::keyClick(form->Text1, Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Shared().OwnerName, "Ann Lee");
    EXPECT_EQ(ReadFile("corvane.ini"),
              "C:\\OLD\r\n" + kCompat + "Ann Lee\r\nCourier New\r\n 9 \r\n 0 \r\n-1 \r\n 0 \r\n");
}

// Follows each pair of texts through four stages: the boxes, the shared state, the file, and the
// boxes of the next run. Trimming shows from the second stage on, while the hidden window still
// has the raw text.
TEST_F(ConfigurationDialog, OkStoresTheTrimmedBoxesAndTheNextStartReadsThem)
{
    const struct
    {
        const char* label;
        QString folder; // pasted into the boxes
        QString name;
        QString home; // stored, and read at the next start
        QString owner;
        // Expected bytes of the folder, compatibility and name lines. Empty boxes still give empty
        // lines, so the font lines keep their positions. Each CRLF, LF or CR inside the name
        // becomes one blank, which turns the four pasted lines into \"Ann Lee Smith Jr\".
        // Characters outside ASCII are stored as UTF-8, for example c3 ab for the e with
        // diaeresis.
        QByteArray lines1To3;
    } cases[] = {
        {"blanks around the folder", "  C:\\HOME\\ \t", "\tAnn ", "C:\\HOME\\", "Ann",
         "C:\\HOME\\\r\n" + kCompat + "Ann\r\n"},
        {"both boxes empty", "", "", "", "", "\r\n" + kCompat + "\r\n"},
        {"pasted line breaks", "C:\\HOME\r\n", "Ann\r\nLee\nSmith\rJr", "C:\\HOME", "Ann Lee Smith Jr",
         "C:\\HOME\r\n" + kCompat + "Ann Lee Smith Jr\r\n"},
        {"a name outside Windows-1252", "C:\\HOME", QString::fromUtf8("Zo\u00eb \u738b \u20ac"), "C:\\HOME",
         QString::fromUtf8("Zo\u00eb \u738b \u20ac"),
         "C:\\HOME\r\n" + kCompat + "Zo\xc3\xab \xe7\x8e\x8b \xe2\x82\xac\r\n"},
    };
    for (const auto& c : cases) {
        StartWith(kOldFile);
        Form13* form = Show();
        ASSERT_TRUE(form) << c.label;
        Paste(form->Text1, c.folder);
        Paste(form->Text3, c.name);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible()) << c.label;
        EXPECT_EQ(Shared().HomePath, c.home) << c.label;
        EXPECT_EQ(Shared().OwnerName, c.owner) << c.label;
        EXPECT_EQ(Shared().CompatLine, kCompatLine) << c.label;
        EXPECT_EQ(ReadFile("corvane.ini"), c.lines1To3 + "Courier New\r\n 9 \r\n 0 \r\n-1 \r\n 0 \r\n")
            << c.label;
        // The boxes keep what was typed.
        EXPECT_EQ(Show(), form);
        EXPECT_EQ(form->Text1->Text(), c.folder) << c.label;
        EXPECT_EQ(form->Text3->Text(), c.name) << c.label;

        // No file is written here, so this run reads what OK has just stored. Its new window is
        // filled with the trimmed values.
        Restart();
        EXPECT_EQ(Shared().HomePath, c.home) << c.label;
        EXPECT_EQ(Shared().OwnerName, c.owner) << c.label;
        ExpectFont(Shared().EditorFont, {"Courier New", 9, 0, -1, 0}, c.label);
        form = Show();
        EXPECT_EQ(form->Text1->Text(), c.home) << c.label;
        EXPECT_EQ(form->Text3->Text(), c.owner) << c.label;
    }
}

// Alter and OK act at different times. Alter changes the shared editor font for the rest of the
// run, even if the window is then cancelled, while the file changes on OK. In the first row new
// pages are bold after Cancel, but the next start is back to plain italic.
TEST_F(ConfigurationDialog, AlterSetsTheEditorFontAtOnceAndOkStoresIt)
{
    // The font of kOldFile in settings form, expected again wherever nothing new was stored.
    const FontSetting old{"Courier New", 9, 0, -1, 0};
    const struct
    {
        const char* label;
        std::optional<QFont> chosen; // nothing: the font dialog cancelled
        bool ok;                     // OK, else the dialog's Cancel
        // Sizes are whole points, and a half goes to the even neighbour: 10.5 becomes 10 and 11.5
        // becomes 12. Strikeout has no field here, so choosing it must leave no trace.
        FontSetting font;            // the editor font, and the font of the next new page
        QByteArray fileFont;         // lines 4 to 8 afterwards
    } cases[] = {
        {"bold, then Cancel",
         Font("Courier New", 9, true, true),
         false,
         {"Courier New", 9, -1, -1, 0},
         "Courier New\r\n 9 \r\n 0 \r\n-1 \r\n 0 \r\n"},
        {"font dialog cancelled", std::nullopt, true, old, "Courier New\r\n 9 \r\n 0 \r\n-1 \r\n 0 \r\n"},
        {"10.5 points",
         Font("Liberation Serif", 10.5),
         true,
         {"Liberation Serif", 10, 0, 0, 0},
         "Liberation Serif\r\n 10 \r\n 0 \r\n 0 \r\n 0 \r\n"},
        {"11.5 points",
         Font("Liberation Serif", 11.5),
         true,
         {"Liberation Serif", 12, 0, 0, 0},
         "Liberation Serif\r\n 12 \r\n 0 \r\n 0 \r\n 0 \r\n"},
        {"underline and strikeout",
         Font("Arial", 14, true, false, true, true),
         true,
         {"Arial", 14, -1, 0, -1},
         "Arial\r\n 14 \r\n-1 \r\n 0 \r\n-1 \r\n"},
    };
    for (const auto& c : cases) {
        StartWith(kOldFile);
        Form13* form = Show();
        ASSERT_TRUE(form) << c.label;
        // The answer has to be queued before the click, because Alter asks for the font while the
        // click is still being handled.
        prompts->ExpectFont(c.chosen);
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        // Offered the editor font as it stood.
        const QFont& offered = prompts->offeredFont;
        EXPECT_EQ(offered.family(), "Courier New") << c.label;
        EXPECT_EQ(offered.pointSize(), 9) << c.label;
        EXPECT_FALSE(offered.bold()) << c.label;
        EXPECT_TRUE(offered.italic()) << c.label;
        EXPECT_FALSE(offered.underline()) << c.label;
        // In the editor font at once, for the next new page; the open pages keep theirs.
        ExpectFont(Shared().EditorFont, c.font, c.label);
        ExpectFont(PageFont(NewDocument()), c.font, c.label);
        // The last row chooses strikeout, and the new page must still come without it.
        EXPECT_FALSE(ActiveDocument()->Text1->font().strikeOut()) << c.label;

        QTest::mouseClick(c.ok ? form->Command1 : form->Command2, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible()) << c.label;
        // For the cancelled row the comparison below is with kOldFile, byte for byte, since Cancel
        // must not rewrite the file.
        const QByteArray expected = "C:\\OLD\r\n" + kCompat + "Ann\r\n" + c.fileFont;
        EXPECT_EQ(ReadFile("corvane.ini"), c.ok ? expected : kOldFile) << c.label;
        Restart();
        ExpectFont(Shared().EditorFont, c.ok ? c.font : old, c.label);
    }
}

// Sets the two ways of leaving without OK side by side. Cancel keeps the edited box for the next
// showing, so a later OK stores \"Bea\". The close box drops the edit, and the next window is
// filled from the shared name, so OK stores \"Ann\".
TEST_F(ConfigurationDialog, HiddenKeepsTheBoxesTheCloseBoxRefillsThem)
{
    const struct
    {
        const char* label;
        bool closeBox; // else Cancel
        QString boxAfter;
        QByteArray storedName; // line 3 after OK at the next showing
    } cases[] = {
        {"Cancel", false, "Bea", "Bea\r\n"},
        {"close box", true, "Ann", "Ann\r\n"},
    };
    for (const auto& c : cases) {
        StartWith(kOldFile);
        Form13* form = Show();
        ASSERT_TRUE(form) << c.label;
        Paste(form->Text3, "Bea");
        if (c.closeBox) {
            CloseBox(form);
        } else {
            QTest::mouseClick(form->Command2, Qt::LeftButton);
            EXPECT_FALSE(form->isVisible()) << c.label;
        }
        EXPECT_EQ(Shared().OwnerName, "Ann") << c.label;
        EXPECT_EQ(ReadFile("corvane.ini"), kOldFile) << c.label;
        // Fetched again for both rows, because after the close box the earlier pointer must not be
        // used.
        form = Show();
        ASSERT_TRUE(form) << c.label;
        EXPECT_EQ(form->Text3->Text(), c.boxAfter) << c.label;
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        EXPECT_EQ(ReadFile("corvane.ini"),
                  "C:\\OLD\r\n" + kCompat + c.storedName + "Courier New\r\n 9 \r\n 0 \r\n-1 \r\n 0 \r\n")
            << c.label;
    }
}

// Two site lists with different entries tell which folder is read. The site manager is first
// opened after OK, so it must show \"Sample\" from the new folder and not \"Old\".
TEST_F(ConfigurationDialog, NewHomeFolderServesTheDialogsMadeAfterwards)
{
    WriteFile("CORVANE.RCT", "\"Old\",\"old-site\"\r\n");
    QDir(root.path()).mkpath("NEWHOME");
    WriteFile("NEWHOME/CORVANE.RCT", "\"Sample\",\"sample-site\"\r\n");
    Restart();
    // Remembered before the change: a new home folder must move neither the help file nor the
    // process's current directory.
    const QString helpBefore = platform::HelpFile();
    const QString folderBefore = QDir::currentPath();
    Form13* form = Show();
    ASSERT_TRUE(form);
    // The blanks around the path check that the trimmed folder is the one later used to find the
    // site list.
    Paste(form->Text1, " C:\\NEWHOME ");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ASSERT_EQ(Shared().HomePath, "C:\\NEWHOME");

    Command("RUNSITEMAN")->trigger();
    Form5* sites = main->findChild<Form5*>();
    ASSERT_TRUE(sites);
    ASSERT_EQ(sites->Combo1->count(), 1);
    EXPECT_TRUE(sites->Combo1->itemText(0).contains("Sample")) << sites->Combo1->itemText(0).toStdString();
    EXPECT_EQ(platform::HelpFile(), helpBefore);
    EXPECT_EQ(QDir::currentPath(), folderBefore);
}

// Qt's own font dialog as Alter shows it: family, style and size with no effects, and a family
// this desktop lacks kept by name when nothing was changed.
TEST_F(ConfigurationDialog, TheFontDialogOffersNoEffectsAndKeepsAnUnchangedFamily)
{
    // Folder, compatibility and name lines, the same before and after in both rows, so any
    // difference lies in the font lines.
    const QByteArray head = "C:\\OLD\r\n" + kCompat + "Ann\r\n";
    // Not a face of this desktop, underlined; the dialog shows another face in its place.
    const QByteArray stored = "MS Sans Serif\r\n 10 \r\n 0 \r\n 0 \r\n-1 \r\n";
    const struct
    {
        const char* label;
        QString size;       // typed into the size box; empty: nothing changed
        // In the second row the size changes and underline stays -1, although the dialog offers no
        // underline box: the stored effect has to survive an accepted change.
        QByteArray newFont; // lines 4 to 8 after OK, with %1 for the face the dialog showed
    } cases[] = {
        {"nothing changed", "", stored},
        {"another size", "12", "%1\r\n 12 \r\n 0 \r\n 0 \r\n-1 \r\n"},
    };
    for (const auto& c : cases) {
        StartWith(head + stored);
        Form13* form = Show();
        ASSERT_TRUE(form) << c.label;
        // Takes the scripted prompter out so that Alter opens the real dialog. The local pointer
        // keeps it alive until it is put back after the click.
        std::unique_ptr<platform::Prompter> scripted = desktop->SetPrompter(nullptr);
        QString shownFamily;
        // Must be set up before the click on Alter, which does not return until the dialog has
        // closed. The captured locals are still in scope for that reason.
        WhenFontDialogShown([&](QFontDialog* dialog) {
            for (const QCheckBox* effect : dialog->findChildren<QCheckBox*>())
                EXPECT_FALSE(effect->isVisibleTo(dialog)) << c.label << ": " << effect->text().toStdString();
            for (const QComboBox* list : dialog->findChildren<QComboBox*>())
                EXPECT_FALSE(list->isVisibleTo(dialog)) << c.label << ": the writing-system list";
            int lists = 0;
            for (const QListView* list : dialog->findChildren<QListView*>())
                lists += list->isVisibleTo(dialog) ? 1 : 0;
            EXPECT_EQ(lists, 3) << c.label << ": family, style and size";
            // Read before anything is typed, so it holds the face the dialog put in place of the
            // missing one.
            shownFamily = dialog->currentFont().family();
            if (!c.size.isEmpty()) {
                for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
                    // The size box is recognised by its text, the stored size 10. Changing the
                    // size in the stored settings means changing this test as well.
                    if (box->text() == QLatin1String("10")) {
                        box->selectAll();
                        QTest::keyClicks(box, c.size);
                    }
                }
            }
            // Ends the dialog's event loop and lets the click on Alter return; without it the test
            // would hang.
            dialog->accept();
        });
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        desktop->SetPrompter(std::move(scripted));
        // Shows that a substitute face really was displayed. Otherwise the unchanged row, which
        // expects the stored family name back, would prove nothing.
        EXPECT_NE(shownFamily, "MS Sans Serif") << c.label;
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        // The row without a %1 passes through the replacement unchanged and so demands the
        // original name. The other row expects the displayed face, because an altered choice is
        // stored as the dialog had it.
        EXPECT_EQ(ReadFile("corvane.ini"), head + QByteArray(c.newFont).replace("%1", shownFamily.toLatin1()))
            << c.label;
    }
}
