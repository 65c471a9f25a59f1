/*
 * Tests uitslag_doorlopen, which walks the ranked schedule grid and reports blocks, separators and
 * entries to an Uitslaguitvoer, and juryscore_tekst for dressage scores. Opname turns each
 * callback into a token, so a whole walk becomes one string compared with the expected text. The
 * fixture defines schedule 7 with one group L/B, method 2 and two prize places. rij appends a row
 * and its record, and vijf loads the five standard entries. Each call to gang runs a fresh walk
 * over the current globals, so a test can change a setting and walk again.
 */
#include "output/codeUitslag.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"

#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeUitslag;

namespace {

// Writes the walk down as one text per call: "[" a block, "-" the separator, "*name" a prize
// winner, "name" any other entry, "]" the block's end.
class Opname : public Uitslaguitvoer {
public:
    // Tokens in call order; gang joins them with spaces.
    QStringList gebeurd;
    // Copies of each block passed to blok_begin, so tests can read its counts afterwards.
    std::vector<Uitslagblok> blokken;
    void blok_begin(const Uitslagblok& blok) override
    {
        gebeurd << QStringLiteral("[");
        blokken.push_back(blok);
    }
    void scheiding() override { gebeurd << QStringLiteral("-"); }
    void regel(const Uitslagblok&, const Uitslagregel& r) override
    {
        // Takes the rider name from the grid row the entry points at and appends the rank label,
        // which is empty for the second of a tie and "x" for the entry that did not start.
        gebeurd << (r.prijswinnaar ? QStringLiteral("*") : QString()) + grdRooster().TextMatrix(r.rij, kolommen.ruiter) +
                       u':' + r.rang;
    }
    void blok_einde(const Uitslagblok&) override { gebeurd << QStringLiteral("]"); }
};

class Uitslaggang : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        roosternummer = 7;
        roosterinfo.rid = QStringLiteral("R1");
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.rcom = 2;
        roosterinfo.rhcapu = 1;
        roosterinfo.rhcap = QStringLiteral("*L/B*");
        roosterinfo.rprijzen1op4 = 2;
        roosterinfo.rprijzenaantal = QStringLiteral("2");
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(1);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
    }
    // Appends a grid row and writes the record for its entry number; every record starts with sk:L
    // and ca:B, matching the fixture's group L/B, followed by the extra fields given.
    static void rij(int inr, const QString& naam, const QString& extra, const QString& a1, const QString& a2)
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        // This value, ten times the row number, is what shows as the rank in start order (A:10,
        // B:20 and so on).
        g.setTextMatrix(r, kolommen.nr, QString::number(r * 10));
        g.setTextMatrix(r, kolommen.inr, QString::number(inr));
        g.setTextMatrix(r, kolommen.ruiter, naam);
        g.setTextMatrix(r, kolommen.a[1], a1);
        g.setTextMatrix(r, kolommen.a[2], a2);
        regelrecords[size_t(inr)] = QStringLiteral("sk:L\tca:B\t") + extra;
    }
    // Two prize places; A and B tie for first, then C (3), D (4) and E, who did not start.
    static void vijf()
    {
        // s_sel and s_coup are the two markers that selectors 3 and 6 filter on.
        rij(1, "A", "s_sel:1", "0", "60");
        rij(2, "B", "s_coup:1", "0", "60");
        rij(3, "C", "", "4", "59");
        rij(4, "D", "s_sel:1\ts_coup:1", "8", "50");
        rij(5, "E", "s_sel:1", "NG", "");
    }
    static std::string gang()
    {
        Opname opname;
        uitslag_doorlopen(opname);
        return opname.gebeurd.join(u' ').toStdString();
    }
    ScriptedUi ui;
};

} // namespace

