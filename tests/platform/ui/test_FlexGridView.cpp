/*
 * Checks FlexGridView, a table view that shows a FlexGrid through a Qt model and follows its
 * changes. The grid's fixed rows become the header, so model row r is grid row r + FixedRows.
 * Fixed columns are drawn by a frozen overlay on top of the table, and sizes and positions pass in
 * twips at 15 per pixel. Clicks, keys and scrolling are written back to the grid's current cell,
 * selection and scroll position and reported through VB-style signals. While the grid's redraw is
 * off, the view holds back changes until redraw is on again.
 */
#include "platform/ui/FlexGridView.h"

#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A schedule-like grid: a header row, two fixed columns, 100-pixel columns.
class FlexGridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ten columns, two of them fixed, and only the header row before 30 rows are added, so the
        // grid has 31 rows and the model 30.
        grid.setCols(10);
        grid.setFixedCols(2);
        grid.setRows(1);
        for (int col = 0; col < grid.Cols(); ++col) {
            grid.setTextMatrix(0, col, QString("kop%1").arg(col));
            // 1500 twips is 100 pixels, so the two fixed columns take 200 pixels.
            grid.setColWidth(col, 1500);
        }
        for (int row = 1; row <= 30; ++row)
            grid.AddItem(QString("%1\tRuiter %1\tc2\tc3").arg(row));
        view.resize(500, 300);
        view.show();
        // The window must be exposed before visualRect and the mouse tests give real positions.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QPoint centre_of(int row, int col) const
    {
        // Subtracting FixedRows turns a grid row into a model row.
        return view.visualRect(view.model()->index(row - grid.FixedRows(), col)).center();
    }

    FlexGrid grid;
    // view is declared after grid because it is built from it.
    FlexGridView view{grid};
};

TEST_F(FlexGridViewTest, ShowsTheScrollableRowsWithTheFixedRowAsHeader)
{
    const QAbstractItemModel* model = view.model();
    EXPECT_EQ(model->rowCount(), 30);
    EXPECT_EQ(model->columnCount(), 10);
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Ruiter 1");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "kop1");
    EXPECT_EQ(view.columnWidth(3), 100);

    grid.setTextMatrix(2, 1, "Jansen");
    // A width of zero hides the column.
    grid.setColWidth(4, 0);
    grid.AddItem("31");
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), "Jansen");
    EXPECT_TRUE(view.isColumnHidden(4));
    EXPECT_EQ(model->rowCount(), 31);
    // Removing grid row 1 moves the row edited above into model row 0.
    grid.RemoveItem(1);
    EXPECT_EQ(model->rowCount(), 30);
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Jansen");
    grid.AddItem("nieuwe kop", 0); // the old header row becomes the first scrollable row
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "nieuwe kop");
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), "kop0");
    EXPECT_EQ(model->rowCount(), 31);

    grid.setRowHeight(3, 0);
    grid.setRowHeight(4, 600);
    // Inserting at 2 shifts the sized rows to 4 and 5, and removing row 2 brings them back to grid
    // rows 3 and 4, which are model rows 2 and 3. Height 0 hides a row, and 600 twips is 40
    // pixels.
    grid.AddItem("32", 2); // inserted above: the sized rows move down with their heights
    grid.RemoveItem(2);
    EXPECT_TRUE(view.isRowHidden(2));
    EXPECT_EQ(view.rowHeight(3), 40);
    // A height of -1 gives the row back its default height, 16 pixels here.
    grid.setRowHeight(3, -1);
    grid.setRowHeight(4, -1);
    EXPECT_FALSE(view.isRowHidden(2));
    EXPECT_EQ(view.rowHeight(3), 16);
}

