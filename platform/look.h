// The dialogs' shared look: the dialog grey, raised panels, right-aligned labels, and the place
// table each window sets its controls out from.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace platform {

// The grey of the dialogs' faces and of their panels.
QColor DialogGrey();
// Fills the widget's face with the colour (its own background, painted, not inherited).
void SetFaceColour(QWidget* widget, const QColor& colour);

// A captioned or empty panel with a raised edge, the frame the dialogs group their controls in.
QFrame* RaisedPanel(QWidget* parent);
QLabel* RaisedPanel(const QString& caption, QWidget* parent);

// A label whose caption sits at the right of its place, next to the box it names.
QLabel* RightAlignedLabel(const QString& caption, QWidget* parent);
// The same with the caption at the given height in its place (Qt::AlignTop: level with the first
// line of a taller box beside it).
QLabel* RightAlignedLabel(const QString& caption, Qt::Alignment vertical, QWidget* parent);

// One control's place in its parent, in twips: a row of a window's place table.
struct ControlPlace
{
    QWidget* control;
    int left;
    int top;
    int width;
    int height;
};

// Sets every control of the table at its place.
void PlaceControls(std::initializer_list<ControlPlace> places);

} // namespace platform
