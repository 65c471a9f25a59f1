/*
 * Tests codeScoresSpringen, which keeps one tab-separated score line per jumping entry.
 * zet_scoresregel and haal_scoresregel store and read the raw line for entries 0 to 4000 and
 * ignore other numbers. haal_scores_springen parses the keys of one round into a tSCORESSPRINGEN
 * record and derives the weighted style marks and total. wis_scores_springen clears one round's
 * keys, and heeft_scores_springen checks whether a round has any scores. The lines are written
 * with '|' between items for the tabs helper.
 */
#include "ranking/codeScoresSpringen.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"

#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using namespace codeScoresSpringen;

namespace {

class ScoresSpringen : public SchoneToestand {};

} // namespace

// 0 and 4000 are the two ends of the stored range.
TEST_F(ScoresSpringen, StoreReadsBackPerEntryAndIgnoresEntriesOutOfRange)
{
    zet_scoresregel(0, QStringLiteral("r_eindtot1:0"));
    zet_scoresregel(4000, QStringLiteral("r_eindtot1:4"));
    EXPECT_EQ(haal_scoresregel(0), QStringLiteral("r_eindtot1:0"));
    EXPECT_EQ(haal_scoresregel(4000), QStringLiteral("r_eindtot1:4"));
    EXPECT_EQ(haal_scoresregel(12), QString());

    // Storing, clearing and reading outside the range give empty results, and afterwards entry
    // 4000 still holds its line, so no out-of-range call reached it.
    for (int32_t buiten : {-1, 4001, 70000}) {
        zet_scoresregel(buiten, QStringLiteral("r_eindtot1:8"));
        EXPECT_EQ(haal_scoresregel(buiten), QString());
        wis_scores_springen(buiten, 1);
        EXPECT_FALSE(heeft_scores_springen(buiten, 1));
        EXPECT_TRUE(haal_scores_springen(buiten, 1).eindtot.isEmpty());
    }
    EXPECT_EQ(haal_scoresregel(4000), QStringLiteral("r_eindtot1:4"));
}

// Entry 5 was never stored, so every field, including the obstacle arrays, is empty.
TEST_F(ScoresSpringen, EmptyStringGivesEmptyRecord)
{
    const tSCORESSPRINGEN info = haal_scores_springen(5, 1);
    for (const QString* veld : {&info.wvr, &info.wvr_x5, &info.hez_x4, &info.alg_x1, &info.stijltot, &info.wvr1tt_1,
                                &info.eindtot, &info.jongtot, &info.hins[1], &info.hinp[16]})
        EXPECT_TRUE(veld->isEmpty());
}

// A worked style total: "7,5" is read as 7.5 and weighted × 5 = 37.5, 8 × 4 = 32, 6 × 1 = 6,
// giving 37.5 + 32 + 6 = 75.5.
TEST_F(ScoresSpringen, WeightedStyleMarksAndComputedTotal)
{
    zet_scoresregel(3, tabs(u"r_wvr1:7,5|r_hez1:8|r_alg1:6"));
    const tSCORESSPRINGEN info = haal_scores_springen(3, 1);
    EXPECT_EQ(info.wvr, QStringLiteral("7.5"));
    EXPECT_EQ(info.wvr_x5, QStringLiteral("37.5"));
    EXPECT_EQ(info.hez_x4, QStringLiteral("32"));
    EXPECT_EQ(info.alg_x1, QStringLiteral("6"));
    EXPECT_EQ(info.stijltot, QStringLiteral("75.5"));

    // Quarter marks: 8.25 × 5 = 41.25.
    zet_scoresregel(3, tabs(u"r_wvr2:8.25|r_hez2:10|r_alg2:x"));
    // 41.25 + 40 + 0 = 81.25.
    const tSCORESSPRINGEN ronde2 = haal_scores_springen(3, 2);
    EXPECT_EQ(ronde2.wvr_x5, QStringLiteral("41.25"));
    EXPECT_EQ(ronde2.hez_x4, QStringLiteral("40"));
    EXPECT_EQ(ronde2.alg_x1, QStringLiteral("0")); // not a number: counts 0
    EXPECT_EQ(ronde2.stijltot, QStringLiteral("81.25"));
}