TEST_F(FlexGridViewTest, ShowsCellsAndHeaderInTheGridsFontKeepingBold)
{
    const QAbstractItemModel* model = view.model();
    grid.set_cell_format(2, 3, flex::CellFormat{0, 0, true});
    // With no font name set the model gives no font, so the view uses its own.
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::FontRole).isValid()); // the view's own font

    grid.setFontName(QStringLiteral("Courier New"));
    for (const QVariant& font : {model->data(model->index(0, 1), Qt::FontRole),
                                 model->data(model->index(1, 3), Qt::FontRole),
                                 model->headerData(1, Qt::Horizontal, Qt::FontRole)})
        EXPECT_EQ(font.value<QFont>().family(), QStringLiteral("Courier New"));
    // The family reaches cells and header alike, while bold stays only on the cell formatted at
    // grid row 2, column 3, which is model row 1.
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model->data(model->index(1, 3), Qt::FontRole).value<QFont>().bold());
}

TEST_F(FlexGridViewTest, FollowsTheGridOnlyWhenRedrawIsOn)
{
    grid.setRedraw(false);
    grid.AddItem("31");
    grid.RemoveItem(1);
    grid.RemoveItem(1);
    // While redraw is off the model still shows 30 rows.
    EXPECT_EQ(view.model()->rowCount(), 30);
    grid.setRedraw(true);
    // 31 rows minus grid rows 1 and 2 leaves 29, beginning with item "3".
    EXPECT_EQ(view.model()->rowCount(), 29);
    EXPECT_EQ(view.model()->data(view.model()->index(0, 0)).toString(), "3");
}

TEST_F(FlexGridViewTest, FollowsARowReorderAtOnce)
{
    // order[0] keeps the zero the vector starts with.
    std::vector<int> order(31);
    for (int i = 1; i <= 30; ++i)
        order[size_t(i)] = 31 - i; // the header row stays first, the rest turned round
    QSignalSpy reset(view.model(), &QAbstractItemModel::modelReset);
    grid.reorder_rows(order);
    // The whole reorder arrives as a single model reset.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(view.model()->data(view.model()->index(0, 1)).toString(), "Ruiter 30");
    EXPECT_EQ(view.model()->data(view.model()->index(29, 1)).toString(), "Ruiter 1");
}

TEST_F(FlexGridViewTest, TellsTheGridItsPlaceAndSizeInTwips)
{
    QWidget venster;
    view.setParent(&venster);
    view.setGeometry(16, 40, 400, 200);
    venster.show();
    // At 15 twips per pixel, 16, 40, 400 and 200 pixels give 240, 600, 6000 and 3000 twips.
    EXPECT_EQ(grid.Left(), 240);
    EXPECT_EQ(grid.Top(), 600);
    EXPECT_EQ(grid.Width(), 6000);
    EXPECT_EQ(grid.Height(), 3000);
    // The view is a fixture member, so it is taken out of venster before venster's destructor
    // would delete it.
    view.setParent(nullptr);
}

TEST_F(FlexGridViewTest, AClickMovesTheCurrentCellAndFiresClickAndRowColChange)
{
    QSignalSpy clicks(&view, &FlexGridView::Click);
    QSignalSpy double_clicks(&view, &FlexGridView::DblClick);
    QSignalSpy row_col(&view, &FlexGridView::RowColChange);
    // Grid row 4 is model row 3, as the current index below shows.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre_of(4, 3));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(row_col.count(), 1);
    EXPECT_EQ(view.currentIndex(), view.model()->index(3, 3));

    // Shift-click leaves the current cell at row 4 and moves only the selection end, to row 6 and
    // column 4.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, centre_of(6, 4));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.RowSel(), 6);
    EXPECT_EQ(grid.ColSel(), 4);

    // A double click arrives as press, release, double click, release: one Click, one DblClick.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre_of(2, 3));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre_of(2, 3));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centre_of(2, 3));
    EXPECT_EQ(double_clicks.count(), 1);
    // The earlier plain click, the shifted click and the click just before make 3, so the
    // double-click pair adds a DblClick but no Click.
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(FlexGridViewTest, AClickOnAFixedColumnLandsOnThatColumn)
{
    // The fixed columns are drawn by the frozen part on top of the table.
    QWidget* frozen = view.childAt(centre_of(3, 0) + view.viewport()->pos());
    ASSERT_NE(frozen, nullptr);
    // The point is mapped from view coordinates into the overlay's own, since the overlay is a
    // separate child widget.
    QTest::mouseClick(frozen, Qt::LeftButton, {}, frozen->mapFrom(&view, centre_of(3, 0) + view.viewport()->pos()));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 0);
}

