/*
 * Checks the picture box by what it paints: the tests draw marks or set a picture, grab the widget
 * and compare the set of pixels in one colour with the expected set. The marks lie over the
 * picture and last until the next SetPicture. The last test sends mouse events straight to the box
 * and compares the numbers its signals carry.
 */
#include "platform/forms.h"
#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

using platform::PictureBox;
using platform::QBColor;
using Pixels = std::set<std::pair<int, int>>;

namespace {

// The pixels of the box as shown that have the colour.
Pixels Shown(PictureBox& box, const QColor& colour)
{
    // The grab runs the widget's own painting, so the result is what a user would see.
    const QImage image = box.grab().toImage();
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                pixels.insert({x, y});
        }
    }
    return pixels;
}

} // namespace

TEST(PictureBox, MarksAreOnePixelUnsmoothedOutlines)
{
    const struct
    {
        const char* name;
        void (*draw)(PictureBox&);
        // A set, so neither the drawing order nor a pixel drawn twice matters.
        Pixels expected;
    } cases[] = {
        {"circle of radius 0 is its centre", [](PictureBox& b) { b.Circle(10, 10, 0, 4); }, {{10, 10}}},
        {"circle of radius 1",
         [](PictureBox& b) { b.Circle(10, 10, 1, 4); },
         {{10, 9}, {9, 10}, {11, 10}, {10, 11}}},
        {"circle of radius 3",
         [](PictureBox& b) { b.Circle(10, 10, 3, 4); },
         {{7, 9},
          {7, 10},
          {7, 11},
          {13, 9},
          {13, 10},
          {13, 11},
          {9, 7},
          {10, 7},
          {11, 7},
          {9, 13},
          {10, 13},
          {11, 13},
          {8, 8},
          {12, 8},
          {8, 12},
          {12, 12}}},
        {"negative radius draws nothing", [](PictureBox& b) { b.Circle(10, 10, -1, 4); }, {}},
        {"line with both ends",
         [](PictureBox& b) { b.Line(2, 5, 6, 5, 4); },
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"diagonal line", [](PictureBox& b) { b.Line(3, 3, 0, 0, 4); }, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"line of one point", [](PictureBox& b) { b.Line(4, 4, 4, 4, 4); }, {{4, 4}}},
        {"line from beyond the edge", [](PictureBox& b) { b.Line(-5, 2, 1, 2, 4); }, {{0, 2}, {1, 2}}},
        {"box corners either way round",
         [](PictureBox& b) { b.Box(5, 4, 2, 2, 4); },
         {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {2, 3}, {5, 3}}},
        {"marks beyond the box are dropped",
         [](PictureBox& b) {
             b.Circle(-100, -100, 3, 4);
             // This rectangle surrounds the box, so its four edges all lie outside. A filled one
             // would colour every pixel.
             b.Box(-30, -30, 100, 100, 4);
         },
         {}},
    };
    for (const auto& c : cases) {
        PictureBox box;
        // Sized before drawing, since the edges decide which marks are dropped. The box has 320
        // pixels in all.
        box.resize(20, 16);
        c.draw(box);
        // Colour 4 is the one every case draws with. The rectangle from 5, 4 to 2, 2 has two rows
        // of four and two side pixels, 10 in all, which leaves 310 white.
        EXPECT_EQ(Shown(box, QBColor(4)), c.expected) << c.name;
        // Nothing else is drawn: every other pixel stays white.
        EXPECT_EQ(Shown(box, Qt::white).size(), 20u * 16u - c.expected.size()) << c.name;
    }
}

TEST(PictureBox, PictureShowsUnscaledUnderTheMarksAndANewOneClearsThem)
{
    PictureBox box;
    box.resize(20, 16);
    QImage picture(8, 6, QImage::Format_Indexed8);
    picture.setColor(0, qRgb(0, 0, 255));
    picture.fill(0);
    // Were this followed, the picture would cover 4 by 3 pixels instead of 8 by 6.
    picture.setDevicePixelRatio(2); // a picture asking to be shown at half size
    box.SetPicture(picture);
    // Drawn after SetPicture, which would have cleared it.
    box.Line(0, 0, 19, 0, 12);

    Pixels blue;
    // Starts at row 1 because the line covers the picture's top row, leaving 5 rows of 8 blue
    // pixels.
    for (int y = 1; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            blue.insert({x, y});
    EXPECT_EQ(Shown(box, QColor(0, 0, 255)), blue);
    EXPECT_EQ(Shown(box, QBColor(12)).size(), 20u);
    box.repaint();
    EXPECT_EQ(Shown(box, QBColor(12)).size(), 20u) << "marks survive a repaint";

    box.SetPicture(QImage());
    EXPECT_EQ(Shown(box, Qt::white).size(), 20u * 16u) << "a null picture leaves the blank box, marks gone";
}

TEST(PictureBox, ReportsButtonsShiftAndWholePixels)
{
    PictureBox box;
    box.resize(20, 16);
    QSignalSpy downs(&box, &PictureBox::MouseDown);
    QSignalSpy ups(&box, &PictureBox::MouseUp);
    QSignalSpy moves(&box, &PictureBox::MouseMove);
    // Left, right and middle give 1, 2 and 4, and another button gives 0. Shift, Ctrl and Alt add
    // 1, 2 and 4, so Ctrl with Alt is 6. Positions round down, not towards zero: -0.5 becomes -1
    // and -3.2 becomes -4.
    const struct
    {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPointF position;
        int number, shift, x, y;
    } cases[] = {
        {Qt::LeftButton, {}, {10.7, 3.2}, 1, 0, 10, 3},
        {Qt::RightButton, Qt::ShiftModifier, {0, 0}, 2, 1, 0, 0},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, {19.99, 15.5}, 4, 6, 19, 15},
        {Qt::BackButton, {}, {-0.5, -3.2}, 0, 0, -1, -4}, // beyond the edge, as a release after a drag
    };
    for (const auto& c : cases) {
        // A quick second click comes as a press and a double click: one press all the same.
        for (QEvent::Type type :
             {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // At a release Qt no longer lists the button as held, so the number reported there has
            // to come from the button that changed.
            const Qt::MouseButtons held =
                type != QEvent::MouseButtonRelease ? Qt::MouseButtons(c.button) : Qt::NoButton;
            QMouseEvent event(type, c.position, box.mapToGlobal(c.position), c.button, held, c.modifiers);
            QCoreApplication::sendEvent(&box, &event);
        }
        const QList<QVariant> expected{c.number, c.shift, c.x, c.y};
        // Stops the test on a wrong count, as takeFirst needs an entry. Taking it also empties the
        // spy for the next case.
        ASSERT_EQ(downs.size(), 1);
        EXPECT_EQ(downs.takeFirst(), expected);
        ASSERT_EQ(ups.size(), 1);
        EXPECT_EQ(ups.takeFirst(), expected);
    }
    // A move has no button of its own, so the number is the sum of those held: left 1 and middle 4
    // give 5. The position at 30 is past the width of 20 and is reported all the same.
    QMouseEvent drag(QEvent::MouseMove, QPointF(30.5, 2.5), box.mapToGlobal(QPointF(30.5, 2.5)), Qt::NoButton,
                     Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &drag);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.takeFirst(), (QList<QVariant>{5, 0, 30, 2}));
}
