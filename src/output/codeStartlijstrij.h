#pragma once
// One row of the printed start list: the caption row (row 0) or one entry of the schedule grid,
// with its columns, frames, caption background and flag.
#include "output/codeAfdrukkolommen.h"
#include "platform/FlexGrid.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace codeStartlijstrij {

// Prints grid row `rij` at the printer's current position and leaves the position at the start of
// the line below it. `hc` is set when the row's HC cell is filled.
void naarPRINTER_startlijstrij(int16_t rij, const FlexGrid& grid, bool hc);

// The caption row at the printer's current line, in bold: the caption kop gives each column, and
// with two lines a row the owner and animal captions below it in three quarters of the size. The
// position ends at the start of the line below it, the font at grootte, bold off.
void print_koprij(const std::vector<codeAfdrukkolommen::Celdef>& cellen,
                  const std::function<codeAfdrukkolommen::Celtekst(const codeAfdrukkolommen::Celdef&)>& kop,
                  double grootte);

// The frame of one cell of line `regel` (1 or 2) of the current row; celx moves to its right edge.
void printer_celkader(int32_t& celx, int32_t celbreedte, int16_t regel);

// The flag of the country in the entry's record (key "ld") centred in the cell at printer_cel_x,
// 0.8 of its size with two lines a row, else 0.6; printer_cel_x moves on by the cell's width.
// Nothing is drawn when the country has no readable flag.
void print_vlagcel(int32_t celbreedte, const QString& record);

// Forgets the loaded flags; a print run starts with it.
void vergeet_maten();

} // namespace codeStartlijstrij
