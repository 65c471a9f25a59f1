/*
 * Tests for FlexGrid, a grid model with rows, columns, fixed header rows and columns, a current
 * cell and selection, cell formats, row data and sorting, which notifies views through
 * layout_changed, cells_changed, RowColChange and SelChange. fill_column0 and column build and
 * read a headerless single-column grid. Misuse is not thrown: the grid keeps an error number and
 * description until clear_error, and the tests check that it then changes nothing. Other tests
 * cover column positions under scrolling, how Redraw batches notifications, the revision counter,
 * and which writes are silent because the value did not change.
 */
#include "platform/FlexGrid.h"

#include <QSignalSpy>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A grid without fixed rows, as the hidden sort tables are, with the given rows in column 0.
void fill_column0(FlexGrid& grid, const QStringList& texts)
{
    // Setting the row count to zero also lowers the fixed rows to zero, so every added row is an
    // ordinary row from row 0 on.
    grid.setRows(0);
    for (const QString& text : texts)
        grid.AddItem(text);
}

QStringList column(const FlexGrid& grid, int col)
{
    QStringList texts;
    // Reads every row, fixed rows included, so the fixed header shows up as the first entry.
    for (int row = 0; row < grid.Rows(); ++row)
        texts.append(grid.TextMatrix(row, col));
    return texts;
}

TEST(FlexGrid, StartsAsTheControlDoes)
{
    FlexGrid grid;
    // A new grid is 2 x 2, with one fixed row and one fixed column and the current cell at (1,1).
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ColWidth(0), flex::default_col_width);
    EXPECT_EQ(grid.RowHeight(1), flex::default_row_height);
    EXPECT_TRUE(grid.Redraw());
}

TEST(FlexGrid, AddItemSplitsAtTabsInsertsAtAnIndexAndDropsExtraFields)
{
    FlexGrid grid;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(0);
    grid.setCols(3);
    // The fourth field "d" has no column in a 3-column grid and is dropped without an error.
    grid.AddItem("a\tb\tc\td");
    grid.AddItem("x");
    // Index 1 inserts before "x", so the rows end up a, 1, x, and the empty middle field clears
    // column 1.
    grid.AddItem("1\t\t3", 1);
    ASSERT_EQ(grid.Rows(), 3);
    const QStringList expected[] = {{"a", "b", "c"}, {"1", "", "3"}, {"x", "", ""}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(grid.TextMatrix(row, col), expected[row][col]) << row << "," << col;
    EXPECT_EQ(grid.error_number(), 0);
}

TEST(FlexGrid, RemoveItemShiftsTheRowsBelowWithTheirData)
{
    FlexGrid grid;
    fill_column0(grid, {"a", "b", "c"});
    grid.setRowData(2, 42);
    // Removing row "b" moves row "c" up, and its row data 42 moves with it to row 1.
    grid.RemoveItem(1);
    EXPECT_EQ(column(grid, 0), (QStringList{"a", "c"}));
    EXPECT_EQ(grid.RowData(1), 42);
    grid.RemoveItem(0);
    grid.RemoveItem(0);
    // Removing every row is allowed and leaves a grid with no rows and no error.
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.error_number(), 0);
}

TEST(FlexGrid, RowPositionMovesOneRowAndShiftsTheRowsBetween)
{
    const struct {
        int row, position;
        QStringList order;
    } cases[] = {
        {1, 3, {"a", "c", "d", "b", "e"}},
        {3, 1, {"a", "d", "b", "c", "e"}},
        {0, 4, {"b", "c", "d", "e", "a"}},
        {4, 0, {"e", "a", "b", "c", "d"}},
        {2, 2, {"a", "b", "c", "d", "e"}},
    };
    for (const auto& c : cases) {
        FlexGrid grid;
        fill_column0(grid, {"a", "b", "c", "d", "e"});
        for (int row = 0; row < 5; ++row)
            grid.setRowData(row, row);
        grid.set_cell_format(c.row, 1, {0xFF, 0, true});
        grid.setRowPosition(c.row, c.position);
        EXPECT_EQ(column(grid, 0), c.order) << c.row << " to " << c.position;
        EXPECT_EQ(grid.RowData(c.position), c.row);
        // The cell format moves with the row, like the text and the row data.
        EXPECT_TRUE(grid.cell_format(c.position, 1).bold);
    }
}

