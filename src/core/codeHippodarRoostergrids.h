#pragma once
// The main window's grids as data: the schedule grid that the window shows, and the working grids
// that ranking, import and outputs fill without a window.
#include "core/codeHippodarSorteertabel.h"
#include "platform/FlexGrid.h"

namespace codeHippodar {

FlexGrid& grdRooster();        // the schedule grid: header row, then one row per entry
FlexGrid& grdImport();         // working table of the re-import merge
Sorteertabel& grdBepaalVolgorde(); // sort table of the ranking

// Back to a new grid each and an empty sort table (tests call it in their fixtures).
void reset_roostergrids();

} // namespace codeHippodar
