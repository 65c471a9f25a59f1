/*
 * Checks how the extra columns B1 to B4 of the schedule grid are derived from the round cells A1
 * to A4: round sums by method, manner-of-riding marks, and places per round in a combined
 * method-19 ranking. The fixture rebuilds a 33-column grid with one header row. rij appends one
 * entry row per call, so row numbers start at 1. Cells preset to keep must come out unchanged
 * wherever a method leaves them alone.
 */
#include "model/codeExtraKolommen.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>

using namespace codeExtraKolommen;
using codeHippodar::kolommen;
using codeHippodar::regelrecords;
using codeHippodar::roosterinfo;
using codeRubrieken::rubrieken;

namespace {

class ExtraKolommen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Column numbers are set before any row is written, since rij and b look cells up through
        // kolommen.
        codeHippodar::init_kolomnummers();
        grid().setCols(33);
        grid().setRows(1);
        roosterinfo.rdis = "S";
    }
    static FlexGrid& grid() { return codeHippodar::grdRooster(); }

    // A grid row of the entry with A1..A4 and B1; returns its row number.
    static int rij(int inr, const QStringList& a, const QString& b1 = {})
    {
        // Each call grows the grid by one row and fills it, so rows follow the order of the calls.
        const int r = grid().Rows();
        grid().setRows(r + 1);
        grid().setTextMatrix(r, kolommen.inr, QString::number(inr));
        for (int i = 0; i < a.size(); ++i)
            grid().setTextMatrix(r, kolommen.a[i + 1], a[i]);
        grid().setTextMatrix(r, kolommen.b[1], b1);
        return r;
    }
    static QString b(int r, int i) { return grid().TextMatrix(r, kolommen.b[i]); }
    // B1..B4 joined by "|".
    static std::string bs(int r) { return QStringList({b(r, 1), b(r, 2), b(r, 3), b(r, 4)}).join(u'|').toStdString(); }
};

// A method-19 schedule whose classes 5 and 6 form one title and class 7 another.
class Gecombineerd : public ExtraKolommen {
protected:
    void SetUp() override
    {
        ExtraKolommen::SetUp();
        codeHippodar::singlesignin = 1;
        roosterinfo.rcom = 19;
        roosterinfo.rrubi = ",5,6,/,7,";
        // Classes 5 to 8 all use method 19 in discipline S. rrubi forms two titles, classes 5 and
        // 6 and class 7, so class 8 belongs to neither.
        for (int n : {5, 6, 7, 8}) {
            rubrieken[n].discode = "S";
            rubrieken[n].cpc = "19";
        }
    }
    static int deelnemer(int inr, int rubriek, const QStringList& a, const QString& b1, const QString& extra = {})
    {
        // The entry's line record carries its class plus any extra fields, such as a birth date, a
        // category or sh:1.
        regelrecords[inr] = QStringLiteral("rubi:%1").arg(rubriek) + extra;
        return rij(inr, a, b1);
    }
};

} // namespace

TEST_F(ExtraKolommen, RoundSumsByMethodAndTieBreak)
{
    struct Geval { int rcom; int rmex; QStringList a; const char* b3; const char* b4; };
    // Method 9 with rmex 3 sums faults A1+A3 into B3 (4+0=4) and times A2+A4 into B4
    // (61.2+58.5=119.7). Uit or an empty A3 empties B3. Method 14 trims the spaces and puts A4
    // alone, 66.25, into B4. Method 18 writes A2+A4, 136.5, into B3. Method 11 with rmex 0, method
    // 10 with rmex 1 and method 2 keep some or all cells.
    const Geval gevallen[] = {
        {9, 3, {"4", "61.2", "0", "58.5"}, "4", "119.7"},
        {9, 3, {"0", "61.1", "0", "58.2"}, "0", "119.3"},
        {6, 1, {"4", "70.5", "Uit", "0"}, "", "70.5"},
        {14, 2, {" 4 ", "70", "8", " 66.25 "}, "12", "66.25"},
        {11, 0, {"4", "70", "8", "66"}, "12", "keep"},
        {10, 3, {"4", "70", "", "66"}, "", "66"},
        {10, 1, {"4", "70", "8", "66"}, "keep", "keep"},
        {18, 1, {"4", "70", "8", "66.5"}, "136.5", "keep"},
        {21, 0, {"4", "vrijw", "8", "66.5"}, "", "keep"},
        {2, 3, {"4", "70", "8", "66"}, "keep", "keep"},
    };
    for (const Geval& g : gevallen) {
        // reset_roostergrids clears the grid, so the 33 columns are set again for each case.
        codeHippodar::reset_roostergrids();
        grid().setCols(33);
        roosterinfo.rcom = static_cast<int16_t>(g.rcom);
        roosterinfo.rmex = static_cast<int16_t>(g.rmex);
        const int r = rij(1, g.a);
        // B3 and B4 both start as keep, so a cell that still reads keep was not written by the
        // method.
        grid().setTextMatrix(r, kolommen.b[3], "keep");
        grid().setTextMatrix(r, kolommen.b[4], "keep");
        extra_kolommen_omlopen(-1);
        EXPECT_EQ(b(r, 3), QString(g.b3)) << g.rcom << " " << g.rmex;
        EXPECT_EQ(b(r, 4), QString(g.b4)) << g.rcom << " " << g.rmex;
    }
}

