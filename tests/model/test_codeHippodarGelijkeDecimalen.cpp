/*
 * Tests gelijke_decimalen_rooster, which pads the numeric scores of a percentage dressage schedule
 * to the largest number of decimals found in their column. It writes a point even where the input
 * used a comma and trims surrounding spaces. Texts that do not parse as a number are left
 * unchanged and do not raise the count. The fixture helper fills a fresh grid and sets the
 * discipline and runo. It copies every text into a(1) to a(4), runs the alignment once and reads
 * one of those columns back.
 */
#include "model/codeHippodarGelijkeDecimalen.h"

#include "model/tROOSTERINFO.h"

#include "Roostergrid.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class GelijkeDecimalen : public SchoneToestand {
protected:
    // Column a(1) (and a(2), a(3), a(4) with the same texts) of a dressage schedule, aligned.
    static QStringList uitgelijnd(const QStringList& cellen, const char* rdis = "D", int16_t runo = 2,
                                  size_t kolomindex = 1)
    {
        FlexGrid& grid = schoon_roostergrid(cellen);
        roosterinfo.rdis = rdis;
        roosterinfo.runo = runo;
        // Grid row i + 1 holds list item i because row 0 is the header.
        for (int i = 0; i < cellen.size(); ++i)
            for (size_t k = 1; k <= 4; ++k)
                grid.setTextMatrix(i + 1, kolommen.a[k], cellen[i]);
        gelijke_decimalen_rooster();
        QStringList uit;
        for (int rij = 1; rij < grid.Rows(); ++rij)
            uit << grid.TextMatrix(rij, kolommen.a[kolomindex]);
        return uit;
    }
};

TEST_F(GelijkeDecimalen, PercentagesGetTheLargestNumberOfDecimalsOfTheirColumn)
{
    struct Geval { QStringList in, uit; };
    const Geval gevallen[] = {
        {{"65.5", "70.125", ""}, {"65.500", "70.125", ""}},
        {{"65.5", "68"}, {"65.50", "68.00"}},
        {{"65,5", " 70.1 "}, {"65.50", "70.10"}},
        // Statuses of both vocabularies and texts that are no number stay and do not count.
        {{"Uit3", "NG", "EL", "65.5", "niet gereden", "12.34567x"}, {"Uit3", "NG", "EL", "65.50", "niet gereden", "12.34567x"}},
        {{"vrijw", "70.1234"}, {"vrijw", "70.1234"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.in.join(u'|').toStdString());
        EXPECT_EQ(uitgelijnd(g.in), g.uit);
        // The same texts aligned under discipline AD in column a(3) must give the same result as D
        // in a(1).
        EXPECT_EQ(uitgelijnd(g.in, "AD", 2, 3), g.uit);
    }
    // The fourth score column is not touched.
    EXPECT_EQ(uitgelijnd({"65.5", "70.125"}, "D", 2, 4), (QStringList{"65.5", "70.125"}));
}

TEST_F(GelijkeDecimalen, OnlyPercentageDressageSchedules)
{
    // D with runo 0, MD with runo 1, and the non-dressage S and MV must all leave the texts
    // exactly as written.
    for (const auto& [rdis, runo] : {std::pair{"D", int16_t(0)}, {"MD", int16_t(1)}, {"S", int16_t(2)}, {"MV", int16_t(2)}})
        EXPECT_EQ(uitgelijnd({"65.5", "70.125"}, rdis, runo), (QStringList{"65.5", "70.125"})) << rdis;
    // MD with runo 2 does align: a single value 65.5 in a column whose largest count is 2 becomes
    // 65.50.
    EXPECT_EQ(uitgelijnd({"65.5"}, "MD", 2), QStringList{"65.50"});
}

TEST_F(GelijkeDecimalen, KeepsTheRedrawSwitch)
{
    // After a run on a grid that was redrawing, redraw is on again; a grid whose redraw was off
    // before the call stays off.
    uitgelijnd({"1.5"});
    EXPECT_TRUE(grdRooster().Redraw());
    grdRooster().setRedraw(false);
    gelijke_decimalen_rooster();
    EXPECT_FALSE(grdRooster().Redraw());
}

} // namespace
