/*
 * Checks per-row lookups that can take a value from the row's rubric instead of the schedule
 * header: scoring method, ranking rule, jump-off mode, jury part and test id. It also covers the
 * round count from the header line, the legend of elimination codes in the grid and the
 * print-range check. With singlesignin 0, or a rubric or entry outside the tables, the header
 * value passed in is returned. The fixture's klasse links a row to a rubric and switches
 * singlesignin on.
 */
#include "model/codeRoosterregels.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>

using namespace codeRoosterregels;
using codeHippodar::regelrecords;
using codeRubrieken::rubrieken;

namespace {

class Roosterregels : public SchoneToestand {
protected:
    // Entry inr in class n of a rubric-based schedule.
    static tRUBRIEK& klasse(int16_t inr, int16_t n, const char* discode)
    {
        codeHippodar::singlesignin = 1;
        regelrecords[inr] = QStringLiteral("na:Anna\trubi:%1").arg(n);
        rubrieken[n].discode = discode;
        return rubrieken[n];
    }
};

} // namespace

TEST_F(Roosterregels, HeaderBasedScheduleGivesTheHeaderValues)
{
    codeHippodar::roosterinfo.rp12 = 0;
    klasse(3, 12, "S").cpc = "19";
    rubrieken[12].mnc = "2";
    codeHippodar::singlesignin = 0;
    // Entry 0, an entry linked to a rubric and entry 4001 all return the header values, and
    // jump-off 0 from the schedule becomes 2.
    for (int16_t inr : {int16_t(0), int16_t(3), int16_t(4001)}) {
        EXPECT_EQ(manier_van_regel(6, inr), 6);
        EXPECT_EQ(mex_van_regel(1, inr), 1);
        EXPECT_EQ(barragemodus_van_regel(0, inr), 2);
        EXPECT_EQ(jurypart_van_regel("S8", inr), "S8");
    }
    // Header-based, an entry's test id is rp12 as text, "0" included, and entry 0 gives an empty
    // id.
    EXPECT_EQ(proefid_rubriek_of_rooster(3), "0");
    codeHippodar::roosterinfo.rp12 = 41;
    EXPECT_EQ(proefid_rubriek_of_rooster(3), "41");
    EXPECT_EQ(proefid_rubriek_of_rooster(0), "");
}

TEST_F(Roosterregels, ClassMethodOnlyForShowJumpingClassesWithAMethod)
{
    struct Geval { const char* discode; const char* cpc; int16_t rubriekmanier; int16_t manier; };
    // The rubric method comes only from discode "S" exactly, as the whole-number part of cpc:
    // "2.5" gives 2, and empty gives -1, which keeps the header's 6. A cpc of "0" still counts and
    // overrides the header.
    const Geval gevallen[] = {
        {"S", "19", 19, 19}, {"S", "2.5", 2, 2}, {"S", "", -1, 6}, {"MV", "7", -1, 6},
        {"D", "0", -1, 6},   {"s", "19", -1, 6}, {"S", "0", 0, 0},
    };
    for (const Geval& g : gevallen) {
        klasse(3, 12, g.discode).cpc = g.cpc;
        EXPECT_EQ(rubriekmanier_van_regel(3), g.rubriekmanier) << g.discode << " " << g.cpc;
        EXPECT_EQ(manier_van_regel(6, 3), g.manier) << g.discode << " " << g.cpc;
    }
}

TEST_F(Roosterregels, JumpOffModeOfTheClass)
{
    tRUBRIEK& r = klasse(3, 12, "S");
    // A description with "zonder barrage", in any case, gives mode 1 while barr is 0. A barr of 2
    // overrides it, and a description without that phrase gives 2.
    r.oms = "Springen ZONDER barrage";
    EXPECT_EQ(rubriekbarrage_van_regel(3), 1);
    EXPECT_EQ(barragemodus_van_regel(0, 3), 1);
    r.barr = 2;
    EXPECT_EQ(barragemodus_van_regel(0, 3), 2);
    r.oms = "Springen met barrage";
    r.barr = 0;
    EXPECT_EQ(barragemodus_van_regel(0, 3), 2);
    r.barr = 2;
    EXPECT_EQ(barragemodus_van_regel(1, 3), 1); // the schedule's mode wins
    EXPECT_EQ(rubriekbarrage_van_regel(0), 2);
}

TEST_F(Roosterregels, RankingRuleJuryPartAndTestOfTheClass)
{
    tRUBRIEK& r = klasse(3, 12, "D");
    EXPECT_EQ(mex_van_regel(2, 3), 2);
    // A readable mnc overrides the header rule; an unreadable one gives 0, not the header value.
    r.mnc = "3";
    EXPECT_EQ(rubriekmex_van_regel(3), 3);
    EXPECT_EQ(mex_van_regel(2, 3), 3);
    r.mnc = "x";
    EXPECT_EQ(mex_van_regel(2, 3), 0);

    EXPECT_EQ(jurypart_van_regel("281", 3), "281");
    // A non-empty jurydelen replaces the header's jury part.
    r.jurydelen = "S8";
    EXPECT_EQ(jurypart_van_regel("281", 3), "S8");

    codeHippodar::roosterinfo.rp12 = 41;
    // Rubric-based, the test id comes only from the rubric's pid, so rp12 41 is ignored while pid
    // is empty.
    EXPECT_EQ(proefid_rubriek_of_rooster(3), "");
    r.pid = "L1";
    EXPECT_EQ(proefid_rubriek_of_rooster(3), "L1");
}

