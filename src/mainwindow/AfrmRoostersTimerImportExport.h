#pragma once
// The main window's import/export timer: every 5 seconds it looks for ring-master mutations and
// refreshes the live page, and in a cycle of six phases re-imports a changed schedule file, saves
// changed data and republishes the monitor files and the web result, each when its countdown has
// run out. Tests tick it by calling TimerImportExport_Timer.
#include <QString>
#include <cstdint>
#include <functional>

namespace AfrmRoostersTimerImportExport {

// The phase of the last tick, 0..5; 0 when the window is created.
extern int16_t fase;
// Seconds until each action is due again; every tick lowers them by 5. The monitor's countdown is
// codeMonitor::aftellen_monitor.
extern int16_t aftellen_import;
extern int16_t aftellen_export;
// The web run keeps its own countdown, which it re-arms whoever starts it.
extern int16_t& aftellen_web;

// Everything above, and the file time seen by the last tick, back to the start values.
void reset_timer_import_export();

// What the timer needs of the window: the background of lblRoosterOmschrijving (a stored colour
// value), painted at once. Left unset, nothing is painted.
void registreer_lblRoosterOmschrijving_BackColor(std::function<void(int32_t)> kleur);

void TimerImportExport_Timer();
// Re-imports the schedule file when its time is later than the one stored at the open or the last
// re-import and has not changed since the previous tick; shows the import log window when the
// re-import listed changes.
void auto_import();
// Saves the working copy when data changed; a save whose message is still open starts no other.
void auto_export();
// Whether auto_export would save now (a save publishes the monitor files and the web result too).
bool export_slaat_op();

} // namespace AfrmRoostersTimerImportExport
