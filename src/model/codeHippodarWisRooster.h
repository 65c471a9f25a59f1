#pragma once
// Emptying the open schedule before another one is read.
namespace codeHippodar {

// The data part of clearing the schedule: empties the per-entry records, the class records, the
// header line and the header's start-list and result heads and feet; puts the View column flags
// back to their defaults; no competition text and schedule number 1. The grid and the labels above
// it are the main window's to clear.
void wis_rooster();

} // namespace codeHippodar
