/*
 * Holds the grid's data and tells views how it changed. Each row is a GridRow reached through a
 * pointer, and its cell vector is sized to cols_. Per-column settings live in columns_. Setters
 * that take an index check it; when the index is bad they record the error through fail and change
 * nothing. Cell edits report through notify_cells, and row or shape changes through notify_rows or
 * notify_layout; each of these also takes a new revision from a counter shared by all grids.
 * Setters that move the position snapshot position() first, then change and clamp, then call
 * announce(before) to fire the control's events. While redraw_ is off, view notices are gathered
 * in the missed_* fields, and setRedraw(true) sends them once.
 */
#include "platform/FlexGrid.h"

#include "platform/VbColor.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

using flex::CellFormat;

FlexGrid::FlexGrid(QObject* parent)
    : QObject(parent), back_color_(vbcolor::vbWindowBackground), revision_(next_revision())
{
    // cols_ must be set before new_row runs, because new_row sizes each row's cells by cols_;
    // otherwise the two rows would have no cells.
    cols_ = 2;
    columns_.resize(2);
    rows_.push_back(new_row());
    rows_.push_back(new_row());
}

FlexGrid::~FlexGrid() = default;

// Each new row gets a fresh text_revision from GridRow's default member initializer, so a row made
// later never reuses an earlier row's number.
std::unique_ptr<FlexGrid::GridRow> FlexGrid::new_row() const
{
    auto row = std::make_unique<GridRow>();
    row->cells.resize(size_t(cols_));
    return row;
}

// ---- checks and notifications ----

bool FlexGrid::valid_row(int row) const
{
    return row >= 0 && row < Rows();
}

bool FlexGrid::valid_col(int col) const
{
    return col >= 0 && col < cols_;
}

// Unlike valid_row and valid_col, which only test, this records errSubscriptOutOfRange on failure,
// so callers using it need not report the error themselves.
bool FlexGrid::valid_cell(int row, int col) const
{
    if (valid_row(row) && valid_col(col))
        return true;
    fail(flex::errSubscriptOutOfRange);
    return false;
}

// The method is const but writes the mutable error fields, so const readers such as ColWidth can
// record errors too. Any number other than errSubscriptOutOfRange gets the "Invalid property
// value" text.
void FlexGrid::fail(int number) const
{
    error_number_ = number;
    error_description_ = number == flex::errSubscriptOutOfRange
                             ? QStringLiteral("Subscript out of range")
                             : QStringLiteral("Invalid property value");
}

void FlexGrid::clear_error()
{
    error_number_ = 0;
    error_description_.clear();
}

// Gives nullptr, and records the error, for a cell outside the grid; the readers turn nullptr into
// an empty or zero value.
const FlexGrid::Cell* FlexGrid::cell(int row, int col) const
{
    return valid_cell(row, col) ? &row_at(row).cells[size_t(col)] : nullptr;
}

FlexGrid::Position FlexGrid::position() const
{
    return {row_, col_, row_sel_, col_sel_, top_row_, left_col_};
}

// Keeps the current cell, the selection and the scroll position inside the grid after its size
// changed.
void FlexGrid::clamp_position()
{
    // With no rows, last_row is 0, so row_ and row_sel_ become 0. TopRow ranges from fixed_rows_
    // to Rows-1 but never goes below fixed_rows_. For example, with 3 rows all fixed,
    // std::clamp(top, 3, max(3, 2)) gives 3.
    const int last_row = std::max(Rows() - 1, 0);
    const int last_col = std::max(cols_ - 1, 0);
    row_ = std::clamp(row_, 0, last_row);
    row_sel_ = std::clamp(row_sel_, 0, last_row);
    col_ = std::clamp(col_, 0, last_col);
    col_sel_ = std::clamp(col_sel_, 0, last_col);
    top_row_ = std::clamp(top_row_, fixed_rows_, std::max(fixed_rows_, Rows() - 1));
    left_col_ = std::clamp(left_col_, fixed_cols_, std::max(fixed_cols_, cols_ - 1));
}

