/*
 * Resets the data of the open schedule: the per-entry text lists, the class table, the header line
 * and its head and foot texts, the View column flags, the competition text and the schedule
 * number.
 */
#include "model/codeHippodarWisRooster.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

namespace codeHippodar {

void wis_rooster()
{
    for (PerInschrijving* lijst : {&regelrecords, &juryscoresregels, &scoresregels, &restbedragen})
        lijst->fill(QString());
    codeRubrieken::rubrieken.fill(tRUBRIEK{});

    roosterinfo_regel.clear();
    for (QString* tekst : {&roosterinfo.rkop, &roosterinfo.rvoet, &roosterinfo.rkopuitslag, &roosterinfo.rvoetuitslag})
        tekst->clear();

    // The column flags go back to fixed values, not to those of the schedule just closed.
    rooster_toon_live = 0;
    rooster_toon_inr = 0;
    rooster_toon_cnr = 1;
    rooster_toon_pklasse = 0;
    rooster_toon_land = 0;
    rooster_toon_vader = 1;
    rooster_toon_vereniging = 1;
    rooster_toon_kring = 0;
    rooster_toon_categorie = 1;
    rooster_toon_restbedrag = 1;

    wedstrijdinfo.wedstrijdtekst.clear();
    roosternummer = 1;
}

} // namespace codeHippodar
