/*
 * Checks that wis_rooster empties the open schedule. It clears entry records, jury and score lines
 * (index 4000 included), remaining amounts, rubric descriptions, the header line with its header
 * and footer texts, and the competition text. It resets roosternummer to 1 and the display flags
 * to a fixed pattern. Other header fields, the competition place and the word-processor path stay
 * as they were.
 */
#include "model/codeHippodarWisRooster.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class WisRooster : public SchoneToestand {};
} // namespace

TEST_F(WisRooster, EmptiesTheOpenScheduleAndKeepsTheSettings)
{
    regelrecords[12] = u"inr:12"_qs;
    juryscoresregels[12] = u"1_s:61"_qs;
    scoresregels[4000] = u"x"_qs;
    restbedragen[1] = u"5"_qs;
    codeRubrieken::rubrieken[3].oms = u"Klasse L"_qs;
    roosterinfo_regel = u"rid:7"_qs;
    roosterinfo.rkop = roosterinfo.rvoet = roosterinfo.rkopuitslag = roosterinfo.rvoetuitslag = u"kop"_qs;
    roosterinfo.rcom = 4;
    wedstrijdinfo.wedstrijdtekst = u"<b>Concours</b>"_qs;
    wedstrijdinfo.wedstrijdplaats = u"Ermelo"_qs;
    roosternummer = 9;
    // Set opposite to the pattern, so the check shows the flags are overwritten rather than kept:
    // cnr ends as 1 and land as 0.
    rooster_toon_cnr = 0;
    rooster_toon_land = 1;
    tekstverwerker = u"/usr/bin/lowriter"_qs;

    wis_rooster();

    EXPECT_TRUE(regelrecords[12].isEmpty());
    EXPECT_TRUE(juryscoresregels[12].isEmpty());
    EXPECT_TRUE(scoresregels[4000].isEmpty());
    EXPECT_TRUE(restbedragen[1].isEmpty());
    EXPECT_TRUE(codeRubrieken::rubrieken[3].oms.isEmpty());
    EXPECT_TRUE(roosterinfo_regel.isEmpty());
    for (const QString* tekst : {&roosterinfo.rkop, &roosterinfo.rvoet, &roosterinfo.rkopuitslag, &roosterinfo.rvoetuitslag})
        EXPECT_TRUE(tekst->isEmpty());
    EXPECT_TRUE(wedstrijdinfo.wedstrijdtekst.isEmpty());
    EXPECT_EQ(roosternummer, 1);
    // The flags are listed in the same order as the expected vector below.
    const int16_t vlaggen[] = {rooster_toon_live,       rooster_toon_inr,   rooster_toon_cnr,      rooster_toon_pklasse,
                               rooster_toon_land,       rooster_toon_vader, rooster_toon_vereniging, rooster_toon_kring,
                               rooster_toon_categorie, rooster_toon_restbedrag};
    EXPECT_EQ(std::vector<int16_t>(std::begin(vlaggen), std::end(vlaggen)),
              (std::vector<int16_t>{0, 0, 1, 0, 0, 1, 1, 0, 1, 1}));

    // The header's other fields are read afresh with the next schedule; settings stay.
    EXPECT_EQ(roosterinfo.rcom, 4);
    EXPECT_EQ(wedstrijdinfo.wedstrijdplaats, u"Ermelo"_qs);
    EXPECT_EQ(tekstverwerker, u"/usr/bin/lowriter"_qs);
}
