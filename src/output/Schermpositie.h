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

} // namespace Schermpositie
