/*
 * Lets the user draw areas on an image and turns them into the HTML of a client-side image map. A
 * tool button stores the current tool in Shared(), where the mouse handlers read it: a rectangle
 * or circle runs from press to release, while a polygon gathers a vertex at each left press until
 * a right press closes it. A finished shape asks for its URL and becomes one AREA line in List1.
 * That list is what the final code is made from; the marks on the picture are never read back.
 * Create Code joins the lines with the map and image names and puts the result in the active page.
 */
#include "wizards/image_map_wizard.h"

#include "platform/look.h"
#include "platform/pictures.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The picture box's place in its frame, in twips; the image component keeps what it shows.
constexpr int kPictureLeft = 120;
constexpr int kPictureTop = 120;
// Width and height serve both Picture1's place and the size given to TwistedPixel1, so the image
// and the box it is shown in stay equal. At 15 twips to the pixel they are 373 by 269 pixels.
constexpr int kPictureWidth = 5595;
constexpr int kPictureHeight = 4035;

// These numbers are kept in Shared().MapTool and compared in MapMouseDown and MapMouseUp; a new
// tool needs its own number and its own branch there.
constexpr qint16 kRectangleTool = 1;
constexpr qint16 kCircleTool = 2;
constexpr qint16 kPolygonTool = 3;

// The marks' colours of the 16 basic ones.
constexpr int kRed = 4;
constexpr int kLightRed = 12;
constexpr int kVertexRadius = 3;

const QString kAdviceTitle = QStringLiteral("Corvane32 1.6");

