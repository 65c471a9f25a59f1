/*
 * Tests the date and time helpers against a clock fixed at 12 May 2024, 10:00, set through
 * zet_klok_voor_test. Texts are normalised, turned into dates with month and day roll-over, and
 * converted between date forms. The helpers also give weekdays in Dutch, minutes as clock times,
 * ages, and file dates in a given format. Two-digit years are windowed by the clock in
 * normaliseer_datum, but by a fixed window in tekst_naar_datum.
 */
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarKlok.h"
#include "support/SchoneToestand.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class Datums : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Every test starts from the same fixed moment, so year windows and ages do not depend on
        // the day the tests run.
        zet_klok_voor_test(QDateTime(QDate(2024, 5, 12), QTime(10, 0)));
    }
};

TEST_F(Datums, KlokGivesTheFixedMomentUntilReleased)
{
    EXPECT_EQ(nu(), QDateTime(QDate(2024, 5, 12), QTime(10, 0)));
    // std::nullopt releases the fixed clock, and nu() follows the real time again.
    zet_klok_voor_test(std::nullopt);
    EXPECT_LE(std::abs(nu().secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(Datums, NormaliseerDatum)
{
    struct Geval {
        const char* invoer;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {"1--2--2024", "01-02-2024"}, {"12052024", "12-05-2024"}, {"12-5", "12-05-"},
        {"  3-4-2021 ", "03-04-2021"}, {"", ""},                   {"abc", "abc"},
        {"12345", "12345"},           {"1-2-123", "01-02-123"},    {"123-4-2024", "23-04-2024"},
        // A two-digit year up to this year (2024) is this century, in both typed forms.
        {"1-2-24", "01-02-2024"},     {"010224", "01-02-2024"},    {"1-2-23", "01-02-2023"},
        {"010223", "01-02-2023"},     {"1-2-25", "01-02-1925"},    {"010225", "01-02-1925"},
        {"1-2-00", "01-02-2000"},     {"1-2-99", "01-02-1999"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(normaliseer_datum(QString::fromUtf8(g.invoer)), QString::fromUtf8(g.verwacht)) << g.invoer;
}

TEST_F(Datums, NormaliseerDatumPivotFollowsTheClock)
{
    // Moving the clock to 2005 moves the limit: 05 becomes 2005 and 06 becomes 1906.
    zet_klok_voor_test(QDateTime(QDate(2005, 1, 1), QTime(0, 0)));
    EXPECT_EQ(normaliseer_datum("1-2-05"), "01-02-2005");
    EXPECT_EQ(normaliseer_datum("010205"), "01-02-2005");
    EXPECT_EQ(normaliseer_datum("1-2-06"), "01-02-1906");
    EXPECT_EQ(normaliseer_datum("010206"), "01-02-1906");
}

TEST_F(Datums, TekstNaarDatumRollsOverAndWindowsTwoDigitYears)
{
    struct Geval {
        const char* tekst;
        bool jjjjmmdd;
        QDate verwacht;
    };
    const Geval gevallen[] = {
        {"12-05-2024", false, {2024, 5, 12}},
        {" 6-1-2025 ", false, {2025, 1, 6}},
        {"1-13-2023", false, {2024, 1, 1}},   // month 13: January of the next year
        {"1-0-2024", false, {2023, 12, 1}},   // month 0: December of the year before
        {"0-3-2024", false, {2024, 2, 29}},   // day 0: last day of the month before
        {"0-1-2024", false, {2023, 12, 31}},
        {"32-1-2023", false, {2023, 2, 1}},
        {"31-2-2023", false, {2023, 3, 3}},
        {"15-6-24", false, {2024, 6, 15}},
        {"15-6-29", false, {2029, 6, 15}},
        {"15-6-30", false, {1930, 6, 15}},
        {"15-6-99", false, {1999, 6, 15}},
        {"15-6-0", false, {2000, 6, 15}},
        {"15-6-100", false, {100, 6, 15}},
        {"0-13-99", false, {1999, 12, 31}},   // window first, then roll-over
        {"12-5", false, {2000, 5, 12}},       // missing year counts as 0
        {"2.5-1-2024", false, {2024, 1, 2}},  // halves to even
        {"3.5-1-2024", false, {2024, 1, 4}},
        {"12052024", false, {2024, 5, 12}},
        {"20240512", true, {2024, 5, 12}},
        {"120524", false, {2024, 5, 12}},     // ddmmyy: the year piece "24" is windowed
        {"abc", false, {1999, 11, 30}},       // day, month and year 0
        {"1-1-10000", false, {1899, 12, 30}}, // beyond the calendar: the zero date
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(tekst_naar_datum(QString::fromUtf8(g.tekst), g.jjjjmmdd), g.verwacht) << g.tekst;
}

TEST_F(Datums, WeekdaysInDutchWhateverTheLocale)
{
    const QLocale oud;
    // setDefault changes the default locale for the whole process, so the old one is put back
    // after the checks.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(weekdag_van_datum("6-1-2025"), "maandag");
    EXPECT_EQ(weekdag_van_datum("12-1-2025"), "zondag");
    EXPECT_EQ(weekdag_van_datum("1-13-2024"), "woensdag"); // 1 January 2025
    QLocale::setDefault(oud);

    // The index counts from Monday as "0" to Sunday as "6", and is returned as text.
    EXPECT_EQ(weekdag_index("6-1-2025"), "0");
    EXPECT_EQ(weekdag_index("12-1-2025"), "6");
    EXPECT_EQ(weekdag_index("10-01-2025"), "4");
    EXPECT_EQ(weekdag_index(""), "");

    const char* namen[] = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
    for (int16_t i = 0; i < 7; ++i)
        EXPECT_EQ(dagnaam(i), namen[i]);
    EXPECT_EQ(dagnaam(7), "onbekend");
    EXPECT_EQ(dagnaam(-1), "onbekend");
}

TEST_F(Datums, MinutenNaarTijd)
{
    // Minutes are rounded to whole minutes and wrapped at 1440: 1500 minutes gives 60, which is
    // "01:00". A negative amount keeps its sign, but a value that rounds to zero prints without
    // one.
    const std::pair<double, const char*> gevallen[] = {
        {61.7, "01:02"}, {1500, "01:00"}, {-90.4, "-01:30"}, {-0.4, "00:00"}, {0, "00:00"},
        {59.5, "01:00"}, {1439.4, "23:59"}, {-0.6, "-00:01"},
    };
    for (const auto& [minuten, verwacht] : gevallen)
        EXPECT_EQ(minuten_naar_tijd(minuten), verwacht) << minuten;
}

TEST_F(Datums, DatumNaarJjjjmmdd)
{
    // Blank input gives empty. Otherwise the pieces are trimmed and zero-padded to four year
    // digits and two each for month and day. No year window is used, so "24" becomes "0024".
    EXPECT_EQ(datum_naar_jjjjmmdd(""), "");
    EXPECT_EQ(datum_naar_jjjjmmdd("   "), "");
    EXPECT_EQ(datum_naar_jjjjmmdd("12-5-2024"), "20240512");
    // With two pieces, the first is the day and the second supplies the month, of which only "24"
    // remains; the year is zeros.
    EXPECT_EQ(datum_naar_jjjjmmdd("12-2024"), "00002412");
    EXPECT_EQ(datum_naar_jjjjmmdd(" 1 - 2 - 24 "), "00240201");
}

TEST_F(Datums, Leeftijden)
{
    // 2024 has a 29 February, so on the 28th that birthday has not yet come.
    EXPECT_EQ(leeftijd_in_jaren("29-02-2012", "28-02-2024"), "11");
    EXPECT_EQ(leeftijd_in_jaren("29-02-2012", "01-03-2024"), "12");
    EXPECT_EQ(leeftijd_in_jaren("15-06-2010", "14-06-2024"), "13");
    EXPECT_EQ(leeftijd_in_jaren("", "14-06-2024"), "");

    EXPECT_EQ(leeftijd_tekst("15-06-2010", "15-06-2024"), "14 jaar, jarig");
    EXPECT_EQ(leeftijd_tekst("15-06-2010", "16-06-2024"), "14 jaar");
    EXPECT_EQ(leeftijd_tekst("15-06-2010", "14-06-2024"), "13 jaar");
    // A bare year is counted as a year difference. A month and year count from that month, so July
    // 2010 is not yet 14 on 15 June 2024.
    EXPECT_EQ(leeftijd_tekst("2010", "15-06-2024"), "14 jaar");
    EXPECT_EQ(leeftijd_tekst("07-2010", "15-06-2024"), "13 jaar");
    EXPECT_EQ(leeftijd_tekst("29-01-2010", "01-02-2021"), "11 jaar, jarig");
    // A text of four pieces is no date and gives no age.
    EXPECT_EQ(leeftijd_tekst("1-2-3-4", "15-06-2024"), "");
    EXPECT_EQ(leeftijd_tekst("15-06-2010", ""), "");

    // Only the calendar years are subtracted: 2024 − 2015 = 9, although the span is one day.
    EXPECT_EQ(leeftijd_per_kalenderjaar("31-12-2015", "01-01-2024"), "9");
    EXPECT_EQ(leeftijd_per_kalenderjaar("31-12-2015", ""), "");
    EXPECT_EQ(leeftijd_per_kalenderjaar("", "01-01-2024"), "");
}

TEST_F(Datums, TextPieces)
{
    EXPECT_EQ(laatste_datumdeel("12-05-2024"), "2024");
    EXPECT_EQ(laatste_datumdeel("2024"), "2024");
    // The text after the last '-' is returned, which is empty when the text ends in one.
    EXPECT_EQ(laatste_datumdeel("12-05-"), "");
    EXPECT_EQ(laatste_datumdeel(""), "");

    EXPECT_EQ(tijdstempel_naar_tekst("20240512134507"), "12-05-2024 13:45:07");
    EXPECT_EQ(tijdstempel_naar_tekst(""), "");

    EXPECT_EQ(tijd_naar_seconden("90"), "90");
    EXPECT_EQ(tijd_naar_seconden(""), "");
    // Pieces are joined at each ':' and counted in sixties, a comma serves as the decimal mark,
    // and the result uses a point: 1 × 60 + 23.5 = 83.5. An empty last piece counts as 0.
    EXPECT_EQ(tijd_naar_seconden("1:23,5"), "83.5");
    EXPECT_EQ(tijd_naar_seconden("1:02:03"), "3723");
    EXPECT_EQ(tijd_naar_seconden("1:"), "60");
    EXPECT_EQ(tijd_naar_seconden("0:0.1"), "0.1");
    // A text that is no time stays as it is rather than becoming a number of its own.
    for (const QString& geen_tijd : {QStringLiteral("7.85eindtijd1:78.:"), QStringLiteral("1:10x"),
                                     QStringLiteral("a:b"), QStringLiteral("70") + QChar(0) + QStringLiteral(":1")})
        EXPECT_EQ(tijd_naar_seconden(geen_tijd), geen_tijd);
}

TEST_F(Datums, BestandsdatumTekst)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath("rooster.rst");
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // A fixed modification time, so the formatted texts below are known.
    ASSERT_TRUE(bestand.setFileTime(QDateTime(QDate(2024, 5, 2), QTime(13, 4, 7)),
                                    QFileDevice::FileModificationTime));
    bestand.close();

    // The format uses yyyy, yy, mm, m, dd, d, hh, h, nn and ss, and any other text is kept as
    // written. A missing file or an empty path gives empty.
    EXPECT_EQ(bestandsdatum_tekst(pad, "yyyymmddhhnnss"), "20240502130407");
    EXPECT_EQ(bestandsdatum_tekst(pad, "dd-mm-yyyy hh:nn:ss"), "02-05-2024 13:04:07");
    EXPECT_EQ(bestandsdatum_tekst(pad, "d-m-yy h:mm"), "2-5-24 13:04"); // mm after an hour: minutes
    EXPECT_EQ(bestandsdatum_tekst(pad, "yyyy 'at' x"), "2024 'at' x");
    EXPECT_EQ(bestandsdatum_tekst(map.filePath("ontbreekt.rst"), "yyyymmddhhnnss"), "");
    EXPECT_EQ(bestandsdatum_tekst("", "yyyymmddhhnnss"), "");
}

} // namespace
