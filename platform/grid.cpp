#include "platform/grid.h"

#include "platform/forms.h"

#include <QHeaderView>

namespace platform {

Grid::Grid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Cells take their texts from the program, never by typing into them.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    Resize(1, 1);
    connect(this, &QTableWidget::cellClicked, this, &Grid::ClickCell);
}

void Grid::SetRows(int rows)
{
    if (rows >= 1)
        Resize(rows, Cols());
}

void Grid::SetCols(int cols)
{
    if (cols >= 1)
        Resize(Rows(), cols);
}

void Grid::Resize(int rows, int cols)
{
    rows = std::min(rows, kMaxRows);
    cols = std::min(cols, kMaxCols);
    const int row = std::max(Row(), 0);
    const int col = std::max(Col(), 0);
    setRowCount(rows);
    setColumnCount(cols);
    const int kept = int(m_colWidths.size());
    m_colWidths.resize(cols, kDefaultColWidth);
    for (int c = kept; c < cols; ++c)
        setColumnWidth(c, Twips(kDefaultColWidth));
    // A current cell that went with its row or column moves to the nearest one left.
    MoveCurrent(std::min(row, rows - 1), std::min(col, cols - 1));
}

void Grid::SetRow(int row)
{
    if (row >= 0 && row < Rows())
        MoveCurrent(row, std::max(Col(), 0));
}

void Grid::SetCol(int col)
{
    if (col >= 0 && col < Cols())
        MoveCurrent(std::max(Row(), 0), col);
}

void Grid::MoveCurrent(int row, int col)
{
    // The program walking the cells leaves the view where the user put it, and scrolling to each
    // cell would cost most of the walk.
    const bool scroll = hasAutoScroll();
    setAutoScroll(false);
    setCurrentCell(row, col);
    setAutoScroll(scroll);
}

QString Grid::Text() const
{
    const QTableWidgetItem* cell = item(Row(), Col());
    return cell ? cell->text() : QString();
}

void Grid::SetText(const QString& text)
{
    if (Row() < 0 || Col() < 0)
        return;
    if (QTableWidgetItem* cell = item(Row(), Col()))
        cell->setText(text);
    else
        setItem(Row(), Col(), new QTableWidgetItem(text));
}

int Grid::ColWidth(int col) const
{
    return col >= 0 && col < m_colWidths.size() ? m_colWidths.at(col) : 0;
}

void Grid::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= m_colWidths.size())
        return;
    m_colWidths[col] = std::max(twips, 0);
    setColumnWidth(col, Twips(m_colWidths.at(col)));
}

void Grid::ClickCell(int row, int col)
{
    setCurrentCell(row, col);
    emit Click();
}

} // namespace platform
