#pragma once
// The monitor files: the start list and the result of the open schedule, written as text files into
// the monitor folder for the monitor program at the ring, and taken away again.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace codeMonitor {

// Seconds until the import/export timer publishes the monitor files again; every result
// publication sets it to 10.
extern int16_t aftellen_monitor;
// The main window's check boxes "Startlijst naar monitor" (0) and "Uitslag naar monitor" (1),
// 1 when ticked. Not saved: every start begins unticked.
extern std::array<int16_t, 2> chkMonitor;

// What the start list needs of the round logic of the main window: the entry numbers that go to
// the second round or to the jump-off (a TAB before the first and after each number); each call
// also updates that label. Left empty, the lists are empty.
struct Rondelijsten {
    std::function<QString(bool)> tekst_tweede_manche;
    std::function<QString(bool)> tekst_barrage;
};
void registreer_rondelijsten(Rondelijsten lijsten);

// Puts the state above back to its start values (tests call it in their fixtures).
void reset_monitor();

// The monitor folder of a discipline code, ending in "/": the shared folder, or the dressage or
// jumping setting when set. A setting that begins with "/" is absolute; any other is put after the
// documents base folder. Empty (nothing may be written) for a setting in a drive or network form.
QString monitor_pad(const QString& discipline);
// "hippodar startlijst rooster 007.dat" in the folder; the last three digits of the number.
QString startlijstbestand(const QString& map, int32_t roosternummer);
QString uitslagbestand(const QString& map, int32_t roosternummer);

// Writes the start list of the open schedule when forced or when chkMonitor(0) is ticked; a dressage
// schedule in which everyone has ridden loses its file instead.
void publiceer_monitor_startlijst(bool forceer);
// Sets the countdown to 10, then writes the result of the open schedule when forced or when
// chkMonitor(1) is ticked; a schedule without any score loses its file instead.
void publiceer_monitor_uitslag(bool forceer);
// Both files as a save or a calculator's store publishes them (each when its box is ticked), from
// one reading of the schedule grid.
void publiceer_monitorbestanden();
// The timer's turn (phases 0, 2 and 4): both files when the countdown has run out, without the
// ranking's warnings. Skipped while a ranking or another publication runs.
void monitor_timerbeurt();

// Delete the open schedule's start-list or result file; a missing file is no error.
void verwijder_monitor_startlijst();
void verwijder_monitor_uitslag();

// The value of the file's last "titel:" line, empty when there is none or the file cannot be read.
QString titel_van_monitorbestand(const QString& pad);

// Shows the overview window modally over the main window. The window library registers it at start.
using Overzichtvenster = void (*)(QWidget* eigenaar);
void registreer_overzichtvenster(Overzichtvenster opener);
void toon_publicatieoverzicht(QWidget* eigenaar);

// The main window's monitor controls. chkMonitor_Click takes the box's new value; the buttons
// btnMonitorbestand(2i) and (2i+1) are enabled, with their enabled pictures, while
// monitor_knoppen_aan(i) holds.
void chkMonitor_Click(int16_t index, int16_t waarde);
bool monitor_knoppen_aan(int16_t index);
void btnMonitorbestand_Click(int16_t index);
void btnOverzichtPublicaties_Click(QWidget* hoofdvenster);

} // namespace codeMonitor
