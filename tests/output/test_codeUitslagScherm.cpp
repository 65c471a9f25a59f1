/*
 * Tests uitslag_naar_scherm, which fills the result screen's grid from the schedule grid, along
 * with the prize-winner rule, gridblok_indikken and the window's resize layout. The fixture
 * registers a window callback that only counts openings in geopend, so a test can see whether the
 * argument true opened the window; TearDown removes it again. Helpers add schedule rows and read
 * back one screen column or each row's bold state. The condensing tests compare gridblok_indikken
 * with a plain cell-by-cell version on random blocks.
 */
#include "output/codeUitslagScherm.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "output/codeUitslag.h"
#include "output/frmUitslagSchermModel.h"

#include "ranking/UiMetTik.h"
#include "ranking/codeBepaalRangorde.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace codeHippodar;
using namespace codeUitslagScherm;

namespace {

// Counts calls to the registered window callback; SetUp resets it for every test.
int geopend = 0;

class UitslagScherm : public SchoneToestand {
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
        FlexGrid& g = grdRooster();
        g.setCols(33);
        g.setRows(1);
        g.setTextMatrix(0, kolommen.ruiter, QStringLiteral("Ruiter"));
        g.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
        g.setTextMatrix(0, kolommen.proef, QStringLiteral("Parcours"));
        // The rubric description that the result screen is expected to show as lblRubriek.
        diensten.rubriek_omschrijvingen = QStringLiteral("L springen");
        geopend = 0;
        registreer_uitslagscherm_venster([](frmUitslagSchermModel&, QWidget*) { ++geopend; });
    }
    void TearDown() override
    {
        registreer_uitslagscherm_venster(nullptr);
        SchoneToestand::TearDown();
    }
    // A grid row for the entry: rider name, record and score cells "a1|a2|...".
    static int rij(int inr, const QString& naam, const QString& record, const QString& cellen)
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.inr, QString::number(inr));
        g.setTextMatrix(r, kolommen.ruiter, naam);
        g.setTextMatrix(r, kolommen.paard, QStringLiteral("paard ") + naam);
        g.setTextMatrix(r, kolommen.proef, QStringLiteral("P1"));
        regelrecords[static_cast<size_t>(inr)] = QString(record).replace(u'|', u'\t');
        const QStringList delen = cellen.split(u'|');
        for (int i = 0; i < delen.size() && i < 6; ++i)
            g.setTextMatrix(r, kolommen.a[static_cast<size_t>(i + 1)], delen[i]);
        return r;
    }
    // The result screen's grid, which the assertions read.
    static FlexGrid& lijst() { return frmUitslagScherm().grdSchermUitslag; }
    static QStringList kolom(int kol)
    {
        QStringList teksten;
        for (int r = 0; r < lijst().Rows(); ++r)
            teksten << lijst().TextMatrix(r, kol);
        return teksten;
    }
    // For each screen row checks that the 23 columns are either all bold or all plain, and returns
    // true for the fully bold rows.
    static QList<bool> vet()
    {
        QList<bool> rijen;
        for (int r = 0; r < lijst().Rows(); ++r) {
            bool alle = true, geen = true;
            for (int k = 0; k < 23; ++k) {
                const bool b = lijst().cell_format(r, k).bold;
                alle = alle && b;
                geen = geen && !b;
            }
            EXPECT_TRUE(alle || geen) << "row " << r << " partly bold";
            rijen << alle;
        }
        return rijen;
    }

    ScriptedUi ui;
    RecordingMainWindowServices diensten;
};

