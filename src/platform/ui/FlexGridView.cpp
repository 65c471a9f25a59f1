/*
 * Shows a FlexGrid in a QTableView and keeps the two in step. FlexGridModel turns the grid's
 * scrollable rows into table rows and its fixed rows into header text. The grid's signals become a
 * model reload, row inserts or removals, data changes or a call to show_position. A second table,
 * frozen_, shares the model and the selection model and lies over the left edge to keep the fixed
 * columns in view. The other way, the user's scrolls, keys and mouse events are written into the
 * grid and come out as the control's events; syncing_ marks changes the view makes itself, so they
 * are not written back.
 */
#include "platform/ui/FlexGridView.h"

#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "platform/VbKeys.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {

// "General" alignment puts numbers to the right and other text to the left.
bool looks_like_number(const QString& text)
{
    bool ok = false;
    // The C locale takes only '.', so "6.5" goes right and "6,5" left; blanks around the text are
    // ignored.
    QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

// Any value outside the nine named constants goes to the General rule, which looks at the cell's
// own text.
Qt::Alignment qt_alignment(int alignment, const QString& text)
{
    switch (alignment) {
    case flex::flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flex::flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flex::flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flex::flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flex::flexAlignCenterCenter: return Qt::AlignCenter;
    case flex::flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flex::flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flex::flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flex::flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default:
        return (looks_like_number(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

} // namespace

// The grid's scrollable rows as table rows, its fixed rows as the horizontal header. The counts
// are taken at each reload, so the table's shape only changes between a begin and end of reset.
class FlexGridModel : public QAbstractTableModel {
public:
    FlexGridModel(FlexGrid* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    // With the grid gone all three counts become 0, so the view shows an empty table.
    void reload()
    {
        beginResetModel();
        fixed_rows_ = grid_ ? grid_->FixedRows() : 0;
        rows_ = grid_ ? grid_->Rows() - fixed_rows_ : 0;
        cols_ = grid_ ? grid_->Cols() : 0;
        endResetModel();
    }

    int fixed_rows() const { return fixed_rows_; }

    void grid_rows_inserted(int first, int count)
    {
        // A grid row becomes a model row by taking off the fixed rows: with 1 fixed row, grid row
        // 5 is model row 4. An insert among the fixed rows or past the end is no plain row insert,
        // so the model is reloaded instead.
        const int row = first - fixed_rows_;
        if (row < 0 || row > rows_) {
            reload();
            return;
        }
        beginInsertRows({}, row, row + count - 1);
        rows_ += count;
        endInsertRows();
    }

    void grid_rows_removed(int first, int count)
    {
        const int row = first - fixed_rows_;
        // A removal that touches a fixed row or runs past the last known row reloads instead: with
        // 1 fixed row and 10 model rows, removing 3 rows from grid row 9 gives 8 + 3 = 11 > 10.
        if (row < 0 || row + count > rows_) {
            reload();
            return;
        }
        beginRemoveRows({}, row, row + count - 1);
        rows_ -= count;
        endRemoveRows();
    }

    void grid_cells_changed(int row1, int col1, int row2, int col2)
    {
        // The fixed rows are the header, so a change touching them refreshes header columns; the
        // rest maps onto model rows. With 1 fixed row, grid rows 0..3 refresh the header and model
        // rows 0..2.
        if (row1 < fixed_rows_)
            emit headerDataChanged(Qt::Horizontal, std::max(col1, 0), std::min(col2, cols_ - 1));
        const int first = std::max(row1 - fixed_rows_, 0);
        const int last = std::min(row2 - fixed_rows_, rows_ - 1);
        // Nothing is sent when the range lies wholly in the fixed rows or right of the last
        // column.
        if (first <= last && col1 < cols_)
            emit dataChanged(index(first, std::max(col1, 0)), index(last, std::min(col2, cols_ - 1)));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : cols_;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // Adding the fixed row count turns the model row back into a grid row.
        return cell_data(index.row() + fixed_rows_, index.column(), role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only the horizontal header has text; the vertical header is hidden and gets nothing.
        if (orientation != Qt::Horizontal || fixed_rows_ == 0)
            return {};
        // Colours, font and alignment of a header section come from the first fixed row; only the
        // text is built from all fixed rows, so two fixed rows "Name" and "Mark" show as two lines
        // in one section.
        if (role != Qt::DisplayRole)
            return cell_data(0, section, role);
        QStringList lines;
        for (int row = 0; row < fixed_rows_; ++row)
            lines.append(cell_data(row, section, role).toString());
        return lines.join(u'\n');
    }

private:
    QVariant cell_data(int row, int col, int role) const
    {
        // The grid may have shrunk since the last reload while its redrawing is off.
        if (!grid_ || row >= grid_->Rows() || col >= grid_->Cols())
            return {};
        // Whether a cell is fixed is read from the grid now, not from the counts cached at the
        // last reload.
        const bool fixed = row < grid_->FixedRows() || col < grid_->FixedCols();
        const flex::CellFormat format = grid_->cell_format(row, col);
        switch (role) {
        case Qt::DisplayRole:
            return grid_->TextMatrix(row, col);
        case Qt::TextAlignmentRole:
            return int(qt_alignment(fixed ? grid_->FixedAlignment(col) : grid_->ColAlignment(col),
                                    grid_->TextMatrix(row, col)));
        case Qt::BackgroundRole:
            // A colour of 0 falls back to the default: button face for fixed cells, the grid's
            // BackColor for the others.
            if (format.back_color != 0)
                return vbcolor::to_qcolor(format.back_color);
            return vbcolor::to_qcolor(fixed ? vbcolor::vbButtonFace : grid_->BackColor());
        case Qt::ForegroundRole:
            if (format.fore_color != 0)
                return vbcolor::to_qcolor(format.fore_color);
            return vbcolor::to_qcolor(fixed ? vbcolor::vbButtonText : vbcolor::vbWindowText);
        case Qt::DecorationRole: {
            const QImage picture = grid_->cell_picture(row, col);
            return picture.isNull() ? QVariant() : QVariant(picture);
        }
        case Qt::FontRole:
            // A font is returned only when bold or a font name is set; the empty value otherwise
            // leaves the view's own font.
            if (format.bold || !grid_->FontName().isEmpty()) {
                QFont font;
                if (!grid_->FontName().isEmpty())
                    font.setFamily(grid_->FontName());
                font.setBold(format.bold);
                return font;
            }
            return {};
        default:
            return {};
        }
    }

    // As a QPointer it reads null once the grid is destroyed, and every call above then returns
    // empty data.
    QPointer<FlexGrid> grid_;
    int fixed_rows_ = 0;
    int rows_ = 0;
    int cols_ = 0;
};

namespace {

// Settings both tables share: the grid alone decides editing, selection and sizes, so the table's
// own editing, selecting, header clicks and resizing are switched off.
void set_up_table(QTableView& view)
{
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Selection and current cell follow the grid; the view never selects by itself.
    view.setSelectionMode(QAbstractItemView::NoSelection);
    // Tab moves the keyboard on to the next widget instead of between cells.
    view.setTabKeyNavigation(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setWordWrap(false);
    // A cell too narrow for its text cuts it off at its edge, as the grid control does, and shows
    // no "…" in the place of a mark such as "6.5".
    view.setTextElideMode(Qt::ElideNone);
    view.horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // The grid has no row headers; its fixed rows live in the horizontal header.
    view.verticalHeader()->hide();
    for (QHeaderView* header : {view.horizontalHeader(), view.verticalHeader()}) {
        // Sizes come only from the grid's twips, and a minimum of 0 keeps a narrow width from the
        // grid as it is.
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(0);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
}

} // namespace

FlexGridView::FlexGridView(FlexGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(&grid), model_(new FlexGridModel(&grid, this)),
      frozen_(new QTableView(this))
{
    setModel(model_);
    set_up_table(*this);

    // The fixed columns: a second table over the left edge that shows only them and scrolls only
    // up and down, together with this one.
    frozen_->setModel(model_);
    // Sharing the selection model shows the current cell and the selection in both tables at once.
    frozen_->setSelectionModel(selectionModel());
    set_up_table(*frozen_);
    // The overlay never takes the keyboard; a click on it gives focus to this view in mouse_event.
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The two vertical scroll bars follow each other; setValue with an unchanged value emits
    // nothing, so the pair stops after one round.
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);

    // Mouse and tooltip events of both tables and both headers go through eventFilter, which turns
    // them into grid moves and the control's events.
    for (QWidget* w : {viewport(), frozen_->viewport(), horizontalHeader()->viewport(),
                       frozen_->horizontalHeader()->viewport()}) {
        w->installEventFilter(this);
        // MouseMove also without a button held.
        w->setMouseTracking(true);
    }

    connect(&grid, &FlexGrid::layout_changed, this, &FlexGridView::rebuild);
    // Only the new rows' heights are set; apply_row_sizes clips the range to the grid.
    connect(&grid, &FlexGrid::rows_inserted, this, [this](int first, int count) {
        model_->grid_rows_inserted(first, count);
        apply_row_sizes(first, first + count - 1);
        show_position();
    });
    connect(&grid, &FlexGrid::rows_removed, this, [this](int first, int count) {
        model_->grid_rows_removed(first, count);
        show_position();
    });
    connect(&grid, &FlexGrid::cells_changed, this,
            [this](int row1, int col1, int row2, int col2) {
                model_->grid_cells_changed(row1, col1, row2, col2);
            });
    // A SelChange or Scroll caused by the view itself, while syncing_ is set, is not shown back
    // into the view.
    connect(&grid, &FlexGrid::SelChange, this, [this] {
        if (!syncing_)
            show_position();
    });
    connect(&grid, &FlexGrid::Scroll, this, [this] {
        if (!syncing_)
            show_position();
    });
    connect(&grid, &FlexGrid::position_changed, this, &FlexGridView::show_position);
    // Before SelChange, which shows the position: a current cell that moved is brought into view.
    connect(&grid, &FlexGrid::RowColChange, this, [this] { current_cell_moved_ = true; });
    connect(&grid, &FlexGrid::RowColChange, this, &FlexGridView::RowColChange);
    connect(&grid, &FlexGrid::SelChange, this, &FlexGridView::SelChange);
    connect(&grid, &QObject::destroyed, this, &FlexGridView::rebuild);

    // The first rebuild reads sizes and position from the grid as it stands now.
    rebuild();
}

FlexGridView::~FlexGridView() = default;

// ---- from the grid to the screen ----

void FlexGridView::rebuild()
{
    // syncing_ stays set while the model resets and sizes change, since each may scroll the view
    // and scrollContentsBy would write that scroll into the grid's TopRow and LeftCol;
    // show_position then applies the grid's own position.
    syncing_ = true;
    model_->reload();
    apply_sizes();
    updateGeometries();
    syncing_ = false;
    show_position();
}

void FlexGridView::apply_sizes()
{
    if (!grid_)
        return;
    // A width of 0 twips hides the column in both tables; frozen_ also hides every scrollable
    // column, so it draws only the fixed ones.
    const int fixed_cols = grid_->FixedCols();
    for (int col = 0; col < grid_->Cols(); ++col) {
        const int width = twips::to_pixels(grid_->ColWidth(col));
        setColumnHidden(col, width == 0);
        frozen_->setColumnHidden(col, width == 0 || col >= fixed_cols);
        if (width > 0) {
            setColumnWidth(col, width);
            frozen_->setColumnWidth(col, width);
        }
    }

    // Rows the table gains later start at this height until apply_row_sizes sets them.
    const int default_height = twips::to_pixels(flex::default_row_height);
    verticalHeader()->setDefaultSectionSize(default_height);
    frozen_->verticalHeader()->setDefaultSectionSize(default_height);
    // Only scrollable rows are table rows; the fixed ones are summed into the header height below.
    apply_row_sizes(grid_->FixedRows(), grid_->Rows() - 1);

    // All fixed rows share one header section, so the header is as tall as they are together:
    // fixed rows of 20 and 15 pixels give a 35 pixel header.
    int header_height = 0;
    for (int row = 0; row < grid_->FixedRows(); ++row)
        header_height += twips::to_pixels(grid_->RowHeight(row));
    for (QHeaderView* header : {horizontalHeader(), frozen_->horizontalHeader()}) {
        header->setVisible(grid_->FixedRows() > 0);
        header->setFixedHeight(header_height);
    }
}

// Heights of grid rows first..last; a row keeps its height and hidden state through a reset of
// the model, so each is compared with what the grid says.
void FlexGridView::apply_row_sizes(int first, int last)
{
    if (!grid_)
        return;
    // The model's cached fixed row count is used, not the grid's, since model rows are numbered by
    // it until the next reload.
    const int fixed_rows = model_->fixed_rows();
    // Fixed rows are skipped and the range is clipped to the grid, so a caller may pass any first
    // and last.
    for (int row = std::max(first, fixed_rows); row <= last && row < grid_->Rows(); ++row) {
        const int height = twips::to_pixels(grid_->RowHeight(row));
        for (QTableView* view : {static_cast<QTableView*>(this), frozen_}) {
            // Both tables are set alike so that their rows stay level with each other.
            if (view->isRowHidden(row - fixed_rows) != (height == 0))
                view->setRowHidden(row - fixed_rows, height == 0);
            if (height > 0 && view->rowHeight(row - fixed_rows) != height)
                view->setRowHeight(row - fixed_rows, height);
        }
    }
}

// The overlay's width in pixels is the shown fixed columns added up: widths 60 and 0 (hidden) give
// 60. The loop is bounded by the model's column count, which may lag behind the grid until a
// reload.
int FlexGridView::frozen_width() const
{
    if (!grid_)
        return 0;
    int width = 0;
    for (int col = 0; col < grid_->FixedCols() && col < model_->columnCount(); ++col)
        if (!isColumnHidden(col))
            width += columnWidth(col);
    return width;
}

void FlexGridView::update_frozen_geometry()
{
    const int width = frozen_width();
    // With no visible fixed column the overlay is hidden rather than left covering cells.
    if (width == 0) {
        frozen_->hide();
        return;
    }
    const int header_height = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    // Placed inside this view's frame and as tall as header and viewport together, so its header
    // and rows lie exactly over this table's own.
    frozen_->setGeometry(frameWidth(), frameWidth(), width, viewport()->height() + header_height);
    frozen_->show();
}

void FlexGridView::updateGeometries()
{
    // Each layout pass of the table also places the overlay, since the header height or the
    // viewport size may have changed.
    QTableView::updateGeometries();
    update_frozen_geometry();
}

void FlexGridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    update_frozen_geometry();
    take_geometry();
}

void FlexGridView::moveEvent(QMoveEvent* event)
{
    QTableView::moveEvent(event);
    take_geometry();
}

// The grid knows its place and size in twips, as the control's Left, Top, Width and Height.
void FlexGridView::take_geometry()
{
    if (grid_)
        grid_->set_geometry(twips::from_pixels(x()), twips::from_pixels(y()), twips::from_pixels(width()),
                            twips::from_pixels(height()));
}

// Shows the grid's current cell, selection and scroll position.
void FlexGridView::show_position()
{
    // With the grid's Redraw off, the view keeps what it already shows.
    if (!grid_ || !grid_->Redraw())
        return;
    // syncing_ keeps the scroll bar changes below from being read back into the grid by
    // take_scroll_position.
    syncing_ = true;
    const int fixed_rows = model_->fixed_rows();
    const int rows = model_->rowCount();
    const int cols = model_->columnCount();
    // NoUpdate moves only the current index and leaves the selection to the select below.
    selectionModel()->setCurrentIndex(model_->index(grid_->Row() - fixed_rows, grid_->Col()),
                                      QItemSelectionModel::NoUpdate);
    // The selection runs between the current cell and RowSel/ColSel in either order, clipped to
    // the table: with 1 fixed row, Row 5 and RowSel 3 select model rows 2..4.
    const int row1 = std::max(std::min(grid_->Row(), grid_->RowSel()) - fixed_rows, 0);
    const int row2 = std::min(std::max(grid_->Row(), grid_->RowSel()) - fixed_rows, rows - 1);
    const int col1 = std::max(std::min(grid_->Col(), grid_->ColSel()), 0);
    const int col2 = std::min(std::max(grid_->Col(), grid_->ColSel()), cols - 1);
    if (row1 <= row2 && col1 <= col2)
        selectionModel()->select(QItemSelection(model_->index(row1, col1), model_->index(row2, col2)),
                                 QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();

    // sectionPosition gives -1 for a row outside the table, and the vertical scroll is then left
    // as it is.
    const int top = verticalHeader()->sectionPosition(grid_->TopRow() - fixed_rows);
    if (top >= 0)
        verticalScrollBar()->setValue(top);
    // LeftCol is placed just right of the fixed columns: the column's position minus the overlay's
    // width, never below 0.
    const int left = grid_->LeftCol() < cols ? horizontalHeader()->sectionPosition(grid_->LeftCol())
                                             : -1;
    if (left >= 0)
        horizontalScrollBar()->setValue(std::max(left - frozen_width(), 0));
    syncing_ = false;

    // Wherever code or a key moved the current cell (Enter, a search, a calculator), the grid
    // follows it, so that what is typed next lands in a cell in sight. A view not yet shown has no
    // size to scroll by; it follows when it is.
    if (current_cell_moved_ && isVisible()) {
        // The flag is cleared before the scroll, so a show_position that the scroll leads to does
        // not scroll again.
        current_cell_moved_ = false;
        ensure_visible(grid_->Row(), grid_->Col());
    }
}

// ---- from the screen to the grid ----

void FlexGridView::scrollContentsBy(int dx, int dy)
{
    // A scroll by wheel, scroll bar or scrollTo is passed on to the grid's TopRow and LeftCol.
    QTableView::scrollContentsBy(dx, dy);
    take_scroll_position();
}

void FlexGridView::take_scroll_position()
{
    if (!grid_ || syncing_)
        return;
    syncing_ = true;
    // rowAt(0) is the model row at the top edge; adding the fixed rows gives the grid row.
    const int top = rowAt(0);
    if (top >= 0 && top + model_->fixed_rows() != grid_->TopRow())
        grid_->setTopRow(top + model_->fixed_rows());
    // columnAt at the overlay's right edge finds the first column it does not cover; -1 or a fixed
    // column leaves LeftCol as it is.
    const int left = columnAt(frozen_width());
    if (left >= grid_->FixedCols() && left != grid_->LeftCol())
        grid_->setLeftCol(left);
    syncing_ = false;
}

// Scrolls so that a cell the user moved to is in view and not under the fixed columns.
void FlexGridView::ensure_visible(int row, int col)
{
    const QModelIndex index = model_->index(row - model_->fixed_rows(), col);
    if (!index.isValid())
        return;
    // scrollTo does not know of the overlay: for a fixed column its sideways scroll is undone, as
    // that column is always in view, and for any other column the part left under the overlay is
    // scrolled away next.
    const int horizontal = horizontalScrollBar()->value();
    scrollTo(index);
    if (grid_ && col < grid_->FixedCols()) {
        horizontalScrollBar()->setValue(horizontal);
        return;
    }
    // With the overlay 100 pixels wide and the column starting 40 pixels into the viewport, 60
    // pixels are covered, so the view scrolls 60 pixels further left.
    const int hidden = frozen_width() - columnViewportPosition(col);
    if (hidden > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

int FlexGridView::visible_row_count() const
{
    // Uses the default row height, not each row's own: a 200 pixel viewport with 20 pixel rows
    // gives 10. The result is at least 1, and a height of 0 counts as 1.
    return std::max(viewport()->height() / std::max(verticalHeader()->defaultSectionSize(), 1), 1);
}

namespace {

// The next index from `from` in steps of `step` that is not hidden, at most `count` steps and
// within first..last; `from` itself when there is none.
template <typename Hidden>
int step_over_hidden(int from, int step, int count, int first, int last, Hidden hidden)
{
    // Hidden positions are passed over without counting: from row 3 down with row 4 hidden, one
    // step gives 5; if every row after 3 is hidden, the result stays 3. Reaching first or last
    // ends the walk, so PageDown near the end stops at the last visible row.
    int result = from;
    int position = from;
    for (int moved = 0; moved < count;) {
        position += step;
        if (position < first || position > last)
            break;
        if (!hidden(position)) {
            result = position;
            ++moved;
        }
    }
    return result;
}

} // namespace

void FlexGridView::move_by_key(int key_code, int shift)
{
    // With Shift the move starts from the selection's far end and moves only that end; the current
    // cell stays.
    const bool extend = shift & vbkeys::vbShiftMask;
    const bool control = shift & vbkeys::vbCtrlMask;
    const int first_row = grid_->FixedRows(), last_row = grid_->Rows() - 1;
    const int first_col = grid_->FixedCols(), last_col = grid_->Cols() - 1;
    // A grid of only fixed rows or only fixed columns has no cell to move to.
    if (first_row > last_row || first_col > last_col)
        return;
    // The start is clamped to the scrollable cells, so a current cell on a fixed row moves from
    // the first scrollable one.
    int row = std::clamp(extend ? grid_->RowSel() : grid_->Row(), first_row, last_row);
    int col = std::clamp(extend ? grid_->ColSel() : grid_->Col(), first_col, last_col);
    const auto row_hidden = [this](int r) { return grid_->RowHeight(r) == 0; };
    const auto col_hidden = [this](int c) { return grid_->ColWidth(c) == 0; };
    // Enough steps to reach either end of the grid, for Home and End.
    const auto far = std::max(grid_->Rows(), grid_->Cols());

    switch (key_code) {
    case vbkeys::vbKeyUp: row = step_over_hidden(row, -1, 1, first_row, last_row, row_hidden); break;
    case vbkeys::vbKeyDown: row = step_over_hidden(row, 1, 1, first_row, last_row, row_hidden); break;
    case vbkeys::vbKeyLeft: col = step_over_hidden(col, -1, 1, first_col, last_col, col_hidden); break;
    case vbkeys::vbKeyRight: col = step_over_hidden(col, 1, 1, first_col, last_col, col_hidden); break;
    case vbkeys::vbKeyPageUp:
        row = step_over_hidden(row, -1, visible_row_count(), first_row, last_row, row_hidden);
        break;
    case vbkeys::vbKeyPageDown:
        row = step_over_hidden(row, 1, visible_row_count(), first_row, last_row, row_hidden);
        break;
    // Home goes to the first visible column, with Ctrl also to the first visible row; End does the
    // same towards the last.
    case vbkeys::vbKeyHome:
        col = step_over_hidden(col, -1, far, first_col, last_col, col_hidden);
        if (control)
            row = step_over_hidden(row, -1, far, first_row, last_row, row_hidden);
        break;
    case vbkeys::vbKeyEnd:
        col = step_over_hidden(col, 1, far, first_col, last_col, col_hidden);
        if (control)
            row = step_over_hidden(row, 1, far, first_row, last_row, row_hidden);
        break;
    default:
        return;
    }
    if (extend)
        grid_->set_selection_end(row, col);
    else
        grid_->set_current_cell(row, col);
    // grid_ is tested again after the grid changed its cell; as a QPointer it is null once the
    // grid is destroyed.
    if (grid_)
        ensure_visible(row, col);
}

void FlexGridView::keyPressEvent(QKeyEvent* event)
{
    if (!grid_) {
        event->ignore();
        return;
    }
    // KeyDown and KeyPress pass the code by reference; a handler that sets it to 0 has taken the
    // key, which counts as handled and stops the grid's own move.
    int key_code = vbkeys::key_code(*event);
    const int shift = vbkeys::shift_state(event->modifiers());
    bool handled = false;
    if (key_code != 0) {
        emit KeyDown(key_code, shift);
        // The key codes from PageUp to Down take in the eight keys that move_by_key's switch
        // handles.
        const bool moves = key_code >= vbkeys::vbKeyPageUp && key_code <= vbkeys::vbKeyDown;
        handled = key_code == 0 || moves;
        if (moves && grid_)
            move_by_key(key_code, shift);
    }
    // The character is read from the event itself, whatever a KeyDown handler did to key_code.
    int key_ascii = vbkeys::key_ascii(*event);
    if (key_ascii != 0 && grid_) {
        emit KeyPress(key_ascii);
        handled = handled || key_ascii == 0;
    }
    // Keys the grid did nothing with go on to the window (Escape and Enter to a dialog's buttons).
    event->setAccepted(handled);
}

bool FlexGridView::eventFilter(QObject* watched, QEvent* event)
{
    QAbstractItemView* view = nullptr;
    // Each watched viewport is matched to the table or header it belongs to, so that positions are
    // read in that widget's coordinates.
    if (watched == viewport())
        view = this;
    else if (watched == frozen_->viewport())
        view = frozen_;
    else if (watched == horizontalHeader()->viewport())
        view = horizontalHeader();
    else if (watched == frozen_->horizontalHeader()->viewport())
        view = frozen_->horizontalHeader();
    if (view && grid_) {
        switch (event->type()) {
        case QEvent::ToolTip:
            // Tooltips belong to the control as a whole and come from this widget's toolTip().
            return tooltip_event(static_cast<QWidget*>(watched), event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // Mouse events are consumed here, so neither table's own mouse handling ever changes
            // the selection.
            return mouse_event(view, event);
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

bool FlexGridView::mouse_event(QAbstractItemView* view, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint position = mouse->position().toPoint();
    int row = -1, col = -1;
    // On a header the row is 0 and the column is the section under the pointer; in a table the
    // model row is shifted back to a grid row.
    const bool on_header = qobject_cast<QHeaderView*>(view) != nullptr;
    if (on_header) {
        col = static_cast<QHeaderView*>(view)->logicalIndexAt(position);
        row = col >= 0 ? 0 : -1;
    } else if (const QModelIndex index = view->indexAt(position); index.isValid()) {
        row = index.row() + model_->fixed_rows();
        col = index.column();
    }
    // Only a cell in a table moves the current cell or the selection; a header only reports the
    // mouse.
    const bool on_cell = !on_header && row >= 0;

    switch (event->type()) {
    case QEvent::MouseMove:
        mouse_row_ = row;
        mouse_col_ = col;
        // Moving with the left button held after a press on a cell extends the selection to the
        // cell under the pointer.
        if (dragging_ && on_cell && (mouse->buttons() & Qt::LeftButton)) {
            grid_->set_selection_end(row, col);
            if (grid_)
                ensure_visible(row, col);
        }
        emit_mouse(event->type(), view->viewport(), *mouse);
        return true;
    case QEvent::MouseButtonPress:
        mouse_row_ = row;
        mouse_col_ = col;
        after_double_click_ = false;
        // Focus goes to this view even after a click on the overlay, which takes no focus, so the
        // keys that follow reach keyPressEvent.
        setFocus(Qt::MouseFocusReason);
        if (mouse->button() == Qt::LeftButton && on_cell) {
            if (mouse->modifiers() & Qt::ShiftModifier)
                grid_->set_selection_end(row, col);
            else
                grid_->set_current_cell(row, col);
            // dragging_ starts only with a left press on a cell and ends at any release.
            dragging_ = true;
            if (grid_)
                ensure_visible(row, col);
        }
        emit_mouse(event->type(), view->viewport(), *mouse);
        return true;
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        mouse_row_ = row;
        mouse_col_ = col;
        emit_mouse(event->type(), view->viewport(), *mouse);
        // Qt sends press, release, double click, release for a double click; the last release
        // fires no Click, so one double click gives one Click and one DblClick.
        if (after_double_click_)
            after_double_click_ = false;
        else
            emit Click();
        return true;
    case QEvent::MouseButtonDblClick:
        // The press before it already moved the current cell; this covers a lone double click.
        if (mouse->button() == Qt::LeftButton && on_cell)
            grid_->set_current_cell(row, col);
        after_double_click_ = true;
        emit DblClick();
        return true;
    default:
        return false;
    }
}

void FlexGridView::emit_mouse(QEvent::Type type, QWidget* from, const QMouseEvent& mouse)
{
    // For a press or release only the one button that changed is passed, for a move all the
    // buttons held.
    const auto button_number = [](Qt::MouseButtons buttons) {
        return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
               | (buttons & Qt::MiddleButton ? 4 : 0);
    };
    // The position is mapped from the viewport it came from to this widget, so x and y count from
    // the control's corner, header and overlay included.
    const QPoint here = from->mapTo(this, mouse.position().toPoint());
    const double x = twips::from_pixels(here.x());
    const double y = twips::from_pixels(here.y());
    const int shift = vbkeys::shift_state(mouse.modifiers());
    if (type == QEvent::MouseMove)
        emit MouseMove(button_number(mouse.buttons()), shift, x, y);
    else if (type == QEvent::MouseButtonPress)
        emit MouseDown(button_number(mouse.button()), shift, x, y);
    else
        emit MouseUp(button_number(mouse.button()), shift, x, y);
}

bool FlexGridView::tooltip_event(QWidget* from, QEvent* event)
{
    const auto* help = static_cast<QHelpEvent*>(event);
    // With no tooltip text, a tip already shown is hidden; the event is taken either way, so no
    // tooltip of the table's own appears.
    if (toolTip().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), toolTip(), from);
    }
    return true;
}
