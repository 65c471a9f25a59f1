#pragma once
// One row of the printed result: the caption row (grid row 0) or one entry of the schedule grid,
// with the score columns of its result method and the prize.
#include "platform/FlexGrid.h"

#include <QString>
#include <cstdint>

namespace codeUitslagrij {

// Prints the row at the printer's current line and leaves the position at the start of the line
// below it, the font at the size it found and bold off. `rang` fills the first column; a prize
// winner's lines are bold; `max_decimalen` is the decimals of the judges' totals.
void naarPRINTER_uitslagrij(const FlexGrid& grid, const QString& rang, int16_t methode, int16_t mex, int16_t rij,
                            bool hc, const QString& prijzengeld, bool prijswinnaar, int16_t max_decimalen);

} // namespace codeUitslagrij
