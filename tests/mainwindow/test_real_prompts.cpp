// Qt's own dialogs as the program shows them, driven from inside their event loops: the file
// dialog's filter choices, the close prompt's default button, an input box's Cancel and the question
// before Save As replaces a file. They need an X display (the xcb platform) and are skipped
// without one.
#include "documents/document_window.h"
#include "mainwindow/main_window.h"
#include "platform/prompts.h"
#include "support/main_window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Takes the scripted prompter out for the length of each test and keeps it in m_scripted, so that
// prompts reach Qt's own dialogs. WhenShown is called before the action that opens a dialog, since
// that action blocks in the dialog's event loop until the dialog is answered.
class RealPrompts : public testing_support::MainWindowTest
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp here, before the base has set anything up. TearDown still
        // runs after a skip, which is why it tests both m_scripted and main.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "no X display (run with QT_QPA_PLATFORM=xcb)";
        MainWindowTest::SetUp();
        m_scripted = desktop->SetPrompter(nullptr); // Qt's dialogs from here on
    }
    void TearDown() override
    {
        // The scripted prompter goes back before the base tears down, so the base finds the
        // desktop as it set it up.
        if (m_scripted)
            desktop->SetPrompter(std::move(m_scripted));
        if (main)
            MainWindowTest::TearDown();
    }

    // Runs act on the next dialog of type D once it is the modal window, from inside its event loop.
    // A dialog that never comes fails the test rather than hanging it.
    template <class D> static void WhenShown(std::function<void(D*)> act)
    {
        // The timer has no parent, so both ways out of the lambda stop it and delete it.
        auto* timer = new QTimer;
        // Counts the ticks without a dialog: at 20 ms each, the 251st gives up after about five
        // seconds.
        auto waited = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, act, waited] {
            // A modal window of another type counts as not there yet. The nested wait in the Save
            // As test relies on this, as the file dialog is still modal when that wait starts.
            if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
                // Stopped before act runs, because act may open a further dialog whose event loop
                // would let this timer tick again.
                timer->stop();
                timer->deleteLater();
                act(dialog);
            } else if (++*waited > 250) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "the dialog did not show";
            }
        });
        timer->start(20);
    }

private:
    std::unique_ptr<platform::Prompter> m_scripted;
};

TEST_F(RealPrompts, FileDialogShowsTheFilterDescriptionsAndFiltersByThem)
{
    QStringList choices;
    QStringList htmlFilters;
    QStringList allFilters;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        // Found by the object name Qt gives the combo in its own widget dialog. If it is not
        // found, the lists stay empty and the comparisons below fail.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (types && model) {
            for (int i = 0; i < types->count(); ++i)
                choices << types->itemText(i);
            htmlFilters = model->nameFilters();
            // The second filter is chosen between the two readings of the model, so the first list
            // belongs to the filter the dialog opened with.
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            allFilters = model->nameFilters();
        }
        // Outside the if, so that the dialog closes and trigger() returns even when its parts were
        // not found.
        dialog->reject();
    });
    Command("FILEOPEN")->trigger();
    EXPECT_EQ(choices, QStringList({"HTML Documents", "All Files"}));
    EXPECT_EQ(htmlFilters, QStringList({"*.html", "*.htm"}));
    EXPECT_EQ(allFilters, QStringList({"*"}));
    EXPECT_FALSE(ActiveDocument()) << "a cancelled open opens nothing";
}

TEST_F(RealPrompts, ClosePromptTakesYesOnEnter)
{
    WriteFile("page.htm", "old\r\n");
    QPointer<Form2> page = documents().openPage(RootPath("page.htm"), Documents::Opening::FileCommand);
    ASSERT_TRUE(page);
    // Goes in at the caret, at the start of the text, and leaves the page changed, so that closing
    // it has something to ask about.
    page->Text1->SetSelText(QStringLiteral("new "));
    QString title;
    bool yesIsDefault = false;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        yesIsDefault = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::Yes);
        EXPECT_TRUE(box->button(QMessageBox::No) && box->button(QMessageBox::Cancel));
        // The key goes to the box and not to a button, so it is the default button that answers.
        QTest::keyClick(box, Qt::Key_Return);
    });
    page->close();
    // No event loop runs in the test body to carry out a deferred delete, so it is delivered by
    // hand before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(title, RootPath("page.htm") + " *");
    EXPECT_TRUE(yesIsDefault);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(ReadFile("page.htm"), "new old\r\n");
}

TEST_F(RealPrompts, InputBoxCancelGivesTheEmptyText)
{
    QString offered;
    WhenShown<QInputDialog>([&](QInputDialog* dialog) {
        // Read before Cancel, to show that the default was offered although the result is empty.
        offered = dialog->textValue();
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            buttons->button(QDialogButtonBox::Cancel)->click();
        else
            dialog->reject();
    });
    EXPECT_EQ(platform::InputBox(QStringLiteral("Name?"), QString(), QStringLiteral("default")), "");
    EXPECT_EQ(offered, "default");
}

TEST_F(RealPrompts, SaveAsAsksOnceBeforeReplacingAndNoKeepsTheFile)
{
    WriteFile("taken.htm", "old\r\n");
    Form2* page = NewDocument();
    QString question;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        // Armed before accept(), which returns only once the question it raises has been answered.
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        });
        dialog->selectFile(RootPath("taken.htm"));
        // QFileDialog declares accept() protected. The call through QDialog is allowed and, being
        // virtual, still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept(); // the Save button
    });
    Command("FILESAVEAS")->trigger();
    EXPECT_EQ(question, RootPath("taken.htm") + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(ReadFile("taken.htm"), "old\r\n");
    EXPECT_EQ(page->Caption(), "+ Document 1 *");
    EXPECT_FALSE(QApplication::activeModalWidget()) << "no second question";
}
