/*
 * Checks the password scramble round trip. Every form is 100 characters long and holds at most the
 * first 97 characters of the password. A form never starts or ends in a blank, and random filler
 * makes each call give a different form. Decoding gives the password back, and a cut or empty form
 * gives only what it still holds.
 */
#include "core/codeFTPWachtwoordcodering.h"

#include <gtest/gtest.h>

using namespace codeFTP;

TEST(Wachtwoordcodering, RoundTripKeepsThePasswordAndHidesIt)
{
    const QString wachtwoorden[] = {u"geheim"_qs, u"met spatie en = teken"_qs, u"x"_qs, u"é€ß~!"_qs,
                                     QString(97, u'a'), QString(96, u'a') + u" "_qs};
    for (const QString& wachtwoord : wachtwoorden) {
        const QString gecodeerd = codeer_wachtwoord(wachtwoord);
        EXPECT_EQ(gecodeerd.size(), 100);
        // Passwords of three characters or fewer are left out of this check, because so short a
        // text can turn up in 100 characters of filler.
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
    // A 120-character password comes back as its first 97 characters, the most a form holds.
    EXPECT_EQ(decodeer_wachtwoord(codeer_wachtwoord(QString(120, u'b'))), QString(97, u'b'));
}

TEST(Wachtwoordcodering, PasswordEndingInABlankSurvivesATrimmingReader)
{
    // Cut at 97 characters, the blank of position 98 is gone before the form is made; the one at
    // 97 is kept, and the form still ends in filler.
    const QString wachtwoord = QString(96, u'c') + u"  "_qs;
    const QString gecodeerd = codeer_wachtwoord(wachtwoord);
    // The kept blank at position 97 is followed by filler, so trimming the line does not reach it.
    EXPECT_NE(gecodeerd.back(), u' ');
    EXPECT_EQ(decodeer_wachtwoord(gecodeerd.trimmed()), QString(96, u'c') + u" "_qs);
}

TEST(Wachtwoordcodering, DamagedFormGivesNoMoreThanItHolds)
{
    // Five characters of the form decode to the first three of the password, "geh", and a single
    // character decodes to nothing.
    const QString kort = codeer_wachtwoord(u"geheim"_qs).left(5);
    EXPECT_EQ(decodeer_wachtwoord(kort), u"geh"_qs);
    EXPECT_EQ(decodeer_wachtwoord(u"?"_qs).size(), 0);
}
