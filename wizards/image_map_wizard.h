// The image map wizard "Image Map Wizard": rectangles, circles and polygons drawn on an image,
// each linked to a URL, inserted into the active page as a client-side map with its IMG tag.
#pragma once

#include "documents/documents.h"
#include "documents/shared_state.h"
#include "platform/buttons.h"
#include "platform/common_dialog.h"
#include "platform/forms.h"
#include "platform/image_file.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <span>

// The most vertices a polygon holds.
inline constexpr int kMaxPolygonPoints = 500;

// The AREA lines. A rectangle's and a circle's numbers stand in plain decimal, a negative one
// with its minus sign, and the URL unquoted; a polygon writes each number with a leading sign
// place (a blank, a vertex never being negative) and the URL between double quotes.
QString RectangleArea(double x1, double y1, double x2, double y2, const QString& url);
QString CircleArea(double x, double y, qint16 radius, const QString& url);
// vertices holds at least one vertex.
QString PolygonArea(std::span<const MapPoint> vertices, const QString& url);

// The distance between the two points rounded half to even, at most the largest 16-bit number.
qint16 CircleRadius(double x1, double y1, double x2, double y2);

// The whole map: the MAP element holding the AREA lines, then the IMG element that uses it. The
// names stand as typed, with nothing escaped.
QString MapText(const QString& mapName, const QStringList& areas, const QString& imageName);

class Form9 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form9(Documents& documents, QWidget* parent = nullptr);

    QFrame* const SSPanel3;                    // the tool bar
    platform::PictureButton* const SSCommand2; // the rectangle tool
    platform::PictureButton* const SSCommand1; // the circle tool
    platform::PictureButton* const SSCommand3; // the polygon tool, which starts a new polygon
    platform::PictureButton* const SSCommand4; // Delete: removes the selected line
    platform::CommandButton* const Command5;   // new: removes all lines
    QLabel* const SSPanel4;                    // the current tool's name
    QFrame* const SSPanel2;                    // frames the picture
    platform::PictureBox* const Picture1;      // the image, drawn on with the tools
    QFrame* const SSPanel1;                    // frames the list
    QListWidget* const List1;                  // the AREA lines
    QLabel* const Label1;                      // names the map name box
    platform::TextBox* const Text1;            // the map name
    QLabel* const Label2;                      // names the image file box
    platform::TextBox* const Text2;            // the image's file name, as the page links to it
    platform::CommandButton* const Command1;   // Locate: picks the image, loads it and advises
    platform::CommandButton* const Command2;   // Load: shows the image Text2 names
    platform::CommandButton* const Command3;   // Create Code: the map into the page, then hides
    platform::CommandButton* const Command4;   // Close: hides the wizard

private:
    void placeControls();
    void connectHandlers();

    void InitMapTool();
    void SelectRectangleTool();
    void SelectCircleTool();
    void SelectPolygonTool();
    void MapMouseDown(int button, int shift, int x, int y);
    void MapMouseUp(int button, int shift, int x, int y);
    void ClosePolygon();
    void DeleteArea();
    void ClearAreas();
    void LocateMapImage();
    void LoadMapImage();
    void GenerateMapCode();
    void CloseImageMapWizard();

    platform::ImageFile TwistedPixel1;
    platform::CommonDialog CommonDialog1;
    Documents& m_documents;
};