TEST(FlexGrid, ReorderPutsAllRowsInTheGivenOrderWithOneNotification)
{
    FlexGrid grid;
    fill_column0(grid, {"a", "b", "c", "d", "e"});
    grid.setRowData(4, 44);
    grid.set_cell_format(4, 1, {0xFF, 0, true});
    grid.set_current_cell(2, 1);
    QSignalSpy layout(&grid, &FlexGrid::layout_changed);
    // Entry i names the old row that becomes row i, so the old row 4 ("e") becomes row 1.
    grid.reorder_rows({0, 4, 2, 1, 3});
    EXPECT_EQ(column(grid, 0), QStringList({"a", "e", "c", "b", "d"}));
    EXPECT_EQ(grid.RowData(1), 44);
    EXPECT_TRUE(grid.cell_format(1, 1).bold);
    // The current row is still 2, where "c" stays.
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(layout.count(), 1);

    // Not a permutation of all rows: refused, nothing moves.
    for (const std::vector<int>& fout : {std::vector<int>{0, 1, 2, 3}, {0, 1, 2, 3, 3}, {0, 1, 2, 3, 5}}) {
        grid.clear_error();
        grid.reorder_rows(fout);
        EXPECT_EQ(grid.error_number(), flex::errInvalidPropertyValue);
        EXPECT_EQ(column(grid, 0), QStringList({"a", "e", "c", "b", "d"}));
    }
    // The refused reorders sent no layout notification.
    EXPECT_EQ(layout.count(), 1);
}

TEST(FlexGrid, ColumnPositionsFollowTheFixedColumnsAndTheScroll)
{
    FlexGrid grid;
    grid.setCols(6);
    grid.setFixedCols(2);
    grid.setRows(3);
    for (int col = 0; col < 6; ++col)
        grid.setColWidth(col, 1000 + 100 * col);
    // Column 3 gets zero width, so it starts where column 4 starts but is never visible.
    grid.setColWidth(3, 0);
    // The geometry is in twips: left 240, top 600, width 5000, height 3000.
    grid.set_geometry(240, 600, 5000, 3000);
    EXPECT_EQ(grid.Left(), 240);
    EXPECT_EQ(grid.Top(), 600);

    const struct { int left_col; int col; int pos; bool visible; } cases[] = {
        {2, 0, 0, true},       {2, 1, 1000, true},    {2, 2, 2100, true},
        {2, 3, 3300, false},   // no width
        {2, 4, 3300, true},    {2, 5, 4700, true},    // starts inside the 5000 twips
        {4, 2, 900, false},    // scrolled out to the left
        {4, 4, 2100, true},    {4, 5, 3500, true},
    };
    for (const auto& c : cases) {
        grid.setLeftCol(c.left_col);
        EXPECT_EQ(grid.ColPos(c.col), c.pos) << c.left_col << "/" << c.col;
        EXPECT_EQ(grid.ColIsVisible(c.col), c.visible) << c.left_col << "/" << c.col;
    }
    grid.setLeftCol(2);
    grid.set_geometry(240, 600, 4700, 3000);
    // A column that starts exactly at the grid's right edge is not visible.
    EXPECT_FALSE(grid.ColIsVisible(5)); // begins where the grid ends
}

