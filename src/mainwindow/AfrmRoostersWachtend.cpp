#include "mainwindow/AfrmRoostersWachtend.h"

namespace AfrmRoostersWachtend {

void toon_splash() {}
void detecteer_scrollmuis() {}
void scrollmuis_aan() {}
void scrollmuis_uit() {}
void herbereken_dressuur(bool, int16_t, int16_t) {}
void zoek_combinatie() {}
void AfrmRoosters_menurechten() {}

} // namespace AfrmRoostersWachtend