TEST_F(ExtraKolommen, OneRowLeavesTheOthers)
{
    roosterinfo.rcom = 18;
    const int r1 = rij(1, {"", "70", "", "60"});
    const int r2 = rij(2, {"", "71", "", "61"});
    const int zonder_inr = rij(0, {"", "72", "", "62"});
    // Only row r2 is recomputed: 71+61 gives 132 there. r1 stays empty until the pass over all
    // rows with -1 gives it 70+60=130.
    extra_kolommen_omlopen(static_cast<int16_t>(r2));
    EXPECT_EQ(b(r1, 3), "");
    EXPECT_EQ(b(r2, 3), "132");
    extra_kolommen_omlopen(-1);
    EXPECT_EQ(b(r1, 3), "130");
    // A row with entry number 0 gets nothing.
    EXPECT_EQ(b(zonder_inr, 3), "");
    extra_kolommen_omlopen(50); // beyond the grid: nothing
}

TEST_F(ExtraKolommen, MannerOfRidingMarks)
{
    struct Geval { int rcom; const char* scores; QStringList a; const char* b1; const char* b3; };
    // Method 1 writes mark r_wvr1 with one decimal into B1 and r_wvr2 into B3. A missing second
    // mark empties B3, and the status cells Uit5 and NG empty both. Method 19 writes only B1, and
    // method 2 writes neither.
    const Geval gevallen[] = {
        {1, "r_wvr1:7\tr_wvr2:8.5", {"0", "60", "4", "61"}, "7.0", "8.5"},
        {1, "r_wvr1:7.5", {"0", "60", "4", "61"}, "7.5", ""},
        {1, "r_wvr1:7\tr_wvr2:8", {"Uit5", "", "NG", ""}, "", ""},
        {19, "r_wvr1:7\tr_wvr2:8", {"0", "60", "4", "61"}, "7.0", "keep"},
        {2, "r_wvr1:7", {"0", "60", "4", "61"}, "keep", "keep"},
    };
    for (const Geval& g : gevallen) {
        codeHippodar::reset_roostergrids();
        grid().setCols(33);
        roosterinfo.rcom = static_cast<int16_t>(g.rcom);
        // Marks are read from scoresregels by entry number, here 3, which is the number rij gives
        // the row.
        codeHippodar::scoresregels[3] = g.scores;
        const int r = rij(3, g.a, "keep");
        grid().setTextMatrix(r, kolommen.b[3], "keep");
        extra_kolommen_rijstijl(-1);
        EXPECT_EQ(b(r, 1), QString(g.b1)) << g.rcom << " " << g.scores;
        EXPECT_EQ(b(r, 3), QString(g.b3)) << g.rcom << " " << g.scores;
    }
}

TEST_F(Gecombineerd, PlacesPerRoundAndTheirSum)
{
    const int r1 = deelnemer(1, 5, {"0", "35", "4", "62.5"}, "7.0");
    const int r2 = deelnemer(2, 6, {"0", "38", "0", "70"}, "7.5");
    const int r3 = deelnemer(3, 5, {"4", "40", "0", "61.25"}, "8.0");
    extra_kolommen_gecombineerd();
    // Keys 000000-000650-000930, 000000-000620-000925, 000040-000600-000920 for round 1.
    EXPECT_EQ(bs(r1), "7.0|2|3|5");
    // In round 2, keys sort by faults and then by the A4 time in thousandths: r3 61250, r1 62500,
    // r2 70000 give places 1, 2 and 3. B4 adds both places, so r1 gets 2+3=5.
    EXPECT_EQ(bs(r2), "7.5|1|2|3");
    EXPECT_EQ(bs(r3), "8.0|3|1|4");
    // The titles are the parts of rrubi between slashes: ,5,6, and ,7,.
    EXPECT_EQ(codeHippodar::groepen[0], ",5,6,");
    EXPECT_EQ(codeHippodar::groepen[1], ",7,");
}

TEST_F(Gecombineerd, EqualKeysShareAPlace)
{
    const int r1 = deelnemer(1, 5, {"4", "40", "0", "60"}, "7.0");
    const int r2 = deelnemer(2, 5, {"0", "38", "0", "60"}, "7.5");
    const int r3 = deelnemer(3, 5, {"4", "40", "0", "60"}, "7.0");
    const int r4 = deelnemer(4, 5, {"8", "40", "4", "60"}, "7.0");
    extra_kolommen_gecombineerd();
    // r1 and r3 have equal keys and share place 2 in round 1, so r4 follows at place 4. In round
    // 2, the three riders without faults share place 1 and r4 is fourth, giving sums of 3, 2, 3
    // and 8.
    EXPECT_EQ(bs(r1), "7.0|2|1|3");
    EXPECT_EQ(bs(r2), "7.5|1|1|2");
    EXPECT_EQ(bs(r3), "7.0|2|1|3");
    EXPECT_EQ(bs(r4), "7.0|4|4|8");
}

