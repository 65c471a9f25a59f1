/*
 * Tests how a competition is found by number and when a competition counts as filled. It also
 * covers how a date is settled from the schedule, the header, a rubric's class date, its
 * competition or the test clock, and how a date is judged before or after a boundary date.
 * singlesignin switches between plain and rubric-based entry, and clearing the data resets
 * wedstrijdinfo except for selected switches.
 */
#include "model/tWEDSTRIJD.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "model/codeRubrieken.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class Wedstrijden : public SchoneToestand {
protected:
    // Fills the number and both dates of competition slot k.
    static void wedstrijd(int k, const char16_t* nummer, const char16_t* van, const char16_t* tot)
    {
        wedstrijden[k].nummer = QString::fromUtf16(nummer);
        wedstrijden[k].datumvan = QString::fromUtf16(van);
        wedstrijden[k].datumtot = QString::fromUtf16(tot);
    }
    // Fixes the test clock at noon of the given day.
    static void vandaag(int jaar, int maand, int dag) { zet_klok_voor_test(QDateTime(QDate(jaar, maand, dag), QTime(12, 0))); }
};

} // namespace

TEST_F(Wedstrijden, CompetitionNumberIsFoundTrimmedAndWithoutRegardToCase)
{
    ScriptedUi ui;
    // Without singlesignin, 1 is returned whatever number is given.
    EXPECT_EQ(zoek_wedstrijdnummer(u"x"_qs, false), 1); // not rubric-based
    singlesignin = 1;
    // With singlesignin and no filled competition, an empty number gives 0.
    EXPECT_EQ(zoek_wedstrijdnummer(QString(), false), 0);
    wedstrijd(1, u"A1", u"", u"");
    wedstrijd(3, u"B2 ", u"", u"");
    EXPECT_EQ(zoek_wedstrijdnummer(u"b2"_qs, false), 3);
    wedstrijd(4, u"b2", u"", u"");
    EXPECT_EQ(zoek_wedstrijdnummer(u"B2"_qs, false), 4); // the later match wins
    EXPECT_EQ(zoek_wedstrijdnummer(u"C3"_qs, false), 0); // three filled, none matches
    EXPECT_TRUE(ui.messages().isEmpty());
    // true asks for a message when the number is not found.
    EXPECT_EQ(zoek_wedstrijdnummer(u"C3"_qs, true), 0);
    EXPECT_EQ(ui.messages(), QStringList{u"Het wedstrijdnummer C3 is niet aangetroffen in de wedstrijdgegevens."_qs});
}

TEST_F(Wedstrijden, SoleFilledCompetitionAnswersAnUnknownNumber)
{
    ScriptedUi ui;
    singlesignin = 1;
    wedstrijden[2].titel = u"Zomerconcours"_qs;
    // When only one competition is filled, an unknown number returns that one, and the message
    // still appears.
    EXPECT_EQ(zoek_wedstrijdnummer(u"X9"_qs, true), 2);
    EXPECT_EQ(ui.messages(), QStringList{u"Het wedstrijdnummer X9 is niet aangetroffen in de wedstrijdgegevens."_qs});
    EXPECT_TRUE(wedstrijd_gevuld(2));
    EXPECT_FALSE(wedstrijd_gevuld(1));
    EXPECT_FALSE(wedstrijd_gevuld(5));
    wedstrijden[1].omschrijving = u"  "_qs; // blanks do not fill a competition
    EXPECT_FALSE(wedstrijd_gevuld(1));
}

TEST_F(Wedstrijden, DateOfAScheduleFallsBackToTheCompetition)
{
    wedstrijd(1, u"1", u"12-05-2023", u"");
    // A given schedule date is returned trimmed. A blank one takes competition 1's start date, and
    // a one-day competition gets its end date filled from the start.
    EXPECT_EQ(datum_of_wedstrijddatum(u" 1-6-2023 "_qs), u"1-6-2023"_qs);
    EXPECT_EQ(datum_of_wedstrijddatum(u"  "_qs), u"12-05-2023"_qs);
    EXPECT_EQ(wedstrijden[1].datumtot, u"12-05-2023"_qs); // the completed date is kept
    wedstrijd(1, u"1", u"12-05-2023", u"13-05-2023");
    // A multi-day competition gives no single date, and under singlesignin no fallback is made at
    // all.
    EXPECT_TRUE(datum_of_wedstrijddatum(QString()).isEmpty());
    singlesignin = 1;
    wedstrijd(1, u"1", u"12-05-2023", u"");
    EXPECT_TRUE(datum_of_wedstrijddatum(QString()).isEmpty());
}

