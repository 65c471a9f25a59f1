#include "calculators/dressage/Dressuurdetail.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "core/Conversions.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// The direct reader must give the very same double as the general one, bit for bit.
TEST(Rekenmachinekader, GetalAgreesWithGeneralReader)
{
    const char* gevallen[] = {"",         "0",        "7",          "7.5",        "10",          "8.25",
                              "0.1",      "0.3",      "210.75",     "9.999",      "123456789012345",
                              "1234567890123456", "1.23456789012345", "0.000000000000001", "007.50",
                              "7.",       ".5",       ".",          "-7.5",       "+3",          " 7.5",
                              "7.5 ",     "7,5",      "1e3",        "7.5.1",      "abc",         "5x"};
    for (const char* geval : gevallen) {
        SCOPED_TRACE(geval);
        const QString tekst = QString::fromLatin1(geval);
        const double verwacht = conv::leading_number(tekst);
        const double gekregen = rekenmachinekader::getal(tekst);
        EXPECT_EQ(std::memcmp(&verwacht, &gekregen, sizeof(double)), 0) << verwacht << " " << gekregen;
    }
    // Every mark of a tenths sheet and every hundredths total below 1000.
    for (int i = 0; i <= 100000; ++i) {
        const QString tekst = QString::number(i / 100) + u'.' + QString::number(i % 100).rightJustified(2, u'0');
        ASSERT_EQ(rekenmachinekader::getal(tekst), conv::leading_number(tekst)) << tekst.toStdString();
    }
}

// Remembered texts must stay the texts of the value asked, also after the table wrapped around.
TEST(Rekenmachinekader, RememberedFormatsMatchFreshOnes)
{
    for (int ronde = 0; ronde < 2; ++ronde)
        for (int i = -3000; i <= 3000; ++i) {
            const double v = i / 7.0;
            ASSERT_EQ(rekenmachinekader::patroon(v, 2), conv::format_pattern(v, QStringLiteral("0.00"))) << v;
            ASSERT_EQ(rekenmachinekader::patroon(v, 3), conv::format_pattern(v, QStringLiteral("0.000"))) << v;
            ASSERT_EQ(rekenmachinekader::vast(v, 1), conv::format_fixed(v, 1)) << v;
            ASSERT_EQ(rekenmachinekader::vast(v, 3), conv::format_fixed(v, 3)) << v;
            ASSERT_EQ(rekenmachinekader::getaltekst(v), conv::number_text(v)) << v;
        }
    EXPECT_EQ(rekenmachinekader::patroon(-0.0, 3), conv::format_pattern(-0.0, QStringLiteral("0.000")));
    EXPECT_EQ(rekenmachinekader::patroon(0.0, 3), conv::format_pattern(0.0, QStringLiteral("0.000")));
}

// Shared texts and the column writer must produce what plain copies and numbers did.
TEST(Dressuurdetail, SharedTextsAndColumnSuffixesRoundTrip)
{
    dressuurdetail::Schrijver schrijver;
    QStringList verwacht;
    const QString waarden[] = {QStringLiteral("0"), QStringLiteral("9.5"), QStringLiteral("10"), QStringLiteral("99"),
                               QStringLiteral("100"), QStringLiteral("05"), QStringLiteral("10.0"), QStringLiteral("x"),
                               QStringLiteral("Q"), {}};
    int kolom = 0;
    for (const QString& waarde : waarden) {
        for (const int k : {kolom, kolom + 95}) {
            schrijver.voeg_toe(2, k, waarde);
            verwacht << QStringLiteral("2_%1:%2").arg(k).arg(waarde);
        }
        ++kolom;
    }
    schrijver.voeg_toe(12, QStringLiteral("TS"), QStringLiteral("1"));
    verwacht << QStringLiteral("12_TS:1");
    schrijver.notitie({});
    verwacht << QStringLiteral("not:");
    EXPECT_EQ(schrijver.tekst(), verwacht.join(u'\t'));

    const dressuurdetail::Detail d = dressuurdetail::lees(schrijver.tekst());
    ASSERT_EQ(d.items.size(), 21u);
    for (size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.items[i].jurylid, 2);
        EXPECT_EQ(d.items[i].achtervoegsel, QString::number(int(i / 2) + (i % 2 ? 95 : 0)));
        EXPECT_EQ(d.items[i].waarde, waarden[i / 2]);
    }
    // The suffix is read from the third character on and lower-cased, also past a two-digit judge.
    EXPECT_EQ(d.items[20].achtervoegsel, u"_ts");
    EXPECT_EQ(d.items[20].jurylid, 12);
}

} // namespace
