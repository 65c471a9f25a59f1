/*
 * Checks the track-width texts. speling_volgens_reglement picks the clearance in centimetres from
 * a yyyyMMdd date, a class and a category, using rule periods that start on 1 April of 2017, 2018,
 * 2023 and 2024. minimale_doorgangsbreedte adds that clearance to the entry's "spb:" track width,
 * and spoorbreedte_tekst shows both as width/track. The date comes from roosterinfo.rdatum,
 * otherwise from the competition's dates, otherwise from the clock set with zet_klok_voor_test.
 */
#include "model/codeHippodarSpoorbreedte.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class Spoorbreedte : public SchoneToestand {};
} // namespace

TEST_F(Spoorbreedte, ClearanceByRulesPeriodClassAndCategory)
{
    // Each case is date, class, category and clearance; letters match in either case, as the
    // "z"/"v" rows show.
    const struct { const char* datum; const char* klasse; const char* categorie; int16_t speling; } cases[] = {
        // Before 1 April 2017.
        {"20170331", "L", "S", 30}, {"20170331", "M", "A", 20}, {"20170331", "ZZ", "B", 20},
        {"20170331", "BB", "A", 25}, {"20170331", "L", "P", 25},
        // From 1 April 2017: BB is "any other" class.
        {"20170401", "BB", "A", 30}, {"20170501", "L", "A", 30}, {"20170501", "M", "U", 30},
        {"20170501", "Z", "A", 20}, {"20170501", "ZZ", "U", 25}, {"20170501", "ZZ", "V", 30},
        // From 1 April 2018.
        {"20180501", "BB", "A", 25}, {"20180501", "L", "X", 25}, {"20180501", "L", "S", 30},
        {"20180501", "Z", "U", 25}, {"20180501", "ZZ", "T", 30}, {"20220610", "z", "v", 30},
        // From 1 April 2023.
        {"20230401", "Z", "V", 25}, {"20230610", "Z", "U", 20}, {"20230610", "ZZ", "U", 25},
        {"20240331", "M", "S", 30},
        // From 1 April 2024.
        {"20240401", "M", "S", 25}, {"20240401", "M", "T", 30}, {"20240610", "z", "v", 25},
        {"20240610", "ZZ", "S", 20}, {"20240610", "B", "A", 30}, {"20240610", "L", "w", 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(speling_volgens_reglement(QString::fromLatin1(c.datum), QString::fromLatin1(c.klasse),
                                            QString::fromLatin1(c.categorie)),
                  c.speling)
            << c.datum << " " << c.klasse << " " << c.categorie;
}

TEST_F(Spoorbreedte, TrackInCentimetresOrMetres)
{
    roosterinfo.rdatum = QStringLiteral("10-06-2024");
    // spb given as 125 cm or as 1,25 m reads the same, and surrounding spaces are dropped; mvk is
    // the class and ca the category. Z/A on 10-06-2024 gives 145, that is 125 plus a clearance of
    // 20.
    regelrecords[1] = QStringLiteral("spb:125\tca:A\tmvk:Z");
    regelrecords[2] = QStringLiteral("spb: 1,25 \tca:A\tmvk:Z");
    regelrecords[3] = QStringLiteral("spb:1.3\tca:v\tmvk:z");
    for (int32_t inr : {1, 2}) {
        EXPECT_EQ(minimale_doorgangsbreedte(inr), QStringLiteral("145"));
        EXPECT_EQ(spoorbreedte_tekst(inr), QStringLiteral("145/125"));
    }
    // 1.3 m is read as 130 cm, and z/v in 2024 has clearance 25, so the text is 155/130.
    EXPECT_EQ(spoorbreedte_tekst(3), QStringLiteral("155/130"));
}

TEST_F(Spoorbreedte, MissingInputGivesEmptyTexts)
{
    roosterinfo.rdatum = QStringLiteral("10-06-2024");
    // A missing mvk, a blank ca, a missing spb and entry numbers outside the table all give empty
    // texts.
    regelrecords[1] = QStringLiteral("spb:125\tca:A");
    regelrecords[2] = QStringLiteral("spb:125\tca: \tmvk:Z");
    regelrecords[3] = QStringLiteral("ca:A\tmvk:Z");
    for (int32_t inr : {1, 2, 3, 4001, -1}) {
        EXPECT_EQ(minimale_doorgangsbreedte(inr), QString()) << inr;
        EXPECT_EQ(spoorbreedte_tekst(inr), QString()) << inr;
    }
}

TEST_F(Spoorbreedte, WithoutScheduleDateTheCompetitionIsCompletedAndUsed)
{
    // With no rdatum, the untrimmed datumvan is trimmed and copied into the empty datumtot before
    // use; M/S on 3-5-2024 gives 125 + 25.
    wedstrijden[1].datumvan = QStringLiteral(" 3-5-2024 ");
    regelrecords[1] = QStringLiteral("spb:125\tca:S\tmvk:M");
    EXPECT_EQ(minimale_doorgangsbreedte(1), QStringLiteral("150")); // 2024 rules: 25
    EXPECT_EQ(wedstrijden[1].datumtot, QStringLiteral("3-5-2024"));

    wedstrijden[1] = tWEDSTRIJD{};
    // With only datumtot set, it is copied into datumvan, and 31-03-2024 falls before the 2024
    // period, giving 125 + 30.
    wedstrijden[1].datumtot = QStringLiteral("31-03-2024");
    EXPECT_EQ(minimale_doorgangsbreedte(1), QStringLiteral("155")); // 2023 rules: 30
    EXPECT_EQ(wedstrijden[1].datumvan, QStringLiteral("31-03-2024"));
}

TEST_F(Spoorbreedte, WithoutAnyDateTodayDecides)
{
    regelrecords[1] = QStringLiteral("spb:100\tca:A\tmvk:BB");
    // Without any date the test clock decides: BB/A has clearance 25 before April 2017 and 30
    // after it, giving 125 and then 130.
    zet_klok_voor_test(QDateTime(QDate(2016, 6, 1), QTime(12, 0)));
    EXPECT_EQ(minimale_doorgangsbreedte(1), QStringLiteral("125"));
    zet_klok_voor_test(QDateTime(QDate(2017, 6, 1), QTime(12, 0)));
    EXPECT_EQ(minimale_doorgangsbreedte(1), QStringLiteral("130"));
}
