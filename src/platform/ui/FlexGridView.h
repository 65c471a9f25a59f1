#pragma once
// The one widget that shows a FlexGrid. The fixed rows are the header, the fixed columns stay in
// view when the grid scrolls sideways, widths and heights come from the grid's twips. Clicks and
// keys move the grid's current cell and selection and come out as the control's events. The view
// keeps the grid told of its place and size in twips (Left, Top, Width, Height).
//
// The model (model()) has one row per scrollable grid row: model row r is grid row FixedRows + r;
// the texts of the fixed rows are the horizontal header, one line per fixed row.
#include "platform/FlexGrid.h"

#include <QEvent>
#include <QPointer>
#include <QTableView>

class FlexGridModel;
class QMouseEvent;

class FlexGridView : public QTableView {
    Q_OBJECT
public:
    // The grid must outlive the view or be destroyed with it; a destroyed grid leaves an empty view.
    explicit FlexGridView(FlexGrid& grid, QWidget* parent = nullptr);
    ~FlexGridView() override;

    FlexGrid* grid() const { return grid_; }

    // The grid cell under the mouse at its last press, move or release (-1 when none; row 0 and
    // the column over the header).
    int MouseRow() const { return mouse_row_; }
    int MouseCol() const { return mouse_col_; }

    // Scrolls so that the cell is in view and not under the fixed columns. The view does this by
    // itself whenever the grid's current cell moves.
    void ensure_visible(int row, int col);

    // The control's tooltip text is the widget's toolTip(): shown while the pointer rests on the
    // grid, nothing while it is empty.

signals:
    // Fired after a mouse button went up on the grid; DblClick on a double click (no second Click).
    void Click();
    void DblClick();
    // The mouse over the grid: Button 1 left, 2 right, 4 middle (for MouseMove the buttons held),
    // Shift as with keys, x and y in twips from the control's top left corner. MouseDown comes
    // after the grid moved its current cell, MouseUp before Click.
    void MouseDown(int Button, int Shift, double x, double y);
    void MouseMove(int Button, int Shift, double x, double y);
    void MouseUp(int Button, int Shift, double x, double y);
    // A key went down; a handler may change KeyCode, and 0 stops the grid's own move.
    void KeyDown(int& KeyCode, int Shift);
    // A character was typed; a handler may change KeyAscii (the grid itself never edits).
    void KeyPress(int& KeyAscii);
    // The grid's own events, passed on for the window's handlers.
    void RowColChange();
    void SelChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rebuild();
    void apply_sizes();
    void apply_row_sizes(int first, int last);
    void update_frozen_geometry();
    void show_position();
    void take_scroll_position();
    void take_geometry();
    void move_by_key(int key_code, int shift);
    bool mouse_event(QAbstractItemView* view, QEvent* event);
    void emit_mouse(QEvent::Type type, QWidget* from, const QMouseEvent& mouse);
    bool tooltip_event(QWidget* from, QEvent* event);
    int frozen_width() const;
    int visible_row_count() const;

    QPointer<FlexGrid> grid_;
    FlexGridModel* model_;
    QTableView* frozen_;
    bool syncing_ = false;
    bool dragging_ = false;
    bool after_double_click_ = false;
    bool current_cell_moved_ = false;
    int mouse_row_ = -1;
    int mouse_col_ = -1;
};
