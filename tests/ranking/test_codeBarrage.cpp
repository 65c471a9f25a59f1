/*
 * Tests codeBarrage, which picks the entries for a jump-off or second round from the schedule grid
 * and shows them. tekst_barrage and tekst_tweede_manche return the chosen entry numbers as a
 * tab-separated list, or "\t" when there are none, and fill a count label, a per-group tooltip and
 * the mouse pointer. bepaal_barrage also colours score cells, and na_toets with alle_rijen_gelezen
 * cover the short pass after a key. Rows are built with rij; ranking groups come either from
 * roosterinfo.rhcap as level/category strings or, with singlesignin, from rrubi as class lists,
 * and entry records live in regelrecords.
 */
#include "ranking/codeBarrage.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/VbColor.h"
#include "support/SchoneToestand.h"

using vbcolor::vbButtonFace;


#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeBarrage;

namespace {

class Barrage : public SchoneToestand {
protected:
    // Every test starts as jumping with method 2 and barrage mode 2, then changes what it needs.
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        grdRooster().setCols(33);
        grdRooster().setRows(1);
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.rcom = 2;
        roosterinfo.rbarr = 2;
        // One explicit ranking group, class L with category A.
        roosterinfo.rhcapu = 1;
        roosterinfo.rhcap = QStringLiteral("*L/A*");
    }
    // A row of entry `inr` in class/category klasse/A with score cells "a1|a2|a3|a4"; returns the row.
    static int rij(int inr, const QString& cellen, const QString& ruiter = QStringLiteral("Anna"),
                   const QString& klasse = QStringLiteral("L"), const QString& ca = QStringLiteral("A"))
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.inr, QString::number(inr));
        g.setTextMatrix(r, kolommen.ruiter, ruiter);
        g.setTextMatrix(r, kolommen.klasse, klasse);
        // Entry 0 gets no record, so such a row has no category.
        if (inr >= 1)
            regelrecords[size_t(inr)] = QStringLiteral("ca:") + ca;
        const QStringList delen = cellen.split(u'|');
        // At most four score cells are written; cells without a part stay empty.
        for (int i = 0; i < delen.size() && i < 4; ++i)
            g.setTextMatrix(r, kolommen.a[size_t(i + 1)], delen[i]);
        return r;
    }
};

TEST_F(Barrage, FewestFaultsNeedTwoTiedOrOneClearUnderTheBuiltInJumpOff)
{
    rij(1, "0");
    rij(2, "4");
    rij(3, "0");
    // Entries 1 and 3 tie on 0 faults and entry 2 has 4, so the list holds 1 and 3 and the label
    // shows 2 with its own pointer.
    EXPECT_EQ(tekst_barrage(true), "\t1\t3\t");
    EXPECT_EQ(labels().lblAantalBarrage.caption, "2");
    EXPECT_EQ(labels().lblAantalBarrage.tooltip, "Barrage voor:\r\nGroep 1: 2 combinaties met 0 fouten");
    EXPECT_EQ(labels().lblAantalBarrage.pointer, POINTER_EIGEN);

    grdRooster().setTextMatrix(3, kolommen.a[1], "8");
    // With entry 3 on 8, only one clear round is left, which under mode 2 gives no jump-off, an
    // empty tooltip and the standard pointer.
    EXPECT_EQ(tekst_barrage(true), "\t");
    EXPECT_EQ(labels().lblAantalBarrage.caption, "0");
    EXPECT_EQ(labels().lblAantalBarrage.tooltip, "");
    EXPECT_EQ(labels().lblAantalBarrage.pointer, POINTER_STANDAARD);

    // Mode 3 does take the single clear round, as the tooltip's "1 combinatie" shows.
    roosterinfo.rbarr = 3;
    tekst_barrage(true);
    EXPECT_EQ(labels().lblAantalBarrage.tooltip, "Barrage voor:\r\nGroep 1: 1 combinatie met 0 fouten");

    // Nobody clear: two tied on 4 ride off without the built-in jump-off, not with it.
    grdRooster().setTextMatrix(1, kolommen.a[1], "4");
    EXPECT_EQ(tekst_barrage(true), "\t");
    roosterinfo.rbarr = 2;
    tekst_barrage(true);
    EXPECT_EQ(labels().lblAantalBarrage.tooltip, "Barrage voor:\r\nGroep 1: 2 combinaties met 4 fouten");
}

