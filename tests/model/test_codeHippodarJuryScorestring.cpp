/*
 * Tests the per-entry store of dressage jury scores in juryscoresregels. zet_scores_dressuur saves
 * the items behind the schedule number and a tab and closes them with one Chr(7).
 * haal_scores_dressuur returns the stored text, heeft_scores_dressuur reports whether one exists
 * and wis_scores_dressuur removes it.
 */
#include "model/codeHippodarJuryScorestring.h"

#include "core/codeHippodar.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class JuryScorestring : public SchoneToestand {};

} // namespace

TEST_F(JuryScorestring, StoredWithScheduleNumberAndOneClosingChr7)
{
    zet_scores_dressuur(3, 12, u"1_1:7.5\t1_s:210.5\tnot:"_qs);
    EXPECT_EQ(haal_scores_dressuur(3, 12), u"12\t1_1:7.5\t1_s:210.5\tnot:\x07"_qs);
    EXPECT_TRUE(heeft_scores_dressuur(3, 12));
    EXPECT_EQ(juryscoresregels[3], haal_scores_dressuur(3, 0)); // the schedule number is not looked at
}

TEST_F(JuryScorestring, SecondStoreReplacesAndEmptyItemsClear)
{
    zet_scores_dressuur(4, 1, u"1_1:6"_qs);
    // A second store overwrites the first instead of appending, so the text still ends in a single
    // Chr(7).
    zet_scores_dressuur(4, 1, u"1_1:8"_qs);
    EXPECT_EQ(haal_scores_dressuur(4, 1), u"1\t1_1:8\x07"_qs);
    // Storing empty items clears the entry.
    zet_scores_dressuur(4, 1, QString());
    EXPECT_TRUE(haal_scores_dressuur(4, 1).isEmpty());
    EXPECT_FALSE(heeft_scores_dressuur(4, 1));
}

TEST_F(JuryScorestring, ClearAndEntriesNeverScored)
{
    EXPECT_TRUE(haal_scores_dressuur(9, 1).isEmpty());
    EXPECT_FALSE(heeft_scores_dressuur(9, 1));
    zet_scores_dressuur(9, 1, u"not:x"_qs);
    wis_scores_dressuur(9, 1);
    EXPECT_FALSE(heeft_scores_dressuur(9, 1));
}

TEST_F(JuryScorestring, EntryNumberOutsideTheArrayStoresNothing)
{
    // Entries 4001 and -1 are ignored by storing, clearing and reading alike, while 4000 is still
    // stored, so valid entry numbers run up to 4000.
    zet_scores_dressuur(4001, 1, u"1_1:6"_qs);
    zet_scores_dressuur(-1, 1, u"1_1:6"_qs);
    wis_scores_dressuur(4001, 1);
    EXPECT_TRUE(haal_scores_dressuur(4001, 1).isEmpty());
    EXPECT_FALSE(heeft_scores_dressuur(-1, 1));
    zet_scores_dressuur(4000, 1, u"1_1:6"_qs);
    EXPECT_TRUE(heeft_scores_dressuur(4000, 1));
}