void FlexGrid::announce(const Position& before)
{
    // selection_moved includes cell_moved, so moving the current cell fires RowColChange and then
    // SelChange. The control's events are emitted even while Redraw is off; only the view notices
    // are held back.
    const bool cell_moved = before.row != row_ || before.col != col_;
    const bool selection_moved =
        cell_moved || before.row_sel != row_sel_ || before.col_sel != col_sel_;
    const bool scrolled = before.top_row != top_row_ || before.left_col != left_col_;
    // Views follow the position when redrawing comes back on.
    if (!redraw_ && (selection_moved || scrolled))
        missed_position_ = true;
    if (cell_moved)
        emit RowColChange();
    if (selection_moved)
        emit SelChange();
    if (scrolled)
        emit Scroll();
}

// A single static counter serves every grid, so a revision number is never handed out twice in the
// process. That is what lets revision() tell one grid's state from another's.
uint64_t FlexGrid::next_revision()
{
    static uint64_t last = 0;
    return ++last;
}

void FlexGrid::notify_cells(int row1, int col1, int row2, int col2)
{
    revision_ = next_revision();
    if (redraw_) {
        emit cells_changed(row1, col1, row2, col2);
    } else if (missed_row1_ < 0) {
        // No cells were missed yet (a negative missed_row1_ means none), so the box starts as this
        // block.
        missed_row1_ = row1, missed_col1_ = col1, missed_row2_ = row2, missed_col2_ = col2;
    } else {
        // The missed box grows to cover both blocks. For example, a missed (2,1)-(2,1) followed by
        // (5,0)-(5,3) gives (2,0)-(5,3).
        missed_row1_ = std::min(missed_row1_, row1), missed_col1_ = std::min(missed_col1_, col1);
        missed_row2_ = std::max(missed_row2_, row2), missed_col2_ = std::max(missed_col2_, col2);
    }
}

// Rows inserted or removed at first; when the fixed rows changed with them, views start afresh.
void FlexGrid::notify_rows(bool inserted, int first, int count, int fixed_rows_before)
{
    revision_ = next_revision();
    // The revision is taken even when nothing changed shape, so readers still re-check.
    if (count == 0 && fixed_rows_ == fixed_rows_before)
        return;
    // When rows change among the fixed rows, or the fixed count itself changes, views cannot apply
    // a simple insert or remove and must start afresh.
    if (!redraw_)
        missed_layout_ = true;
    else if (fixed_rows_ != fixed_rows_before || first < fixed_rows_)
        emit layout_changed();
    else if (inserted)
        emit rows_inserted(first, count);
    else
        emit rows_removed(first, count);
}

void FlexGrid::notify_layout()
{
    revision_ = next_revision();
    if (redraw_)
        emit layout_changed();
    else
        missed_layout_ = true;
}

// ---- size ----

void FlexGrid::setRows(int rows)
{
    if (rows < 0) {
        fail(flex::errInvalidPropertyValue);
        return;
    }
    const Position before = position();
    const int fixed_rows_before = fixed_rows_;
    const int old_rows = Rows();
    // Shrinking destroys the rows cut off. Growing leaves null pointers, which the loop below
    // fills with fresh rows.
    rows_.resize(size_t(rows));
    for (size_t r = size_t(old_rows); r < rows_.size(); ++r)
        rows_[r] = new_row();
    fixed_rows_ = std::min(fixed_rows_, rows);
    clamp_position();
    // For example, going from 2 rows to 5 reports rows_inserted(2, 3), and going from 5 to 3
    // reports rows_removed(3, 2).
    notify_rows(rows > old_rows, std::min(rows, old_rows), std::abs(rows - old_rows),
                fixed_rows_before);
    announce(before);
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0) {
        fail(flex::errInvalidPropertyValue);
        return;
    }
    const Position before = position();
    cols_ = cols;
    columns_.resize(size_t(cols));
    for (const auto& row : rows_) {
        row->cells.resize(size_t(cols));
        // Each row's text revision is renewed, because adding or dropping columns changes what its
        // texts are.
        row->text_revision = next_revision();
    }
    fixed_cols_ = std::min(fixed_cols_, cols);
    clamp_position();
    notify_layout();
    announce(before);
}

void FlexGrid::setFixedRows(int fixed_rows)
{
    // All rows may be fixed (fixed_rows == Rows), leaving no scrollable row.
    if (fixed_rows < 0 || fixed_rows > Rows()) {
        fail(flex::errInvalidPropertyValue);
        return;
    }
    const Position before = position();
    fixed_rows_ = fixed_rows;
    clamp_position();
    notify_layout();
    announce(before);
}

