/*
 * Keeps an off-screen image holding the background, the picture and the marks, and copies it to
 * the widget on each repaint. SetPicture and ClearMarks rebuild that surface without marks. The
 * drawing methods first fit the surface to the widget's present size, then write pixels straight
 * into it and ask for a repaint. No resize handler is involved: a new size is noticed at the next
 * mark or paint. Mouse events take a separate path and leave as signals, with Qt's buttons,
 * modifiers and positions turned into plain integers.
 */
#include "platform/picture_box.h"

#include "platform/forms.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace platform {
namespace {

int ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return kRightButton;
    case Qt::MiddleButton:
        return kMiddleButton;
    default:
        return 0;
    }
}

// The masks are separate bits, so left and middle held together give 1 | 4 = 5.
int ButtonSum(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? kLeftButton : 0) | (buttons & Qt::RightButton ? kRightButton : 0) |
           (buttons & Qt::MiddleButton ? kMiddleButton : 0);
}

int ShiftSum(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? kShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? kCtrlMask : 0) | (modifiers & Qt::AltModifier ? kAltMask : 0);
}

// A coordinate rounded down to a whole pixel.
int WholePixel(qreal value)
{
    // A plain cast truncates towards zero and would turn -0.5 into 0, a pixel inside the box;
    // floor gives -1.
    const qreal down = std::floor(value);
    // Converting a double outside the range of int is undefined, so the value is clamped first.
    return int(std::clamp<qreal>(down, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QRgb MarkColour(int colour)
{
    return QBColor(colour).rgba();
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers the exposed area from the surface, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QImage& picture)
{
    m_picture = picture;
    // One picture pixel to each pixel of the box, whatever scale the file asked for.
    if (m_picture.devicePixelRatio() != 1)
        m_picture.setDevicePixelRatio(1);
    // Builds the surface anew from the picture just stored, so this must come after the
    // assignment.
    ClearMarks();
}

void PictureBox::Line(int x1, int y1, int x2, int y2, int colour)
{
    // Plot clips to the surface, so one left at an older, smaller size would lose marks in the
    // part the box has gained.
    FitSurface();
    PlotLine(x1, y1, x2, y2, MarkColour(colour));
    // The whole box is one blit: repainting it all keeps the pending area a single rectangle.
    update();
}

void PictureBox::Box(int x1, int y1, int x2, int y2, int colour)
{
    FitSurface();
    const QRgb rgb = MarkColour(colour);
    PlotLine(x1, y1, x2, y1, rgb);
    PlotLine(x2, y1, x2, y2, rgb);
    PlotLine(x2, y2, x1, y2, rgb);
    PlotLine(x1, y2, x1, y1, rgb);
    update();
}

void PictureBox::Circle(int x, int y, int radius, int colour)
{
    if (radius < 0)
        return;
    FitSurface();
    const QRgb rgb = MarkColour(colour);
    // Midpoint circle: one octant walked, the other seven mirrored.
    qint64 dx = 0;
    qint64 dy = radius;
    // The sign of d tells whether the midpoint between the two next candidate pixels lies inside
    // the circle (keep dy) or not (step dy inwards). Radius 2 starts with dx 0, dy 2, d -1 and
    // plots (0, 2); d becomes 2 and (1, 2) is plotted; then d becomes 5, dy 1 and dx 2, which ends
    // the walk.
    qint64 d = 1 - qint64(radius);
    while (dx <= dy) {
        // Mirrored points coincide where dx is 0 or equals dy; setting the same pixel twice
        // changes nothing.
        for (const auto& [a, b] : {std::pair{dx, dy}, std::pair{dy, dx}}) {
            Plot(x + a, y + b, rgb);
            Plot(x - a, y + b, rgb);
            Plot(x + a, y - b, rgb);
            Plot(x - a, y - b, rgb);
        }
        if (d < 0) {
            d += 2 * dx + 3;
        } else {
            d += 2 * (dx - dy) + 5;
            --dy;
        }
        ++dx;
    }
    update();
}

void PictureBox::ClearMarks()
{
    m_surface = Composed();
    update();
}

QImage PictureBox::Composed() const
{
    QImage surface(size(), QImage::Format_RGB32);
    // A box without width or height gives a null image, which can be neither filled nor painted
    // on.
    if (surface.isNull())
        return surface;
    surface.fill(Qt::white);
    if (!m_picture.isNull()) {
        QPainter painter(&surface);
        painter.drawImage(0, 0, m_picture);
    }
    return surface;
}

void PictureBox::FitSurface()
{
    if (m_surface.size() == size())
        return;
    // The marks keep their places; a box grown shows more of the picture, unmarked.
    QImage surface = Composed();
    // The old surface goes over the fresh one with its marks. When the box has shrunk, marks
    // beyond the new edge are lost and do not return when it grows again.
    if (!surface.isNull() && !m_surface.isNull()) {
        QPainter painter(&surface);
        painter.drawImage(0, 0, m_surface);
    }
    m_surface = surface;
}

void PictureBox::Plot(qint64 x, qint64 y, QRgb rgb)
{
    // A null surface has width and height 0, so every point is turned away here before scanLine is
    // reached.
    if (x < 0 || y < 0 || x >= m_surface.width() || y >= m_surface.height())
        return;
    // Format_RGB32 stores a pixel as one 32-bit QRgb, so x indexes the row directly.
    reinterpret_cast<QRgb*>(m_surface.scanLine(int(y)))[x] = rgb;
}

void PictureBox::PlotLine(int x1, int y1, int x2, int y2, QRgb rgb)
{
    // A line wholly beside the box leaves no mark.
    const int width = m_surface.width(), height = m_surface.height();
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= width && x2 >= width) ||
        (y1 >= height && y2 >= height))
        return;
    // Bresenham's line, both ends included.
    const qint64 dx = std::llabs(qint64(x2) - x1);
    // Kept negative so that one error term serves both axes. From (0, 0) to (3, 1), dx is 3, dy -1
    // and error 2, and the pixels set are (0, 0), (1, 0), (2, 1) and (3, 1).
    const qint64 dy = -std::llabs(qint64(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    qint64 error = dx + dy;
    qint64 x = x1;
    qint64 y = y1;
    for (;;) {
        Plot(x, y, rgb);
        if (x == x2 && y == y2)
            break;
        // Taken once, before error changes, so both tests judge the same position; when both hold,
        // the step is diagonal.
        const qint64 twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    FitSurface();
    QPainter painter(this);
    const QRect area = event->rect() & m_surface.rect();
    painter.drawImage(area.topLeft(), m_surface, area);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseDown(ButtonNumber(event->button()), ShiftSum(event->modifiers()),
                   WholePixel(event->position().x()), WholePixel(event->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseUp(ButtonNumber(event->button()), ShiftSum(event->modifiers()),
                 WholePixel(event->position().x()), WholePixel(event->position().y()));
}

// QWidget's own handler calls mousePressEvent, which would emit MouseDown again for the same
// press.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // For a move, button() is NoButton; the buttons held are found in buttons().
    emit MouseMove(ButtonSum(event->buttons()), ShiftSum(event->modifiers()),
                   WholePixel(event->position().x()), WholePixel(event->position().y()));
}

} // namespace platform