// A stored r_stijltot wins over the computed sum (35 + 32 + 6 = 73) and keeps its comma.
TEST_F(ScoresSpringen, StoredStyleTotalWinsAndIncompleteMarksGiveNoTotal)
{
    zet_scoresregel(3, tabs(u"r_wvr1:7|r_hez1:8|r_alg1:6|r_stijltot1:70,0"));
    EXPECT_EQ(haal_scores_springen(3, 1).stijltot, QStringLiteral("70,0"));

    // Without the r_alg mark the weighted parts that can be computed still are, but no total is
    // made.
    zet_scoresregel(3, tabs(u"r_wvr1:7|r_hez1:8"));
    const tSCORESSPRINGEN info = haal_scores_springen(3, 1);
    EXPECT_EQ(info.hez_x4, QStringLiteral("32"));
    EXPECT_TRUE(info.alg_x1.isEmpty());
    EXPECT_TRUE(info.stijltot.isEmpty());
}

// The expectations show the value "23" setting flags _2 and _3 and the value "1" setting flag _1.
// The r_hez4tt2 key belongs to round 2 and is not read for round 1.
TEST_F(ScoresSpringen, CriterionTicksBecomeColumnFlags)
{
    zet_scoresregel(1, tabs(u"r_wvr2tt1:23|r_alg2tt1:1|r_hez4tt2:3"));
    const tSCORESSPRINGEN info = haal_scores_springen(1, 1);
    EXPECT_EQ(info.wvr2tt, QStringLiteral("23"));
    EXPECT_EQ(info.wvr2tt_1, QString());
    EXPECT_EQ(info.wvr2tt_2, QStringLiteral("X"));
    EXPECT_EQ(info.wvr2tt_3, QStringLiteral("X"));
    EXPECT_EQ(info.alg2tt_1, QStringLiteral("X"));
    EXPECT_EQ(info.alg2tt_2, QString());
    EXPECT_TRUE(info.hez4tt.isEmpty()); // a tick of round 2 only
    EXPECT_TRUE(info.hez4tt_3.isEmpty());
}

TEST_F(ScoresSpringen, RoundKeysAreExactAndCaseInsensitive)
{
    // One line mixes keys of rounds 1 and 2, an upper-case key, obstacle keys and free text.
    zet_scoresregel(9, tabs(u"r_tijdftn1:2|R_EINDTOT1:4|r_tijd2:73.85|r_hins_2_7:4|r_hinp_2_7:a|r_hino_2_16:wei|"
                            u"r_sprftn1:4,5|r_tiptop1:goed, rustig|not:x|r_hins_1_7:0"));
    const tSCORESSPRINGEN ronde1 = haal_scores_springen(9, 1);
    EXPECT_TRUE(ronde1.tijd.isEmpty()); // r_tijd1 does not match r_tijdftn1
    EXPECT_EQ(ronde1.tijdftn, QStringLiteral("2"));
    EXPECT_EQ(ronde1.eindtot, QStringLiteral("4"));
    // A numeric field turns "4,5" into "4.5". The free-text r_tiptop keeps its comma.
    EXPECT_EQ(ronde1.sprftn, QStringLiteral("4.5"));
    EXPECT_EQ(ronde1.tiptop, QStringLiteral("goed, rustig")); // free text keeps its comma
    // A round-1 obstacle key is read even though it stands after keys of round 2 and the note.
    EXPECT_EQ(ronde1.hins[7], QStringLiteral("0"));

    const tSCORESSPRINGEN ronde2 = haal_scores_springen(9, 2);
    EXPECT_EQ(ronde2.tijd, QStringLiteral("73.85"));
    EXPECT_EQ(ronde2.hins[7], QStringLiteral("4"));
    EXPECT_EQ(ronde2.hinp[7], QStringLiteral("a"));
    EXPECT_EQ(ronde2.hino[16], QStringLiteral("wei"));
    EXPECT_TRUE(ronde2.hins[0].isEmpty());
    EXPECT_TRUE(ronde2.eindtot.isEmpty());
}

