// The shared state: the one record of process-wide variables that every window reads and writes,
// with the shared routines beside it. The document windows themselves belong to the documents
// service; this record only counts them.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <array>

class Form2;

struct FontSetting
{
    QString FontName;
    qint16 FontSize = 0;
    qint16 FontBold = 0; // -1 true, 0 false
    qint16 FontItalic = 0;
    qint16 FontUnderline = 0;

    bool operator==(const FontSetting&) const = default;
};

struct MapPoint
{
    qint16 X = 0;
    qint16 Y = 0;
};

struct SharedState
{
    // Document bookkeeping. Entry 0 of DocWindows is never used; the main window owns the windows.
    QList<QPointer<Form2>> DocWindows;
    qint16 DocCount = 0;

    QString Lf;
    QString CrLf;
    QString HomePath;
    QString CompatLine;
    QString OwnerName;
    FontSetting EditorFont;

    // Colour wizard: background, text, visited links, active links, links (slots 1 to 5).
    std::array<qint32, 6> BodyColours{};

    // Image map wizard.
    qint16 MapTool = 0;
    float MapStartX = 0;
    float MapStartY = 0;
    float MapEndX = 0;
    float MapEndY = 0;
    qint16 MapRadius = 0;
    std::array<MapPoint, 501> PolygonPoints{};
    qint16 PolygonCount = 0;

    // Templates dialog.
    std::array<QString, 501> TemplateDescriptions;
    std::array<qint32, 501> TemplateStartLines{};
    std::array<QString, 100> TemplateValues;

    // About box credits.
    std::array<QString, 401> CreditLines;
    int CreditTop = 0;
    qint16 CreditCount = 0;
};

// The record for the whole run, created empty at the program's start.
SharedState& Shared();
// Starts the record afresh (each test that builds a main window runs in a new run's state).
void ResetSharedState();

// The characters after the path's last "\" or "/", or the whole path when it has neither.
QString FileNameFromPath(const QString& path);

// Counts a new document window and resizes DocWindows so that its top index is DocCount.
void CountDocumentOpened();
// Counts a closed document window, dropping the top entry of DocWindows.
void CountDocumentClosed();

// Six upper-case hexadecimal digits, red, green, blue, of a colour value (red in the low byte).
QString HexTriplet(qint32 colour);
