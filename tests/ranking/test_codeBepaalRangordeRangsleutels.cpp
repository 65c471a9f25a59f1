/*
 * Tests rangsleutels, which turns one row's score cells into the list of sort keys for its method,
 * and sorteervolgorde, which gives the key columns and the direction each one sorts in. The
 * sleutels helper always builds entry 7, so score strings, jury lines and class records set for
 * entry 7 reach the keys. roosterinfo flags, the jury-part text, the test type and the
 * without-time setting change which keys appear and how times are expressed.
 */
#include "ranking/codeBepaalRangordeRangsleutels.h"

#include "core/codeHippodar.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "ranking/codeScoresSpringen.h"
#include "support/SchoneToestand.h"


#include <QStringList>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeBepaalRangorde;

namespace {

class Rangsleutels : public SchoneToestand {
protected:
    // The keys of entry 7 with score cells "a1|a2|..." and the run's method and tie-break setting,
    // joined by "|" without the empty columns at the end.
    static QString sleutels(int16_t methode, const QString& cellen, int16_t mex = 0, const QString& jurypart = {},
                            const QString& proefsoort = QStringLiteral("D"), int16_t zonder_tijd = 0)
    {
        Rijscores rij;
        rij.inr = 7;
        const QStringList delen = cellen.split(u'|');
        // At most six cells are copied into a[1] to a[6].
        for (int i = 0; i < delen.size() && i < 6; ++i)
            rij.a[static_cast<size_t>(i + 1)] = delen[i];
        rij.proefsoort = proefsoort;
        const auto k = rangsleutels(rij, Sleutelinstellingen{methode, mex, jurypart, zonder_tijd});
        QStringList uit(k.begin(), k.end());
        // Only trailing empty keys are dropped, so an empty key in the middle still shows as "||".
        while (!uit.isEmpty() && uit.last().isEmpty())
            uit.removeLast();
        return uit.join(u'|');
    }
};

} // namespace