// Clearing round 2 empties its slot instead of removing it, so the note stays in third place.
TEST_F(ScoresSpringen, ClearingARoundKeepsOtherRoundsAndTheNote)
{
    zet_scoresregel(2, tabs(u"r_eindtot1:0|r_eindtot2:4|not:x"));
    wis_scores_springen(2, 2);
    EXPECT_EQ(haal_scoresregel(2).split(u'\t').mid(0, 3), QStringList({"r_eindtot1:0", "", "not:x"}));
    EXPECT_EQ(haal_scores_springen(2, 1).eindtot, QStringLiteral("0"));
    EXPECT_FALSE(haal_scoresregel(2).contains(QStringLiteral("r_eindtot2")));
}

TEST_F(ScoresSpringen, ClearingARoundRemovesItsLegacyObstacleAndStatusKeys)
{
    // Besides the r_ keys of round 2, the older bt2, sp2, uit2 and ng2 keys and the round-2
    // obstacle keys are removed. Round-1 keys and the note stay.
    zet_scoresregel(7, tabs(u"bt2:70|bt1:71|sp2:4|uit2:1|ng2:1|r_hins_2_16:4|r_hino_2_1:a|r_hins_1_7:0|"
                            u"r_code2:Uit|r_codetekst2:Weigering|r_wvr3tt2:1|r_tiptop2:top|r_stijltot2:60|not:y"));
    wis_scores_springen(7, 2);
    QStringList over;
    // Empty slots left by the clearing are skipped.
    for (const QString& item : haal_scoresregel(7).split(u'\t'))
        if (!item.isEmpty())
            over << item;
    EXPECT_EQ(over, QStringList({"bt1:71", "r_hins_1_7:0", "not:y"}));
}

TEST_F(ScoresSpringen, StoringAnEmptyRoundLeavesNoKeyOfThatRound)
{
    // The calculators' store: clear the round, set its fields (all empty here), store.
    zet_scoresregel(4, tabs(u"r_eindtot1:0|r_sprftn2:4|r_eindtot2:4"));
    wis_scores_springen(4, 2);
    QString regel = haal_scoresregel(4);
    // Setting both keys to empty text removes them, so the stored line has no round-2 key left.
    codeHippodar::zet_veld(QStringLiteral("r_sprftn2"), regel, QString(), codeHippodar::TAB);
    codeHippodar::zet_veld(QStringLiteral("r_eindtot2"), regel, QString(), codeHippodar::TAB);
    zet_scoresregel(4, regel);
    EXPECT_FALSE(heeft_scores_springen(4, 2));
    EXPECT_FALSE(haal_scoresregel(4).contains(QStringLiteral("2:")));
    EXPECT_EQ(haal_scores_springen(4, 1).eindtot, QStringLiteral("0"));
}

TEST_F(ScoresSpringen, PresenceTestIsAPlainSubstringTest)
{
    // Each case gives a score line, a round and whether scores are expected. heeft_scores_springen
    // looks for fixed pieces of text in the line.
    const struct { const char16_t* regel; int16_t ronde; bool verwacht; } cases[] = {
        {u"", 1, false},
        {u"r_wvr1tt2:1", 1, true},        // "wvr1" inside a tick key of round 2
        {u"r_eindtot1:0", 3, false},
        {u"r_eindtot1:0", 1, false},      // no listed text: the final total alone does not count
        {u"r_tijd2:70", 2, true},
        {u"r_tijdftn2:1", 2, false},      // "r_tijd2" needs the digit right behind
        {u"bt3:80", 3, true},
        {u"r_jaa2:7", 2, true},
        {u"not:west1", 1, true},          // a value counts too
        {u"R_WVR1:7", 1, false},          // case-sensitive
        {u"r_straftijd1:2", 1, false},
        {u"r_sprftn1:4", 1, false},
    };
    // Each case replaces entry 1's whole line before the check.
    for (const auto& c : cases) {
        zet_scoresregel(1, tabs(c.regel));
        EXPECT_EQ(heeft_scores_springen(1, c.ronde), c.verwacht)
            << QString::fromUtf16(c.regel).toStdString() << " round " << c.ronde;
    }
}