TEST_F(Barrage, HcStatusCodesAndOtherGroupsTakeNoPart)
{
    // Entry 1 is marked HC in the rider name, entry 2 has a status code and entry 3 rides class M,
    // outside the group *L/A*, so only 4 and 5 remain.
    rij(1, "0", "Anna (HC)");
    rij(2, "Uit3");
    rij(3, "0", "Bert", "M");
    rij(4, "0");
    rij(5, "0");
    EXPECT_EQ(tekst_barrage(true), "\t4\t5\t");
    // "(hc)" is not the marker: case counts.
    grdRooster().setTextMatrix(1, kolommen.ruiter, "Anna (hc)");
    EXPECT_EQ(tekst_barrage(false), "\t1\t4\t5\t");
}

TEST_F(Barrage, ClassBasedGroupsMatchWholeIdentifiers)
{
    singlesignin = 1;
    // "/" splits the list into groups "1,12" and "3", and class numbers match whole, so class 2 is
    // not taken from "12". Class 3 has a single clear entry, which under mode 2 gives no jump-off,
    // so the tooltip lists group 1 only.
    roosterinfo.rrubi = QStringLiteral("1,12/3");
    rij(1, "0");
    rij(2, "0");
    rij(3, "0");
    rij(4, "0");
    regelrecords[1] = "rubi:1";
    regelrecords[2] = "rubi:12";
    regelrecords[3] = "rubi:2";
    regelrecords[4] = "rubi:3";
    EXPECT_EQ(tekst_barrage(true), "\t1\t2\t");
    EXPECT_EQ(labels().lblAantalBarrage.tooltip, "Barrage voor:\r\nGroep 1: 2 combinaties met 0 fouten");
}

TEST_F(Barrage, TwoGroupsAddUpAndExplainOneLineEach)
{
    roosterinfo.rhcap = QStringLiteral("*L/A**M/A*");
    rij(1, "0");
    rij(2, "0");
    rij(3, "0", "C", "M");
    rij(4, "0", "D", "M");
    rij(5, "0", "E", "M");
    // Two tied in L/A plus three in M/A give the caption 5, with one tooltip line per group.
    EXPECT_EQ(tekst_barrage(true), "\t1\t2\t3\t4\t5\t");
    EXPECT_EQ(labels().lblAantalBarrage.caption, "5");
    EXPECT_EQ(labels().lblAantalBarrage.tooltip,
              "Barrage voor:\r\nGroep 1: 2 combinaties met 0 fouten\r\nGroep 2: 3 combinaties met 0 fouten");
}

TEST_F(Barrage, RulesOfTheOtherMethods)
{
    // Each case sets the method and rmex, adds one row per cell string, and expects the list and
    // the tooltip body; an empty tip means no tooltip at all.
    struct Geval {
        int16_t rcom, rmex;
        QStringList cellen; // one row each, "a1|a2|a3|a4"
        QString lijst, tip;
    };
    // Method 3 ties the highest score, 42, so entries 2 and 3. Method 18 ties entries 1 and 2 on
    // cells 2 and 4 added, 61.5 + 60 = 121.5, while entry 3 has 60 + 62 = 122. Method 7 gives no
    // list even for two clear rounds.
    const std::vector<Geval> gevallen{
        {1, 0, {"0|59.5", "0|60", "0|71"}, "\t2\t3\t", "Groep 1: 2 combinaties met 0 fouten"},
        {1, 0, {"0|59.5", "0|60"}, "\t", ""},
        {3, 0, {"30", "42", "42"}, "\t2\t3\t", "Groep 1: 2 combinaties met 42 punten"},
        {5, 0, {"0", "0", "4", "0"}, "\t1\t2\t4\t", "Groep 1: 3 combinaties met 0 fouten"},
        {10, 3, {"4", "8", ""}, "\t1\t2\t", "Groep 1: 2 combinaties met 4 fouten"},
        {6, 0, {"4|0|0", "0|0|4", "8|0|0"}, "\t1\t2\t", "Groep 1: 2 combinaties met 4 fouten"},
        {14, 2, {"4|0|0", "0|0|4"}, "\t", ""},
        {18, 0, {"0|61.5|0|60", "0|60|0|61.5", "0|60|0|62"}, "\t1\t2\t", "Groep 1: 2 combinaties met 121.5 fouten"},
        {7, 0, {"0", "0"}, "\t", ""},
    };
    for (const Geval& g : gevallen) {
        // The state is reset and SetUp repeated, so rows and records of the previous case are
        // gone.
        SchoneToestand::reset();
        SetUp();
        roosterinfo.rcom = g.rcom;
        roosterinfo.rmex = g.rmex;
        for (int i = 0; i < g.cellen.size(); ++i)
            rij(i + 1, g.cellen[i]);
        EXPECT_EQ(tekst_barrage(true), g.lijst) << g.rcom;
        EXPECT_EQ(labels().lblAantalBarrage.tooltip, g.tip.isEmpty() ? QString() : "Barrage voor:\r\n" + g.tip) << g.rcom;
    }
}