TEST_F(Uitslaggang, TheSelectorDecidesWhichEntriesWhereTheSeparatorFallsAndWhoIsBold)
{
    vijf();
    const struct {
        int16_t keuze;
        const char* gang;
    } gevallen[] = {
        {0, "[ *A:1 *B: - C:3 D:4 E:x ]"},
        {1, "[ *A:1 *B: ]"},
        {2, "[ *A:1 *B: ]"},
        // The separator stands before C although C is left out.
        {3, "[ *A:1 - D:4 E:x ]"},
        {4, "[ *A:1 *B: ]"},
        {5, "[ A:10 B:20 C:30 D:40 E:50 ]"},
        {6, "[ *B: - D:4 ]"},
    };
    // Each case sets uitslag_combinatiesvlag and compares the whole walk: 3 keeps the s_sel
    // entries and 6 the s_coup ones, 5 lists everyone in start order without prize marks, and 1, 2
    // and 4 stop after the prize winners.
    for (const auto& g : gevallen) {
        publicatie_instellingen.uitslag_combinatiesvlag = g.keuze;
        EXPECT_EQ(gang(), std::string(g.gang)) << g.keuze;
    }
}

TEST_F(Uitslaggang, TheFirstOnlyIgnoresThePrizePlacesAndThreeAtMostStopsAtTheFourthPlace)
{
    vijf();
    // With no prize places, selector 4 still lists the first rank (the tied A and B) without bold,
    // while selector 1 lists nobody.
    roosterinfo.rprijzenaantal = QStringLiteral("0");
    publicatie_instellingen.uitslag_combinatiesvlag = 4;
    EXPECT_EQ(gang(), "[ A:1 B: ]");
    publicatie_instellingen.uitslag_combinatiesvlag = 1;
    EXPECT_EQ(gang(), "[ ]");

    // With five prize places selector 2 ends before D at rank 4, although D is within the places.
    roosterinfo.rprijzenaantal = QStringLiteral("5");
    publicatie_instellingen.uitslag_combinatiesvlag = 2;
    EXPECT_EQ(gang(), "[ *A:1 *B: *C:3 ]");
}

TEST_F(Uitslaggang, HcEntriesOnlyWhenAskedAndStartOrderWhenTheScheduleSaysSo)
{
    vijf();
    // sh:1 makes C an HC entry: it drops out of the ranked walk and D moves up to 3.
    regelrecords[3] += QStringLiteral("\tsh:1");
    EXPECT_EQ(gang(), "[ *A:1 *B: - D:3 E:x ]"); // HC entries are not ranked either
    // rmeet switches to start order, which still leaves C out until deelnemersmethc admits HC
    // entries.
    roosterinfo.rmeet = 1;
    EXPECT_EQ(gang(), "[ A:10 B:20 D:40 E:50 ]");
    publicatie_instellingen.deelnemersmethc = true;
    EXPECT_EQ(gang(), "[ A:10 B:20 C:30 D:40 E:50 ]");
}

TEST_F(Uitslaggang, GroupsWithoutRankedEntriesAreLeftOutAndEachBlockKnowsItsCounts)
{
    // Three groups; moving D to class M leaves group Z without entries, so Z gets no block.
    roosterinfo.rhcap = QStringLiteral("*L/B*Z/B*M/B*");
    vijf();
    regelrecords[4].replace(QStringLiteral("sk:L"), QStringLiteral("sk:M"));
    Opname opname;
    uitslag_doorlopen(opname);
    EXPECT_EQ(opname.gebeurd.join(u' ').toStdString(), "[ *A:1 *B: - C:3 E:x ] [ *D:1 ]");
    ASSERT_EQ(opname.blokken.size(), 2u);
    // The first block's laatste_groep is 2 and the second block is group 2; methode is the
    // schedule's rcom and aantal_prijzen its two prize places.
    EXPECT_EQ(opname.blokken[0].laatste_groep, 2);
    EXPECT_EQ(opname.blokken[1].groep, 2);
    EXPECT_EQ(opname.blokken[0].methode, 2);
    EXPECT_EQ(opname.blokken[0].aantal_prijzen, 2);
}

