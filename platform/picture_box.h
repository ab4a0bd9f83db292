// The picture box: a picture shown unscaled on a white background, marks drawn over it, and the
// mouse reported in the box's whole pixels.
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// Mouse buttons as the box reports them; a move reports the sum of those held.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Shift keys as the box reports them, summed.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Positions are pixels of the box, one per logical pixel at any screen scale, from the top-left
// corner of its area, x to the right and y downwards; a fraction is rounded down. A release or a
// move after a press reaches the box even beyond its edge, and then lies below 0 or past its size.
//
// The marks are drawn over the picture onto the box's surface, which the box keeps: a repaint shows
// them again, and only a new picture or ClearMarks takes them away. Marks are one pixel wide, never
// smoothed and never filled; what falls outside the box is not kept.
class PictureBox final : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture unscaled from the top-left corner; what does not fit is not shown, and a
    // null picture leaves the white background alone. The marks go with the old picture.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }

    // Marks in one of the 16 basic colours (0 to 15).
    void Line(int x1, int y1, int x2, int y2, int colour);
    // The outline of the box with the corners (x1, y1) and (x2, y2), both corners included.
    void Box(int x1, int y1, int x2, int y2, int colour);
    // The outline of a circle; radius 0 marks the centre alone, a negative radius nothing.
    void Circle(int x, int y, int radius, int colour);
    void ClearMarks();

signals:
    // button: the button pressed or released (1, 2 or 4; 0 for any other); for a move the sum
    // of those held. shift: the sum of the shift keys held.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click has been reported as a press already.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The white background with the picture on it, at the box's size.
    QImage Composed() const;
    // Gives the surface the box's size.
    void FitSurface();
    // Sets the pixel when it lies in the box.
    void Plot(qint64 x, qint64 y, QRgb rgb);
    void PlotLine(int x1, int y1, int x2, int y2, QRgb rgb);

    QImage m_picture;
    QImage m_surface; // the background, the picture and the marks, as shown
};

} // namespace platform
