#pragma once
// Calls of the main window into parts of the program that are not built yet. Each does nothing
// (a save reports that nothing was saved) until its part replaces it.
#include <QString>
#include <cstdint>

namespace AfrmRoostersWachtend {

void toon_splash();
void detecteer_scrollmuis();
void scrollmuis_aan();
void scrollmuis_uit();
// Saves the working copy; false: nothing was saved.
bool BestandOpslaanOpdracht(bool melding, const QString& soort);
void verwijder_lockfile(const QString& werkkopie);
void publiceer_huidige_combinatie(const QString& opdracht);
void bepaal_barrage(const QString& naam, bool tonen);
void herbereken_dressuur(bool alle, int16_t oude_notatie, int16_t nieuwe_notatie);
void zoek_combinatie();
void AfrmRoosters_menurechten();
// The settings dialog, opened from the menu item "Instellingen".
void toon_instellingen();

} // namespace AfrmRoostersWachtend
