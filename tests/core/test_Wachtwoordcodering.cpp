/*
 * Tests the password encoding: each encoded form is 100 characters with no outer whitespace, and a
 * password longer than three characters does not appear in it. Decoding returns the password, cut
 * to 98 characters. Random filler makes each encoding differ, and damaged input decodes to no more
 * than it holds.
 */
#include "core/Wachtwoordcodering.h"

#include <gtest/gtest.h>

using namespace codeFTP;

TEST(Wachtwoordcodering, RoundTripKeepsThePasswordAndHidesIt)
{
    const QString wachtwoorden[] = {u"geheim"_qs, u"met spatie en = teken"_qs, u"x"_qs, u"é€ß~!"_qs,
                                     QString(98, u'a')};
    for (const QString& wachtwoord : wachtwoorden) {
        const QString gecodeerd = codeer_wachtwoord(wachtwoord);
        EXPECT_EQ(gecodeerd.size(), 100);
        if (wachtwoord.size() > 3) {
            EXPECT_FALSE(gecodeerd.contains(wachtwoord)) << wachtwoord.toStdString();
        }
        EXPECT_EQ(gecodeerd, gecodeerd.trimmed()); // survives a line reader that trims
        EXPECT_EQ(decodeer_wachtwoord(gecodeerd), wachtwoord);
    }
}

TEST(Wachtwoordcodering, RandomFillerMakesEachScrambleDifferent)
{
    EXPECT_NE(codeer_wachtwoord(u"geheim"_qs), codeer_wachtwoord(u"geheim"_qs));
}

TEST(Wachtwoordcodering, EmptyAndOverlongPasswords)
{
    const QString leeg = codeer_wachtwoord(QString());
    EXPECT_EQ(leeg.size(), 100);
    EXPECT_EQ(decodeer_wachtwoord(leeg), QString());
    EXPECT_EQ(decodeer_wachtwoord(QString()), QString());
    // 120 characters decode to the first 98.
    EXPECT_EQ(decodeer_wachtwoord(codeer_wachtwoord(QString(120, u'b'))), QString(98, u'b'));
}

TEST(Wachtwoordcodering, DamagedFormGivesNoMoreThanItHolds)
{
    // The first five encoded characters still decode to the password's first three.
    const QString kort = codeer_wachtwoord(u"geheim"_qs).left(5);
    EXPECT_EQ(decodeer_wachtwoord(kort), u"geh"_qs);
    EXPECT_EQ(decodeer_wachtwoord(u"?"_qs).size(), 0);
}