TEST_F(FlexGridViewTest, KeysMoveTheCurrentCellUnlessKeyDownSwallowsThem)
{
    // Row 1, column 2 is the first scrollable cell.
    grid.set_current_cell(1, 2);
    int typed = 0;
    QObject::connect(&view, &FlexGridView::KeyPress, [&](int& key_ascii) { typed = key_ascii; });
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 3);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Left); // stops at the first scrollable column
    EXPECT_EQ(grid.Col(), 2);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 2);
    // Shift+Down extends the selection to row 3 and leaves the current row at 2.
    EXPECT_EQ(grid.RowSel(), 3);

    int seen_code = 0, seen_shift = -1;
    QObject::connect(&view, &FlexGridView::KeyDown, [&](int& key_code, int shift) {
        seen_code = key_code;
        seen_shift = shift;
        // Setting key_code to 0 swallows the key, so the view does not move the current cell.
        key_code = 0;
    });
    QTest::keyClick(&view, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(seen_code, 38);
    // Ctrl+Up is reported as code 38 with shift state 2, and the row stays at 2.
    EXPECT_EQ(seen_shift, 2);
    EXPECT_EQ(grid.Row(), 2);

    QTest::keyClick(&view, 'A', Qt::ShiftModifier);
    EXPECT_EQ(seen_code, 65);
    EXPECT_EQ(seen_shift, 1);
    // KeyPress still receives 'A' after KeyDown has set the code to 0.
    EXPECT_EQ(typed, 'A');
}

TEST_F(FlexGridViewTest, FixedColumnsStayInViewWhenTheGridScrollsSideways)
{
    // Making column 6 the left column scrolls the table sideways.
    grid.setLeftCol(6);
    EXPECT_GT(view.horizontalScrollBar()->value(), 0);
    // Right of the two fixed columns (200 pixels) the table shows column 6.
    EXPECT_EQ(view.columnAt(201), 6);
    const QWidget* at_left = view.childAt(view.viewport()->pos() + QPoint(50, 10));
    ASSERT_NE(at_left, nullptr);
    // At 50 pixels from the left, the widget found is the frozen overlay, not the viewport.
    EXPECT_NE(at_left, view.viewport());

    view.horizontalScrollBar()->setValue(0);
    // Scrolling back to 0 makes the first scrollable column, 2, the left column again.
    EXPECT_EQ(grid.LeftCol(), 2);
    view.verticalScrollBar()->setValue(view.verticalHeader()->sectionPosition(10));
    // Model row 10 at the top is grid row 11.
    EXPECT_EQ(grid.TopRow(), 11);
}

} // namespace

