#pragma once
// Widths for grids that let one column fill what the others leave, in twips.
#include <cstdint>

class FlexGridView;
class QWidget;

namespace codeSystemMetrics {

// The width of a vertical scroll bar plus one pixel, at the fixed 15 twips a pixel.
int32_t schuifbalkbreedte_twips();

// The control's width plus 15, less its border: a control with a frame loses 30 when the frame is
// flat (plain) and 90 when it is 3-D (sunken or raised); one without a frame loses nothing.
int32_t binnenbreedte_control(const QWidget& control);

// The inner width of the grid less the widths of all its columns but the three named ones (a
// number naming no column, such as -1, leaves nothing out); with the scroll bar, less the scroll
// bar's width too, and 15 more when the grid can scroll sideways. Can be negative.
int32_t grid_restbreedte(const FlexGridView& grid, int16_t kolom1, int16_t kolom2, int16_t kolom3,
                         bool met_schuifbalk);

} // namespace codeSystemMetrics
