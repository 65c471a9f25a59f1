#pragma once
// The page layout of printed, rich-text and spreadsheet start lists and results: margins and logo.
// The records live here, below the publication code that edits them, because the settings files
// of the core read and write them.
#include <QString>
#include <cstdint>

struct tOPMAAK {
    QString bovenmarge;   // millimetres, as typed
    QString ondermarge;
    QString linkermarge;
    QString rechtermarge;
    QString logo;         // full path of the logo picture; empty means none
    QString logohtml;
    QString logohoogte;   // millimetres; empty prints the logo across the page
    int16_t logopositie = 0; // 0 left, 1 centred, 2 right
    QString papierstand;
    QString fontnaam;
};

namespace codeOpmaak {

extern tOPMAAK opmaak;            // the copy a layout dialog edits
extern tOPMAAK opmaak_startlijst;
extern tOPMAAK opmaak_uitslag;
extern QString opmaak_titel;

void reset_opmaak();

} // namespace codeOpmaak