TEST(FlexGrid, OutOfRangeUseChangesNothingAndKeepsAnError)
{
    // Each entry goes out of range for a grid of 3 rows and 2 columns with one fixed row and
    // column, for example Row 3, LeftCol 2 or an AddItem index of 4.
    const std::pair<const char*, std::function<void(FlexGrid&)>> misuses[] = {
        {"TextMatrix read", [](FlexGrid& g) { (void)g.TextMatrix(3, 0); }},
        {"TextMatrix write", [](FlexGrid& g) { g.setTextMatrix(0, 2, "x"); }},
        {"negative cell", [](FlexGrid& g) { g.setTextMatrix(-1, 0, "x"); }},
        {"Row", [](FlexGrid& g) { g.setRow(3); }},
        {"Col", [](FlexGrid& g) { g.setCol(-1); }},
        {"RowSel", [](FlexGrid& g) { g.setRowSel(9); }},
        {"TopRow in the fixed rows", [](FlexGrid& g) { g.setTopRow(0); }},
        {"LeftCol", [](FlexGrid& g) { g.setLeftCol(2); }},
        {"ColWidth", [](FlexGrid& g) { g.setColWidth(2, 100); }},
        {"RowHeight", [](FlexGrid& g) { g.setRowHeight(-1, 100); }},
        {"ColAlignment value", [](FlexGrid& g) { g.setColAlignment(0, 10); }},
        {"RowData", [](FlexGrid& g) { g.setRowData(3, 1); }},
        {"ColPos", [](FlexGrid& g) { (void)g.ColPos(2); }},
        {"RowPosition", [](FlexGrid& g) { g.setRowPosition(0, 3); }},
        {"AddItem index", [](FlexGrid& g) { g.AddItem("x", 4); }},
        {"RemoveItem", [](FlexGrid& g) { g.RemoveItem(3); }},
        {"cell format", [](FlexGrid& g) { g.set_cell_format(0, 5, {1, 1, true}); }},
        {"FixedRows above Rows", [](FlexGrid& g) { g.setFixedRows(4); }},
        {"negative Rows", [](FlexGrid& g) { g.setRows(-1); }},
        {"numeric sort", [](FlexGrid& g) { g.setSort(3); }},
    };
    for (const auto& [name, misuse] : misuses) {
        FlexGrid grid;
        grid.setRows(3);
        grid.setTextMatrix(1, 1, "b");
        grid.setTextMatrix(2, 1, "a");
        QSignalSpy changes(&grid, &FlexGrid::layout_changed);
        // The misuse must leave the shape, the texts and the notifications exactly as they were.
        misuse(grid);
        EXPECT_NE(grid.error_number(), 0) << name;
        EXPECT_FALSE(grid.error_description().isEmpty()) << name;
        EXPECT_EQ(grid.Rows(), 3) << name;
        EXPECT_EQ(grid.FixedRows(), 1) << name;
        EXPECT_EQ(column(grid, 1), (QStringList{"", "b", "a"})) << name;
        EXPECT_EQ(changes.count(), 0) << name;
        // The error stays until it is cleared explicitly.
        grid.clear_error();
        EXPECT_EQ(grid.error_number(), 0);
    }
}

TEST(FlexGrid, OnlyTheHeaderRowMayBeLeftAndFewerRowsLowerTheFixedRows)
{
    FlexGrid grid;
    grid.setRows(5);
    grid.setRow(4);
    // When only one row is left, it stays fixed and the current row and selection move onto it.
    grid.setRows(1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.RowSel(), 0);
    grid.AddItem("1\tRuiter");
    EXPECT_EQ(grid.TextMatrix(1, 1), "Ruiter");
    // With no rows left, the fixed row count drops to zero, and reading cell (0,0) gives an empty
    // string and sets an error.
    grid.setRows(0);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.TextMatrix(0, 0), QString());
    EXPECT_NE(grid.error_number(), 0);
}

