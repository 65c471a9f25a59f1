/*
 * Tests reading one judge's total from an entry's detail string of tab-separated items. The item
 * keyed by the judge number with "_s" gives the total, found whatever the case and blanks of the
 * key, with a comma turned into a point. Other items are passed over, and entries or judges
 * without such an item give an empty string.
 */
#include "core/codeHippodarJurytotaal.h"

#include "core/codeHippodar.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

class Jurytotaal : public SchoneToestand {};

TEST_F(Jurytotaal, TotalsOfEachJudgeFromTheDetail)
{
    // "1_1" and "2_1" are not totals, so only the "_s" items count; "2_S " still matches judge 2.
    juryscoresregels[7] = QStringLiteral("12\t1_1:7.5\t1_s:61,5\t2_1:8\t2_S :63.0\tnot:\a");
    EXPECT_EQ(haal_puntentotaal_jury(7, 1), QStringLiteral("61.5"));
    EXPECT_EQ(haal_puntentotaal_jury(7, 2), QStringLiteral("63.0"));
    EXPECT_EQ(haal_puntentotaal_jury(7, 3), QString());
    EXPECT_EQ(haal_puntentotaal_jury(8, 1), QString());
}

TEST_F(Jurytotaal, TheLastMatchingItemWins)
{
    // "11_s" belongs to judge 11, not judge 1; of the two "1_s" items the later one, 62,25, is
    // returned as 62.25.
    juryscoresregels[1] = QStringLiteral("3\t1_s:60\t11_s:99\t1_s:62,25\tnot:\a");
    EXPECT_EQ(haal_puntentotaal_jury(1, 1), QStringLiteral("62.25"));
}

TEST_F(Jurytotaal, EntryNumbersOutsideTheStoreGiveNothing)
{
    juryscoresregels[4000] = QStringLiteral("3\t1_s:60\tnot:\a");
    EXPECT_EQ(haal_puntentotaal_jury(4000, 1), QStringLiteral("60"));
    EXPECT_EQ(haal_puntentotaal_jury(4001, 1), QString());
    EXPECT_EQ(haal_puntentotaal_jury(-1, 1), QString());
}

// A detail string changed after a reading, in place or replaced, is read afresh.
TEST_F(Jurytotaal, AChangedDetailIsReadAgain)
{
    juryscoresregels[2] = QStringLiteral("3\t1_s:60\t2_s:61\tnot:\a");
    EXPECT_EQ(haal_puntentotaal_jury(2, 2), QStringLiteral("61"));
    juryscoresregels[2].replace(QStringLiteral("2_s:61"), QStringLiteral("2_s:63"));
    EXPECT_EQ(haal_puntentotaal_jury(2, 2), QStringLiteral("63"));
    juryscoresregels[2][juryscoresregels[2].indexOf(u"63") + 1] = u'4';
    EXPECT_EQ(haal_puntentotaal_jury(2, 2), QStringLiteral("64"));
    juryscoresregels[2] = QStringLiteral("3\t1_s:60\tnot:\a");
    EXPECT_EQ(haal_puntentotaal_jury(2, 2), QString());
    EXPECT_EQ(haal_puntentotaal_jury(2, 1), QStringLiteral("60"));
}
