#pragma once
// The calculators' entry in row 1 with the longest names a show gives: rider, horse and club, five
// judges, a four-digit entry number.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "support/Afgekapt.h"

inline void vul_lange_namen()
{
    using namespace codeHippodar;
    FlexGrid& rooster = grdRooster();
    rooster.setTextMatrix(1, kolommen.ruiter, langste::ruiter);
    rooster.setTextMatrix(1, kolommen.paard, langste::paard);
    rooster.setTextMatrix(1, kolommen.vereniging, langste::vereniging);
    huidige_inr = 3999;
    roosterinfo.rajl = 5;
    for (int j = 1; j <= 5; ++j) {
        roosterinfo.rjp[size_t(j)] = langste::juryposities[j - 1];
        roosterinfo.rjn[size_t(j)] = langste::juryleden[j - 1];
    }
}
