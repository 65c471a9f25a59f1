/*
 * Tests naarPRINTER_uitslagrij, which draws one result row onto a RecordingPrinter, or the caption
 * row when the row number is 0. The fixture sets 1000-twip margins on both sides, the currency
 * EUR, a grid with two entries and a horse name in regelrecords[1]. The publication flags each
 * test sets decide which columns appear and in what widths. The helper rij records only the text
 * operations of its own call and sorts them into reading order. teksten lists their strings and
 * van finds a single one. SetUp and TearDown both reset codeStartlijstrij so that each test starts
 * from the same state.
 */
#include "output/codeUitslagrij.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "output/codeAfdrukpagina.h"
#include "output/codeStartlijstrij.h"

#include "support/RecordingPrintDevice.h"
#include "support/SchoneToestand.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeUitslagrij::naarPRINTER_uitslagrij;

namespace {

// The recording device measures 100 twips a character at 10 points, 240 twips a line.
class Uitslagrij : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeAfdrukpagina::lettergroottes_standaard();
        codeStartlijstrij::vergeet_maten();
        init_kolomnummers();
        roosternummer = 4;
        // The recording page is 11000 twips wide, so rows span x 1000 to 10000, a width of 9000.
        printer_marge_links = printer_marge_rechts = 1000;
        valuta = QStringLiteral("EUR");
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(3);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
        for (int r = 1; r <= 2; ++r) {
            g.setTextMatrix(r, kolommen.inr, QString::number(r));
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
        }
        regelrecords[1] = QStringLiteral("pa:Paard een");
        publicatie_instellingen.ruiternaamkolomvlag = true;
    }
    void TearDown() override
    {
        codeStartlijstrij::vergeet_maten();
        SchoneToestand::TearDown();
    }
    // The texts of the row in the order they stand from left to right.
    std::vector<PrintOperation> rij(int16_t methode, int16_t r, bool hc = false, bool winnaar = false,
                                    int16_t decimalen = 0, const QString& prijs = {})
    {
        const size_t begin = opname.operations.size();
        // Row 0 passes "Rang" as the rank text so the caption shows it; entry rows pass "1". The 0
        // before r is fixed for every call.
        naarPRINTER_uitslagrij(grdRooster(), r == 0 ? QStringLiteral("Rang") : QStringLiteral("1"), methode, 0, r, hc,
                               prijs, winnaar, decimalen);
        std::vector<PrintOperation> t;
        for (size_t i = begin; i < opname.operations.size(); ++i)
            if (opname.operations[i].kind == PrintOperation::Kind::Text)
                t.push_back(opname.operations[i]);
        // Sorts by y, then by x. Because the sort is stable, texts at the same spot keep the order
        // in which they were drawn.
        std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
        return t;
    }
    static QStringList teksten(const std::vector<PrintOperation>& t)
    {
        QStringList l;
        for (const auto& o : t)
            l << o.text;
        return l;
    }
    static const PrintOperation* van(const std::vector<PrintOperation>& t, const QString& tekst)
    {
        for (const auto& o : t)
            if (o.text == tekst)
                return &o;
        return nullptr;
    }
    RecordingPrinter opname;
};

} // namespace

TEST_F(Uitslagrij, FlexibleColumnsShareWhatTheFixedOnesLeaveByWeight)
{
    // Fixed: rank 600, head number 600, entry number 600, combination number 1400 = 3200 twips.
    auto& v = publicatie_instellingen;
    v.hoofdstelkolomvlag = v.inschrijfkolomvlag = v.combinatiekolomvlag = true;
    v.diernaamkolomvlag = v.diervaderkolomvlag = v.verenigingkolomvlag = true;
    const auto t = rij(2, 0);
    // u = (11000 - 2000 - 3200) / 82: rider 1627, horse and sire 1485, club 1202; text 45 in.
    ASSERT_TRUE(van(t, "Ruiter") && van(t, "Paard") && van(t, "Vader") && van(t, "Vereniging"));
    // Each text starts 45 twips inside its cell, and the rider's cell starts at 1000 + 3200 =
    // 4200. The widths follow weights 23, 21, 21 and 17, which sum to 82: for example 23 × 5800 /
    // 82 = 1626.8, rounded to 1627.
    EXPECT_EQ(van(t, "Ruiter")->x, 4200 + 45);
    EXPECT_EQ(van(t, "Paard")->x, 4200 + 1627 + 45);
    EXPECT_EQ(van(t, "Vader")->x, 4200 + 1627 + 1485 + 45);
    EXPECT_EQ(van(t, "Vereniging")->x, 4200 + 1627 + 2 * 1485 + 45);
    EXPECT_TRUE(van(t, "Rang")->font.bold);
    // The back number is printed only in the result, with its own caption.
    v.rugnummerkolomvlag = true;
    regelrecords[1] += QStringLiteral("\trugnr:77");
    // The back number comes from rugnr in the record line, and its caption is "Rug".
    EXPECT_TRUE(van(rij(2, 0), "Rug"));
    EXPECT_TRUE(van(rij(2, 1), "77"));
}

