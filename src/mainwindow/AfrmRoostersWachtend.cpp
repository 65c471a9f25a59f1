#include "mainwindow/AfrmRoostersWachtend.h"

namespace AfrmRoostersWachtend {

void toon_splash() {}
void detecteer_scrollmuis() {}
void scrollmuis_aan() {}
void scrollmuis_uit() {}
bool BestandOpslaanOpdracht(bool, const QString&) { return false; }
void verwijder_lockfile(const QString&) {}
void publiceer_huidige_combinatie(const QString&) {}
void bepaal_barrage(const QString&, bool) {}
void herbereken_dressuur(bool, int16_t, int16_t) {}
void zoek_combinatie() {}
void AfrmRoosters_menurechten() {}
void toon_instellingen() {}

} // namespace AfrmRoostersWachtend
