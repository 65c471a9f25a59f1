/*
 * Checks the exclusion reasons per discipline: uitsluiting_reden gives the text, uitsluiting_code
 * the short code, and uitsluiting_omschrijving joins them as "code: text".
 */
#include "model/codeUitgeslotenRedenen.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace codeUitgesloten;

TEST(Uitsluitingsredenen, NumbersWithAReasonPerDiscipline)
{
    struct Geval { const char* discipline; const char* nummers; };
    // Which numbers 0..20 have a row: the gaps are fixed because cells store the number.
    const Geval gevallen[] = {
        {"D", "1,2,4,5,6,7,8,9,10,11,13,14,15,18,19"},
        {"ad", "1,2,4,5,6,7,8,9,10,11,13,14,15,18,19"},
        {"S", "1,2,3,4,5,6,8,9,10,11,12,13,14,15,16,18,19"},
        {"MD", "2,3,5,6,8,11,12,13,14,15,16,17,19"},
        {"mv", "2,3,4,5,6,7,8,9,10,13,14,19"},
        {"", ""},
        {"alle", ""},
    };
    for (const Geval& g : gevallen) {
        QStringList gevonden;
        // Numbers from −1 to 20: text and code must be both present or both absent. Discipline
        // codes match in any case, and unknown codes have no rows.
        for (int16_t n = -1; n <= 20; ++n) {
            const bool heeft_tekst = !uitsluiting_reden(n, g.discipline).isEmpty();
            EXPECT_EQ(heeft_tekst, !uitsluiting_code(n, g.discipline).isEmpty()) << g.discipline << n;
            if (heeft_tekst)
                gevonden << QString::number(n);
        }
        EXPECT_EQ(gevonden.join(','), QString(g.nummers)) << g.discipline;
    }
}

TEST(Uitsluitingsredenen, TextsCodesAndDescriptionKeepTheirSpelling)
{
    struct Geval { int16_t nummer; const char* discipline; const char* omschrijving; };
    // The last three cases have no row, so the description keeps only the ": " separator. AD
    // shares the dressage codes.
    const Geval gevallen[] = {
        {5, "D", "DrBloed: Bloed"},
        {15, "S", "Spr20Strpnt: 20 strafpunten"},
        {13, "s", "SPrVerzet: Verzet paard"},
        {17, "MD", "MdVroegLaat: Te vroeg/laat begonnen"},
        {6, "MV", "MVStrtFin: niet door start/finish"},
        {10, "MV", "MVVerkParc: verkeerd parcours"},
        {19, "AD", "DrWelzijn: N.a.v. paardenwelzijn"},
        {3, "D", ": "},
        {0, "S", ": "},
        {5, "X", ": "},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(uitsluiting_omschrijving(g.nummer, g.discipline), QString(g.omschrijving)) << g.omschrijving;
}
