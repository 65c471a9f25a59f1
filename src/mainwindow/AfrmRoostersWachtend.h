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
void publiceer_huidige_combinatie(const QString& opdracht);
void zoek_combinatie();
void AfrmRoosters_menurechten();

} // namespace AfrmRoostersWachtend