TEST_F(Wedstrijden, CompetitionDateOfAHeader)
{
    tROOSTERINFO info;
    info.rdatum = u"2-2-2022"_qs;
    EXPECT_EQ(bepaal_wedstrijddatum(info), u"2-2-2022"_qs);

    info.rdatum.clear();
    wedstrijd(1, u"1", u"", u"7-7-2023");
    // Without rdatum, competition 1's date is used, here its end date alone.
    EXPECT_EQ(bepaal_wedstrijddatum(info), u"7-7-2023"_qs);

    singlesignin = 1;
    // rrubi lists rubric numbers, and the first with a date decides. That date is trimmed and
    // written with a two-digit day and month, so 3-9 becomes 03-09.
    info.rrubi = u",4,/,5,"_qs;
    codeRubrieken::rubrieken[5].dtm = u"3-9-2023"_qs;
    EXPECT_EQ(bepaal_wedstrijddatum(info), u"03-09-2023"_qs);
    codeRubrieken::rubrieken[4].dtm = u" 1-9-2023"_qs;
    EXPECT_EQ(bepaal_wedstrijddatum(info), u"01-09-2023"_qs);

    // No class date: the last one-day competition.
    codeRubrieken::reset_rubrieken();
    wedstrijd(2, u"2", u"8-7-2023", u"9-7-2023");
    wedstrijd(3, u"3", u"10-7-2023", u"");
    EXPECT_EQ(bepaal_wedstrijddatum(info), u"10-7-2023"_qs);
}

TEST_F(Wedstrijden, BeforeOrAfterAGivenDate)
{
    // Dates compare by value, not as text. 31-3 is before 01-04, the boundary day itself counts as
    // after, and a later year is after.
    EXPECT_EQ(voor_of_na_wedstrijd(u"31-3-2023"_qs, u"01-04-2023"_qs, 0), u"voor"_qs);
    EXPECT_EQ(voor_of_na_wedstrijd(u"1-4-2023"_qs, u"01-04-2023"_qs, 0), u"na"_qs);
    EXPECT_EQ(voor_of_na_wedstrijd(u"02-04-2024"_qs, u"01-04-2023"_qs, 0), u"na"_qs);
}

TEST_F(Wedstrijden, BeforeOrAfterByTheCompetition)
{
    wedstrijd(1, u"1", u"12-05-2023", u"");
    // With no date given, competition 1's single day decides, and its end date is filled in.
    EXPECT_EQ(voor_of_na_wedstrijd(QString(), u"01-04-2023"_qs, 0), u"na"_qs);
    EXPECT_EQ(wedstrijden[1].datumtot, u"12-05-2023"_qs);

    wedstrijd(1, u"1", u"30-03-2023", u"02-04-2023");
    // A competition that spans the boundary gives onbepaald.
    EXPECT_EQ(voor_of_na_wedstrijd(QString(), u"01-04-2023"_qs, 0), u"onbepaald"_qs);

    wedstrijd(1, u"1", u"01-03-2023", u"31-03-2023");
    // Blank text counts as no date, and a competition ending the day before the boundary gives
    // voor.
    EXPECT_EQ(voor_of_na_wedstrijd(u"  "_qs, u"01-04-2023"_qs, 0), u"voor"_qs);
}

TEST_F(Wedstrijden, WithoutAnyDateTodayDecides)
{
    vandaag(2023, 3, 31);
    // With no date and no competition the clock decides, and the boundary day itself is na.
    EXPECT_EQ(voor_of_na_wedstrijd(QString(), u"01-04-2023"_qs, 0), u"voor"_qs);
    vandaag(2023, 4, 1);
    EXPECT_EQ(voor_of_na_wedstrijd(QString(), u"01-04-2023"_qs, 0), u"na"_qs);
}

