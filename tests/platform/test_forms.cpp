/*
 * Checks the common form base and ShowForm by means of one small form with an edit box and two
 * buttons. The form is built with or without its default and cancel buttons named, and with
 * different borders, to show what each choice changes. The later tests send real key and close
 * events and watch the result through signal spies and a QPointer.
 */
#include "platform/buttons.h"
#include "platform/forms.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::Twips;

namespace {

// A small form with the two keys' buttons named, as a dialog of the program would be.
class KeyForm final : public platform::Form
{
public:
    // The rectangle is left, top, width and height in twips. The children belong to the form and
    // are deleted with it.
    explicit KeyForm(bool nameButtons, Border border = Border::Fixed)
        : platform::Form(QStringLiteral("Key &Form"), {300, 450, 3000, 1500}, nullptr, border),
          Box(new QLineEdit(this)), Ok(new platform::CommandButton(QStringLiteral("&OK"), this)),
          Cancel(new platform::CommandButton(QStringLiteral("&Cancel"), this))
    {
        if (nameButtons) {
            setDefaultButton(Ok);
            setCancelButton(Cancel);
        }
    }
    QLineEdit* const Box;
    platform::CommandButton* const Ok;
    platform::CommandButton* const Cancel;
};

} // namespace

TEST(Form, TakesItsDesignRectangleCaptionAndFont)
{
    KeyForm fixed(false);
    EXPECT_EQ(fixed.windowTitle(), "Key &Form");
    EXPECT_EQ(fixed.geometry(), QRect(Twips(300), Twips(450), Twips(3000), Twips(1500)));
    // Equal smallest and largest sizes are what hold a fixed form at its size, so a sizable one
    // must have them differ.
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize()) << "a fixed border does not resize";
    EXPECT_EQ(fixed.font().pointSizeF(), platform::DialogFont().pointSizeF());

    KeyForm sizable(false, platform::Form::Border::Sizable);
    EXPECT_NE(sizable.minimumSize(), sizable.maximumSize());
    EXPECT_TRUE(sizable.windowFlags() & Qt::WindowMaximizeButtonHint);

    KeyForm tool(false, platform::Form::Border::FixedToolWindow);
    EXPECT_EQ(tool.windowType(), Qt::Tool) << "no button in the task bar";
}

TEST(Form, IsAnnouncedAsADialogWithItsCaption)
{
    KeyForm form(false);
    form.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&form);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Dialog);
    // The ampersand stays in the spoken name as it does in the title; it is not taken as a
    // shortcut mark.
    EXPECT_EQ(accessible->text(QAccessible::Name), "Key &Form");
}

TEST(Form, EnterAndEscapeActOnlyOnTheButtonsItNames)
{
    // Each row gives whether the buttons are named, the key, and the clicks expected on each
    // button. With names, Escape gives 0 and 1; without them, both keys give 0 and 0.
    const struct
    {
        bool named;
        int key;
        int okClicks;
        int cancelClicks;
    } cases[] = {
        {true, Qt::Key_Return, 1, 0},
        {true, Qt::Key_Escape, 0, 1},
        {false, Qt::Key_Return, 0, 0},
        {false, Qt::Key_Escape, 0, 0},
    };
    for (const auto& c : cases) {
        KeyForm form(c.named);
        form.show();
        QSignalSpy ok(form.Ok, &QPushButton::clicked);
        QSignalSpy cancel(form.Cancel, &QPushButton::clicked);
        // The focus is in the edit box, so a button cannot be clicked merely for having the focus;
        // a click has to come through the form.
        form.Box->setFocus();
        QTest::keyClick(form.Box, Qt::Key(c.key));
        EXPECT_EQ(ok.count(), c.okClicks) << c.named << " " << c.key;
        EXPECT_EQ(cancel.count(), c.cancelClicks) << c.named << " " << c.key;
        EXPECT_TRUE(form.isVisible()) << "neither key hides the form by itself";
    }
}

TEST(ShowForm, CreatesOnceAndTheCloseBoxDiscards)
{
    // ShowForm keeps the form it makes in this slot, and the QPointer turns null when the form is
    // deleted, which is how a later call knows to make a new one.
    QPointer<KeyForm> slot;
    KeyForm* first = platform::ShowForm(slot, false);
    EXPECT_TRUE(first->isVisible());
    first->hide();
    EXPECT_EQ(platform::ShowForm(slot, false), first) << "a hidden form is shown again as it was";
    EXPECT_TRUE(first->isVisible());
    first->close();
    // Closing only posts the deletion. Without this call the slot would still point to the closed
    // form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(slot.isNull()) << "the close box discards the form";
    KeyForm* second = platform::ShowForm(slot, false);
    EXPECT_TRUE(second->isVisible());
    // The second form was not closed, so the test deletes it itself.
    delete second;
}
