/*
 * Checks soort_tabel, which gives the table letter of a method in a round, and
 * tabelsoort_van_letter, which turns such a letter and an article code into a table kind name.
 */
#include "model/codeSoortTabel.h"

#include <gtest/gtest.h>

using codeSoortTabel::soort_tabel;
using codeSoortTabel::tabelsoort_van_letter;

TEST(SoortTabel, EveryMethodAndRound)
{
    // Letters of rounds 1, 2, 3 and of any other round (0, 4, 7, -1); "-" stands for no table.
    struct Rij { int methode; const char* letters; };
    // Each letters string holds rounds 1, 2 and 3, then the one letter that every other round
    // number gets.
    const Rij tabel[] = {
        {-1, "----"}, {0, "----"},  {1, "SSSS"},  {2, "AAAA"},  {3, "PPPP"},  {4, "CCCC"},
        {5, "AC--"},  {6, "AAAA"},  {7, "----"},  {8, "AAAA"},  {9, "AAAA"},  {10, "AAAA"},
        {11, "AAS-"}, {12, "----"}, {13, "----"}, {14, "SSSS"}, {15, "----"}, {16, "SSSS"},
        {17, "JA--"}, {18, "CCCC"}, {19, "SA--"}, {20, "AC--"}, {21, "CCCC"}, {22, "CCCC"},
        {23, "PPPP"}, {24, "----"}, {100, "----"},
    };
    // '-' stands for an empty QString.
    auto verwacht = [](char c) { return c == '-' ? QString() : QString(QChar(c)); };
    for (const Rij& rij : tabel) {
        const auto m = static_cast<int16_t>(rij.methode);
        for (int16_t omloop = 1; omloop <= 3; ++omloop)
            EXPECT_EQ(soort_tabel(m, omloop), verwacht(rij.letters[omloop - 1])) << rij.methode << " " << omloop;
        for (int16_t ander : {int16_t(0), int16_t(4), int16_t(7), int16_t(-1)})
            EXPECT_EQ(soort_tabel(m, ander), verwacht(rij.letters[3])) << rij.methode << " " << ander;
    }
}

TEST(SoortTabel, TableKindOfLetterAndArticleCode)
{
    struct Geval { const char* letter; const char* artikel; const char* soort; };
    // For J, "S8", "s8-sp" and "S8-SP-TD" give s8, while empty, "281" and "S8 " with a blank give
    // 281. Other letters ignore the article code, and unknown or empty letters give nothing.
    const Geval gevallen[] = {
        {"S", "", "rijstijl"},           {"A", "S8", "tabel A"},
        {"P", "", "punten"},             {"C", "", "tabel C"},
        {"", "S8", ""},                  {"X", "", ""},
        {"J", "s8-sp", "jongepaarden s8"}, {"J", "S8", "jongepaarden s8"},
        {"J", "S8-SP-TD", "jongepaarden s8"}, {"J", "", "jongepaarden 281"},
        {"J", "281", "jongepaarden 281"}, {"J", "S8 ", "jongepaarden 281"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(tabelsoort_van_letter(g.letter, g.artikel), QString(g.soort)) << g.letter << " " << g.artikel;
    // Method 17 changes table between its rounds whatever the article code.
    EXPECT_EQ(tabelsoort_van_letter(soort_tabel(17, 2), "S8"), "tabel A");
}