TEST_F(Wedstrijden, RubricBasedEntryUsesItsClassThenItsCompetition)
{
    ScriptedUi ui;
    singlesignin = 1;
    vandaag(2030, 1, 1);
    // Row 6's rubi names rubric 12, whose class date comes first, ahead of a clock set years
    // later.
    regelrecords[6] = u"rubi:12"_qs;
    codeRubrieken::rubrieken[12].dtm = u"15-3-2023"_qs;
    EXPECT_EQ(voor_of_na_wedstrijd(QString(), u"01-04-2023"_qs, 6), u"voor"_qs);

    codeRubrieken::rubrieken[12].dtm.clear();
    // Without a class date, the rubric's vpn finds competition b2, trimmed and matched without
    // regard to case, and its dates are before the boundary.
    codeRubrieken::rubrieken[12].vpn = u"B2"_qs;
    wedstrijd(1, u"A1", u"01-03-2023", u"02-03-2023");
    wedstrijd(2, u"b2 ", u"20-03-2023", u"21-03-2023");
    EXPECT_EQ(voor_of_na_wedstrijd(QString(), u"01-04-2023"_qs, 6), u"voor"_qs);

    // A class whose competition is not found compares every competition; the flags accumulate.
    codeRubrieken::rubrieken[12].vpn = u"C3"_qs;
    wedstrijd(3, u"C4", u"05-04-2023", u"06-04-2023");
    // With competitions on both sides of the boundary the answer is na, and the unknown number is
    // reported once.
    EXPECT_EQ(voor_of_na_wedstrijd(QString(), u"01-04-2023"_qs, 6), u"na"_qs);
    EXPECT_EQ(ui.messages(), QStringList{u"Het wedstrijdnummer C3 is niet aangetroffen in de wedstrijdgegevens."_qs});
}

TEST_F(Wedstrijden, DateOrDefaultAndItsYear)
{
    vandaag(2024, 2, 29);
    // Blank input takes the clock's date, written with a two-digit day and month.
    EXPECT_EQ(datum_of_standaard(u"   "_qs), u"29-02-2024"_qs);
    EXPECT_EQ(jaartal_van_datum(u"3-7-2021"_qs), u"2021"_qs);
    // An empty date gives the year of the default date.
    EXPECT_EQ(jaartal_van_datum(QString()), u"2024"_qs);
    wedstrijd(1, u"1", u"", u"5-5-2019");
    EXPECT_EQ(datum_of_standaard(QString()), u"5-5-2019"_qs);
    wedstrijd(1, u"1", u"4-5-2019", u"5-5-2019");
    // With a competition set, its start date is the default, or its end date when there is no
    // start date.
    EXPECT_EQ(datum_of_standaard(QString()), u"4-5-2019"_qs);
    EXPECT_EQ(jaartal_van_datum(QString()), u"2019"_qs);
}

TEST_F(Wedstrijden, ClearingKeepsCompetitionZeroAndTheExtendedSwitches)
{
    wedstrijdinfo.wedstrijdplaats = u"Ermelo"_qs;
    wedstrijdinfo.useextendedbarragefunctions = true;
    wedstrijdinfo.usespringenprestatieklassen = true;
    wedstrijdinfo.springenopleeftijdscategorie = true;
    wedstrijdinfo.springenopleeftijdscategorienew = true;
    wedstrijd(0, u"0", u"1-1-2020", u"");
    wedstrijd(4, u"4", u"1-1-2020", u"");
    // Slot 0 is kept and the slots after it are emptied. Of wedstrijdinfo's switches, the two
    // extended ones stay on, both age-category ones turn off, and both text-above options turn on.
    wis_wedstrijdgegevens();
    EXPECT_TRUE(wedstrijdinfo.wedstrijdplaats.isEmpty());
    EXPECT_TRUE(wedstrijdinfo.useextendedbarragefunctions);
    EXPECT_TRUE(wedstrijdinfo.usespringenprestatieklassen);
    EXPECT_FALSE(wedstrijdinfo.springenopleeftijdscategorie);
    EXPECT_FALSE(wedstrijdinfo.springenopleeftijdscategorienew);
    EXPECT_TRUE(wedstrijdinfo.wedstrijdtekstbovenstartlijsten);
    EXPECT_TRUE(wedstrijdinfo.wedstrijdtekstbovenuitslagen);
    EXPECT_EQ(wedstrijden[0].nummer, u"0"_qs);
    EXPECT_TRUE(wedstrijden[4].nummer.isEmpty());
    EXPECT_FALSE(wedstrijd_gevuld(4));
}