TEST_F(Roosterregels, EntryOrClassOutsideTheTablesGivesTheDefaults)
{
    klasse(3, 12, "S").cpc = "19";
    // Rubrics 3001 and 0 lie outside the table, and entries -2 and 4001 outside the records. All
    // give -1, 2, -1, "" and the header method.
    regelrecords[3] = "rubi:3001";
    regelrecords[4] = "rubi:0";
    for (int16_t inr : {int16_t(3), int16_t(4), int16_t(-2), int16_t(4001)}) {
        EXPECT_EQ(rubriekmanier_van_regel(inr), -1);
        EXPECT_EQ(rubriekbarrage_van_regel(inr), 2);
        EXPECT_EQ(rubriekmex_van_regel(inr), -1);
        EXPECT_EQ(rubriekjurypart_van_regel(inr), "");
        EXPECT_EQ(manier_van_regel(4, inr), 4);
    }
}

TEST_F(Roosterregels, NumberOfRounds)
{
    rubrieken[1].cpc = "4";  // one round
    rubrieken[2].cpc = "2";  // two
    rubrieken[3].cpc = "6";  // three
    rubrieken[3].oms = "Springen zonder barrage";
    struct Geval { const char* regel; int16_t omlopen; };
    // Without rrubi, S with rcom 6 gives 3, and an rrubi naming no rubric with rcom 4 gives 1.
    // Rubrics 1 and 2 give 2. Rubrics 1 and 3 also give 2, rubric 3 having cpc 6 and "zonder
    // barrage". Only rubric 3001 gives 0, as do D, lower-case s and a missing rdis; for MV the
    // result follows rcom.
    const Geval gevallen[] = {
        {"rdis:S\trcom:6", 3},
        {"rdis:S\trcom:4\trrubi:, /,", 1},
        {"rdis:S\trcom:6\trrubi:,1,/,2,", 2},
        {"rdis:S\trcom:6\trrubi:,1,/,3,", 2},
        {"rdis:S\trcom:6\trrubi: ,1, 2,", 2},
        {"rdis:S\trcom:6\trrubi:,3001,", 0},
        {"rdis:MV\trcom:21", 3},
        {"rdis:MV\trcom:7", 0},
        {"rdis:D\trcom:6", 0},
        {"rdis:s\trcom:6", 0},
        {"rcom:6", 0},
    };
    for (const Geval& g : gevallen) {
        codeHippodar::roosterinfo_regel = g.regel;
        EXPECT_EQ(aantal_omlopen(), g.omlopen) << g.regel;
    }
}

TEST_F(Roosterregels, LegendOfTheEliminationCodesInTheGrid)
{
    codeHippodar::init_kolomnummers();
    const auto& k = codeHippodar::kolommen;
    FlexGrid& grid = codeHippodar::grdRooster();
    grid.setCols(33);
    grid.setRows(4);
    grid.setTextMatrix(1, k.a[1], "Uit12");
    grid.setTextMatrix(2, k.a[4], "uit3");
    grid.setTextMatrix(3, k.a[6], "Uit12");
    grid.setTextMatrix(3, k.b[1], "Uit5"); // not a score column
    // Codes in the a columns are found in any case, such as "uit3", and are named once each in
    // number order: Uit12 in rows 1 and 3 and Uit3 in row 2 still list Uit3 first.
    EXPECT_EQ(uitsluitingsredenen_tekst(2),
              "Uitsluitingsredenen: Uit3 = Hulp van derden, Uit12 = Verkeerd parcours");
    EXPECT_EQ(uitsluitingsredenen_tekst(0), ""); // dressage has no reasons 3 and 12
    EXPECT_EQ(uitsluitingsredenen_tekst(24), "");

    grid.setTextMatrix(2, k.a[4], "");
    EXPECT_EQ(uitsluitingsredenen_tekst(2), "Uitsluitingsredenen: Uit12 = Verkeerd parcours");
    grid.setTextMatrix(1, k.a[1], "Uit 12");
    grid.setTextMatrix(3, k.a[6], "");
    // "Uit 12" with a space is not recognised, so no legend remains.
    EXPECT_EQ(uitsluitingsredenen_tekst(2), "");
}

TEST_F(Roosterregels, PrintRangeIsPutRightAndKept)
{
    auto& p = codeHippodar::publicatie_instellingen;
    p.selectie_vanaf = 9;
    p.selectie_tot = 4;
    // A reversed range is swapped in place before the check, and both ends are included.
    EXPECT_FALSE(regel_in_selectie(3));
    EXPECT_EQ(p.selectie_vanaf, 4);
    EXPECT_EQ(p.selectie_tot, 9);
    EXPECT_TRUE(regel_in_selectie(4));
    EXPECT_TRUE(regel_in_selectie(9));
    EXPECT_FALSE(regel_in_selectie(10));
}

TEST_F(Roosterregels, ClassNumberShortcutsAnswerAsTheRow)
{
    klasse(3, 12, "S").cpc = "19";
    rubrieken[12].mnc = "2";
    klasse(4, 13, "MV").cpc = "9";
    regelrecords[5] = "rubi:3001";
    // In both sign-in modes the rubric-number versions answer as the row versions for entries 3 to
    // 6: rubrics 12 and 13, rubric 3001 and an entry without a record.
    for (int16_t signin : {int16_t(0), int16_t(1)}) {
        codeHippodar::singlesignin = signin;
        for (int16_t inr : {int16_t(3), int16_t(4), int16_t(5), int16_t(6)}) {
            const int16_t rubriek = codeHippodar::rubrieknummer_van_inschrijving(inr);
            EXPECT_EQ(manier_van_rubriek(6, rubriek), manier_van_regel(6, inr)) << signin << " " << inr;
            EXPECT_EQ(mex_van_rubriek(1, rubriek), mex_van_regel(1, inr)) << signin << " " << inr;
        }
    }
}
