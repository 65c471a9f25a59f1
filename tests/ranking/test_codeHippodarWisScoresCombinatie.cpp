/*
 * Tests wis_scores_combinatie(entry, schedule, round). It removes the entry's dressage detail for
 * that schedule and the jumping keys of one round, and leaves other entries, other rounds and the
 * note key. Entries outside the stored range change nothing.
 */
#include "ranking/codeHippodarWisScoresCombinatie.h"

#include "core/codeHippodar.h"
#include "model/codeHippodarJuryScorestring.h"
#include "ranking/codeScoresSpringen.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class WisScoresCombinatie : public SchoneToestand {};
} // namespace

TEST_F(WisScoresCombinatie, ClearsTheDressageDetailAndOneJumpingRound)
{
    // Entry 5 has dressage detail and two jumping rounds plus a note. Entry 6 has detail on the
    // same schedule and must keep it.
    zet_scores_dressuur(5, 12, QStringLiteral("1_1:7.5\t1_s:210.5"));
    codeScoresSpringen::zet_scoresregel(5, QStringLiteral("r_eindtot1:4\tr_eindtot2:8\tnot:x"));
    zet_scores_dressuur(6, 12, QStringLiteral("1_1:6"));

    wis_scores_combinatie(5, 12, 2);
    EXPECT_FALSE(heeft_scores_dressuur(5, 12));
    EXPECT_TRUE(heeft_scores_dressuur(6, 12));
    // Round 1 of entry 5 survives the clearing of round 2.
    EXPECT_EQ(codeScoresSpringen::haal_scores_springen(5, 1).eindtot, QStringLiteral("4"));
    EXPECT_TRUE(codeScoresSpringen::haal_scores_springen(5, 2).eindtot.isEmpty());
    // The note key "not" is not tied to any round and is kept.
    EXPECT_TRUE(codeScoresSpringen::haal_scoresregel(5).contains(QStringLiteral("not:x")));
}

TEST_F(WisScoresCombinatie, EntryOutOfRangeChangesNothing)
{
    // 65541 would be entry 5 as a 16-bit number.
    zet_scores_dressuur(5, 12, QStringLiteral("1_1:6"));
    codeScoresSpringen::zet_scoresregel(5, QStringLiteral("r_eindtot1:4"));
    // -1 lies below the range, and 4001 is one past the last stored entry.
    for (int32_t inr : {-1, 4001, 65541})
        wis_scores_combinatie(inr, 12, 1);
    EXPECT_TRUE(heeft_scores_dressuur(5, 12));
    EXPECT_EQ(codeScoresSpringen::haal_scoresregel(5), QStringLiteral("r_eindtot1:4"));
}
