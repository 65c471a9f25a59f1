/*
 * Tests rangorde_verbergen_schudden, which mixes the leading rows of the sort table while the
 * hide-ranks box is checked. Each test fills grdBepaalVolgorde through vul with one row per rank
 * label. It then calls the shuffle with a limit and reads column 0 back through volgorde to see
 * which rows moved. SetUp checks the box, so a test that wants it unchecked clears it afterwards.
 * The last test restarts vbrnd between two runs and expects the same order both times.
 */
#include "core/codeHippodarRangordeVerbergen.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "platform/VbRnd.h"
#include "support/SchoneToestand.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class RangordeVerbergen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Set after the base SetUp, so the box is on for every test unless the test clears it
        // itself.
        chkRangEnScoresVerbergen = 1;
    }
    // The sort table with one row per rank label; column 0 names the row.
    static void vul(const QStringList& rangen)
    {
        Sorteertabel& grid = grdBepaalVolgorde();
        // Cleared first, so rows from an earlier fill in the same test do not linger, as in the
        // loop that refills three times.
        grid.leegmaken();
        for (int r = 0; r < rangen.size(); ++r)
            grid.AddItem(QStringLiteral("rij%1\t%2").arg(r).arg(rangen[r]));
    }
    static QStringList volgorde()
    {
        QStringList rijen;
        for (int r = 0; r < grdBepaalVolgorde().Rows(); ++r)
            rijen << grdBepaalVolgorde().TextMatrix(r, 0);
        return rijen;
    }
};
} // namespace

TEST_F(RangordeVerbergen, UncheckedBoxLeavesTheListAlone)
{
    chkRangEnScoresVerbergen = 0;
    // Set beforehand, so the test can see the call clear it while the box is off.
    rangorde_verbergen = true;
    vul({"1", "2", "3"});
    rangorde_verbergen_schudden(3);
    EXPECT_FALSE(rangorde_verbergen);
    EXPECT_EQ(volgorde(), QStringList({"rij0", "rij1", "rij2"}));
}

TEST_F(RangordeVerbergen, OnlyTheLeadingRanksUpToNAreMixed)
{
    vul({"1", "2", "", "4", "5", "x"});
    // With limit 3 only rows 0 to 2 may trade places, including the blank rank at row 2. Rows 3 to
    // 5 must stay where they are.
    rangorde_verbergen_schudden(3);
    EXPECT_TRUE(rangorde_verbergen);
    const QStringList na = volgorde();
    EXPECT_EQ(na.mid(3), QStringList({"rij3", "rij4", "rij5"}));
    QStringList kop = na.mid(0, 3);
    kop.sort();
    EXPECT_EQ(kop, QStringList({"rij0", "rij1", "rij2"}));
}

TEST_F(RangordeVerbergen, NothingMovesWithFewerThanTwoRows)
{
    // A leading non-rank, a non-rank in the second row and a first rank above the limit each leave
    // fewer than two rows to mix, so the order stays as filled.
    for (const QStringList& rangen : {QStringList{"x", "1", "2"}, QStringList{"1", "x", "2"}, QStringList{"4", "1"}}) {
        vul(rangen);
        rangorde_verbergen_schudden(3);
        EXPECT_EQ(volgorde(), QStringList({"rij0", "rij1", "rij2"}).mid(0, rangen.size())) << rangen.join(u',').toStdString();
    }
}

TEST_F(RangordeVerbergen, EveryStartMixesTheSameWay)
{
    QStringList rangen;
    for (int r = 1; r <= 12; ++r)
        rangen << QString::number(r);
    vul(rangen);
    const QStringList voor = volgorde();
    rangorde_verbergen_schudden(12);
    const QStringList eerste = volgorde();
    // With the fixed random start, the first mix of twelve rows differs from the filled order.
    EXPECT_NE(eerste, voor);
    // Restarting the random source and refilling must reproduce the first mix exactly.
    vbrnd::reset_rnd();
    vul(rangen);
    rangorde_verbergen_schudden(12);
    EXPECT_EQ(volgorde(), eerste);
}