void FlexGrid::setFixedCols(int fixed_cols)
{
    if (fixed_cols < 0 || fixed_cols > cols_) {
        fail(flex::errInvalidPropertyValue);
        return;
    }
    const Position before = position();
    fixed_cols_ = fixed_cols;
    clamp_position();
    notify_layout();
    announce(before);
}

// ---- texts ----

QString FlexGrid::TextMatrix(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c ? c->text : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!valid_cell(row, col))
        return;
    QString& cell_text = row_at(row).cells[size_t(col)].text;
    // Writing the same text again is no change for the views (header rewrites on every cell move).
    if (cell_text == text)
        return;
    cell_text = text;
    // The row's text revision changes only for text edits; format and picture changes leave it
    // alone.
    row_at(row).text_revision = next_revision();
    notify_cells(row, col, row, col);
}

uint64_t FlexGrid::row_text_revision(int row) const
{
    // A row outside the grid gives 0 without recording an error, since valid_row only tests.
    return valid_row(row) ? rows_[size_t(row)]->text_revision : 0;
}

// ---- current cell, selection, scrolling ----

void FlexGrid::setRow(int row)
{
    if (!valid_row(row)) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    const Position before = position();
    row_ = row_sel_ = row;
    // This collapses the selection to the current cell in both directions, as setCol does at 282.
    col_sel_ = col_;
    announce(before);
}

void FlexGrid::setCol(int col)
{
    if (!valid_col(col)) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    const Position before = position();
    col_ = col_sel_ = col;
    row_sel_ = row_;
    announce(before);
}

void FlexGrid::setRowSel(int row)
{
    if (!valid_row(row)) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    const Position before = position();
    row_sel_ = row;
    announce(before);
}

void FlexGrid::setColSel(int col)
{
    if (!valid_col(col)) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    const Position before = position();
    col_sel_ = col;
    announce(before);
}

void FlexGrid::set_current_cell(int row, int col)
{
    if (!valid_cell(row, col))
        return;
    const Position before = position();
    // Both coordinates change before the single announce, so one click gives one RowColChange
    // instead of two.
    row_ = row_sel_ = row;
    col_ = col_sel_ = col;
    announce(before);
}

void FlexGrid::set_selection_end(int row_sel, int col_sel)
{
    if (!valid_cell(row_sel, col_sel))
        return;
    const Position before = position();
    row_sel_ = row_sel;
    col_sel_ = col_sel;
    announce(before);
}

void FlexGrid::setTopRow(int row)
{
    // Only a scrollable row is accepted; when every row is fixed, no value passes.
    if (row < fixed_rows_ || row >= Rows()) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    const Position before = position();
    top_row_ = row;
    announce(before);
}

void FlexGrid::setLeftCol(int col)
{
    if (col < fixed_cols_ || col >= cols_) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    const Position before = position();
    left_col_ = col;
    announce(before);
}

// ---- the grid's place and its columns' positions ----

