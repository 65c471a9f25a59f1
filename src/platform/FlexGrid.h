#pragma once
// The grid control of the program's windows as data, so that ranking, calculators and outputs read
// and write a grid without a window. FlexGridView shows one.
//
// Properties keep the control's names (Rows, TextMatrix, RowPosition ...), setters are set<Name>.
// Rows and columns count from 0; the first FixedRows rows and FixedCols columns are the fixed
// (caption) cells. Widths and heights are in twips; colours are stored colour numbers (VbColor.h).
//
// Out-of-range use: the control raises a run-time error. Here the call changes nothing, a read
// gives an empty or zero value, and the error is kept until clear_error(): callers that trap errors
// and test them afterwards read error_number() as they would read the error of the control.
#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace flex {

// ColAlignment and FixedAlignment.
constexpr int flexAlignLeftTop = 0;
constexpr int flexAlignLeftCenter = 1;
constexpr int flexAlignLeftBottom = 2;
constexpr int flexAlignCenterTop = 3;
constexpr int flexAlignCenterCenter = 4;
constexpr int flexAlignCenterBottom = 5;
constexpr int flexAlignRightTop = 6;
constexpr int flexAlignRightCenter = 7;
constexpr int flexAlignRightBottom = 8;
constexpr int flexAlignGeneral = 9; // text left, numbers right, both centred vertically

// FillStyle: whether the Cell... setters change the current cell or every cell of the selection.
constexpr int flexFillSingle = 0;
constexpr int flexFillRepeat = 1;

// Sort settings this grid supports: texts by character code, or with letter case ignored.
constexpr int flexSortNone = 0;
constexpr int flexSortStringNoCaseAscending = 5;
constexpr int flexSortStringNoCaseDescending = 6;
constexpr int flexSortStringAscending = 7;
constexpr int flexSortStringDescending = 8;

// Error numbers kept by the grid.
constexpr int errSubscriptOutOfRange = 381;
constexpr int errInvalidPropertyValue = 380;

// Width and height of a column or row that was never given one.
constexpr int default_col_width = 960;
constexpr int default_row_height = 240;

// Formatting of one cell. A colour of 0 means "the grid's own colour", as with the control (use 1
// for black).
struct CellFormat {
    int32_t back_color = 0;
    int32_t fore_color = 0;
    bool bold = false;
    bool operator==(const CellFormat&) const = default;
};

} // namespace flex

class FlexGrid : public QObject {
    Q_OBJECT
public:
    // As the control starts: 2 rows, 2 columns, one fixed row and one fixed column, current cell (1, 1).
    explicit FlexGrid(QObject* parent = nullptr);
    ~FlexGrid() override;

    // Size. Fewer rows than fixed rows lowers FixedRows (likewise columns); new cells are empty.
    int Rows() const { return int(rows_.size()); }
    void setRows(int rows);
    int Cols() const { return cols_; }
    void setCols(int cols);
    int FixedRows() const { return fixed_rows_; }
    void setFixedRows(int fixed_rows); // 0..Rows
    int FixedCols() const { return fixed_cols_; }
    void setFixedCols(int fixed_cols); // 0..Cols

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // Current cell and the other corner of the selection. Setting Row or Col makes the selection the
    // current cell again (RowSel = Row, ColSel = Col), as the control does.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return row_sel_; }
    void setRowSel(int row);
    int ColSel() const { return col_sel_; }
    void setColSel(int col);
    // Both at once, with one RowColChange: what a click or an arrow key does.
    void set_current_cell(int row, int col);
    void set_selection_end(int row_sel, int col_sel);

    // First scrollable row and column shown: FixedRows..Rows-1 and FixedCols..Cols-1.
    int TopRow() const { return top_row_; }
    void setTopRow(int row);
    int LeftCol() const { return left_col_; }
    void setLeftCol(int col);

    // The grid's own place in its window and its size, in twips (0 until a view or window gives
    // them).
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void set_geometry(int left, int top, int width, int height);

    // The distance in twips from the grid's left edge to the column's left edge as the grid
    // scrolls: the fixed columns first, then the columns from LeftCol on (a column scrolled out to
    // the left lies before that, at a smaller distance).
    int ColPos(int col) const;
    // Whether any of the column is in view: a fixed column or one from LeftCol on, with a width,
    // whose left edge lies within the grid's width.
    bool ColIsVisible(int col) const;

