/*
 * Implements Opmaakdiensten by passing each call, with its owner widget, straight to the matching
 * codeOpmaak function.
 */
#include "mainwindow/ui/AfrmRoostersOpmaakdiensten.h"

#include "publication/ui/codeOpmaakVensters.h"

void AfrmRoostersOpmaakdiensten::toon_opmaak_algemeen(QWidget* eigenaar) { codeOpmaak::toon_opmaak_algemeen(eigenaar); }

void AfrmRoostersOpmaakdiensten::toon_opmaak_startlijst(QWidget* eigenaar)
{
    codeOpmaak::toon_opmaak_startlijst(eigenaar);
}

void AfrmRoostersOpmaakdiensten::toon_opmaak_uitslag(QWidget* eigenaar) { codeOpmaak::toon_opmaak_uitslag(eigenaar); }

void AfrmRoostersOpmaakdiensten::toon_opmaak_html(QWidget* eigenaar) { codeOpmaak::toon_opmaak_html(eigenaar); }
