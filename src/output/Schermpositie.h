#pragma once
// Position and size of the on-screen result window, in twips. Kept in memory only: every run starts
// from the default computed from the screen.
#include <cstdint>

namespace Schermpositie {

struct tSCHERMPOSITIE {
    int32_t links = 0;
    int32_t boven = 0;
    int32_t breedte = 0;
    int32_t hoogte = 0;
};

extern tSCHERMPOSITIE schermpositie;

// Default geometry for a screen of the given size in twips.
void scherm_positie_standaard(int32_t schermbreedte, int32_t schermhoogte);
// The same for the screen the program runs on.
void scherm_positie_standaard();

// Corrects the kept geometry before the window is placed: a minimum size, at most half of the
// window beyond the left, right or bottom screen edge, the title bar never above the screen.
// Returns the geometry the window is given.
tSCHERMPOSITIE scherm_positie_herstellen(int32_t schermbreedte, int32_t schermhoogte);

// Keeps the window's geometry (twips, rounded) as it was when it closed; corrected at the next load.
void scherm_positie_bewaren(double links, double boven, double breedte, double hoogte);

} // namespace Schermpositie
