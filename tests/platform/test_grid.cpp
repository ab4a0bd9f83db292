/*
 * Drives the grid through its current cell, the one that SetRow and SetCol choose and that Text
 * and SetText work on. The tests cover resizing, column widths in twips, and the difference
 * between moving the cell from code and by a click.
 */
#include "platform/forms.h"
#include "platform/grid.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void SetCell(platform::Grid& grid, int row, int col, const QString& text)
{
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetText(text);
}

// Reading moves the current cell as well, so a test must check the position before it calls this.
QString Cell(platform::Grid& grid, int row, int col)
{
    grid.SetRow(row);
    grid.SetCol(col);
    return grid.Text();
}

void ClickCell(platform::Grid& grid, int row, int col)
{
    // The centre is in viewport coordinates, so the click has to go to the viewport and not to the
    // grid.
    const QPoint centre = grid.visualRect(grid.model()->index(row, col)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

TEST(Grid, ResizingKeepsTheCellsThatRemain)
{
    platform::Grid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    SetCell(grid, 0, 0, "kept");
    SetCell(grid, 2, 2, "dropped");
    grid.SetColWidth(1, 2000);

    grid.SetRows(2);
    grid.SetCols(2);
    // SetCell left the current cell at 2, 2, which a grid of two by two no longer has.
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(1, 1)) << "the current cell moves into the grid";
    grid.SetRows(3);
    grid.SetCols(3);
    EXPECT_EQ(Cell(grid, 0, 0), "kept");
    EXPECT_EQ(Cell(grid, 2, 2), "") << "a cell that went comes back empty";
    EXPECT_EQ(grid.ColWidth(1), 2000);
    EXPECT_EQ(grid.ColWidth(2), platform::Grid::kDefaultColWidth);

    grid.SetRows(0);
    grid.SetCols(-1);
    grid.SetRows(1'000'000);
    grid.SetCols(1'000'000);
    EXPECT_EQ(grid.Rows(), platform::Grid::kMaxRows);
    EXPECT_EQ(grid.Cols(), platform::Grid::kMaxCols);
}

TEST(Grid, WidthsAreKeptInTwips)
{
    platform::Grid grid;
    // Not a round number of pixels: at 15 twips each it is about 100.5, so a width worked back
    // from pixels would not be 1507.
    grid.SetColWidth(0, 1507);
    EXPECT_EQ(grid.ColWidth(0), 1507);
    EXPECT_EQ(grid.columnWidth(0), platform::Twips(1507));
}

TEST(Grid, OnlyTheUsersClickRaisesTheCellEvent)
{
    platform::Grid grid;
    grid.resize(400, 200);
    grid.SetRows(3);
    grid.SetCols(3);
    grid.show();
    QSignalSpy clicks(&grid, &platform::Grid::Click);

    grid.SetRow(2);
    grid.SetCol(1);
    EXPECT_EQ(clicks.count(), 0);

    ClickCell(grid, 1, 2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(2, 1));

    // A disabled grid must neither raise the event nor move its current cell.
    grid.SetEnabled(false);
    ClickCell(grid, 0, 0);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(2, 1));
}
