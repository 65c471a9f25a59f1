/*
 * Tests three helpers per method. statuskolom gives the column that a status typed in a result
 * column is written to. voorbij_kolomgrens tells whether a column lies past the method's last
 * character column. statustekst gives the text of a status letter for a language.
 */
#include "mainwindow/AfrmRoostersInvoer.h"

#include "core/codeHippodar.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

// The key tables per method family, one member of each family and the columns of every round.
TEST(AfrmRoostersInvoer, StatusTargetColumnAndColumnLimitByMethod)
{
    SchoneToestand::reset();
    init_kolomnummers();
    const auto& a = kolommen.a;
    const int16_t ruiter = kolommen.ruiter;
    const struct {
        int16_t methode;
        // Index 0 is unused, so doel[i] belongs to a[i].
        std::array<int16_t, 7> doel; // target of a(1)..a(6)
        int16_t grens;               // last column that takes characters, 0 for none
    } gevallen[] = {
        {0, {0, a[1], a[1], a[1], a[1], a[5], a[6]}, a[4]},
        {13, {0, a[1], a[1], a[1], a[1], a[5], a[6]}, a[4]},
        {2, {0, a[1], a[1], a[3], a[3], a[5], a[6]}, a[4]},
        {22, {0, a[1], a[1], a[3], a[3], a[5], a[6]}, 0},
        {4, {0, a[1], a[1], a[3], a[4], a[5], a[6]}, a[2]},
        {9, {0, a[1], a[1], a[3], a[3], a[5], a[5]}, 0},
        {24, {0, a[1], a[2], a[3], a[4], a[5], a[6]}, 0},
    };
    for (const auto& g : gevallen) {
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(AfrmRoostersInvoer::statuskolom(g.methode, a[size_t(i)]), g.doel[size_t(i)]) << g.methode << " a" << i;
            // The expected value is true only when the method has a limit and the column lies
            // right of it. Method 4 has limit a[2], so a[3] to a[6] are past it.
            EXPECT_EQ(AfrmRoostersInvoer::voorbij_kolomgrens(g.methode, a[size_t(i)]), g.grens != 0 && a[size_t(i)] > g.grens)
                << g.methode << " a" << i;
        }
        // A column outside the result columns, here the rider column, maps to itself.
        EXPECT_EQ(AfrmRoostersInvoer::statuskolom(g.methode, ruiter), ruiter);
    }
}

TEST(AfrmRoostersInvoer, StatusLettersByLanguage)
{
    const struct {
        const char16_t* taal;
        char letter;
        const char16_t* tekst;
    } gevallen[] = {
        {u"", 'U', u"U"},    {u"", 'V', u"Vrijw"}, {u"KWPN", 'D', u"Dis"}, {u"NL", 'N', u"NG"}, {u"", 'E', u""},
        {u"EN", 'E', u"EL"}, {u"en", 'R', u"RET"}, {u"EN", 'D', u"DIS"},   {u"EN", 'N', u"NS"}, {u"EN", 'U', u""},
        {u"EN", 'V', u""},
    };
    // Lower-case "en" also gives English. U and V have no English text, and E has none outside
    // English.
    for (const auto& g : gevallen)
        EXPECT_EQ(AfrmRoostersInvoer::statustekst(QString::fromUtf16(g.taal), QChar(g.letter)), QString::fromUtf16(g.tekst))
            << g.letter;
}