TEST(FlexGrid, SettingRowOrColMakesTheSelectionTheCurrentCellAndFiresTheEvents)
{
    FlexGrid grid;
    grid.setRows(10);
    grid.setCols(5);
    QSignalSpy row_col(&grid, &FlexGrid::RowColChange);
    QSignalSpy selection(&grid, &FlexGrid::SelChange);
    grid.setRow(3);
    grid.setRowSel(6);
    grid.setColSel(4);
    // setRow(3) fired RowColChange once, and setRow, setRowSel and setColSel each fired SelChange,
    // which makes three.
    EXPECT_EQ(row_col.count(), 1);
    EXPECT_EQ(selection.count(), 3);
    grid.setCol(2);
    // Setting Col collapses the selection back onto the current cell.
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 2);
    grid.setRow(3); // unchanged: no event
    // The second event came from setCol(2); setting Row to its current value added none.
    EXPECT_EQ(row_col.count(), 2);
    // set_current_cell sets row and column together and fires a single RowColChange.
    grid.set_current_cell(5, 1);
    EXPECT_EQ(row_col.count(), 3);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.Col(), 1);
}

TEST(FlexGrid, CellFormatsGoToTheCurrentCellOrWithFillRepeatToTheSelection)
{
    FlexGrid grid;
    grid.setRows(5);
    grid.setCols(4);
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(3);
    grid.setColSel(2);
    grid.setCellBackColor(0x00FF00);
    EXPECT_EQ(grid.cell_format(1, 1).back_color, 0x00FF00);
    // Without fill repeat the colour goes only to the current cell, not to the far corner of the
    // selection.
    EXPECT_EQ(grid.cell_format(3, 2).back_color, 0);

    grid.setFillStyle(flex::flexFillRepeat);
    grid.setCellFontBold(true);
    grid.setCellForeColor(0x0000FF);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) {
            // Rows 1-3 and columns 1-2 are the selection that runs from the current cell to RowSel
            // and ColSel.
            const bool inside = row >= 1 && row <= 3 && col >= 1 && col <= 2;
            EXPECT_EQ(grid.cell_format(row, col).bold, inside) << row << "," << col;
            EXPECT_EQ(grid.cell_format(row, col).fore_color, inside ? 0x0000FF : 0);
        }
    // The Cell properties read back the format of the current cell.
    EXPECT_TRUE(grid.CellFontBold());
    EXPECT_EQ(grid.CellBackColor(), 0x00FF00);
}

TEST(FlexGrid, ClearEmptiesTextsAndFormatsButKeepsTheShape)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setTextMatrix(0, 1, "Ruiter");
    grid.setTextMatrix(2, 1, "Jansen");
    grid.set_cell_format(2, 1, {0xFF, 0, true});
    grid.setColWidth(1, 2000);
    grid.setRowData(2, 7);
    grid.Clear();
    // Clear empties the fixed row's text as well.
    EXPECT_EQ(grid.TextMatrix(0, 1), QString());
    EXPECT_EQ(grid.TextMatrix(2, 1), QString());
    EXPECT_EQ(grid.cell_format(2, 1), flex::CellFormat{});
    EXPECT_EQ(grid.Rows(), 3);
    // Clear keeps the grid's shape: row count, column widths and row data all survive.
    EXPECT_EQ(grid.ColWidth(1), 2000);
    EXPECT_EQ(grid.RowData(2), 7);
}

TEST(FlexGrid, WidthsHeightsAndAlignment)
{
    FlexGrid grid;
    grid.setColWidth(1, 0);
    EXPECT_EQ(grid.ColWidth(1), 0);
    // A width of -1 puts back the default width, while 0 keeps the column at zero width.
    grid.setColWidth(1, -1);
    EXPECT_EQ(grid.ColWidth(1), flex::default_col_width);
    grid.setRowHeight(1, 300);
    EXPECT_EQ(grid.RowHeight(1), 300);
    grid.setColAlignment(1, flex::flexAlignRightCenter);
    grid.setFixedAlignment(1, flex::flexAlignCenterCenter);
    EXPECT_EQ(grid.ColAlignment(1), flex::flexAlignRightCenter);
    EXPECT_EQ(grid.FixedAlignment(1), flex::flexAlignCenterCenter);
    // A column whose alignment was never set reports flexAlignGeneral.
    EXPECT_EQ(grid.ColAlignment(0), flex::flexAlignGeneral);
}