TEST_F(Barrage, SecondMancheTakesEveryResultHcIncluded)
{
    // Method 9 with barrage mode 1.
    roosterinfo.rcom = 9;
    roosterinfo.rbarr = 1;
    for (int i = 1; i <= 5; ++i)
        rij(i, QString::number(i * 4), i == 2 ? QStringLiteral("B (HC)") : QStringLiteral("R"));
    rij(6, "");
    // Entry 2's HC mark does not keep it out of the second round, while row 6, with no result, is
    // left out.
    EXPECT_EQ(tekst_tweede_manche(true), "\t1\t2\t3\t4\t5\t");
    EXPECT_EQ(labels().lblActieveOmloop[2].caption, "5");
    EXPECT_TRUE(labels().lblActieveOmloop[2].tooltip.endsWith(" voor:\r\nGroep 1: 2e manche voor 5 combinaties"));
    // Barrage mode 1: no jump-off at all.
    EXPECT_EQ(tekst_barrage(true), "\t");
}

TEST_F(Barrage, CountAndMarkingFollowTheSetting)
{
    rij(1, "0");
    rij(2, "4");
    rij(0, "");
    regelrecords[2] += QStringLiteral("\twacht:1");
    // Entry 2 is on the waiting list and the last row has no entry, so one combination is counted.
    toon_aantal_combinaties();
    EXPECT_EQ(labels().lblAantalCombinaties.caption, "1");
    EXPECT_EQ(labels().lblActieveOmloop[1].caption, "1");

    FlexGrid& g = grdRooster();
    const auto& k = kolommen;
    labels().lblActieveOmloop[2].caption = "x";
    // With the extended barrage functions off, no cell is coloured and the round-2 label keeps
    // "x".
    bepaal_barrage(true);
    EXPECT_EQ(g.cell_format(1, k.b[1]).back_color, 0) << "setting off: nothing coloured";
    EXPECT_EQ(labels().lblActieveOmloop[2].caption, "x");

    wedstrijdinfo.useextendedbarragefunctions = true;
    roosterinfo.rbarr = 3;
    // The cursor is set to row 2, column 5 so the test can check it is back there, with redraw on,
    // after the pass.
    g.setRow(2);
    g.setCol(5);
    bepaal_barrage(true);
    EXPECT_EQ(labels().lblActieveOmloop[2].caption, "1");
    const int32_t grid = grid_achtergrondkleurwaarde;
    // Row 1 rode clear: its a3 cell gets the grid background, a5 to b6 get button face because
    // there is no round-3 candidate, and a1 keeps 0.
    EXPECT_EQ(g.cell_format(1, k.a[3]).back_color, grid);
    EXPECT_EQ(g.cell_format(1, k.a[5]).back_color, vbButtonFace) << "no round-3 candidate";
    EXPECT_EQ(g.cell_format(1, k.b[6]).back_color, vbButtonFace);
    EXPECT_EQ(g.cell_format(1, k.a[1]).back_color, 0);
    // The waiting-list row and the row without an entry are greyed.
    EXPECT_EQ(g.cell_format(2, k.a[1]).back_color, vbButtonFace) << "waiting list";
    EXPECT_EQ(g.cell_format(3, k.a[2]).back_color, vbButtonFace) << "no entry";
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 5);
    EXPECT_TRUE(g.Redraw());

    // For dressage the formats are cleared first; the pass then greys a5 and leaves a3 uncoloured.
    roosterinfo.rdis = QStringLiteral("D");
    for (int c = k.a[1]; c <= k.b[6]; ++c)
        g.set_cell_format(1, c, {});
    bepaal_barrage(true);
    EXPECT_EQ(g.cell_format(1, k.a[5]).back_color, vbButtonFace);
    EXPECT_EQ(g.cell_format(1, k.a[3]).back_color, 0);
    EXPECT_EQ(g.cell_format(3, k.a[4]).back_color, vbButtonFace);
}

} // namespace