// A number in plain decimal: no blank before it, a minus sign when negative.
QString Plain(double value)
{
    // Str writes a blank in the sign place of a number that is not negative. Just that one
    // character is dropped: " 12" becomes "12", and "-3" stays as it is.
    const QString text = platform::Str(value);
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

// A tool button showing its tool's picture, named after the tool for screen readers.
platform::PictureButton* ToolButton(const char* picture, const char* name, QWidget* parent)
{
    auto* button = new platform::PictureButton(parent);
    button->setIcon(Picture(QString::fromLatin1(picture)));
    button->setIconSize(QSize(20, 20));
    button->setAccessibleName(QString::fromLatin1(name));
    return button;
}

// The current tool's name, centred in a raised panel; the rectangle tool is the first.
QLabel* ToolName(QWidget* parent)
{
    QLabel* panel = platform::RaisedPanel(QStringLiteral("Rectangle"), parent);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// The AREA lines' list, in a small face, one line selected at a time.
QListWidget* AreaList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSizeF(5.25);
    list->setFont(small);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

platform::TextBox* MakeBox(const QString& text, QWidget* parent)
{
    auto* box = new platform::TextBox(parent);
    box->SetText(text);
    return box;
}

} // namespace

// The corners are written in the order given, press point first when called from MapMouseUp: 10,20
// and 80,60 give the coordinates "10,20,80,60".
QString RectangleArea(double x1, double y1, double x2, double y2, const QString& url)
{
    return QStringLiteral("<AREA SHAPE=RECT COORDS=\"") + Plain(x1) + ',' + Plain(y1) + ',' + Plain(x2) +
           ',' + Plain(y2) + QStringLiteral("\" HREF=") + url + '>';
}

QString CircleArea(double x, double y, qint16 radius, const QString& url)
{
    return QStringLiteral("<AREA SHAPE=CIRCLE COORDS=\"") + Plain(x) + ',' + Plain(y) + ',' + Plain(radius) +
           QStringLiteral("\" HREF=") + url + '>';
}

QString PolygonArea(std::span<const MapPoint> vertices, const QString& url)
{
    QString line = QStringLiteral("<AREA SHAPE=POLY COORDS=\"");
    for (const MapPoint& vertex : vertices)
        line += platform::Str(vertex.X) + ',' + platform::Str(vertex.Y) + ',';
    // Each vertex leaves a comma behind it, so one is left over at the end. The vertices 10,20 and
    // 30,5 give " 10, 20, 30, 5". With no vertex this would cut off the opening quote instead,
    // which is why at least one is required.
    line.chop(1);
    return line + QStringLiteral("\" HREF=\"") + url + QStringLiteral("\">");
}

qint16 CircleRadius(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // From 0,0 to 3,4 the radius is 5; from 0,0 to 1,1 it is 1.41, rounded to 1.
    const double radius = platform::RoundHalfEven(std::sqrt(dx * dx + dy * dy));
    // The limit is applied while the value is still a double, because converting a double beyond
    // the 16-bit range to qint16 is undefined.
    return qint16(std::min(radius, double(std::numeric_limits<qint16>::max())));
}

// The map name goes in twice, as the MAP's name and behind the # of USEMAP, and the two must match
// for the image to find its map. The areas follow one another with no separator; an empty list
// still gives both elements.
QString MapText(const QString& mapName, const QStringList& areas, const QString& imageName)
{
    return QStringLiteral("<MAP NAME=") + mapName + '>' + areas.join(QString()) + QStringLiteral("</MAP>") +
           QStringLiteral("<IMG SRC=\"") + imageName + QStringLiteral("\" USEMAP=#") + mapName + '>';
}

// Members are created in declaration order, so each panel exists before the controls placed inside
// it.
Form9::Form9(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Image Map Wizard"), {3915, 4305, 8820, 6000}, parent),
      SSPanel3(platform::RaisedPanel(this)), SSCommand2(ToolButton("map-rectangle", "Rectangle", SSPanel3)),
      SSCommand1(ToolButton("map-circle", "Circle", SSPanel3)),
      SSCommand3(ToolButton("map-polygon", "Polygon", SSPanel3)),
      SSCommand4(ToolButton("map-cross", "Delete", SSPanel3)),
      Command5(new platform::CommandButton(QStringLiteral("new"), SSPanel3)), SSPanel4(ToolName(SSPanel3)),
      SSPanel2(platform::RaisedPanel(this)), Picture1(new platform::PictureBox(SSPanel2)),
      SSPanel1(platform::RaisedPanel(this)), List1(AreaList(SSPanel1)),
      Label1(platform::RightAlignedLabel(QStringLiteral("Map Name:"), this)),
      Text1(MakeBox(QStringLiteral("Map000"), this)),
      Label2(platform::RightAlignedLabel(QStringLiteral("GIF Filename:"), this)),
      Text2(new platform::TextBox(this)),
      Command1(new platform::CommandButton(QStringLiteral("Loca&te"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Load"), this)),
      Command3(new platform::CommandButton(QStringLiteral("&Create Code"), this)),
      Command4(new platform::CommandButton(QStringLiteral("Cl&ose"), this)),
      TwistedPixel1(QSize(platform::Twips(kPictureWidth), platform::Twips(kPictureHeight))),
      m_documents(documents)
{
    placeControls();
    connectHandlers();
    InitMapTool();
}

void Form9::placeControls()
{
    // A control inside a panel is placed within that panel.
    platform::PlaceControls({
        {SSPanel3, 60, 60, 8655, 495},
        // within SSPanel3, the tool bar
        {SSCommand2, 60, 60, 435, 375},
        {SSCommand1, 540, 60, 435, 375},
        {SSCommand3, 1020, 60, 435, 375},
        {SSCommand4, 1500, 60, 375, 375},
        {Command5, 1920, 60, 435, 375},
        {SSPanel4, 7740, 60, 855, 375},
        // on the form
        {SSPanel2, 60, 660, 5835, 4275},
        {Picture1, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight}, // within SSPanel2
        {SSPanel1, 6000, 660, 2715, 4275},
        {List1, 120, 120, 2475, 3900}, // within SSPanel1
        {Label1, 60, 5100, 1155, 315},
        {Text1, 1320, 5040, 1815, 345},
        {Label2, 3300, 5100, 1335, 255},
        {Text2, 4740, 5040, 1695, 345},
        {Command1, 6540, 5040, 1035, 375},
        {Command2, 7620, 5040, 855, 375},
        {Command3, 6540, 5460, 1035, 435},
        {Command4, 7620, 5460, 855, 435},
    });
}

void Form9::connectHandlers()
{
    // The numbers in the button names do not follow the tool numbers: SSCommand2 selects tool 1,
    // the rectangle, and SSCommand1 selects tool 2, the circle.
    connect(SSCommand2, &QToolButton::clicked, this, &Form9::SelectRectangleTool);
    connect(SSCommand1, &QToolButton::clicked, this, &Form9::SelectCircleTool);
    connect(SSCommand3, &QToolButton::clicked, this, &Form9::SelectPolygonTool);
    connect(SSCommand4, &QToolButton::clicked, this, &Form9::DeleteArea);
    connect(Command5, &QPushButton::clicked, this, &Form9::ClearAreas);
    connect(Picture1, &platform::PictureBox::MouseDown, this, &Form9::MapMouseDown);
    connect(Picture1, &platform::PictureBox::MouseUp, this, &Form9::MapMouseUp);
    connect(Command1, &QPushButton::clicked, this, &Form9::LocateMapImage);
    connect(Command2, &QPushButton::clicked, this, &Form9::LoadMapImage);
    connect(Command3, &QPushButton::clicked, this, &Form9::GenerateMapCode);
    connect(Command4, &QPushButton::clicked, this, &Form9::CloseImageMapWizard);
}

void Form9::InitMapTool()
{
    // The label already reads Rectangle from its creation, so setting the shared number is enough
    // to make the two agree.
    Shared().MapTool = kRectangleTool;
}

void Form9::SelectRectangleTool()
{
    Shared().MapTool = kRectangleTool;
    SSPanel4->setText(QStringLiteral("Rectangle"));
}

void Form9::SelectCircleTool()
{
    Shared().MapTool = kCircleTool;
    SSPanel4->setText(QStringLiteral("Circle"));
}

void Form9::SelectPolygonTool()
{
    Shared().MapTool = kPolygonTool;
    // Choosing the tool drops the vertices of a polygon not yet closed, even when the polygon tool
    // was already selected. Their marks on the picture are not erased here.
    Shared().PolygonCount = 0;
    SSPanel4->setText(QStringLiteral("Polygon"));
}

void Form9::MapMouseDown(int button, int /*shift*/, int x, int y)
{
    SharedState& s = Shared();
    // The press point waits in the shared state for MapMouseUp, which finishes the shape. The
    // button is not looked at for these two tools.
    if (s.MapTool == kRectangleTool || s.MapTool == kCircleTool) {
        s.MapStartX = float(x);
        s.MapStartY = float(y);
    }
    if (s.MapTool != kPolygonTool)
        return;
    // A right press ends the polygon and adds no vertex of its own.
    if (button == platform::kRightButton) {
        ClosePolygon();
        return;
    }
    if (button != platform::kLeftButton)
        return;
    // At the limit a further left press just beeps; the vertices so far are kept and a right press
    // can still close the polygon.
    if (s.PolygonCount >= kMaxPolygonPoints) {
        platform::Beep();
        return;
    }
    // The count goes up before the vertex is stored, so vertices fill the places from 1 and the
    // count is also the index of the last one. The array therefore needs a place at index
    // kMaxPolygonPoints.
    ++s.PolygonCount;
    // A press lies inside the box, well within the 16-bit range.
    s.PolygonPoints[std::size_t(s.PolygonCount)] = {qint16(x), qint16(y)};
    Picture1->Circle(x, y, kVertexRadius, kRed);
    Picture1->Circle(x + 1, y + 1, kVertexRadius, kLightRed);
}

void Form9::ClosePolygon()
{
    SharedState& s = Shared();
    // With no vertex there is no polygon to close.
    if (s.PolygonCount < 1)
        return;
    // Starts at place 1 to match MapMouseDown: a count of 3 covers places 1 to 3. The span looks
    // into the shared array and copies nothing, so the vertices must stay unchanged until
    // PolygonArea has read them, after the input box has closed.
    const std::span<const MapPoint> vertices(&s.PolygonPoints[1], std::size_t(s.PolygonCount));
    // Joins neighbouring vertices, and the line after the loop joins the last to the first: four
    // vertices give three lines here and one there. A single vertex skips the loop.
    for (std::size_t i = 1; i < vertices.size(); ++i)
        Picture1->Line(vertices[i - 1].X, vertices[i - 1].Y, vertices[i].X, vertices[i].Y, kRed);
    Picture1->Line(vertices.back().X, vertices.back().Y, vertices.front().X, vertices.front().Y, kRed);
    const QString url = platform::InputBox(QStringLiteral("What URL should this polygon link to?"));
    const QString line = PolygonArea(vertices, url);
    // The next left press then starts a new polygon at place 1, with no need to choose the tool
    // again.
    s.PolygonCount = 0;
    List1->addItem(line);
}

// A polygon has nothing to do on release, since its vertices are taken on the press.
void Form9::MapMouseUp(int /*button*/, int /*shift*/, int x, int y)
{
    SharedState& s = Shared();
    if (s.MapTool == kRectangleTool) {
        s.MapEndX = float(x);
        s.MapEndY = float(y);
        const int x1 = int(s.MapStartX), y1 = int(s.MapStartY), x2 = int(s.MapEndX), y2 = int(s.MapEndY);
        Picture1->Box(x1, y1, x2, y2, kLightRed);
        // The second frame makes the border two pixels thick: for a drag from 10,20 to 80,60 it
        // runs from 11,21 to 79,59.
        Picture1->Box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kRed);
        const QString url =
            platform::InputBox(QStringLiteral("Enter the URL that this rectangle should point to:"));
        List1->addItem(RectangleArea(s.MapStartX, s.MapStartY, s.MapEndX, s.MapEndY, url));
    } else if (s.MapTool == kCircleTool) {
        s.MapEndX = float(x);
        s.MapEndY = float(y);
        // The press point is the centre and the release point lies on the edge: a press at 50,50
        // and a release at 53,54 give a radius of 5.
        s.MapRadius = CircleRadius(s.MapStartX, s.MapStartY, s.MapEndX, s.MapEndY);
        const int cx = int(s.MapStartX), cy = int(s.MapStartY);
        Picture1->Circle(cx, cy, s.MapRadius, kLightRed);
        // A circle of radius 0 is its centre alone, with no inner circle.
        if (s.MapRadius > 0)
            Picture1->Circle(cx, cy, s.MapRadius - 1, kRed);
        const QString url = platform::InputBox(QStringLiteral("What URL should this circle point to?"));
        List1->addItem(CircleArea(s.MapStartX, s.MapStartY, s.MapRadius, url));
    }
}

void Form9::DeleteArea()
{
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting a QListWidgetItem also takes it out of its list. The shape's marks stay on the
    // picture.
    delete selected.first();
    // The list moves its selection to a neighbour of the deleted line; the user picked none.
    List1->clearSelection();
}

void Form9::ClearAreas()
{
    // Empties the list alone: the marks stay on the picture, and a polygon still being drawn keeps
    // its vertices.
    List1->clear();
}

void Form9::LocateMapImage()
{
    // ShowOpen leaves FileName as it was on a cancel, so it is emptied first; a name found
    // afterwards was picked just now.
    CommonDialog1.FileName.clear();
    CommonDialog1.ShowOpen();
    if (!CommonDialog1.FileName.isEmpty())
        Text2->SetText(CommonDialog1.FileName);
    // Runs after a cancel too, then with the name already in Text2. The load comes before the
    // advice because Text2 is both the file to read and the SRC of the page: it must be read while
    // it still holds the full path, before the user shortens it to a relative link.
    LoadMapImage();
    platform::MsgBox(
        QStringLiteral("Please adjust the filename to form a relative link!") + Shared().CrLf +
            QStringLiteral("E.G., 'd:\\webdev\\corvane32\\images\\blur.gif' becomes 'images/blur.gif'"),
        platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kAdviceTitle);
}

void Form9::LoadMapImage()
{
    // The lines in List1 stay when another picture is loaded, so areas drawn earlier still go into
    // the code.
    TwistedPixel1.Load(Text2->Text());
    // A new picture, or the blank box when the file could not be read; the marks go either way.
    Picture1->SetPicture(TwistedPixel1.Picture());
}

void Form9::GenerateMapCode()
{
    QStringList areas;
    areas.reserve(List1->count());
    // The lines keep their list order, which is the order of drawing. It matters where areas
    // overlap, as HTML gives the point to the first one listed.
    for (int i = 0; i < List1->count(); ++i)
        areas << List1->item(i)->text();
    // One replacement of the selection: the same text and caret as inserting piece by piece.
    m_documents.replaceSelection(MapText(Text1->Text(), areas, Text2->Text()));
    // The list and the names are not cleared, so pressing Create Code again on this form would
    // insert the same map once more.
    hide();
}

void Form9::CloseImageMapWizard()
{
    hide();
}