    // Twips; a width or height of 0 hides the column or row, -1 gives back the default.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // flexAlign... of the scrollable cells of a column, and of its cells in the fixed rows.
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);

    // Formatting through the current cell: reads give the current cell's value, writes go to the
    // current cell, or with FillStyle flexFillRepeat to every cell of the selection.
    int FillStyle() const { return fill_style_; }
    void setFillStyle(int fill_style);
    int32_t CellBackColor() const;
    void setCellBackColor(int32_t color);
    int32_t CellForeColor() const;
    void setCellForeColor(int32_t color);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);

    // Formatting of any cell without moving the current cell.
    flex::CellFormat cell_format(int row, int col) const;
    void set_cell_format(int row, int col, const flex::CellFormat& format);
    // A picture drawn at the cell's left, beside its text; a null image for none.
    QImage cell_picture(int row, int col) const;
    void set_cell_picture(int row, int col, const QImage& picture);

    // Background of the scrollable cells that have no colour of their own.
    int32_t BackColor() const { return back_color_; }
    void setBackColor(int32_t color);

    // The font family of every cell; empty for the view's own font.
    QString FontName() const { return font_name_; }
    void setFontName(const QString& font_name);

    // One 32-bit number per row, 0 unless set; it moves with its row.
    int32_t RowData(int row) const;
    void setRowData(int row, int32_t value);

    // Moves a row to another position; the rows in between shift by one. Texts, formats, row data
    // and height move with the row; the current cell keeps its numbers.
    void setRowPosition(int row, int position);

    // Puts all rows in a new order: row i becomes the row that stood at order[i]. Texts, formats,
    // row data and heights move with their rows; the current cell keeps its numbers. Views hear
    // of it once. An order that is not a permutation of 0..Rows-1 is refused with
    // errInvalidPropertyValue.
    void reorder_rows(const std::vector<int>& order);

    // Inserts a row at index (at the end for -1) with the TAB-separated fields of item in columns 0,
    // 1, ...; fields beyond the last column are dropped.
    void AddItem(const QString& item, int index = -1);
    // Removes a row; any row can go, down to no rows at all.
    void RemoveItem(int index);
    // Empties every cell's text and formatting, fixed cells included; sizes stay.
    void Clear();

    // Free text that the program keeps with the grid (the coloured row range of a selection).
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // While off, views are not told of changes; switching it on refreshes them once.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // Sorts rows Row..RowSel (all scrollable rows when Row = RowSel) on columns Col..ColSel, the
    // leftmost column first. Equal keys keep their order. Other settings than the flexSortString...
    // ones are refused with errInvalidPropertyValue.
    void setSort(int setting);

    // A number that changes with every change of the grid's cells, rows or layout and that no other
    // grid ever had, so that a reader can tell that what it read of this grid earlier still holds.
    uint64_t revision() const { return revision_; }
    // Likewise for the texts of one row: it changes when a text of the row changes, and a row
    // that took another's place has its own. A row outside the grid gives 0.
    uint64_t row_text_revision(int row) const;

    int error_number() const { return error_number_; }
    QString error_description() const { return error_description_; }
    void clear_error();

signals:
    // The control's events: fired whenever the current cell or the selection changes, by code too.
    void RowColChange();
    void SelChange();
    void Scroll();

    // For views: cell texts or formats of a block changed, rows were inserted or removed (the fixed
    // rows staying as they were), or anything else changed (sizes, order, widths, alignment,
    // colours). Not sent while Redraw is off.
    void cells_changed(int row1, int col1, int row2, int col2);
    void rows_inserted(int first, int count);
    void rows_removed(int first, int count);
    void layout_changed();
    // For views: the current cell, the selection or the scroll position changed while Redraw was
    // off and nothing else needs a fresh start.
    void position_changed();

private:
    struct Cell {
        QString text;
        flex::CellFormat format;
        // Few cells hold a picture; the others carry no image object, so a grid of thousands of
        // rows is made and cleared without one.
        std::unique_ptr<QImage> picture;
    };
    struct GridRow {
        std::vector<Cell> cells;
        uint64_t text_revision = next_revision();
        int32_t data = 0;
        int height = -1;
    };
    struct Column {
        int width = -1;
        int alignment = flex::flexAlignGeneral;
        int fixed_alignment = flex::flexAlignGeneral;
    };
    struct Position {
        int row, col, row_sel, col_sel, top_row, left_col;
    };

    bool valid_row(int row) const;
    bool valid_col(int col) const;
    bool valid_cell(int row, int col) const;
    void fail(int number) const;
    const Cell* cell(int row, int col) const;
    template <typename Change> void change_selected_cells(Change change);

    Position position() const;
    void clamp_position();
    void announce(const Position& before);
    void notify_cells(int row1, int col1, int row2, int col2);
    void notify_layout();
    static uint64_t next_revision();
    void notify_rows(bool inserted, int first, int count, int fixed_rows_before);

    GridRow& row_at(int row) { return *rows_[size_t(row)]; }
    const GridRow& row_at(int row) const { return *rows_[size_t(row)]; }
    std::unique_ptr<GridRow> new_row() const;

    // Held by pointer so that moving a row among thousands moves pointers only.
    std::vector<std::unique_ptr<GridRow>> rows_;
    std::vector<Column> columns_;
    int cols_ = 0;
    int fixed_rows_ = 1;
    int fixed_cols_ = 1;
    int row_ = 1, col_ = 1, row_sel_ = 1, col_sel_ = 1, top_row_ = 1, left_col_ = 1;
    int fill_style_ = flex::flexFillSingle;
    int32_t back_color_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QString font_name_;
    bool redraw_ = true;
    uint64_t revision_;
    // What views missed while Redraw was off: a change of shape (they start afresh), the box of
    // changed cells, or only the position.
    bool missed_layout_ = false;
    bool missed_position_ = false;
    int missed_row1_ = -1, missed_col1_ = -1, missed_row2_ = -1, missed_col2_ = -1;
    QString tag_;
    mutable int error_number_ = 0;
    mutable QString error_description_;
};

// Redrawing off while the guard lives, then the switch back as it was found (views are refreshed
// once when that is on).
class RedrawOff {
public:
    explicit RedrawOff(FlexGrid& grid) : grid_(grid), was_on_(grid.Redraw()) { grid_.setRedraw(false); }
    ~RedrawOff() { grid_.setRedraw(was_on_); }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    FlexGrid& grid_;
    bool was_on_;
};
