/*
 * Builds and colours plain Qt widgets for the dialogs; new panels and labels belong to the parent
 * passed in, and get their position later, through a table given to PlaceControls.
 */
#include "platform/look.h"

#include "platform/forms.h"

namespace platform {

QColor DialogGrey()
{
    return QColor(192, 192, 192);
}

void SetFaceColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget leaves its background unpainted, and the parent's face shows
    // instead of the new Window colour.
    widget->setAutoFillBackground(true);
}

QFrame* RaisedPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QLabel* RaisedPanel(const QString& caption, QWidget* parent)
{
    auto* panel = new QLabel(caption, parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QLabel* RightAlignedLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* RightAlignedLabel(const QString& caption, Qt::Alignment vertical, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    // The flags are combined, so vertical must carry no horizontal flag of its own.
    label->setAlignment(Qt::AlignRight | vertical);
    return label;
}

void PlaceControls(std::initializer_list<ControlPlace> places)
{
    for (const ControlPlace& place : places)
        PlaceTwips(place.control, place.left, place.top, place.width, place.height);
}

} // namespace platform
