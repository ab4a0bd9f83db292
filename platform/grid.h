// The grid control: a table of text cells with a current cell, column widths in twips, and a cell
// event when the user clicks a cell.
#pragma once

#include <QList>
#include <QTableWidget>

namespace platform {

class Grid final : public QTableWidget
{
    Q_OBJECT
public:
    // What the grid takes; larger counts are cut to these.
    static constexpr int kMaxRows = 1000;
    static constexpr int kMaxCols = 100;
    static constexpr int kDefaultColWidth = 1200; // twips

    // One empty cell, no fixed rows or columns.
    explicit Grid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    // Cells beyond the new count go with their texts; new cells start empty. Counts below 1 are ignored.
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);

    // The current cell, counted from 0. A place outside the grid is ignored.
    int Row() const { return currentRow(); }
    void SetRow(int row);
    int Col() const { return currentColumn(); }
    void SetCol(int col);

    // The current cell's text.
    QString Text() const;
    void SetText(const QString& text);

    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);

    void SetEnabled(bool on) { setEnabled(on); }

signals:
    // The user clicked a cell, which is now the current one. Moving the current cell in code does
    // not raise it.
    void Click();

private:
    void Resize(int rows, int cols);
    void MoveCurrent(int row, int col);
    void ClickCell(int row, int col);

    // Kept in twips: pixels would lose the odd twips of a width set and read back.
    QList<int> m_colWidths;
};

} // namespace platform
