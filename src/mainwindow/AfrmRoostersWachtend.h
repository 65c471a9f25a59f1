#pragma once
// Calls of the main window into parts of the program that are not built yet. Each does nothing
// until its part replaces it.
#include <QString>
#include <cstdint>

namespace AfrmRoostersWachtend {

void toon_splash();
void detecteer_scrollmuis();
void scrollmuis_aan();
void scrollmuis_uit();
void herbereken_dressuur(bool alle, int16_t oude_notatie, int16_t nieuwe_notatie);
void zoek_combinatie();
void AfrmRoosters_menurechten();

} // namespace AfrmRoostersWachtend
