#pragma once
// The main window's grids as data: the schedule grid that the window shows, and the working grids
// that ranking, import and outputs fill without a window.
#include "platform/FlexGrid.h"

namespace codeHippodar {

FlexGrid& grdRooster();        // the schedule grid: header row, then one row per entry
FlexGrid& grdImport();         // working table of the re-import merge
FlexGrid& grdBepaalVolgorde(); // sort table of the ranking
FlexGrid& grdRangPerJury();    // table of the ranks per judge

// Back to a new grid each (tests call it in their fixtures).
void reset_roostergrids();

} // namespace codeHippodar
