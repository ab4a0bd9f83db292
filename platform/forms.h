// Forms: window geometry in twips, the 16 basic colours, colour values, and the lifecycle of the
// program's dialogs (created at first showing, hidden by their own buttons, discarded by the close box).
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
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
void SizeTwips(QWidget* widget, int width, int height);

// The face the dialogs' places were measured with: "MS Sans Serif" at 8 points, here through its
// metric twin, so that captions fit their fixed places.
QFont DialogFont(qreal points = 8);

// One of the 16 basic colours, 0 black to 15 bright white.
QColor QBColor(int index);

// Colour values as the original held them: red in the low byte, then green, then blue.
int ColourValue(const QColor& colour);
QColor FromColourValue(int value);

// Shows the single instance of a modeless dialog, creating it (and so running its loading step)
// when the slot is empty. The close box deletes the dialog, which empties the slot.
template <class Form, class... Args> Form* ShowForm(QPointer<Form>& slot, Args&&... args)
{
    if (!slot) {
        slot = new Form(std::forward<Args>(args)...);
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

} // namespace platform
