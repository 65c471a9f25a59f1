#pragma once
// The body of the rich-text start list: header text, jury lines, the table of the schedule grid
// with its caption row, footer text and, for a jury score sheet, the signature block.
#include "output/RTFbestand.h"
#include "platform/FlexGrid.h"

#include <cstdint>

namespace codeRTF {

// Writes the body from the grid; with `alleen_selectie` only the caption row and the selected rows.
void startlijst_naar_RTF(RTFbestand& bestand, const FlexGrid& grid);

// The table line or lines of one grid row; row 0 is the caption row. `hc` when the row's HC cell is
// filled.
void naarRTFbestand_startlijstrij(RTFbestand& bestand, const FlexGrid& grid, int16_t rij, bool hc);

} // namespace codeRTF