// After a key only the rows whose cells changed are read again: labels, lists and marking must be
// what the full pass gives, on random schedules and keys (some keys, as a typed status code, change
// a cell without a determination of their own).
TEST_F(Barrage, AfterAKeyTheSameAsTheFullPass)
{
    // A fixed seed makes a failing round repeat. Of 24 rounds × 25 keys = 600 keys, about one in
    // five skips na_toets, leaving about 480; more than 300 of them must have read only part of
    // the rows.
    QRandomGenerator gen(5);
    const auto een_van = [&gen](const QStringList& keuzes) { return keuzes[gen.bounded(int(keuzes.size()))]; };
    const auto& k = kolommen;
    // A snapshot of what the user sees: caption, tooltip and pointer of the barrage and round-2
    // and round-3 labels, and the back colour of cells a1 to b6 in every data row.
    const auto stand = [&k] {
        QStringList uit;
        const Labels& l = labels();
        for (const Label* label : {&l.lblAantalBarrage, &l.lblActieveOmloop[2], &l.lblActieveOmloop[3]})
            uit << label->caption << label->tooltip << QString::number(label->pointer);
        const FlexGrid& g = grdRooster();
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = k.a[1]; c <= k.b[6]; ++c)
                uit << QString::number(g.cell_format(r, c).back_color);
        return uit.join(u'|').toStdString();
    };
    int veranderd = 0, een_deel_gelezen = 0;
    for (int ronde = 0; ronde < 24; ++ronde) {
        SchoneToestand::reset();
        SetUp();
        wedstrijdinfo.useextendedbarragefunctions = true;
        roosterinfo.rcom = int16_t(een_van({"2", "6", "9", "1", "3", "5", "10", "18"}).toInt());
        roosterinfo.rmex = int16_t(gen.bounded(4));
        roosterinfo.rbarr = int16_t(gen.bounded(4));
        const bool rubriekgebonden = ronde % 2 == 1;
        // Odd rounds group by class list, even rounds by three level/category groups.
        if (rubriekgebonden) {
            singlesignin = 1;
            roosterinfo.rrubi = QStringLiteral(",1,2,/,3,/,4,1,");
        } else {
            roosterinfo.rhcap = QStringLiteral("*L/A**M/A**L/B*");
        }
        for (int i = 0; i < 40; ++i) {
            // Entry 0 appears only on every seventh row, and then one time in three. Forty rows
            // share entries 1 to 35, so an entry can stand on two rows and its record is written
            // again.
            const int inr = een_van({"0", "1", "2"}) == u"0" && i % 7 == 0 ? 0 : 1 + gen.bounded(35);
            const int r = rij(inr, een_van({"", "0", "4"}) + u'|' + een_van({"", "60", "61.5"}) + u'|' + een_van({"", "0", "8"}),
                              een_van({"Anna", "Bert", "Cor (HC)"}), een_van({"L", "M"}), een_van({"A", "B"}));
            if (inr >= 1 && rubriekgebonden)
                regelrecords[size_t(inr)] = QStringLiteral("rubi:") + QString::number(1 + gen.bounded(4));
            // About one entry in twelve is put on the waiting list.
            if (inr >= 1 && gen.bounded(12) == 0)
                regelrecords[size_t(inr)] += QStringLiteral("\twacht:1");
            (void)r;
        }
        FlexGrid& g = grdRooster();
        bepaal_barrage(true);
        for (int toets = 0; toets < 25; ++toets) {
            const std::string voor = stand();
            const int r = gen.bounded(1, g.Rows());
            g.setTextMatrix(r, k.a[1 + gen.bounded(4)], een_van({"", "0", "4", "8", "Uit", "35.5", "60", "61"}));
            if (gen.bounded(5) == 0)
                continue; // changed without a determination, as a typed status code
            na_toets();
            bepaal_barrage(true);
            een_deel_gelezen += alle_rijen_gelezen() ? 0 : 1;
            const std::string snel = stand();
            // A second pass with no key in between gives the state the short pass must already
            // have shown.
            bepaal_barrage(true);
            ASSERT_EQ(snel, stand()) << "ronde " << ronde << " toets " << toets;
            if (snel != voor)
                ++veranderd;
        }
    }
    // Enough keys must change the visible state, or the comparison proves little.
    EXPECT_GT(veranderd, 20);
    EXPECT_GT(een_deel_gelezen, 300) << "the keys must mostly take the short way";
}
