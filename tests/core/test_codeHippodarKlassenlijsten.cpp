/*
 * Tests how the discipline and class lists are filled from the organisation and the rules flag.
 * VAVU in any letter case, or no organisation at all, gives six disciplines with the Q codes
 * appended to the class lists, and the flag picks the old or the 2022 jumping classes. DARU has
 * two disciplines, its own classes and no Q codes, and an unknown organisation gets the same
 * disciplines and jumping classes.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarKlassenlijsten.h"

#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// Starts with a blank so it can be appended straight after the last class of a list.
const QString q_codes = QStringLiteral(" Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 Q9 Q10");

class Klassenlijsten : public SchoneToestand {};

} // namespace

TEST_F(Klassenlijsten, VavuInAnyCaseOrEmptyGivesTheVavuListsWithQCodes)
{
    for (const QString& org : {u"VAVU"_qs, u"vavu"_qs, QString()}) {
        organisatie = org;
        versieper01042022 = true;
        // Emptied so each pass shows that klassen_e is filled again rather than left over from the
        // pass before.
        klassen_e.clear();
        vul_klassenlijsten();
        EXPECT_EQ(disciplinelijst, u"D AD S MD MV E"_qs);
        EXPECT_EQ(klassen_ad, u"B L M Z ZZ"_qs + q_codes);
        EXPECT_EQ(klassen_e, u"BX BB B L M Z"_qs + q_codes);
        EXPECT_TRUE(klassen_d.startsWith(u"AT BX BB B L L1"_qs));
        EXPECT_TRUE(klassen_alle.endsWith(u"G5 0 1 2 3 4"_qs + q_codes));
    }
}

TEST_F(Klassenlijsten, RulesOf2022ChooseTheJumpingVariant)
{
    organisatie = u"VAVU"_qs;
    versieper01042022 = true;
    vul_klassenlijsten();
    EXPECT_TRUE(klassen_s.endsWith(u"1.45 1.50"_qs + q_codes));
    const QStringList nieuw = klassen_s.split(u' ');
    EXPECT_FALSE(nieuw.contains(u"AA"_qs));
    EXPECT_FALSE(nieuw.contains(u"1.05"_qs));

    versieper01042022 = false;
    vul_klassenlijsten();
    EXPECT_TRUE(klassen_s.startsWith(u"AA A B1 "_qs));
    const QStringList oud = klassen_s.split(u' ');
    for (const QString& code : {u"1.05"_qs, u"1.15"_qs, u"1.25"_qs})
        EXPECT_TRUE(oud.contains(code)) << code.toStdString();
    EXPECT_TRUE(klassen_alle.startsWith(u"AA A B1 BX"_qs));
    EXPECT_TRUE(klassen_s.endsWith(u"4J 5J 6J 7J"_qs + q_codes));
}

TEST_F(Klassenlijsten, DaruHasItsOwnListsWithoutQCodesAndOtherOrganisationsKeepThem)
{
    organisatie = u"DARU"_qs;
    vul_klassenlijsten();
    EXPECT_EQ(disciplinelijst, u"D S"_qs);
    EXPECT_EQ(klassen_alle, klassen_d + u' ' + klassen_s);
    EXPECT_EQ(klassen_s, u"VA1 VA2 VA3 S30 S40 S50 S60 S70 S80 S90"_qs);
    EXPECT_FALSE(klassen_alle.contains(u"Q1"_qs));
    // The lists DARU does not use are left empty.
    EXPECT_TRUE(klassen_md.isEmpty());
    EXPECT_TRUE(klassen_mv.isEmpty());
    EXPECT_TRUE(klassen_ad.isEmpty());
    EXPECT_TRUE(klassen_e.isEmpty());

    organisatie = u"XYZ"_qs;
    vul_klassenlijsten();
    EXPECT_EQ(disciplinelijst, u"D S"_qs);
    EXPECT_EQ(klassen_s, u"VA1 VA2 VA3 S30 S40 S50 S60 S70 S80 S90"_qs);
}

TEST_F(Klassenlijsten, StartRoutineBuildsTheVavuListsOf2022)
{
    RecordingMainWindowServices hoofdvenster;
    // The start routine alone leaves the VAVU lists of 2022 in place, with no call to
    // vul_klassenlijsten in the test.
    Main({}, 3, 5, 1);
    EXPECT_EQ(disciplinelijst, u"D AD S MD MV E"_qs);
    EXPECT_TRUE(klassen_s.startsWith(u"BX BB BB80"_qs));
}