namespace {

TEST_F(FlexGridViewTest, ACurrentCellMovedByCodeIsBroughtIntoView)
{
    const auto in_view = [&] {
        const QRect cell = view.visualRect(view.model()->index(grid.Row() - grid.FixedRows(), grid.Col()));
        // The cell must lie inside the viewport and clear of the 200 pixels the fixed columns
        // cover.
        return view.viewport()->rect().contains(cell) && cell.left() >= 200; // right of the fixed columns
    };
    struct Move {
        const char* how;
        int row, col;
        bool redraw_off;
    };
    const Move moves[] = {
        {"down past the last line", 20, 3, false}, {"one row further", 21, 3, false}, {"back to the top", 1, 2, false},
        {"far right", 2, 9, false},               {"with redraw off", 30, 8, true},  {"left again", 30, 2, false},
    };
    for (const Move& move : moves) {
        if (move.redraw_off)
            grid.setRedraw(false);
        grid.set_current_cell(move.row, move.col);
        // Redraw is turned on after every move, so a move made with redraw off is brought into
        // view once redraw comes back.
        grid.setRedraw(true);
        EXPECT_TRUE(in_view()) << move.how;
        EXPECT_LE(grid.TopRow(), move.row) << move.how;
    }

    // Scrolled away by the user, the view stays put until the current cell moves again.
    view.verticalScrollBar()->setValue(0);
    grid.set_selection_end(29, 2);
    // Moving only the selection end does not scroll.
    EXPECT_EQ(grid.TopRow(), 1);
    grid.set_current_cell(29, 2);
    EXPECT_TRUE(in_view());
}

TEST_F(FlexGridViewTest, MouseEventsGiveButtonShiftAndTwipsInOrder)
{
    QStringList events;
    const auto record = [&events](const char* name) {
        return [&events, name](int button, int shift, double x, double y) {
            events << QString("%1 %2 %3 %4 %5").arg(name).arg(button).arg(shift).arg(x).arg(y);
        };
    };
    QObject::connect(&view, &FlexGridView::MouseDown, &view, record("down"));
    QObject::connect(&view, &FlexGridView::MouseUp, &view, record("up"));
    QObject::connect(&view, &FlexGridView::MouseMove, &view, record("move"));
    QObject::connect(&view, &FlexGridView::Click, &view, [&] { events << QString("click row %1").arg(grid.Row()); });
    grid.set_current_cell(1, 2);
    const QPoint at = centre_of(3, 3);
    const QPoint in_view = view.viewport()->mapTo(&view, at);
    // Twips are counted from the view's own pixels, not the viewport's, times 15.
    const QString twips = QString("%1 %2").arg(in_view.x() * 15).arg(in_view.y() * 15);
    QTest::mouseMove(view.viewport(), at);
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].startsWith("move 0 ")); // no button held
    EXPECT_TRUE(events[0].endsWith(twips));
    events.clear();
    // Buttons are numbered 1 for left and 2 for right, and Shift gives shift state 1. Each Click
    // arrives after its MouseUp.
    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::ShiftModifier, at);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The right button leaves the current cell; the left one moves it before MouseDown.
    EXPECT_EQ(events, (QStringList{"down 2 1 " + twips, "up 2 1 " + twips, "click row 1",
                                   "down 1 0 " + twips, "up 1 0 " + twips, "click row 3"}));
    // MouseRow and MouseCol give the grid cell under the last mouse position, grid row 3 here.
    EXPECT_EQ(view.MouseRow(), 3);
    EXPECT_EQ(view.MouseCol(), 3);

    // Over the header: row 0.
    QHeaderView* header = view.horizontalHeader();
    // Five pixels into section 4 of the header points at column 4.
    QTest::mouseMove(header->viewport(), QPoint(header->sectionViewportPosition(4) + 5, 5));
    EXPECT_EQ(view.MouseRow(), 0);
    EXPECT_EQ(view.MouseCol(), 4);
}

TEST_F(FlexGridViewTest, CellChangesWithRedrawOffRepaintOnlyThoseCells)
{
    QSignalSpy resets(view.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    grid.setRedraw(false);
    grid.setTextMatrix(5, 2, "x");
    grid.setTextMatrix(7, 3, "y");
    grid.setRow(9);
    grid.setRedraw(true);
    // No reset takes place. The two cell edits arrive as one dataChanged over the rectangle that
    // holds both, from model (4, 2) to (6, 3).
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), view.model()->index(4, 2));
    EXPECT_EQ(changed[0][1].toModelIndex(), view.model()->index(6, 3));
    // Grid row 9 is model row 8.
    EXPECT_EQ(view.currentIndex().row(), 8); // the moved current cell shown too
}

TEST(FlexGridViewLifetime, AGridDestroyedFirstLeavesAnEmptyView)
{
    auto grid = std::make_unique<FlexGrid>();
    grid->setRows(5);
    FlexGridView view(*grid);
    view.resize(300, 200);
    view.show();
    // The grid is destroyed while the view is still shown.
    grid.reset();
    EXPECT_EQ(view.model()->rowCount(), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClick(&view, Qt::Key_Down);
    // After that the view takes clicks and keys with no grid behind it and reports none.
    EXPECT_EQ(view.grid(), nullptr);
}

} // namespace