TEST(FlexGrid, ViewsHearNothingWhileRedrawIsOffAndOneRefreshAfter)
{
    FlexGrid grid;
    QSignalSpy layout(&grid, &FlexGrid::layout_changed);
    QSignalSpy cells(&grid, &FlexGrid::cells_changed);
    grid.setRedraw(false);
    for (int i = 0; i < 10; ++i)
        grid.AddItem("x");
    grid.setTextMatrix(1, 1, "y");
    grid.setRow(5);
    // With Redraw off, added rows, text writes and a moved current cell notify nothing.
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(cells.count(), 0);
    grid.setRedraw(true);
    // Turning Redraw back on sends a single layout_changed that covers everything done meanwhile.
    EXPECT_EQ(layout.count(), 1);
    grid.setRedraw(false);
    grid.setRedraw(true);
    // An off-and-on switch with no change in between sends nothing.
    EXPECT_EQ(layout.count(), 1);
    grid.setTextMatrix(2, 1, "z");
    // With Redraw back on, a single cell write again gives one cells_changed.
    EXPECT_EQ(cells.count(), 1);
}

TEST(FlexGrid, RedrawGuardPutsTheSwitchBackAsFound)
{
    FlexGrid grid;
    QSignalSpy layout(&grid, &FlexGrid::layout_changed);
    {
        const RedrawOff buiten(grid);
        {
            // The inner guard finds Redraw already off, so leaving its scope must keep it off.
            const RedrawOff binnen(grid);
            grid.AddItem("x");
        }
        EXPECT_FALSE(grid.Redraw()); // still off for the outer work
        EXPECT_EQ(layout.count(), 0);
    }
    EXPECT_TRUE(grid.Redraw());
    // Only the outer guard turns Redraw back on, which sends the single refresh.
    EXPECT_EQ(layout.count(), 1);
}

TEST(FlexGrid, SortsTextsByCharacterCodeOrIgnoringCaseKeepingEqualKeysInOrder)
{
    const struct {
        int setting;
        QStringList order;
    } cases[] = {
        {flex::flexSortStringAscending, {"10|1", "9|2", "B|3", "a|4", "b|5", "b|6"}},
        {flex::flexSortStringDescending, {"b|5", "b|6", "a|4", "B|3", "9|2", "10|1"}},
        {flex::flexSortStringNoCaseAscending, {"10|1", "9|2", "a|4", "b|5", "B|3", "b|6"}},
    };
    for (const auto& c : cases) {
        FlexGrid grid;
        grid.setFixedCols(0);
        grid.setCols(2);
        grid.setRows(1); // header row stays in place
        grid.setTextMatrix(0, 0, "kop");
        for (const char* item : {"b\t5", "9\t2", "B\t3", "a\t4", "10\t1", "b\t6"})
            grid.AddItem(item);
        grid.setCol(0); // Row = RowSel: every scrollable row
        // The key is column 0 alone, because setCol(0) collapsed ColSel onto Col.
        grid.setSort(c.setting);
        QStringList order;
        for (int row = 1; row < grid.Rows(); ++row)
            order.append(grid.TextMatrix(row, 0) + "|" + grid.TextMatrix(row, 1));
        EXPECT_EQ(order, c.order) << c.setting;
        EXPECT_EQ(grid.TextMatrix(0, 0), "kop");
    }
}

TEST(FlexGrid, SortTakesOnlyTheSelectedRowsAndKeysLeftToRight)
{
    FlexGrid grid;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(2);
    fill_column0(grid, {"z", "b", "b", "a", "0"});
    grid.setTextMatrix(1, 1, "2");
    grid.setTextMatrix(2, 1, "1");
    grid.setCol(0);
    grid.setRow(1);
    grid.setRowSel(3);
    grid.setColSel(1);
    grid.setSort(flex::flexSortStringAscending);
    // Only rows 1-3 are sorted, by column 0 and then by column 1: (a,""), (b,1), (b,2); rows 0 and
    // 4 stay where they are.
    EXPECT_EQ(column(grid, 0), (QStringList{"z", "a", "b", "b", "0"}));
    EXPECT_EQ(column(grid, 1), (QStringList{"", "", "1", "2", ""}));
}

} // namespace