TEST_F(Uitslaggang, StartOrderKeepsABlockPerMethodEvenWithoutRows)
{
    // A rubric-based schedule of method 2 whose classes use methods 5 and 6.
    singlesignin = 1;
    // Rubric 1 gets cpc 5 and rubric 2 cpc 6; the rubi field in each record ties the entry to one
    // of them.
    roosterinfo.rrubi = QStringLiteral("1/2");
    for (int k : {1, 2}) {
        codeRubrieken::rubrieken[size_t(k)].discode = QStringLiteral("S");
        codeRubrieken::rubrieken[size_t(k)].cpc = QString::number(4 + k);
    }
    rij(1, "A", "rubi:2", "0", "60");
    rij(2, "B", "rubi:1", "4", "61");
    rij(3, "C", "rubi:1", "0", "62");
    publicatie_instellingen.uitslag_combinatiesvlag = 5;
    Opname opname;
    uitslag_doorlopen(opname);
    // Start order keeps one block per method: the schedule's own method 2 remains as an empty
    // block, followed by the method-6 entry A and the method-5 entries B and C.
    EXPECT_EQ(opname.gebeurd.join(u' ').toStdString(), "[ ] [ A:10 ] [ B:20 C:30 ]");
    ASSERT_EQ(opname.blokken.size(), 3u);
    EXPECT_EQ(opname.blokken[0].methode, 2);
    EXPECT_EQ(opname.blokken[1].methode, 6);
    EXPECT_EQ(opname.blokken[2].methode, 5);
}

TEST_F(Uitslaggang, AJudgesTotalBecomesAPercentageByTheEntrysOwnTest)
{
    // A dressage schedule with rujno set, where a judge's total is shown as a percentage of the
    // maximum of the entry's own test.
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rujno = 1;
    // Test codes L1, Z2 and M1 map to test ids T1 to T3; the dk field in each record picks the
    // entry's test.
    roosterinfo.rproeven = QStringLiteral("L1-L:T1\x07Z2-L:T2\x07M1-L:T3");
    proeven_uit_rooster = true;
    // A standard test of 380, a freestyle and a test whose maximum does not fit (0).
    rooster_proefcodes = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")};
    rooster_proefdefinities = {QStringLiteral("N\t2023\tD\t\t\t\t\t\t\t38"),
                               QStringLiteral("N\t2023\tV\t\t\t\t\t\t\t38"),
                               QStringLiteral("N\t2023\tD\t\t\t\t\t\t\t2\t\t\t1*4000\t2*4000")};
    regelrecords[1] = QStringLiteral("dk:Z2\tca:A");
    regelrecords[2] = QStringLiteral("dk:L1\tca:A");
    regelrecords[3] = QStringLiteral("dk:M1\tca:A");
    for (int16_t inr : {1, 2, 3})
        zet_scores_dressuur(inr, roosternummer, QStringLiteral("1_s:228\t2_s:230.5\tnot:"));

    const Proevenbeurt beurt;
    // The freestyle first: the standard test after it is still converted, and the other way round.
    EXPECT_EQ(juryscore_tekst(1, 1, 0), QStringLiteral("228"));
    // With a last argument of 0 the percentage shows three decimals, while the raw total 228 shows
    // none.
    EXPECT_EQ(juryscore_tekst(2, 1, 0), QStringLiteral("60.000"));
    EXPECT_EQ(juryscore_tekst(2, 1, 2), QStringLiteral("60.00"));
    EXPECT_EQ(juryscore_tekst(1, 2, 2), QStringLiteral("230.50"));
    // The current test follows the last entry asked, entry 1 with T2.
    EXPECT_EQ(huidige_proef.proefid, QStringLiteral("T2")); // the test of the last entry asked
    // T3's maximum does not fit, so entry 3's total stays raw rather than turning into a
    // percentage.
    EXPECT_EQ(juryscore_tekst(3, 1, 0), QStringLiteral("228"));
    EXPECT_EQ(juryscore_tekst(2, 3, 2), QString()); // no total: nothing, not 0 percent

    // With rujno cleared no total is converted: 228 shows with the one decimal asked for.
    roosterinfo.rujno = 0;
    EXPECT_EQ(juryscore_tekst(2, 1, 1), QStringLiteral("228.0"));
}