void FlexGrid::set_geometry(int left, int top, int width, int height)
{
    // The geometry is only stored and sends no notification; ColIsVisible reads width_ from it.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

int FlexGrid::ColPos(int col) const
{
    if (!valid_col(col)) {
        fail(flex::errSubscriptOutOfRange);
        return 0;
    }
    int pos = 0;
    // For example, take 1 fixed column and widths 500, 960, 960, 960 with LeftCol 2. ColPos(3) =
    // 500 + 960 = 1460. ColPos(1) = 500 - 960 = -460, because column 1 is scrolled out to the
    // left.
    for (int c = 0; c < std::min(col, fixed_cols_); ++c)
        pos += ColWidth(c);
    if (col < fixed_cols_)
        return pos;
    for (int c = left_col_; c < col; ++c)
        pos += ColWidth(c);
    for (int c = col; c < left_col_; ++c)
        pos -= ColWidth(c);
    return pos;
}

bool FlexGrid::ColIsVisible(int col) const
{
    if (!valid_col(col)) {
        fail(flex::errSubscriptOutOfRange);
        return false;
    }
    // Scrolled-out columns have a negative ColPos, which the width test below would pass, so they
    // are excluded here. While width_ is 0, no column counts as visible.
    if (col >= fixed_cols_ && col < left_col_)
        return false;
    return ColWidth(col) > 0 && ColPos(col) < width_;
}

// ---- widths, heights, alignment ----

int FlexGrid::ColWidth(int col) const
{
    if (!valid_col(col)) {
        fail(flex::errSubscriptOutOfRange);
        return 0;
    }
    // The only stored negative width is -1, because setColWidth refuses anything lower; it stands
    // for the default 960.
    const int width = columns_[size_t(col)].width;
    return width < 0 ? flex::default_col_width : width;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (!valid_col(col) || twips < -1) {
        // A bad column is reported before a bad width when both are wrong.
        fail(valid_col(col) ? flex::errInvalidPropertyValue : flex::errSubscriptOutOfRange);
        return;
    }
    // An unchanged width sends nothing, whereas setRowHeight notifies even when the height stays
    // the same.
    if (columns_[size_t(col)].width == twips)
        return;
    columns_[size_t(col)].width = twips;
    notify_layout();
}

int FlexGrid::RowHeight(int row) const
{
    if (!valid_row(row)) {
        fail(flex::errSubscriptOutOfRange);
        return 0;
    }
    const int height = row_at(row).height;
    return height < 0 ? flex::default_row_height : height;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (!valid_row(row) || twips < -1) {
        fail(valid_row(row) ? flex::errInvalidPropertyValue : flex::errSubscriptOutOfRange);
        return;
    }
    row_at(row).height = twips;
    notify_layout();
}

namespace {

bool valid_alignment(int alignment)
{
    return alignment >= flex::flexAlignLeftTop && alignment <= flex::flexAlignGeneral;
}

} // namespace

int FlexGrid::ColAlignment(int col) const
{
    if (!valid_col(col)) {
        fail(flex::errSubscriptOutOfRange);
        return flex::flexAlignGeneral;
    }
    return columns_[size_t(col)].alignment;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (!valid_col(col) || !valid_alignment(alignment)) {
        fail(valid_col(col) ? flex::errInvalidPropertyValue : flex::errSubscriptOutOfRange);
        return;
    }
    if (columns_[size_t(col)].alignment == alignment)
        return;
    columns_[size_t(col)].alignment = alignment;
    notify_layout();
}

int FlexGrid::FixedAlignment(int col) const
{
    if (!valid_col(col)) {
        fail(flex::errSubscriptOutOfRange);
        return flex::flexAlignGeneral;
    }
    return columns_[size_t(col)].fixed_alignment;
}

void FlexGrid::setFixedAlignment(int col, int alignment)
{
    if (!valid_col(col) || !valid_alignment(alignment)) {
        fail(valid_col(col) ? flex::errInvalidPropertyValue : flex::errSubscriptOutOfRange);
        return;
    }
    if (columns_[size_t(col)].fixed_alignment == alignment)
        return;
    columns_[size_t(col)].fixed_alignment = alignment;
    notify_layout();
}

// ---- cell formats ----

void FlexGrid::setFillStyle(int fill_style)
{
    // Only changes what later Cell... setters touch, so no view is told.
    if (fill_style != flex::flexFillSingle && fill_style != flex::flexFillRepeat) {
        fail(flex::errInvalidPropertyValue);
        return;
    }
    fill_style_ = fill_style;
}

template <typename Change> void FlexGrid::change_selected_cells(Change change)
{
    // The current cell can be outside the grid, for example when there are no rows; then nothing
    // changes, and valid_cell records the error.
    if (!valid_cell(row_, col_))
        return;
    int row1 = row_, row2 = row_, col1 = col_, col2 = col_;
    if (fill_style_ == flex::flexFillRepeat) {
        // The box runs between the current cell and the selection corner whichever way round they
        // are. For example, Row 4, RowSel 2, Col 1, ColSel 3 gives rows 2..4 and columns 1..3:
        // nine cells and one notify_cells.
        row1 = std::min(row_, row_sel_);
        row2 = std::max(row_, row_sel_);
        col1 = std::min(col_, col_sel_);
        col2 = std::max(col_, col_sel_);
    }
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c)
            change(row_at(r).cells[size_t(c)].format);
    // Views are notified even when the new value equals the old, and row text revisions stay as
    // they are, since only formats changed.
    notify_cells(row1, col1, row2, col2);
}

int32_t FlexGrid::CellBackColor() const
{
    // Reads go through cell(), so with no current cell they record the error and give 0 or false.
    const Cell* c = cell(row_, col_);
    return c ? c->format.back_color : 0;
}