TEST_F(Uitslagrij, JumpingScoresAndRoundTotalsInterleaveEachByItsOwnFlag)
{
    auto& v = publicatie_instellingen;
    FlexGrid& g = grdRooster();
    // Each cell holds its own label, so the printed order shows which column went where.
    for (size_t k = 1; k <= 6; ++k) {
        g.setTextMatrix(1, kolommen.a[k], QStringLiteral("a%1").arg(k));
        g.setTextMatrix(1, kolommen.b[k], QStringLiteral("b%1").arg(k));
    }
    const auto scores = [&] {
        QStringList l = teksten(rij(2, 1));
        l.removeFirst(); // rank
        l.removeFirst(); // rider
        return l.join(u' ').toStdString();
    };
    for (size_t k : {1, 2, 3})
        v.puntenkolomvlag[k] = v.totaalkolomvlag[k] = true;
    // Totals 1 and 2 come after score 2, and total 3 comes after score 3.
    EXPECT_EQ(scores(), "a1 a2 b1 b2 a3 b3");
    v.puntenkolomvlag.fill(false);
    v.totaalkolomvlag.fill(false);
    v.puntenkolomvlag[1] = v.totaalkolomvlag[1] = true; // total 1 without score 2
    // With score 2 off, total 1 follows score 1 directly; with score 1 off too, only the total is
    // left.
    EXPECT_EQ(scores(), "a1 b1");
    v.puntenkolomvlag[1] = false;
    EXPECT_EQ(scores(), "b1");
}

TEST_F(Uitslagrij, JumpingScoresAsPercentagesWhereTheClassAsksForThem)
{
    singlesignin = 1;
    roosterinfo.rrtp = 1;
    codeRubrieken::rubrieken[12].ttd[1] = QStringLiteral("200");
    regelrecords[1] = QStringLiteral("rubi:12");
    auto& v = publicatie_instellingen;
    v.puntenkolomvlag[1] = v.puntenkolomvlag[2] = true;
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("4"));
    grdRooster().setTextMatrix(1, kolommen.a[2], QStringLiteral("46"));
    // Class 12 gives 200 for the second score, so 46 prints as 46 / 200 = 23.00%. The first score
    // stays as it is.
    EXPECT_EQ(teksten(rij(2, 1)), QStringList({"1", "Ruiter 1", "4", "23.00%"}));
}

TEST_F(Uitslagrij, CaptionsOfScoresAndPrizeCentredEntriesRightAligned)
{
    auto& v = publicatie_instellingen;
    v.puntenkolomvlag[1] = true;
    v.prijzengeldkolomvlag = true;
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("4"));
    // Fixed: rank 600, score 800, prize "  EUR 1000,-  " 1400; the rider takes the rest (6200).
    const double score_x = 1000 + 600 + 6200;
    const double prijs_x = score_x + 800;
    const auto kop = rij(2, 0);
    const auto entry = rij(2, 1, false, true, 0, QStringLiteral("EUR 25.00"));
    const PrintOperation* prijskop = van(kop, "Prijs");
    ASSERT_TRUE(prijskop);
    // The caption is centred in what the cell leaves: 1400 minus 90 of padding minus 500 for five
    // characters, halved, gives 405.
    EXPECT_EQ(prijskop->x, prijs_x + 45 + (1400 - 90 - 500) / 2.0);
    const PrintOperation* bedrag = van(entry, "EUR 25.00");
    ASSERT_TRUE(bedrag);
    // The amount is right aligned: nine characters are 900 twips, ending 45 before the cell edge.
    EXPECT_EQ(bedrag->x, prijs_x + 1400 - 45 - 900);
    // The score "4" is 100 wide and is right aligned the same way in its 800-twip cell.
    EXPECT_EQ(van(entry, "4")->x, score_x + 800 - 45 - 100);
    EXPECT_TRUE(bedrag->font.bold); // a prize winner
    // Without the winner flag the same row is not bold.
    EXPECT_FALSE(van(rij(2, 1), "4")->font.bold);
}

TEST_F(Uitslagrij, HcEntriesShowHcInTheFirstScoreOnly)
{
    auto& v = publicatie_instellingen;
    for (size_t k : {1, 2})
        v.puntenkolomvlag[k] = v.totaalkolomvlag[k] = true;
    FlexGrid& g = grdRooster();
    g.setTextMatrix(1, kolommen.a[1], QStringLiteral("4"));
    g.setTextMatrix(1, kolommen.a[2], QStringLiteral("61.2"));
    g.setTextMatrix(1, kolommen.b[1], QStringLiteral("4"));
    // For an HC entry the rider gets the "(HC) " prefix and the first score prints "HC". The other
    // score and the totals are left out.
    EXPECT_EQ(teksten(rij(2, 1, true)), QStringList({"1", "(HC) Ruiter 1", "HC"}));
    g.setTextMatrix(1, kolommen.a[1], QStringLiteral("NG"));
    EXPECT_EQ(teksten(rij(2, 1, true)), QStringList({"1", "(HC) Ruiter 1", "NG"}));
    // A status code prints as the grid holds it.
    EXPECT_EQ(teksten(rij(2, 1, false)), QStringList({"1", "Ruiter 1", "NG", "61.2", "4"}));
}

