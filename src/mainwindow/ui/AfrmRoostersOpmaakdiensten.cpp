#include "mainwindow/ui/AfrmRoostersOpmaakdiensten.h"

#include "publication/ui/codeOpmaakVensters.h"

void AfrmRoostersOpmaakdiensten::toon_opmaak_algemeen(QWidget* eigenaar) { codeOpmaak::toon_opmaak_algemeen(eigenaar); }

void AfrmRoostersOpmaakdiensten::toon_opmaak_startlijst(QWidget* eigenaar)
{
    codeOpmaak::toon_opmaak_startlijst(eigenaar);
}

void AfrmRoostersOpmaakdiensten::toon_opmaak_uitslag(QWidget* eigenaar) { codeOpmaak::toon_opmaak_uitslag(eigenaar); }

// The HTML options dialog comes with the web page's introduction text; until then this button opens
// nothing.
void AfrmRoostersOpmaakdiensten::toon_opmaak_html(QWidget*) {}