void FlexGrid::setCellBackColor(int32_t color)
{
    change_selected_cells([color](CellFormat& format) { format.back_color = color; });
}

int32_t FlexGrid::CellForeColor() const
{
    const Cell* c = cell(row_, col_);
    return c ? c->format.fore_color : 0;
}

void FlexGrid::setCellForeColor(int32_t color)
{
    change_selected_cells([color](CellFormat& format) { format.fore_color = color; });
}

bool FlexGrid::CellFontBold() const
{
    const Cell* c = cell(row_, col_);
    return c ? c->format.bold : false;
}

void FlexGrid::setCellFontBold(bool bold)
{
    change_selected_cells([bold](CellFormat& format) { format.bold = bold; });
}

CellFormat FlexGrid::cell_format(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c ? c->format : CellFormat{};
}

void FlexGrid::set_cell_format(int row, int col, const CellFormat& format)
{
    if (!valid_cell(row, col))
        return;
    flex::CellFormat& cell = row_at(row).cells[size_t(col)].format;
    // An equal format sends nothing, so rewriting the same formatting does not repaint.
    if (cell == format)
        return;
    cell = format;
    notify_cells(row, col, row, col);
}

QImage FlexGrid::cell_picture(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c && c->picture ? *c->picture : QImage();
}

void FlexGrid::set_cell_picture(int row, int col, const QImage& picture)
{
    if (!valid_cell(row, col))
        return;
    std::unique_ptr<QImage>& beeld = row_at(row).cells[size_t(col)].picture;
    // Clearing a cell that has no picture is no change.
    if (!beeld && picture.isNull())
        return;
    if (picture.isNull())
        beeld.reset();
    else
        beeld = std::make_unique<QImage>(picture);
    notify_cells(row, col, row, col);
}

void FlexGrid::setBackColor(int32_t color)
{
    if (back_color_ == color)
        return;
    back_color_ = color;
    notify_layout();
}

void FlexGrid::setFontName(const QString& font_name)
{
    // Notifies views even when the name is unchanged.
    font_name_ = font_name;
    notify_layout();
}

// ---- rows ----

int32_t FlexGrid::RowData(int row) const
{
    if (!valid_row(row)) {
        fail(flex::errSubscriptOutOfRange);
        return 0;
    }
    return row_at(row).data;
}

void FlexGrid::setRowData(int row, int32_t value)
{
    if (!valid_row(row)) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    // Row data is not shown, so there is no notification and no revision change.
    row_at(row).data = value;
}

void FlexGrid::setRowPosition(int row, int position)
{
    if (!valid_row(row) || !valid_row(position)) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    const auto begin = rows_.begin();
    // For example, moving row 1 to position 3 rotates [1,4) so that rows 2 and 3 move up and the
    // old row 1 lands at 3. Moving row 3 to 1 rotates [1,4) with middle 3, so rows 1 and 2 shift
    // down. Row pointers move, so height, data and text_revision go with the row; row_ and col_
    // keep their numbers.
    if (row < position)
        std::rotate(begin + row, begin + row + 1, begin + position + 1);
    else
        std::rotate(begin + position, begin + row, begin + row + 1);
    notify_layout();
}

void FlexGrid::reorder_rows(const std::vector<int>& order)
{
    std::vector<bool> taken(rows_.size(), false);
    // With the sizes equal, requiring every index to be valid and unused proves the order is a
    // permutation. valid_row records nothing, so the error is set at 640.
    bool permutation = order.size() == rows_.size();
    for (size_t i = 0; permutation && i < order.size(); ++i) {
        permutation = valid_row(order[i]) && !taken[size_t(order[i])];
        if (permutation)
            taken[size_t(order[i])] = true;
    }
    if (!permutation) {
        fail(flex::errInvalidPropertyValue);
        return;
    }
    std::vector<std::unique_ptr<GridRow>> reordered;
    reordered.reserve(rows_.size());
    // For example, order {2,0,1} makes the old row 2 the new row 0.
    for (int old : order)
        reordered.push_back(std::move(rows_[size_t(old)]));
    rows_ = std::move(reordered);
    notify_layout();
}