// As the cases show, Uit and EL give one status, vrijw and RET the next, Dis the next and NG or NS
// the last. In a method 0 mark these become -1 to -4. In other keys they become 10000 to 10003, or
// the negatives of those values, whichever puts them behind every result.
TEST_F(Rangsleutels, StatusCodesSortBehindEveryResultInTheKeysDirection)
{
    const struct {
        int16_t methode;
        const char* cellen;
        const char* verwacht;
    } gevallen[] = {
        {0, "68.5", "68.5"},
        {0, "Uit", "-1"},
        {0, "vrijw", "-2"},
        {0, " DIS ", "-3"},
        {0, "NG", "-4"},
        {0, "EL", "-1"},   // the English texts are statuses too
        {0, "RET", "-2"},
        {12, "NS", "-4"},
        {0, "", ""},
        {2, "Uit3|55|NS", "10000|55|10003"},
        {2, "EL||RET", "10000||10001"},
        {3, "Uit|40|Dis|38", "-10000|40|-10002|38"},
        {23, "RET|40", "-10001|40"},
        {17, "NG|40|Vrijw|30", "-10003|||10001|30"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(sleutels(g.methode, QString::fromLatin1(g.cellen)), QString::fromLatin1(g.verwacht)) << g.methode << " " << g.cellen;
}

// The line for entry 7 carries a 1_s header mark of 210,5. rxqd adds cells 2 and 3 as tie keys,
// and rhjd then adds the header mark, read with a decimal comma as 210.5. Method 7 ignores the
// header. Test type "v" keeps all four cells with both flags off.
TEST_F(Rangsleutels, DressageTieBreaksByHeaderAndTestType)
{
    juryscoresregels[7] = QStringLiteral("12\t1_s:210,5\t2_s:200\x07");
    EXPECT_EQ(sleutels(0, "70|6|5|99"), "70");
    roosterinfo.rxqd = 1;
    EXPECT_EQ(sleutels(0, "70|6|5|99"), "70|6|5");
    roosterinfo.rhjd = 1;
    EXPECT_EQ(sleutels(0, "70|6|5|99"), "70|6|5|210.5");
    EXPECT_EQ(sleutels(15, "70|6|5|99"), "70|6|5|210.5");
    EXPECT_EQ(sleutels(7, "70|6|5|99"), "70|6|5");
    roosterinfo.rxqd = 0;
    roosterinfo.rhjd = 0;
    EXPECT_EQ(sleutels(0, "70|6|5|99", 0, {}, QStringLiteral("v")), "70|6|5|99");
}

// "1:05,3" becomes 65.3 seconds. For method 6 with mex 3, the times are summed (70 + 72 = 142),
// and a missing second time adds 10000 (10070). For method 18, 65.3 + 70.1 gives 135.4. For method
// 22 with NG, 10003 + 50 gives 10053.
TEST_F(Rangsleutels, JumpingAndDrivingKeysPerMethod)
{
    const struct {
        int16_t methode;
        const char* cellen;
        int16_t mex;
        const char* verwacht;
    } gevallen[] = {
        {2, "4|1:05,3|0|40.1", 0, "4|65.3|0|40.1"},
        {8, "0|70", 0, "0|70"},
        {20, "0|70|Uit", 0, "0|70|10000|10000"},
        {20, "0|70|4|38", 0, "0|70|38|38"},
        {5, "0|70|4|38", 0, "0||38|38"},
        {5, "0|70", 2, "0|70"},
        {4, "8|71", 0, "71|71"},
        {4, "Dis|71", 0, "10002|10002"},
        {4, "|71", 0, ""},
        {6, "4||", 0, "10008"},
        {6, "||", 0, ""},
        {6, "Uit||0|", 0, "10000"},
        {6, "0|70|4|72|0|39", 1, "4|70|0|39"},
        {6, "0|70|4|72", 2, "4|72"},
        {6, "0|70|4|72", 3, "4|142"},
        {6, "0|70|4|", 3, "4|10070"},
        {9, "0|70|4|72", 7, "4"},
        {11, "0|70|4|72|0|39", 1, "4|70|0|39"},
        {10, "4|70|0|38", 0, "4||0"},
        {10, "4|70|0|38", 3, "4||4|38"},
        {10, "4|70|0|38", 2, "4|70|0|38"},
        {18, "|65||70", 0, "135|135"},
        {18, "|65.3||70.1", 0, "135.4|135.4"},
        {18, "Dis||", 0, "20002|20002"},
        {18, "|65||70|Uit", 0, "135|135|10000|10000"},
        {21, "", 0, "10004|10004"},
        {21, "0|100|0|50", 0, "100|100|150|150"},
        {21, "0|100||", 0, "100|100"},
        {21, "0|100|4|50|0|30", 0, "100|100|150|150|30|30"},
        {22, "0|100|4|50|0|30", 0, "100|100|150|150"},
        {22, "NG|100|4|50", 0, "10003|10003|10053|10053"},
        {14, "Uit|||", 0, "20004"},
        {14, "4|7|0|6", 1, "4|7"},
        {14, "4|7|0|", 3, "4|6"},
        {1, "4|70|8|0|40", 0, "4|70||8|0"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(sleutels(g.methode, QString::fromLatin1(g.cellen), g.mex), QString::fromLatin1(g.verwacht))
            << g.methode << " " << g.cellen << " mex " << g.mex;
}

// Method 1 places r_wvr1 7.5 after round 1 and r_wvr2 8 last. Method 14 with mex 3 sums times 7 +
// 6 = 13 and marks 7.5 + 8 = 15.5. For method 17, jury parts SP add r_jaa1 as 8.2 and TD adds the
// time 40, in either case.
TEST_F(Rangsleutels, StyleAndYoungHorseMarksComeFromTheScoreString)
{
    codeScoresSpringen::zet_scoresregel(7, QStringLiteral("r_wvr1:7.5\tr_wvr2:8\tr_wvr3:6\tr_jaa1:8,2"));
    EXPECT_EQ(sleutels(1, "4|70|0|40"), "4|70|7.5|0|40|8");
    EXPECT_EQ(sleutels(16, "4|70"), "4|70|7.5|||8");
    EXPECT_EQ(sleutels(11, "0|70|4|72|0|39", 1), "4|70|0|39|6");
    EXPECT_EQ(sleutels(14, "0|7|4|6|0|5", 3), "4|13|15.5|0|5|6");
    EXPECT_EQ(sleutels(17, "0|40|4|38", 0, QStringLiteral("S8")), "0|||4|38");
    EXPECT_EQ(sleutels(17, "0|40|4|38", 0, QStringLiteral("S8-SP")), "0|8.2||4|38");
    EXPECT_EQ(sleutels(17, "0|40|4|38", 0, QStringLiteral("s8-sp-td")), "0|8.2|40|4|38");
}

TEST_F(Rangsleutels, TimesAsPercentageOfTheAllowedTimeAndWithoutTime)
{
    singlesignin = 1;
    // rrtp with class time 65 turns 45.5 into 70.00, since 45.5 / 65 × 100 = 70. The jump-off time
    // stays 45.5 because ttd[2] is "0".
    roosterinfo.rrtp = 1;
    regelrecords[7] = QStringLiteral("rubi:3");
    codeRubrieken::rubrieken[3].ttd[1] = QStringLiteral("65");
    codeRubrieken::rubrieken[3].ttd[2] = QStringLiteral("0");
    EXPECT_EQ(sleutels(2, "0|45.5|0|45.5"), "0|70.00|0|45.5");
    roosterinfo.rrtp = 0;
    // With zonder_tijd set to 1, each listed method leaves the second key empty.
    for (const int16_t methode : {2, 3, 5, 8, 10, 20, 23})
        EXPECT_EQ(sleutels(methode, "0|45.5|0|40", 2, {}, {}, 1).split(u'|').value(1), QString()) << methode;
    EXPECT_EQ(sleutels(24, "0|45"), "");
}

TEST_F(Rangsleutels, SortSequencesPerMethodAndArticleCode)
{
    // Each entry is written as its column followed by "+" for ascending or "-" for descending.
    auto volgorde = [](int16_t methode, const QString& jurypart = {}) {
        QStringList uit;
        for (const Kolomsortering& s : sorteervolgorde(methode, jurypart))
            uit << QString::number(s.kolom) + (s.aflopend ? u'-' : u'+');
        return uit.join(u' ');
    };
    EXPECT_EQ(volgorde(13), "7- 6- 5- 4-");
    EXPECT_EQ(volgorde(14), "6- 5- 4+ 9- 8- 7+");
    EXPECT_EQ(volgorde(19), "4+ 6- 5+");
    EXPECT_EQ(volgorde(22), "5+ 4+ 7+ 6+");
    EXPECT_EQ(volgorde(23), "5+ 4- 7+ 6-");
    EXPECT_EQ(volgorde(11), "5+ 4+ 8- 7- 6+");
    EXPECT_EQ(volgorde(21), "5+ 4+ 7+ 6+ 8+ 9+");
    // Jury-part tokens match in any case. "X" sorts like plain "s8", and a negative method gives
    // no sequence.
    EXPECT_EQ(volgorde(17, QStringLiteral("s8")), "4- 8+ 7+");
    EXPECT_EQ(volgorde(17, QStringLiteral("S8-SP")), "5- 4- 8+ 7+");
    EXPECT_EQ(volgorde(17, QStringLiteral("s8-Sp-td")), "6+ 5- 4- 8+ 7+");
    EXPECT_EQ(volgorde(17, QStringLiteral("X")), "4- 8+ 7+");
    EXPECT_EQ(volgorde(-1), "");
}
