#include "mainwindow/AfrmRoostersWachtend.h"

namespace AfrmRoostersWachtend {

void toon_splash() {}
void publiceer_huidige_combinatie(const QString&) {}
void herbereken_dressuur(bool, int16_t, int16_t) {}
void zoek_combinatie() {}
void AfrmRoosters_menurechten() {}

} // namespace AfrmRoostersWachtend
