// Forms: window geometry in twips, the 16 basic colours, colour values, the window base of the
// program's dialogs and their lifecycle (created at first showing, hidden by their own buttons,
// discarded by the close box).
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr int TwipsFromPixels(int pixels)
{
    return pixels * kTwipsPerPixel;
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

// The face the dialogs' places were measured with: "MS Sans Serif" at 8 points, here through its
// metric twin, so that captions fit their fixed places.
QFont DialogFont(qreal points = 8);

// One of the 16 basic colours, 0 black to 15 bright white.
QColor QBColor(int index);

// Colour values: red in the low byte, then green, then blue.
int ColourValue(const QColor& colour);
QColor FromColourValue(int value);

// The base of every dialog of the program: a top-level window with its caption, its design
// rectangle in twips, the dialog font and, unless sizable, a fixed size. Screen readers announce it
// as a dialog with its caption. A form places its controls (a twips table) and connects its
// handlers in its constructor, which is its loading step.
//
// Enter clicks the form's default button and Escape its cancel button, when it names them; a form
// that names none ignores both keys. The close box always closes the window.
class Form : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form)
public:
    enum class Border
    {
        Fixed,
        Sizable,
        FixedToolWindow, // fixed, and no button in the task bar
    };

    // Makes the form visible, in front and active; a form already shown stays as it is.
    void Show();

protected:
    Form(const QString& caption, const QRect& designTwips, QWidget* parent, Border border = Border::Fixed);

    void setDefaultButton(QPushButton* button);
    void setCancelButton(QAbstractButton* button);

    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QAbstractButton> m_cancelButton;
};

// Shows the single instance of a dialog, creating it (and so running its loading step) when the
// slot is empty. The close box deletes the dialog, which empties the slot.
template <class F, class... Args> F* ShowForm(QPointer<F>& slot, Args&&... args)
{
    if (!slot) {
        slot = new F(std::forward<Args>(args)...);
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->Show();
    return slot;
}

} // namespace platform