TEST_F(Uitslagrij, DressageFinalScoreJudgesAndTieBreaks)
{
    auto& v = publicatie_instellingen;
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rajl = 3;
    roosterinfo.rjp = {QString(), QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("H")};
    v.toonjuryscoreskolomvlag = true;
    v.puntenkolomvlag[1] = v.puntenkolomvlag[2] = true;
    FlexGrid& g = grdRooster();
    g.setTextMatrix(1, kolommen.a[1], QStringLiteral("65.2"));
    g.setTextMatrix(1, kolommen.a[2], QStringLiteral("7"));
    // Each judge gets a score in the record for row 1 and this schedule.
    zet_scores_dressuur(1, roosternummer, QStringLiteral("1_s:228\t2_s:230.5\t3_s:231\tnot:"));
    const QStringList kop = teksten(rij(0, 0));
    // Final score, the judges' positions, then the tie-break.
    ASSERT_EQ(kop.size(), 7) << kop.join(u'|').toStdString();
    EXPECT_EQ(kop.mid(3, 3), QStringList({"C", "M", "H"}));
    // With decimalen 1, the judges' totals print with one decimal: 228 becomes 228.0.
    EXPECT_EQ(teksten(rij(0, 1, false, false, 1)),
              QStringList({"1", "Ruiter 1", "65.2", "228.0", "230.5", "231.0", "7"}));
    EXPECT_EQ(teksten(rij(0, 1, true)), QStringList({"1", "(HC) Ruiter 1", "HC"}));
    g.setTextMatrix(1, kolommen.a[1], QStringLiteral("NG"));
    EXPECT_EQ(teksten(rij(0, 1, true)), QStringList({"1", "(HC) Ruiter 1", "NG"}));
    roosterinfo.rajl = 7; // five judge columns at most
    roosterinfo.rjp = {QString(), "1", "2", "3", "4", "5"};
    // rajl is 7 and five positions are given, but the caption still shows only five judge columns.
    EXPECT_EQ(teksten(rij(0, 0)).filter(QRegularExpression(QStringLiteral("^[1-9]$"))).size(), 5);
}

TEST_F(Uitslagrij, TwoLinesCarryOwnerAndAnimalUnderRiderAndHorseInASmallerSize)
{
    auto& v = publicatie_instellingen;
    v.algemeen_dubbeleregels = true;
    v.diernaamkolomvlag = v.diereigenaarkolomvlag = v.dierfokkerkolomvlag = true;
    v.diergeslachtkolomvlag = v.diervaderkolomvlag = true; // not in two-line mode
    regelrecords[1] = QStringLiteral("pa:Paard een\tei:Eigenaar\tdi_fok:Fokker\tdi_gs:M\tva:Vader");
    const auto t = rij(2, 1, false, true);
    const PrintOperation* eigenaar = van(t, "Eigenaar \\ Fokker");
    ASSERT_TRUE(eigenaar) << teksten(t).join(u'|').toStdString();
    EXPECT_EQ(eigenaar->font.size, 7.5);
    EXPECT_TRUE(eigenaar->font.bold);
    EXPECT_EQ(eigenaar->y, van(t, "Ruiter 1")->y + 240);
    EXPECT_EQ(eigenaar->x, van(t, "Ruiter 1")->x);
    EXPECT_FALSE(van(t, "M"));
    // After the row, CurrentY is two lines down and the font is back to 10 points, not bold.
    EXPECT_EQ(printer().CurrentY, 480);
    EXPECT_EQ(printer().FontSize, 10);
    EXPECT_FALSE(printer().FontBold);
}

TEST_F(Uitslagrij, CaptionBackgroundAndCellFrames)
{
    auto& v = publicatie_instellingen;
    // The caption fill spans the row from margin to margin, 1000 to 10000, and is one line high.
    // The frames draw four lines for each of the two cells, rank and rider, which gives 8.
    v.algemeen_koprijkleuren = true;
    v.algemeen_koprijkleur = 0xFF;
    v.algemeen_tabellijnen = true;
    rij(2, 0);
    const auto& ops = opname.operations;
    const auto vul = std::find_if(ops.begin(), ops.end(), [](const auto& o) { return o.kind == PrintOperation::Kind::Fill; });
    ASSERT_NE(vul, ops.end());
    EXPECT_EQ(vul->x, 1000);
    EXPECT_EQ(vul->x2, 10000);
    EXPECT_EQ(vul->y2, 240);
    // Two cells, four sides each.
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const auto& o) { return o.kind == PrintOperation::Kind::Line; }), 8);
    EXPECT_EQ(printer().CurrentY, 240);
}