TEST_F(Gecombineerd, StatusCellsGiveEmptyPlaces)
{
    const int r1 = deelnemer(1, 5, {"0", "35", "Uit12", ""}, "7.0");
    const int r2 = deelnemer(2, 5, {"Vrijw", "", "", ""}, "");
    const int r3 = deelnemer(3, 5, {"4", "36", "0", "60"}, "7.0");
    // The x presets show that status rows have their places cleared, not merely left alone.
    grid().setTextMatrix(r1, kolommen.b[3], "x");
    grid().setTextMatrix(r2, kolommen.b[2], "x");
    extra_kolommen_gecombineerd();
    // Uit12 in A3 empties r1's round 2 place and sum. Vrijw in A1 empties every place of r2, whose
    // A3 is empty too. r3 is then ranked alone in round 2.
    EXPECT_EQ(bs(r1), "7.0|1||");
    EXPECT_EQ(bs(r2), "|||");
    EXPECT_EQ(bs(r3), "7.0|2|1|3");
}

TEST_F(Gecombineerd, EntriesOutsideTheRankingAreNotTouched)
{
    roosterinfo.rrubi = ",5,";
    // Class 6 moves to method 2, and rrubi now holds only class 5.
    rubrieken[6].cpc = "2";
    const int gerangschikt = deelnemer(1, 5, {"0", "35", "0", "60"}, "7.0");
    const int andere_klasse = deelnemer(2, 8, {"0", "35", "0", "60"}, "7.0");
    const int hc = deelnemer(3, 5, {"0", "35", "0", "60"}, "7.0", "\tsh:1");
    const int andere_methode = deelnemer(4, 6, {"0", "35", "0", "60"}, "7.0");
    const int geen_getal = deelnemer(5, 5, {"0", "35", "0", "60"}, "7.0");
    // rubi 5a is not a number, so entry 5 is left out of the ranking.
    regelrecords[5] = "rubi:5a";
    for (int r : {andere_klasse, hc, andere_methode, geen_getal})
        for (int i : {2, 3, 4})
            grid().setTextMatrix(r, kolommen.b[i], "keep");
    extra_kolommen_gecombineerd();
    EXPECT_EQ(bs(gerangschikt), "7.0|1|1|2");
    // Each excluded row keeps its B1 mark and its keep presets.
    for (int r : {andere_klasse, hc, andere_methode, geen_getal})
        EXPECT_EQ(bs(r), "7.0|keep|keep|keep") << r;
}

TEST_F(Gecombineerd, TitlesPairedWithYouthCategories)
{
    // Youth categories are on, and rlcat pairs each title with a category; groepen joins the two
    // with en.
    codeHippodar::wedstrijdinfo.springenopleeftijdscategorie = true;
    roosterinfo.rulcat = 1;
    roosterinfo.rlcat = ",JO12,/,JO22,";
    codeHippodar::roosterinfo_regel = "rid:1\trulcat:1";
    rubrieken[5].dtm = "1-6-2024";
    const int jo12 = deelnemer(1, 5, {"4", "35", "0", "60"}, "7.0", "\tgebdat:1-1-2015\tca:A");
    const int jo22 = deelnemer(2, 5, {"8", "35", "0", "61"}, "7.0", "\tgebdat:1-1-2004\tca:P");
    const int geen = deelnemer(3, 5, {"0", "35", "0", "59"}, "7.0", "\tgebdat:1-1-1990\tca:P");
    extra_kolommen_gecombineerd();
    // The rider born 1990 fits no category and gets empty places. Each youth rider is ranked
    // alone, at place 1 in both rounds.
    EXPECT_EQ(codeHippodar::groepen[0], ",5,6, en ,JO12,");
    EXPECT_EQ(bs(jo12), "7.0|1|1|2");
    EXPECT_EQ(bs(jo22), "7.0|1|1|2");
    EXPECT_EQ(bs(geen), "7.0|||");
}

TEST_F(Gecombineerd, WholeChainWritesTheMarksBeforeRanking)
{
    codeHippodar::scoresregels[1] = "r_wvr1:7";
    codeHippodar::scoresregels[2] = "r_wvr1:8";
    const int r1 = deelnemer(1, 5, {"0", "35", "0", "60"}, "");
    const int r2 = deelnemer(2, 5, {"0", "35", "0", "61"}, "");
    // With one row given, only r1's mark 7.0 is written before the ranking. r2's empty B1 gives a
    // round 1 key of 001000 against r1's 000930, so r2 comes second.
    bepaal_extra_kolommen(static_cast<int16_t>(r1));
    EXPECT_EQ(bs(r1), "7.0|1|1|2");
    EXPECT_EQ(bs(r2), "|2|2|4"); // its mark was not asked for, so it ranks below
    // The pass over all rows writes both marks. r2's 8.0 wins round 1, and r1's time of 60 against
    // 61 wins round 2, so both sums are 3.
    bepaal_extra_kolommen(-1);
    EXPECT_EQ(bs(r1), "7.0|2|1|3");
    EXPECT_EQ(bs(r2), "8.0|1|2|3");
}