void FlexGrid::AddItem(const QString& item, int index)
{
    // index == Rows() is allowed and appends, like -1.
    if (index == -1)
        index = Rows();
    if (index < 0 || index > Rows()) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    std::unique_ptr<GridRow> row = new_row();
    // For example, "a\tb\tc" in a 2-column grid fills "a" and "b" and drops "c"; fewer fields
    // leave the remaining cells empty.
    const QStringList fields = item.split(u'\t');
    for (int c = 0; c < cols_ && c < fields.size(); ++c)
        row->cells[size_t(c)].text = fields.at(c);
    const Position before = position();
    rows_.insert(rows_.begin() + index, std::move(row));
    clamp_position();
    // The fixed count is passed unchanged, so an insert above the last fixed row still yields
    // layout_changed through notify_rows.
    notify_rows(true, index, 1, fixed_rows_);
    announce(before);
}

void FlexGrid::RemoveItem(int index)
{
    if (!valid_row(index)) {
        fail(flex::errSubscriptOutOfRange);
        return;
    }
    const Position before = position();
    const int fixed_rows_before = fixed_rows_;
    rows_.erase(rows_.begin() + index);
    // For example, removing the only row of a 1-row grid with 1 fixed row lowers FixedRows to 0,
    // so notify_rows sends layout_changed.
    fixed_rows_ = std::min(fixed_rows_, Rows());
    clamp_position();
    notify_rows(false, index, 1, fixed_rows_before);
    announce(before);
}

void FlexGrid::Clear()
{
    for (const auto& row : rows_) {
        for (Cell& c : row->cells)
            c = Cell{};
        row->text_revision = next_revision();
    }
    notify_layout();
}

void FlexGrid::setRedraw(bool redraw)
{
    redraw_ = redraw;
    if (!redraw_)
        return;
    // The missed state is read and cleared before any signal, so changes made by slots start a
    // fresh record. A layout change supersedes cells and position, because views rebuild
    // everything anyway.
    const bool layout = missed_layout_, position = missed_position_, cells = missed_row1_ >= 0;
    const int row1 = missed_row1_, col1 = missed_col1_, row2 = missed_row2_, col2 = missed_col2_;
    missed_layout_ = missed_position_ = false;
    missed_row1_ = missed_col1_ = missed_row2_ = missed_col2_ = -1;
    // Changed cells only repaint those cells, so that colouring a selection of a large grid does
    // not make its views start afresh.
    if (layout) {
        emit layout_changed();
        return;
    }
    if (cells)
        emit cells_changed(row1, col1, row2, col2);
    if (position)
        emit position_changed();
}

// ---- sort ----

void FlexGrid::setSort(int setting)
{
    // flexSortNone is accepted and does nothing, unlike the other settings the grid does not
    // support.
    if (setting == flex::flexSortNone)
        return;
    const bool no_case = setting == flex::flexSortStringNoCaseAscending ||
                         setting == flex::flexSortStringNoCaseDescending;
    const bool descending = setting == flex::flexSortStringNoCaseDescending ||
                            setting == flex::flexSortStringDescending;
    if (!no_case && setting != flex::flexSortStringAscending &&
        setting != flex::flexSortStringDescending) {
        fail(flex::errInvalidPropertyValue);
        return;
    }
    int first = std::min(row_, row_sel_);
    int last = std::max(row_, row_sel_);
    // A one-row selection sorts every scrollable row. For example, with 10 rows, 1 fixed and Row =
    // RowSel = 3, the sort covers rows 1..9.
    if (first == last) {
        first = fixed_rows_;
        last = Rows() - 1;
    }
    // A range of one row or none has nothing to order. Zero columns would leave no key.
    if (first >= last || !valid_col(col_))
        return;
    const int key1 = std::min(col_, col_sel_);
    const int key2 = std::max(col_, col_sel_);
    const Qt::CaseSensitivity cs = no_case ? Qt::CaseInsensitive : Qt::CaseSensitive;
    std::stable_sort(rows_.begin() + first, rows_.begin() + last + 1,
                     [=](const std::unique_ptr<GridRow>& a, const std::unique_ptr<GridRow>& b) {
                         // Keys are compared from the leftmost column, and a later column decides
                         // only ties. Case-sensitive compare orders by UTF-16 code units.
                         for (int c = key1; c <= key2; ++c) {
                             const int order = QString::compare(a->cells[size_t(c)].text,
                                                                b->cells[size_t(c)].text, cs);
                             if (order != 0)
                                 return descending ? order > 0 : order < 0;
                         }
                         return false;
                     });
    notify_layout();
}