TEST(FlexGrid, RevisionMovesOnEveryChangeEvenWithRedrawOff)
{
    FlexGrid grid, other;
    // Two new grids start with different revisions, so a revision also tells grids apart.
    EXPECT_NE(grid.revision(), other.revision());
    grid.setRedraw(false);
    const std::vector<std::function<void()>> changes = {
        [&] { grid.setTextMatrix(1, 1, QStringLiteral("a")); },
        [&] { grid.AddItem(QStringLiteral("b")); },
        [&] { grid.setRowPosition(2, 1); },
        [&] { grid.RemoveItem(1); },
        [&] { grid.setRows(5); },
        [&] { grid.setCols(4); },
        [&] { grid.Clear(); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        const uint64_t before = grid.revision();
        changes[i]();
        EXPECT_NE(grid.revision(), before) << i;
    }
    // Reading a cell and moving the current row leave the revision unchanged.
    const uint64_t before = grid.revision();
    (void)grid.TextMatrix(1, 1);
    grid.setRow(2);
    EXPECT_EQ(grid.revision(), before);
}
namespace {

TEST(FlexGrid, ColPosCountsFixedColumnsThenFromTheLeftColumn)
{
    FlexGrid grid;
    grid.setCols(6);
    grid.setFixedCols(2);
    for (int col = 0; col < 6; ++col)
        grid.setColWidth(col, 100 * (col + 1));
    EXPECT_EQ(grid.ColPos(0), 0);
    EXPECT_EQ(grid.ColPos(1), 100);
    EXPECT_EQ(grid.ColPos(2), 300);
    // The fixed columns take 300 twips, and column 4 follows columns 2 and 3: 300 + 300 + 400 =
    // 1000.
    EXPECT_EQ(grid.ColPos(4), 300 + 300 + 400);
    grid.setLeftCol(4);
    // With LeftCol 4, scrolling starts right after the 300 twips of fixed columns.
    EXPECT_EQ(grid.ColPos(4), 300);
    EXPECT_EQ(grid.ColPos(5), 800);
    // A column scrolled out to the left gets a negative position, here 300 - 400 = -100.
    EXPECT_EQ(grid.ColPos(3), 300 - 400);
    // Fixed columns keep their positions whatever the scroll.
    EXPECT_EQ(grid.ColPos(1), 100);
    // Column 6 does not exist, so ColPos returns 0 and sets errSubscriptOutOfRange.
    EXPECT_EQ(grid.ColPos(6), 0);
    EXPECT_EQ(grid.error_number(), flex::errSubscriptOutOfRange);
}

TEST(FlexGrid, WritingTheSameValueTellsTheViewsNothing)
{
    FlexGrid grid;
    grid.setTextMatrix(1, 1, "a");
    grid.setColWidth(1, 500);
    grid.setColAlignment(1, flex::flexAlignLeftCenter);
    grid.setFixedAlignment(1, flex::flexAlignLeftCenter);
    grid.set_cell_format(1, 1, {5, 6, true});
    grid.setBackColor(7);
    QSignalSpy cells(&grid, &FlexGrid::cells_changed);
    QSignalSpy layout(&grid, &FlexGrid::layout_changed);
    grid.setTextMatrix(1, 1, "a");
    grid.setColWidth(1, 500);
    grid.setColAlignment(1, flex::flexAlignLeftCenter);
    grid.setFixedAlignment(1, flex::flexAlignLeftCenter);
    grid.set_cell_format(1, 1, {5, 6, true});
    grid.setBackColor(7);
    // Writing back identical text, width, alignments, format and back colour notified nothing.
    EXPECT_EQ(cells.count() + layout.count(), 0);
    grid.setTextMatrix(1, 1, "b");
    grid.setColWidth(1, 600);
    EXPECT_EQ(cells.count(), 1);
    // A new cell text sends cells_changed, and a new column width sends layout_changed.
    EXPECT_EQ(layout.count(), 1);
}

} // namespace
