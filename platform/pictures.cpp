#include "platform/pictures.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

// Only the 16 colours every display of the day could show; Qt's global colours are exactly that palette.
constexpr Qt::GlobalColor kBlack = Qt::black;
constexpr Qt::GlobalColor kMaroon = Qt::darkRed;
constexpr Qt::GlobalColor kGreen = Qt::darkGreen;
constexpr Qt::GlobalColor kOlive = Qt::darkYellow;
constexpr Qt::GlobalColor kNavy = Qt::darkBlue;
constexpr Qt::GlobalColor kPurple = Qt::darkMagenta;
constexpr Qt::GlobalColor kTeal = Qt::darkCyan;
constexpr Qt::GlobalColor kSilver = Qt::lightGray;
constexpr Qt::GlobalColor kGrey = Qt::darkGray;
constexpr Qt::GlobalColor kRed = Qt::red;
constexpr Qt::GlobalColor kLime = Qt::green;
constexpr Qt::GlobalColor kYellow = Qt::yellow;
constexpr Qt::GlobalColor kBlue = Qt::blue;
constexpr Qt::GlobalColor kAqua = Qt::cyan;
constexpr Qt::GlobalColor kWhite = Qt::white;

// Paints on a 16x16 grid whatever the pixmap's size. Each grid point lands on a whole pixel and
// antialiasing stays off, so edges are as sharp at 24 or 48 pixels as at 16; outlines grow only
// by whole pixels.
class Grid
{
public:
    explicit Grid(QPixmap& pixmap)
        : painter_(&pixmap), scale_(pixmap.width() / 16.0), outline_(std::max(1, pixmap.width() / 24))
    {
    }

    int At(double v) const { return qRound(v * scale_ + (scale_ - 1) / 2); }
    QPoint At(double x, double y) const { return QPoint(At(x), At(y)); }

