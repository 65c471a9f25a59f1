/*
 * Defines the three shared layout records and the title; the reset returns all of them to their
 * defaults.
 */
#include "core/tOPMAAK.h"

namespace codeOpmaak {

tOPMAAK opmaak;
tOPMAAK opmaak_startlijst;
tOPMAAK opmaak_uitslag;
QString opmaak_titel;

void reset_opmaak()
{
    opmaak = opmaak_startlijst = opmaak_uitslag = tOPMAAK{};
    opmaak_titel.clear();
}

} // namespace codeOpmaak
