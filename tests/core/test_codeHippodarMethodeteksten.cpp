/*
 * Tests the fixed texts for competition methods, notations and jump-off rules. A method's name can
 * gain an article, taken from the part before the first hyphen and upper-cased, or an arena size
 * from the surface value; numbers outside the tables give an empty string.
 */
#include "core/codeHippodarMethodeteksten.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(Methodeteksten, MethodNameWithArticleAndArenaSuffix)
{
    const QString jonge_paarden = u"Springen jonge paarden art. 281/S8 (JA)"_qs;
    const QString minimarathon = u"Mennen minimarathon (CCC)"_qs;
    const struct { int16_t methode; int16_t opp; const char16_t* artikel; QString naam; } cases[] = {
        {17, -1, u"s8-sp", jonge_paarden + u" art. S8"_qs},
        {17, -1, u"S8-SP-TD", jonge_paarden + u" art. S8"_qs},
        {17, -1, u"281", jonge_paarden + u" art. 281"_qs},
        {17, 0, u"S9", jonge_paarden},
        {17, 0, u"", jonge_paarden},
        {21, 1, u"", minimarathon + u" opp. >= 1200 m2"_qs},
        {21, 0, u"", minimarathon + u" opp. < 1200 m2"_qs},
        {21, -1, u"", minimarathon},
        {21, 2, u"", minimarathon},
        {8, 0, u"", u"Mennen puntenproef, klassiek (AA) opp. < 1200 m2"_qs},
        {7, 0, u"", u"Mennen dressuur"_qs},
        {2, 0, u"281", u"Springen klassiek art. 238 (AA)"_qs},
        {0, 0, u"", u"Dressuur"_qs},
        {23, 0, u"", u"Springen Bixie&Friends (PP)"_qs},
        {24, 0, u"", u""_qs},
        {-1, 1, u"281", u""_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(competitie_omschrijving(c.methode, c.opp, QString::fromUtf16(c.artikel)), c.naam) << c.methode;
}

TEST(Methodeteksten, NotationNames)
{
    EXPECT_EQ(notatie_naam(0), u"absoluut"_qs);
    EXPECT_EQ(notatie_naam(1), u"gemiddeld"_qs);
    EXPECT_EQ(notatie_naam(2), u"procenten"_qs);
    // Only 0 to 2 have a name.
    EXPECT_EQ(notatie_naam(3), u""_qs);
    EXPECT_EQ(notatie_naam(-1), u""_qs);
}

TEST(Methodeteksten, RuleTexts)
{
    const struct { int16_t methode; int16_t regel; const char16_t* tekst; } cases[] = {
        {5, 0, u"1e fase niet op tijd (art. 274.5.d)"},
        {5, 2, u""},
        {10, 1, u"1e fase niet , 2e fase wel op tijd (art. 274.5.b)"},
        {10, 3, u"1e fase niet, 2e fase wel op tijd, som van de strafpunten (art. 274.5.f)"},
        {9, 2, u"alleen de tijd van de 2e manche telt mee voor de rangorde (art. 273.c)"},
        {11, 3, u"beide manches zijn op tijd"},
        {14, 0, u"stijlpunten tellen niet mee voor de rangorde"},
        {14, 4, u""},
        {6, -1, u""},
        {2, 0, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(barrage_regel_tekst(c.methode, c.regel), QString::fromUtf16(c.tekst)) << c.methode << "/" << c.regel;
}