TEST_F(UitslagScherm, OneGroupListsEmptyRowEmptyHeadingColumnHeadersAndRankedEntries)
{
    rij(1, "A", "sk:L|ca:B", "0|65.2");
    rij(2, "B", "sk:L|ca:B", "0|61.0");
    rij(3, "C", "sk:L|ca:B|rhc:R1(1)", "0|50.0"); // rides HC: never listed
    // With false the list is built, but the window is not opened and focus is not sent back.
    uitslag_naar_scherm(false);

    const frmUitslagSchermModel& v = frmUitslagScherm();
    EXPECT_EQ(v.Caption, QStringLiteral("Uitslag rooster 7"));
    EXPECT_EQ(v.lblRubriek, QStringLiteral("L springen"));
    EXPECT_EQ(lijst().Cols(), 23);
    EXPECT_EQ(lijst().FixedCols(), 5);
    EXPECT_EQ(lijst().FixedRows(), 0);
    // Row 0 stays empty, row 1 holds the group heading (empty with one group), row 2 the column
    // captions, then the entries in rank order.
    EXPECT_EQ(kolom(4), QStringList({"", "", "Ruiter", "B", "A"}));
    EXPECT_EQ(kolom(0), QStringList({"", "", "Rang", "1", "2"}));
    EXPECT_EQ(lijst().TextMatrix(2, 1), QStringLiteral("startnr/tijd"));
    EXPECT_EQ(lijst().TextMatrix(2, 5), QStringLiteral("Paard"));
    EXPECT_EQ(lijst().TextMatrix(2, 22), QStringLiteral("Prijs"));
    EXPECT_EQ(lijst().TextMatrix(3, 5), QStringLiteral("paard B"));
    EXPECT_EQ(lijst().ColAlignment(0), flex::flexAlignRightCenter);
    EXPECT_EQ(lijst().ColAlignment(4), flex::flexAlignLeftCenter);
    EXPECT_EQ(lijst().ColAlignment(7), flex::flexAlignCenterCenter);
    // Score columns 10 to 22 are either hidden at width 0 or 840 wide; here the prize column 22 is
    // shown.
    EXPECT_EQ(lijst().ColWidth(0), 480);
    for (int kol = 10; kol <= 22; ++kol)
        EXPECT_TRUE(lijst().ColWidth(kol) == 0 || lijst().ColWidth(kol) == 840) << kol;
    EXPECT_EQ(lijst().ColWidth(22), 840);
    EXPECT_TRUE(lijst().Redraw());
    EXPECT_EQ(geopend, 0); // built only
    EXPECT_FALSE(diensten.calls.contains(QStringLiteral("grdRooster_SetFocus")));
}

TEST_F(UitslagScherm, TwoGroupsGetTheirHeadingsAndAGroupWithoutRankedEntriesAddsNothing)
{
    roosterinfo.rhcap = QStringLiteral("*L/B*Z/B*M/B*");
    rij(1, "A", "sk:L|ca:B", "0|65.2");
    rij(2, "B", "sk:M|ca:B", "0|61.0");
    uitslag_naar_scherm(false);
    // Each group with entries takes four rows: empty, heading, captions and entries; the empty Z
    // group adds none.
    ASSERT_EQ(lijst().Rows(), 8);
    EXPECT_EQ(kolom(4).mid(2, 2), QStringList({"Ruiter", "A"}));
    EXPECT_EQ(kolom(4).mid(6, 2), QStringList({"Ruiter", "B"}));
    for (int r : {1, 5}) {
        // Each heading ends with ", P1 parcours" built from the entry's P1 cell, has more text
        // before that ending, and carries no spaces at either end.
        const QString kop = lijst().TextMatrix(r, 4);
        EXPECT_TRUE(kop.endsWith(QStringLiteral(", P1 parcours"))) << qPrintable(kop);
        EXPECT_GT(kop.size(), QStringLiteral(", P1 parcours").size());
        EXPECT_EQ(kop, kop.trimmed());
    }
    // The empty row that opens the second section.
    EXPECT_TRUE(lijst().TextMatrix(4, 4).isEmpty());
}

TEST_F(UitslagScherm, PrizeWinnersBoldUntilTheFirstLabelAboveThePrizePlaces)
{
    roosterinfo.rprijzen1op4 = 2;
    roosterinfo.rprijzenaantal = QStringLiteral("4");
    rij(1, "A", "sk:L|ca:B", "0|60");
    rij(2, "B", "sk:L|ca:B", "0|61");
    rij(3, "C", "sk:L|ca:B", "0|61");
    rij(4, "D", "sk:L|ca:B", "0|62");
    rij(5, "E", "sk:L|ca:B", "0|63");
    rij(6, "F", "sk:L|ca:B", "0|64");
    uitslag_naar_scherm(false);
    // A tie repeats no label; the empty label counts 0 and stays within the prize places.
    EXPECT_EQ(kolom(0).mid(3), QStringList({"1", "2", "", "4", "5", "6"}));
    // Rows 3 to 6 (ranks 1, 2, the tied blank and 4) are bold; E's label 5 is the first above four
    // places, and bolding stops there.
    EXPECT_EQ(vet(), QList<bool>({false, false, false, true, true, true, true, false, false}));

    roosterinfo.rprijzenaantal = QStringLiteral("0");
    uitslag_naar_scherm(false);
    // With no prize places the first label "1" is already above them, so no row is bold.
    EXPECT_FALSE(vet().contains(true));
}