    void Fill(double x0, double y0, double x1, double y1, const QColor& colour)
    {
        painter_.fillRect(QRect(At(x0, y0), At(x1, y1)), colour);
    }
    void Box(double x0, double y0, double x1, double y1, const QColor& outline, const QColor& fill)
    {
        Pen(outline, outline_);
        painter_.setBrush(fill);
        painter_.drawRect(Area(x0, y0, x1, y1));
    }
    void Line(double x0, double y0, double x1, double y1, const QColor& colour)
    {
        Pen(colour, outline_);
        painter_.drawLine(At(x0, y0), At(x1, y1));
    }
    // A line whose width, in grid pixels, grows with the picture.
    void Stroke(const QPolygonF& points, const QColor& colour, double width)
    {
        Pen(colour, std::max(1, qRound(width * scale_)));
        painter_.drawPolyline(Map(points));
    }
    void Shape(const QPolygonF& points, const QColor& outline, const QColor& fill)
    {
        Pen(outline, outline_);
        painter_.setBrush(fill);
        painter_.drawPolygon(Map(points));
    }
    void Ellipse(double x0, double y0, double x1, double y1, const QColor& outline, const QColor& fill)
    {
        Pen(outline, outline_);
        painter_.setBrush(fill);
        painter_.drawEllipse(Area(x0, y0, x1, y1));
    }
    // A shape built in pixels from Area()s, for outlines that no polygon gives.
    void Path(const QPainterPath& path, const QColor& outline, const QColor& fill)
    {
        Pen(outline, outline_);
        painter_.setBrush(fill);
        painter_.drawPath(path);
    }
    QRect Area(double x0, double y0, double x1, double y1) const
    {
        const QPoint a = At(x0, y0), b = At(x1, y1);
        return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
    }
    // Every other pixel of a rectangle's edge, the way a selection marquee looked.
    void DottedBox(double x0, double y0, double x1, double y1, const QColor& on, const QColor& off)
    {
        const QPoint a = At(x0, y0), b = At(x1, y1);
        for (int x = a.x(); x <= b.x(); ++x) {
            Dot(x, a.y(), on, off);
            Dot(x, b.y(), on, off);
        }
        for (int y = a.y(); y <= b.y(); ++y) {
            Dot(a.x(), y, on, off);
            Dot(b.x(), y, on, off);
        }
    }

private:
    void Pen(const QColor& colour, int width)
    {
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    QPolygon Map(const QPolygonF& points) const
    {
        QPolygon polygon;
        for (const QPointF& p : points)
            polygon << At(p.x(), p.y());
        return polygon;
    }
    void Dot(int x, int y, const QColor& on, const QColor& off)
    {
        painter_.fillRect(x, y, 1, 1, (x + y) % 2 ? off : on);
    }

    QPainter painter_;
    double scale_;
    int outline_;
};

using Drawing = void (*)(Grid&);

QIcon DrawnIcon(Drawing draw, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        {
            Grid grid(pixmap);
            draw(grid);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A sheet of paper with its top right corner folded down.
void DrawPage(Grid& g, double x0, double y0, double x1, double y1, const QColor& outline)
{
    const double fold = 3;
    g.Shape({{x0, y0}, {x1 - fold, y0}, {x1, y0 + fold}, {x1, y1}, {x0, y1}}, outline, kWhite);
    g.Shape({{x1 - fold, y0}, {x1 - fold, y0 + fold}, {x1, y0 + fold}}, outline, kSilver);
}

void DrawTextLines(Grid& g, double x0, double y0, double x1, int count, const QColor& colour)
{
    for (int i = 0; i < count; ++i)
        g.Line(x0, y0 + 2 * i, i % 2 ? x1 - 2 : x1, y0 + 2 * i, colour);
}

void DrawNew(Grid& g)
{
    DrawPage(g, 3, 1, 12, 14, kBlack);
}

void DrawOpen(Grid& g)
{
    g.Shape({{1, 3}, {4, 3}, {5, 4}, {10, 4}, {10, 7}, {1, 13}}, kBlack, kOlive);
    g.Shape({{1, 13}, {4, 7}, {15, 7}, {12, 13}}, kBlack, kYellow);
    g.Stroke({{9, 3}, {10, 1}, {13, 1}, {14, 4}}, kBlack, 1);
    g.Shape({{12, 4}, {15, 4}, {14, 5}}, kBlack, kBlack);
}

void DrawSave(Grid& g)
{
    g.Shape({{1, 1}, {14, 1}, {14, 14}, {2, 14}, {1, 13}}, kBlack, kNavy);
    g.Box(3, 1, 12, 7, kBlack, kWhite);
    DrawTextLines(g, 5, 3, 10, 2, kGrey);
    g.Box(4, 10, 11, 14, kBlack, kSilver);
    g.Fill(5, 11, 6, 13, kNavy);
}

// Eight teeth round a hub, which keeps the gear symmetric on a square grid.
void DrawConfigure(Grid& g)
{
    const double cx = 7.5, cy = 7.5, tip = 7.6, root = 5.4;
    const double outline[][2] = {{root, -0.26}, {tip, -0.14}, {tip, 0.14}, {root, 0.26}};
    QPolygonF gear;
    for (int tooth = 0; tooth < 8; ++tooth) {
        for (const auto& [radius, offset] : outline) {
            const double angle = tooth * std::numbers::pi / 4 + offset;
            gear << QPointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        }
    }
    g.Shape(gear, kBlack, kGrey);
    g.Ellipse(5.5, 5.5, 9.5, 9.5, kBlack, kSilver);
}

// A stroke two grid pixels wide that keeps its stair steps regular, where a wide pen would not.
void DoubleStroke(Grid& g, const QPolygonF& points, const QColor& colour)
{
    g.Stroke(points, colour, 1);
    g.Stroke(points.translated(1, 0), colour, 1);
}

void DrawCheckTags(Grid& g)
{
    DoubleStroke(g, {{4, 1}, {1, 4}, {4, 7}}, kNavy);
    DoubleStroke(g, {{10, 1}, {13, 4}, {10, 7}}, kNavy);
    DoubleStroke(g, {{3, 11}, {5, 13}, {11, 7}}, kGreen);
}

void DrawTextColour(Grid& g)
{
    g.Stroke({{2.5, 11}, {7.5, 1}, {12.5, 11}}, kBlack, 1.6);
    g.Stroke({{5, 7.5}, {10, 7.5}}, kBlack, 1.4);
    g.Box(1, 13, 14, 15, kBlack, kRed);
}

void DrawSiteManager(Grid& g)
{
    g.Ellipse(1, 1, 14, 14, kNavy, kBlue);
    g.Ellipse(4.5, 1, 10.5, 14, kAqua, Qt::transparent);
    g.Line(7.5, 1, 7.5, 14, kAqua);
    g.Line(1, 7.5, 14, 7.5, kAqua);
    g.Ellipse(1, 1, 14, 14, kNavy, Qt::transparent);
}

void DrawColourWizard(Grid& g)
{
    // A board with a bite out of its lower left edge and a hole for the thumb.
    QPainterPath board;
    board.addEllipse(g.Area(0, 2, 15, 14));
    QPainterPath bite, thumb;
    bite.addEllipse(g.Area(-2, 9, 4, 15));
    thumb.addEllipse(g.Area(4, 9, 6, 11));
    g.Path(board.subtracted(bite).subtracted(thumb), kBlack, kOlive);
    g.Fill(3, 5, 4, 6, kWhite);
    g.Fill(6, 3, 7, 4, kRed);
    g.Fill(10, 4, 11, 5, kYellow);
    g.Fill(11, 8, 12, 9, kBlue);
    g.Fill(7, 10, 8, 11, kLime);
}

void DrawImageMap(Grid& g)
{
    g.Box(0, 2, 15, 14, kBlack, kAqua);
    g.Ellipse(10, 4, 12, 6, kOlive, kYellow);
    g.Shape({{1, 13}, {1, 10}, {5, 6}, {9, 10}, {11, 9}, {14, 12}, {14, 13}}, kGreen, kGreen);
    g.DottedBox(3, 4, 9, 11, kBlack, kWhite);
}

void DrawCopy(Grid& g)
{
    DrawPage(g, 1, 1, 9, 10, kBlack);
    DrawTextLines(g, 3, 4, 6, 3, kGrey);
    DrawPage(g, 6, 5, 14, 14, kNavy);
    DrawTextLines(g, 8, 8, 11, 3, kNavy);
}

void DrawCut(Grid& g)
{
    g.Stroke({{5, 0}, {10, 10}}, kGrey, 1.2);
    g.Stroke({{10, 0}, {5, 10}}, kBlack, 1.2);
    for (double x : {1.0, 9.0}) {
        g.Ellipse(x, 9, x + 5, 15, kNavy, Qt::transparent);
        g.Ellipse(x + 1, 10, x + 4, 14, kNavy, Qt::transparent);
    }
    g.Fill(7, 6, 8, 6, kNavy);
}

void DrawPaste(Grid& g)
{
    g.Box(1, 2, 11, 14, kBlack, kOlive);
    g.Box(4, 1, 8, 3, kBlack, kSilver);
    DrawPage(g, 6, 6, 15, 15, kBlack);
    DrawTextLines(g, 8, 9, 12, 3, kGrey);
}

void DrawDelete(Grid& g)
{
    g.Stroke({{3, 3}, {12, 12}}, kMaroon, 3);
    g.Stroke({{12, 3}, {3, 12}}, kMaroon, 3);
    g.Stroke({{3, 3}, {12, 12}}, kRed, 1.5);
    g.Stroke({{12, 3}, {3, 12}}, kRed, 1.5);
}

void DrawProgram(Grid& g)
{
    DrawPage(g, 1, 0, 14, 15, kBlack);
    g.Line(3, 2, 9, 2, kGrey);
    g.Line(3, 14, 11, 14, kGrey);
    DoubleStroke(g, {{5, 5}, {2, 8}, {5, 11}}, kNavy);
    DoubleStroke(g, {{9, 5}, {12, 8}, {9, 11}}, kNavy);
    g.Stroke({{8, 4}, {7, 12}}, kRed, 1);
}

void DrawDocument(Grid& g)
{
    DrawPage(g, 2, 0, 13, 15, kBlack);
    g.Line(4, 3, 7, 3, kNavy);
    DrawTextLines(g, 4, 6, 11, 4, kGrey);
}

struct DrawnPicture
{
    const char* name;
    const char* themeNames; // tried in order, separated by spaces
    Drawing draw;
};

constexpr DrawnPicture kPictures[] = {
    {"new-page", "document-new", DrawNew},
    {"open", "document-open", DrawOpen},
    {"save", "document-save", DrawSave},
    {"configure", "preferences-system", DrawConfigure},
    {"brackets", "tools-check-spelling", DrawCheckTags},
    {"font-colour", "format-text-color", DrawTextColour},
    {"site-manager", "network-server network-workgroup", DrawSiteManager},
    {"colour-wizard", "color-management preferences-color preferences-desktop-color", DrawColourWizard},
    {"image-map", "image-x-generic", DrawImageMap},
    {"copy", "edit-copy", DrawCopy},
    {"cut", "edit-cut", DrawCut},
    {"paste", "edit-paste", DrawPaste},
    {"delete", "edit-delete", DrawDelete},
};

QIcon ThemeIcon(const char* themeNames)
{
    for (const QString& name : QString::fromLatin1(themeNames).split(QLatin1Char(' '))) {
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    return QIcon();
}

// A line pair along the rectangle's edges: light above and to the left, dark below and to the right.
void DrawBevel(QPainter& painter, const QRect& r, const QColor& light, const QColor& dark)
{
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void DrawRaisedFrame(QPainter& painter, const QRect& r)
{
    DrawBevel(painter, r, kSilver, kBlack);
    DrawBevel(painter, r.adjusted(1, 1, -1, -1), kWhite, kGrey);
}

void DrawSunkenFrame(QPainter& painter, const QRect& r)
{
    DrawBevel(painter, r, kGrey, kWhite);
    DrawBevel(painter, r.adjusted(1, 1, -1, -1), kBlack, kSilver);
}

// A groove, as the era's dialogs drew between groups.
void DrawEtchedLine(QPainter& painter, int x0, int x1, int y)
{
    painter.setPen(kGrey);
    painter.drawLine(x0, y, x1, y);
    painter.setPen(kWhite);
    painter.drawLine(x0, y + 1, x1, y + 1);
}

QFont SplashFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A page of markup with a shadow, the program's own work in miniature.
void DrawMarkupPage(QPainter& painter, const QRect& page)
{
    const int fold = 18;
    painter.setPen(kBlack);
    painter.setBrush(kGrey);
    painter.drawPolygon(QPolygon({page.topLeft() + QPoint(4, 4), page.topRight() + QPoint(4 - fold, 4),
                                  page.topRight() + QPoint(4, 4 + fold), page.bottomRight() + QPoint(4, 4),
                                  page.bottomLeft() + QPoint(4, 4)}));
    painter.setBrush(kWhite);
    painter.drawPolygon(QPolygon({page.topLeft(), page.topRight() - QPoint(fold, 0),
                                  page.topRight() + QPoint(0, fold), page.bottomRight(), page.bottomLeft()}));
    painter.setBrush(kSilver);
    painter.drawPolygon(QPolygon({page.topRight() - QPoint(fold, 0), page.topRight() + QPoint(-fold, fold),
                                  page.topRight() + QPoint(0, fold)}));

    struct Tag
    {
        int indent;
        const char* text;
        Qt::GlobalColor colour;
    };
    const Tag tags[] = {{0, "<HTML>", kNavy},      {1, "<HEAD>", kNavy},   {2, "<TITLE>", kMaroon},
                        {1, "</HEAD>", kNavy},     {1, "<BODY>", kNavy},   {2, "<H1>", kMaroon},
                        {2, "<IMG SRC>", kPurple}, {2, "<A HREF>", kBlue}, {2, "<P>", kMaroon},
                        {1, "</BODY>", kNavy},     {0, "</HTML>", kNavy}};
    painter.setFont(SplashFont(QStringLiteral("Liberation Mono"), 12, true));
    int y = page.top() + 30;
    for (const Tag& tag : tags) {
        painter.setPen(tag.colour);
        painter.drawText(page.left() + 10 + 10 * tag.indent, y, QString::fromLatin1(tag.text));
        y += 19;
    }
}

void DrawSplashDesktop(QPainter& painter, const QRect& area)
{
    DrawSunkenFrame(painter, area);
    painter.fillRect(area.adjusted(2, 2, -1, -1), kTeal);
    DrawMarkupPage(painter, area.adjusted(18, 26, -18, -26));
}

// A few tag bar buttons, raised as they are in the program.
void DrawSplashButtons(QPainter& painter, QPoint at)
{
    painter.setFont(SplashFont(QStringLiteral("Liberation Sans"), 12, true));
    for (const char* tag : {"<B>", "<I>", "<HR>", "<IMG>", "<TABLE>"}) {
        const QString text = QString::fromLatin1(tag);
        const QRect button(at, QSize(painter.fontMetrics().horizontalAdvance(text) + 18, 26));
        DrawRaisedFrame(painter, button);
        painter.setPen(kBlack);
        painter.drawText(button, Qt::AlignCenter, text);
        at.rx() += button.width() + 4;
    }
}

// Drawn three times over, offset: a light edge, a dark shadow and the face, so the title stands out.
void DrawEmbossedText(QPainter& painter, const QPoint& at, const QString& text, const QColor& face)
{
    painter.setPen(kWhite);
    painter.drawText(at - QPoint(1, 1), text);
    painter.setPen(kGrey);
    painter.drawText(at + QPoint(2, 2), text);
    painter.setPen(face);
    painter.drawText(at, text);
}

void DrawSplashText(QPainter& painter)
{
    const QString sans = QStringLiteral("Liberation Sans");
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(SplashFont(sans, 50, true));
    DrawEmbossedText(painter, QPoint(204, 100), QStringLiteral("Corvane32"), kNavy);
    DrawEtchedLine(painter, 204, 474, 118);
    painter.setPen(kBlack);
    painter.setFont(SplashFont(sans, 18, true));
    painter.drawText(204, 156, QStringLiteral("HTML editor for Windows 95"));
    painter.setFont(SplashFont(sans, 15, false));
    painter.drawText(204, 186, QStringLiteral("Version 1.6 / 32-bit"));
    DrawSplashButtons(painter, QPoint(204, 262));
    DrawEtchedLine(painter, 22, 474, 336);
    painter.setPen(kBlack);
    painter.setFont(SplashFont(sans, 13, false));
    painter.drawText(QRect(22, 346, 452, 30), Qt::AlignCenter,
                     QStringLiteral("Copyright (c) 1997 Orrinvale"));
}

} // namespace

QIcon Picture(const QString& key)
{
    if (key.isEmpty())
        return QIcon();
    const QString file = QStringLiteral(":/pictures/") + key + QStringLiteral(".svg");
    if (QFile::exists(file))
        return QIcon(file);
    for (const DrawnPicture& picture : kPictures) {
        if (key != QLatin1String(picture.name))
            continue;
        const QIcon themed = ThemeIcon(picture.themeNames);
        return themed.isNull() ? DrawnIcon(picture.draw, {16, 24}) : themed;
    }
    return QIcon();
}

QIcon ProgramIcon()
{
    return DrawnIcon(DrawProgram, {16, 32, 48});
}

QIcon DocumentIcon()
{
    return DrawnIcon(DrawDocument, {16, 32});
}

QPixmap SplashPicture(const QSize& size)
{
    QPixmap pixmap(size);
    if (size.isEmpty())
        return pixmap;
    pixmap.fill(kSilver);
    QPainter painter(&pixmap);
    DrawRaisedFrame(painter, pixmap.rect());
    // Laid out at 498x399 and scaled whole, centred, so that any size keeps the same look.
    const double scale = std::min(size.width() / 498.0, size.height() / 399.0);
    painter.translate((size.width() - 498 * scale) / 2, (size.height() - 399 * scale) / 2);
    painter.scale(scale, scale);
    DrawSplashDesktop(painter, QRect(22, 22, 160, 294));
    DrawSplashText(painter);
    return pixmap;
}
