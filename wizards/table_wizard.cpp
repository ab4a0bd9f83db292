/*
 * Builds a dialog in which a table is described and then inserted as HTML into the active page.
 * Typing a row or column count resizes the grids at once, and a click on a grid cell asks for its
 * text and widens the column to fit. Until Create is pressed, the controls themselves hold all of
 * the table's state. Create then reads the grids into plain lists, turns those into HTML fragments
 * with a function that touches no widget, and replaces the page's selection with the joined text.
 */
#include "wizards/table_wizard.h"

#include "documents/shared_state.h"
#include "platform/look.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/values.h"

#include <QFontMetrics>
#include <QTableWidgetItem>

#include <algorithm>

namespace {

constexpr int kCellMargin = 500; // twips beside an answer's text

// A cell that was never filled may have no item, and it reads as empty text, so it still yields
// its own heading or data cell and the later columns keep their places.
QString CellText(const platform::Grid* grid, int row, int col)
{
    const QTableWidgetItem* cell = grid->item(row, col);
    return cell ? cell->text() : QString();
}

// The instruction line, in a larger face, centred in a sunken frame.
QLabel* InstructionLine(QWidget* parent)
{
    auto* label = new QLabel(
        QStringLiteral(
            "The table wizard will help you create a table by entering dimensions and data below."),
        parent);
    label->setFont(platform::DialogFont(9.75));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QCheckBox* HeadingsCheck(QWidget* parent)
{
    auto* check = new QCheckBox(QStringLiteral("Use Headings"), parent);
    check->setChecked(true);
    return check;
}

// Creates a box with its starting text in one expression, because the form's const pointer members
// can only be set in the constructor's initialiser list.
platform::TextBox* MakeBox(const QString& text, QWidget* parent)
{
    auto* box = new platform::TextBox(parent);
    box->SetText(text);
    return box;
}

} // namespace

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which GridCount then
// turns down.
double BoxNumber(const QString& text)
{
    return platform::RoundHalfEven(platform::Val(text));
}

std::optional<int> GridCount(double number, int largest)
{
    if (!(number >= 1)) // NaN too
        return std::nullopt;
    // The limit is compared while the number is still a double, since converting one too large for
    // an int is undefined. With a largest count of 100, 250 gives 100 and 7 gives 7.
    return number >= largest ? largest : int(number);
}

// The row and cell tags are left unclosed, as HTML allows, and a line break ends each row. Two
// rows of three columns with headings make 17 fragments: the table tag, five for the heading row,
// five for each data row and the closing tag.
QStringList TableFragments(const QString& border, const QString& background, bool useHeadings,
                           const QStringList& headings, const QList<QStringList>& cells,
                           const QString& lineBreak)
{
    QStringList fragments;
    fragments << QStringLiteral("<table border=") + border + QStringLiteral(" bgcolor=") + background +
                     QStringLiteral(">") + lineBreak;
    if (useHeadings) {
        fragments << QStringLiteral("<tr>");
        for (const QString& heading : headings)
            fragments << QStringLiteral("<th>") + heading;
        fragments << lineBreak;
    }
    for (const QStringList& row : cells) {
        fragments << QStringLiteral("<tr>");
        for (const QString& cell : row)
            fragments << QStringLiteral("<td>") + cell;
        fragments << lineBreak;
    }
    fragments << QStringLiteral("</table>");
    return fragments;
}

// Members are initialised in the order the class declares them, so each frame must stay declared
// ahead of the controls that take it as parent.
Form15::Form15(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Table Wizard"), {2370, 2205, 7935, 6495}, parent),
      Label1(InstructionLine(this)), Frame1(new QGroupBox(QStringLiteral("Dimensions"), this)),
      Label2(platform::RightAlignedLabel(QStringLiteral("Rows (Y)"), Frame1)),
      Text1(new platform::TextBox(Frame1)),
      Label3(platform::RightAlignedLabel(QStringLiteral("Columns (X)"), Frame1)),
      Text2(new platform::TextBox(Frame1)), Check1(HeadingsCheck(Frame1)),
      Label4(platform::RightAlignedLabel(QStringLiteral("Border"), Frame1)),
      Text3(MakeBox(QStringLiteral("0"), Frame1)),
      Label5(platform::RightAlignedLabel(QStringLiteral("Background"), Frame1)),
      Text4(MakeBox(QStringLiteral("#FFFFFF"), Frame1)),
      Frame2(new QGroupBox(QStringLiteral("Headings"), this)), Grid1(new platform::Grid(Frame2)),
      Frame3(new QGroupBox(QStringLiteral("Data"), this)), Grid2(new platform::Grid(Frame3)),
      Command1(new platform::CommandButton(QStringLiteral("Cr&eate"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Close"), this)), m_documents(documents)
{
    placeControls();
    connectHandlers();
}

void Form15::placeControls()
{
    // A control inside a frame is placed within that frame.
    platform::PlaceControls({
        {Label1, 60, 120, 7815, 315},
        {Frame1, 60, 540, 7815, 975},
        // within Frame1
        {Label2, 240, 240, 975, 315},
        {Text1, 1320, 180, 915, 345},
        {Label3, 2400, 240, 915, 255},
        {Text2, 3480, 180, 855, 315},
        {Check1, 4620, 180, 1515, 315},
        {Label4, 240, 660, 975, 255},
        {Text3, 1320, 600, 915, 285},
        {Label5, 2400, 600, 915, 315},
        {Text4, 3480, 600, 855, 285},
        // on the form
        {Frame2, 60, 1560, 7815, 1275},
        {Grid1, 120, 240, 7575, 735}, // within Frame2
        {Frame3, 60, 2880, 7815, 2835},
        {Grid2, 120, 300, 7575, 2415}, // within Frame3
        {Command1, 6000, 5940, 915, 435},
        {Command2, 7020, 5940, 855, 435},
    });
}

void Form15::connectHandlers()
{
    // Only the two size boxes act while being typed in; border and background are read when Create
    // is pressed.
    connect(Text1, &platform::TextBox::Change, this, &Form15::SetTableRows);
    connect(Text2, &platform::TextBox::Change, this, &Form15::SetTableColumns);
    // The clicked signal comes from the user's clicks and not from setChecked, so code that sets
    // the box must also update the heading grid.
    connect(Check1, &QCheckBox::clicked, this, &Form15::ToggleHeadings);
    connect(Grid1, &platform::Grid::Click, this, &Form15::EnterHeading);
    connect(Grid2, &platform::Grid::Click, this, &Form15::EnterCellData);
    connect(Command1, &QPushButton::clicked, this, &Form15::GenerateTable);
    connect(Command2, &QPushButton::clicked, this, &Form15::CloseTableWizard);
}

void Form15::addtext(const QString& A)
{
    m_documents.replaceSelection(A);
}

// A number below 1 leaves the grid at its present size, so a passing 0 during typing does not
// resize it.
void Form15::SetTableRows()
{
    if (const std::optional<int> rows = GridCount(BoxNumber(Text1->Text()), platform::Grid::kMaxRows))
        Grid2->SetRows(*rows);
}

// Both grids must keep the same column count, since WidenColumn uses one index for both and the
// headings stand over the data columns by position.
void Form15::SetTableColumns()
{
    if (const std::optional<int> cols = GridCount(BoxNumber(Text2->Text()), platform::Grid::kMaxCols)) {
        Grid1->SetCols(*cols);
        Grid2->SetCols(*cols);
    }
}

// Unchecking does not clear the headings; GenerateTable looks at the box itself to decide whether
// to use them.
void Form15::ToggleHeadings()
{
    Grid1->SetEnabled(Check1->isChecked());
}

// At 15 twips to a pixel, an answer 40 pixels wide needs 600 + 500 = 1100 twips, and an empty one
// still gets the 500 of margin.
int Form15::AnswerWidth(const QString& answer) const
{
    return platform::TwipsFromPixels(QFontMetrics(font()).horizontalAdvance(answer)) + kCellMargin;
}

// Columns at 700 and 1200 both become 1500 for a W of 1500, while a W of 600 changes neither.
void Form15::WidenColumn(int c, int W)
{
    if (Grid2->ColWidth(c) < W || Grid1->ColWidth(c) < W) {
        Grid2->SetColWidth(c, W);
        Grid1->SetColWidth(c, W);
    }
}

void Form15::EnterHeading()
{
    // Columns count from 0, so the prompt for the first one names column 0.
    const int c = Grid1->Col();
    const QString answer =
        platform::InputBox(QStringLiteral("Enter the heading for column ") + QString::number(c));
    Grid1->SetText(answer);
    const int W = AnswerWidth(answer);
    // The heading column takes exactly this width, even if it was wider before; WidenColumn then
    // brings the data column up to it if that is narrower.
    Grid1->SetColWidth(c, W);
    WidenColumn(c, W);
}

// The prompt's column and row both count from 0. Unlike a heading, a short answer here never
// narrows its column.
void Form15::EnterCellData()
{
    const int c = Grid2->Col();
    const int r = Grid2->Row();
    const QString answer =
        platform::InputBox(QStringLiteral("Enter the data for column ") + QString::number(c) +
                           QStringLiteral(" row ") + QString::number(r));
    Grid2->SetText(answer);
    WidenColumn(c, AnswerWidth(answer));
}

// The table's size comes from the grids and not from the boxes, so a number the boxes' handlers
// turned down or capped has no effect here.
void Form15::GenerateTable()
{
    // Every cell is read where it is, and each grid's current cell then moved once to where a walk
    // through the cells leaves it: the heading grid's last column, the data grid's last cell.
    // Moving the current cell to each of the largest grid's 100,000 cells would cost most of Create.
    QStringList headings;
    if (Check1->isChecked()) {
        // Headings come from the heading grid's current row; a negative row, meaning no current
        // cell, falls back to the first.
        const int row = std::max(Grid1->Row(), 0);
        for (int c = 0; c < Grid1->Cols(); ++c)
            headings << CellText(Grid1, row, c);
        Grid1->SetCol(Grid1->Cols() - 1);
    }
    QList<QStringList> cells;
    cells.reserve(Grid2->Rows());
    for (int r = 0; r < Grid2->Rows(); ++r) {
        QStringList row;
        row.reserve(Grid2->Cols());
        for (int c = 0; c < Grid2->Cols(); ++c)
            row << CellText(Grid2, r, c);
        cells << row;
    }
    Grid2->SetCol(Grid2->Cols() - 1);
    Grid2->SetRow(Grid2->Rows() - 1);
    const QStringList fragments =
        TableFragments(Text3->Text(), Text4->Text(), Check1->isChecked(), headings, cells, Shared().CrLf);
    // The pieces go in as one text, one edit of the page: the same text, caret and mark as piece
    // by piece, without an edit and its events for each of the largest table's 100,000 pieces.
    const platform::WaitCursor wait;
    addtext(fragments.join(QString()));
}

// Hiding leaves the boxes and grids as they are, so the same table is still there if this wizard
// is shown again.
void Form15::CloseTableWizard()
{
    hide();
}