TEST(Prijswinnaar, LabelsAgainstPrizePlaces)
{
    struct Geval {
        const char* rang;
        int16_t prijzen;
        bool winnaar;
    };
    // Checked case by case: "4" wins within four places and "5" does not, "x" does not win, an
    // empty label wins with zero places, and "2=" counts as within three.
    const Geval gevallen[] = {{"4", 4, true}, {"5", 4, false}, {"x", 4, false}, {"", 0, true}, {"1", 0, false}, {"2=", 3, true}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(codeUitslag::is_prijswinnaar(QString::fromLatin1(g.rang), g.prijzen), g.winnaar) << g.rang;
}

TEST_F(UitslagScherm, RubricSchedulesCanShowScoresAsPercentagesButNeverTotals)
{
    singlesignin = 1;
    roosterinfo.rrtp = 1;
    roosterinfo.rrubi = QStringLiteral("1");
    codeRubrieken::rubrieken[1].discode = QStringLiteral("S");
    // Rubric 1's ttd[1] of 80 turns the score 60 into 60 / 80 = 75.00%.
    codeRubrieken::rubrieken[1].ttd[1] = QStringLiteral("80");
    const int r = rij(1, "A", "rubi:1", "4|60");
    // b[1] holds another 60, expected to show as it stands.
    grdRooster().setTextMatrix(r, kolommen.b[1], QStringLiteral("60"));
    uitslag_naar_scherm(false);
    ASSERT_EQ(lijst().Rows(), 4);
    QStringList cellen;
    for (int kol = 10; kol <= 21; ++kol)
        if (!lijst().TextMatrix(3, kol).isEmpty())
            cellen << lijst().TextMatrix(3, kol);
    // Only these three cells are filled in row 3; no total appears among them.
    EXPECT_EQ(cellen, QStringList({"4", "75.00%", "60"}));
}

TEST_F(UitslagScherm, AColumnHiddenInTheScheduleGridStaysHidden)
{
    // Screen column widths follow the schedule grid: the hidden horse column stays at 0 and the
    // rider column keeps 2000.
    grdRooster().setColWidth(kolommen.paard, 0);
    grdRooster().setColWidth(kolommen.ruiter, 2000);
    rij(1, "A", "sk:L|ca:B", "0|65.2");
    uitslag_naar_scherm(false);
    EXPECT_EQ(lijst().ColWidth(5), 0);
    EXPECT_EQ(lijst().ColWidth(4), 2000);
}

TEST_F(UitslagScherm, NoGroupsLeaveAnEmptyListWithItsCaptionAndAllScoreColumnsHidden)
{
    roosterinfo.rhcap.clear();
    rij(1, "A", "sk:L|ca:B", "0|65.2");
    // Without groups nothing is listed, yet with true the window still opens once and focus goes
    // back to the schedule grid as the last service call.
    uitslag_naar_scherm(true);
    EXPECT_EQ(lijst().Rows(), 0);
    for (int kol = 10; kol <= 22; ++kol)
        EXPECT_EQ(lijst().ColWidth(kol), 0) << kol;
    EXPECT_EQ(frmUitslagScherm().Caption, QStringLiteral("Uitslag rooster 7"));
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(diensten.calls.last(), QStringLiteral("grdRooster_SetFocus"));
}

TEST_F(UitslagScherm, AGroupWhoseRankingIsRefusedLeavesALineSayingWhy)
{
    singlesignin = 1;
    roosterinfo.rrubi = QStringLiteral("1");
    // Rubric 1 gets cpc 2 and rubric 2 cpc 3; each entry's rubi field ties it to one rubric.
    for (const auto& [nummer, code] : {std::pair{1, "2"}, std::pair{2, "3"}}) {
        codeRubrieken::rubrieken[size_t(nummer)].discode = QStringLiteral("S");
        codeRubrieken::rubrieken[size_t(nummer)].cpc = QString::fromLatin1(code);
    }
    rij(1, "A", "rubi:1", "0|60");
    rij(2, "B", "rubi:2", "4|60");

    // The list is asked for while another run keeps the ranking busy with its warning open.
    UiMetTik tik;
    // The box callback clears itself before re-entering, so the nested uitslag_naar_scherm runs
    // once even if it raises a box of its own.
    tik.tijdens_box = [&tik] {
        tik.tijdens_box = nullptr;
        uitslag_naar_scherm(false);
    };
    int16_t gestart = 0, niet_gestart = 0, prijzen = 0;
    // bepaalvolgorde shows a warning here; while that box is open the nested call finds the
    // ranking busy and leaves only an empty row and a row with the reason.
    ASSERT_TRUE(codeBepaalRangorde::bepaalvolgorde(QStringLiteral("1,2"), gestart, niet_gestart, prijzen, 0, false, 1));
    ASSERT_FALSE(tik.messages().isEmpty());
    EXPECT_EQ(kolom(4), QStringList({"", "Deze groep ontbreekt: er werd op dat moment al een andere rangorde bepaald. "
                                         "Toon de uitslag opnieuw."}));
    // With no ranked group listed the prize column stays hidden.
    EXPECT_EQ(lijst().ColWidth(22), 0);

    // Asked for again, the group is there.
    uitslag_naar_scherm(false);
    // With the other run finished the group is ranked and listed normally.
    EXPECT_EQ(kolom(4), QStringList({"", "", "Ruiter", "A"}));
}

TEST_F(UitslagScherm, CancelInTheJudgesPointsQuestionBuildsNothing)
{
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rajl = 3;
    rij(1, "A", "sk:L|ca:B|na:Anna|pa:Bles", "65.2");
    zet_scores_dressuur(1, 7, QStringLiteral("1_s:20\t2_s:21"));
    lijst().setRows(1);
    lijst().setTextMatrix(0, 0, QStringLiteral("vorige lijst"));
    frmUitslagScherm().Caption = QStringLiteral("Uitslag");

    // Cancel at the judges' points question must leave the previous list, the caption and the
    // window count untouched.
    ui.answer(vb::vbCancel);
    uitslag_naar_scherm(true);
    EXPECT_EQ(lijst().TextMatrix(0, 0), QStringLiteral("vorige lijst"));
    EXPECT_EQ(frmUitslagScherm().Caption, QStringLiteral("Uitslag"));
    EXPECT_EQ(geopend, 0);

    ui.answer(vb::vbOK);
    uitslag_naar_scherm(true);
    // OK builds the list and opens the window once.
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(kolom(4).mid(2), QStringList({"Ruiter", "A"}));
}

// The condensing as written, cell by cell on the grid: the reference for the fast one.
void indikken_referentie(FlexGrid& grid, int rij_van, int rij_tot, int kol_van, int kol_tot)
{
    // Each pass either closes the gap at kol, shifting columns kol+1 to kol_tot one place left
    // over the row range and clearing kol_tot, or moves kol on when the column has text. kol does
    // not move after a shift, so the next pass checks the same column again.
    int doorgang = 0, kol = kol_van;
    do {
        bool leeg = true;
        for (int r = rij_van; r <= rij_tot; ++r)
            if (!grid.TextMatrix(r, kol).isEmpty())
                leeg = false;
        if (leeg) {
            for (int r = rij_van; r <= rij_tot; ++r) {
                for (int k = kol; k < kol_tot; ++k)
                    grid.setTextMatrix(r, k, grid.TextMatrix(r, k + 1));
                grid.setTextMatrix(r, kol_tot, QString());
            }
        } else {
            ++kol;
        }
        ++doorgang;
    } while (kol != kol_tot && doorgang < 13);
}

QStringList inhoud(const FlexGrid& grid)
{
    // Flattens every cell row by row so two grids compare as one list.
    QStringList cellen;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int k = 0; k < grid.Cols(); ++k)
            cellen << grid.TextMatrix(r, k);
    return cellen;
}

