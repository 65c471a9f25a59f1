#include "mainwindow/AfrmRoostersWachtend.h"

namespace AfrmRoostersWachtend {

void toon_splash() {}
void detecteer_scrollmuis() {}
void scrollmuis_aan() {}
void scrollmuis_uit() {}
void publiceer_huidige_combinatie(const QString&) {}
void zoek_combinatie() {}
void AfrmRoosters_menurechten() {}

} // namespace AfrmRoostersWachtend
