#pragma once
// Opening a schedule: the main window's open command and the reader that fills the program's
// state and the grid from a schedule file or its working copy.
#include <QString>

namespace codeRoosterbestand {

// Saves the open schedule, lets the user choose a schedule file and opens it: from its working
// copy (the path followed by "s") after the lock question, else from the file itself; then writes
// the working copy and its lock and names the ring-master export. A chosen file that cannot be
// used is named in a message and the open schedule stays open; an unreadable working copy is kept
// aside under another name and the schedule is opened from the schedule file.
void BestandOpenenOpdracht();

// Reads the file into the state of the open schedule and fills the grid; the caption becomes the
// schedule file's path. A file that is not a schedule file leaves no schedule open and an unnamed
// window. The caller has emptied the schedule and set the file names.
void open_bestand(const QString& pad);

// After a read or re-import: labels, start times, counts, extra columns and jump-off.
void rooster_verversen();
// After a re-import: when it changed course values of classes (`gewijzigde_rubrieken`, whose
// leading TAB is dropped here), the header line is rebuilt from the grid, those classes are
// recomputed and the grid is filled and refreshed again.
void verwerk_gewijzigde_rubrieken(const QString& aanroeper);

} // namespace codeRoosterbestand