TEST(GridblokIndikken, MatchesTheReferenceOnRandomBlocksAndStopsAfterThirteenPasses)
{
    ScriptedUi ui;
    // A fixed seed makes the 300 random rounds the same on every run.
    std::mt19937 toeval(28);
    for (int ronde = 0; ronde < 300; ++ronde) {
        // 8 to 31 columns, about one cell in three filled, and block edges up to two columns in
        // from each side; only rows 1 to 4 are condensed.
        const int kolommen = 8 + int(toeval() % 24);
        FlexGrid snel, referentie;
        for (FlexGrid* g : {&snel, &referentie}) {
            g->setCols(kolommen);
            g->setRows(6);
        }
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < kolommen; ++k)
                if (toeval() % 3 == 0) {
                    snel.setTextMatrix(r, k, QString::number(r * 100 + k));
                    referentie.setTextMatrix(r, k, QString::number(r * 100 + k));
                }
        // A width set on one column must survive condensing, as checked below.
        snel.setColWidth(3, 111);
        const int kol_van = int(toeval() % 3), kol_tot = kolommen - 1 - int(toeval() % 3);
        const int rij_van = 1, rij_tot = 4;
        gridblok_indikken(snel, int16_t(rij_van), int16_t(rij_tot), int16_t(kol_van), int16_t(kol_tot));
        indikken_referentie(referentie, rij_van, rij_tot, kol_van, kol_tot);
        ASSERT_EQ(inhoud(snel), inhoud(referentie)) << "round " << ronde;
        EXPECT_EQ(snel.ColWidth(3), 111); // only texts move
    }

    // Every other column empty over 26 columns needs more than 13 passes: later gaps remain.
    FlexGrid grid;
    grid.setCols(26);
    grid.setRows(1);
    for (int k = 0; k < 26; k += 2)
        grid.setTextMatrix(0, k, QString::number(k));
    gridblok_indikken(grid, 0, 0, 0, 25);
    EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral("12"));
    EXPECT_TRUE(grid.TextMatrix(0, 7).isEmpty());
    EXPECT_EQ(grid.TextMatrix(0, 8), QStringLiteral("14"));
    EXPECT_EQ(grid.TextMatrix(0, 10), QStringLiteral("16"));
    // A run within the grid reports nothing.
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST(GridblokIndikken, AFailureIsReportedAfterThePasses)
{
    ScriptedUi ui;
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(2);
    // Rows 0 to 5 on a two-row grid make the grid raise an error; exactly one message follows,
    // headed with the routine's name, and afterwards the grid's error number is cleared.
    gridblok_indikken(grid, 0, 5, 0, 3); // rows beyond the grid
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Private Sub gridblok_indikken\r\n")));
    EXPECT_EQ(grid.error_number(), 0);
}

TEST(UitslagSchermVenster, ResizePlacesGridAndButton)
{
    frmUitslagSchermModel m;
    // At width 18000 grid and label keep 120 free on each side; the grid also gives up 480 above
    // and 720 below, and the button, 1215 wide and 375 high, sits 120 from the right and bottom
    // edges.
    m.Form_Resize(18000, 10000);
    EXPECT_EQ(m.grdSchermUitslag_Plaats.breedte, 18000 - 120 - 120);
    EXPECT_EQ(m.lblRubriek_Plaats.breedte, 18000 - 120 - 120);
    EXPECT_EQ(m.grdSchermUitslag_Plaats.hoogte, 10000 - 480 - 720);
    EXPECT_EQ(m.btnCancel_Plaats.links, 18000 - 120 - 1215);
    EXPECT_EQ(m.btnCancel_Plaats.boven, 10000 - 120 - 375);
    // Too low for the grid's margins: its height stays, the button still goes to the corner.
    m.Form_Resize(18000, 1000);
    EXPECT_EQ(m.grdSchermUitslag_Plaats.hoogte, 10000 - 480 - 720);
    EXPECT_EQ(m.btnCancel_Plaats.boven, 1000 - 120 - 375);
}

} // namespace
