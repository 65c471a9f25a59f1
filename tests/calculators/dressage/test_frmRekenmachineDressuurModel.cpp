/*
 * Tests the dressage calculator model against the shared Dressuurfixture. Each test first adjusts
 * the fixture's current test (huidige_proef), its schedule settings (roosterinfo) or the stored
 * detail string, then builds a fresh model with laad. It then checks the layout, the judge and
 * final figures, what opslag writes to the schedule cells and detail string, and the questions it
 * asks through ui. Typing marks with cijfers computes nothing, so tests call a bereken_ method or
 * opslag to get figures.
 */
#include "calculators/dressage/Dressuurdetail.h"
#include "calculators/dressage/frmRekenmachineDressuurModel.h"
#include "calculators/dressage/Dressuurfixture.h"

#include "platform/VbColor.h"

#include <memory>

using namespace codeHippodar;

namespace {

// Each laad destroys the previous model, so a reference taken from an earlier laad must not be
// used after the next one; later checks reach the newest model through this->m.
struct Model : Dressuurfixture {
    std::unique_ptr<frmRekenmachineDressuurModel> m;
    frmRekenmachineDressuurModel& laad()
    {
        // The model picks up the fixture's settings and stored detail in Form_Load, which is why
        // every test changes the fixture before calling laad.
        m = std::make_unique<frmRekenmachineDressuurModel>();
        m->Form_Load();
        return *m;
    }
    // Writes judge row j from column 0 onward, one entry per column; an empty string leaves a
    // closed column blank.
    void cijfers(int j, std::initializer_list<const char*> cijfers)
    {
        int c = 0;
        for (const char* t : cijfers)
            m->grdScores.setTextMatrix(j, c++, QString::fromLatin1(t));
    }
};

TEST_F(Model, LayoutFollowsTestAndHeader)
{
    huidige_proef.extra_onderdeel1 = QStringLiteral("4");
    auto& m = laad();
    EXPECT_EQ(m.Caption, u"Rekenmachine 1 (proeven.lst)");
    EXPECT_EQ(m.lblNaam, u"Anna, Bliksem, De Ruiters");
    EXPECT_EQ(m.lblJury[2], u"C2 Jury2");
    EXPECT_EQ(m.lblProefID, u"proef: L1  (max 40 ptn)");
    // Four rows are the numbering row plus three judges; the later cases with rajl 0 and 7 give
    // one row plus the judge count, capped at five judges.
    ASSERT_EQ(m.grdScores.Rows(), 4);
    ASSERT_EQ(m.grdScores.Cols(), 4);
    // The weight-0 column is closed, narrow and unnumbered; the next one takes number 3.
    EXPECT_EQ(m.grdScores.TextMatrix(0, 1), u"2");
    EXPECT_EQ(m.grdScores.TextMatrix(0, 2), u"");
    EXPECT_EQ(m.grdScores.TextMatrix(0, 3), u"3");
    EXPECT_EQ(m.kolom_gesloten, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(m.kolombreedte[2], 240);
    EXPECT_EQ(m.grdScores.cell_format(0, 3).back_color, frmRekenmachineDressuurModel::LICHTGROEN);
    EXPECT_EQ(m.grdGewichten.cell_format(0, 1).back_color, frmRekenmachineDressuurModel::GEEL);
    EXPECT_EQ(m.lblEindtotaal1, u"Totaal");

    // No movement counts: 30 columns; no judges: the numbering row alone; more than five lays out five.
    huidige_proef.aantal_groep1 = 0;
    roosterinfo.rajl = 0;
    EXPECT_EQ(laad().grdScores.Cols(), 30);
    EXPECT_EQ(this->m->grdScores.Rows(), 1);
    roosterinfo.rajl = 7;
    EXPECT_EQ(laad().grdScores.Rows(), 6);
}

TEST_F(Model, JudgeAmountsWithDeductions)
{
    huidige_proef.aantal_groep1 = 3;
    huidige_proef.gewicht[3] = QStringLiteral("1");
    huidige_proef.groep1_halven = true;
    huidige_proef.max_punten = 300;
    huidige_proef.straf_procent = true;
    auto& m = laad();
    // With weights 1, 2 and 1 (the third is set above), the marks give 7 + 2·8 + 6.5 = 29.5, and
    // 29.5 of max_punten 300 is 9.833 percent.
    cijfers(1, {"7", "8", "6.5"});
    m.bereken_jurylid(1, false);
    EXPECT_EQ(m.txtSubtotaal[1], u"29.5");
    EXPECT_EQ(m.txtTotaal[1], u"29.5");
    EXPECT_EQ(m.txtPercentage[1], u"9.833");
    m.txtAftrek[1] = QStringLiteral("2");
    m.bereken_jurylid(1, false);
    EXPECT_EQ(m.txtTotaal[1], u"27.5");
    // The percentage deduction takes 1% of 300 = 3 points: the subtotal now shows 29.5 − 2 = 27.5
    // and the total 27.5 − 3 = 24.5.
    m.txtAftrekPerc[1] = QStringLiteral("1");
    m.bereken_jurylid(1, false);
    EXPECT_EQ(m.txtSubtotaal[1], u"27.5");
    EXPECT_EQ(m.txtTotaal[1], u"24.5");

    // A row without marks keeps its boxes unless forced; forced it shows its deductions as negatives.
    m.txtTotaal[2] = QStringLiteral("99");
    m.txtAftrek[2] = QStringLiteral("2");
    m.txtAftrekPerc[2] = QStringLiteral("1");
    m.bereken_jurylid(2, false);
    EXPECT_EQ(m.txtTotaal[2], u"99");
    // Forced, the empty row's subtotal is −2 from the point deduction and its total −2 − 3 = −5
    // after the percentage deduction.
    m.bereken_jurylid(2, true);
    EXPECT_EQ(m.txtSubtotaal[2], u"-2");
    EXPECT_EQ(m.txtTotaal[2], u"-5");
    m.txtAftrek[3].clear();
    m.bereken_jurylid(3, true);
    EXPECT_EQ(m.txtTotaal[3], u"");
    EXPECT_EQ(m.txtPercentage[3], u"");
}

TEST_F(Model, FinalResultInEachNotation)
{
    huidige_proef.max_punten = 300;
    struct Geval {
        int16_t runo;
        const char16_t *eind1, *eind2;
    };
    // Totals 200 and 210 against a maximum of 300 give the sum 410, the average 205.00 and the
    // percentage 410 / 600 = 68.333. runo 0 shows sum then percentage, 1 average then sum, 2
    // percentage then sum; the two labels hold average and percentage in each case.
    for (const Geval& g : {Geval{0, u"410", u"68.333"}, Geval{1, u"205.00", u"410"}, Geval{2, u"68.333", u"410"}}) {
        roosterinfo.runo = g.runo;
        auto& m = laad();
        m.zet_txtTotaal(1, QStringLiteral("200"));
        m.zet_txtTotaal(2, QStringLiteral("210"));
        m.bereken_eindtotaal();
        EXPECT_EQ(m.txtEindtotaal1, QString::fromUtf16(g.eind1)) << g.runo;
        EXPECT_EQ(m.txtEindtotaal2, QString::fromUtf16(g.eind2)) << g.runo;
        EXPECT_EQ(m.lblEindGemiddelde, u"205.00");
        EXPECT_EQ(m.lblEindPercentage, u"68.333");
    }
    // No judge with a total empties the final figures.
    m->zet_txtTotaal(1, {});
    m->zet_txtTotaal(2, {});
    m->bereken_eindtotaal();
    EXPECT_EQ(m->txtEindtotaal1, u"");
    EXPECT_EQ(m->lblEindPercentage, u"");
}

TEST_F(Model, NoMaximumLeavesPercentagesAlone)
{
    huidige_proef.max_punten = 0;
    roosterinfo.runo = 2;
    auto& m = laad();
    m.txtPercentage[1] = QStringLiteral("50.000");
    m.txtEindtotaal1 = QStringLiteral("50.000");
    m.zet_txtTotaal(1, QStringLiteral("20"));
    m.bereken_eindtotaal();
    EXPECT_EQ(m.txtPercentage[1], u"50.000");
    EXPECT_EQ(m.txtEindtotaal1, u"50.000");
    EXPECT_EQ(m.txtEindtotaal2, u"20");
    // A test without weights counts each column once.
    huidige_proef.som_gewichten = 0;
    laad();
    // Counting each of the four columns once gives a weight sum of 4, and max_punten is recomputed
    // as 40 although it was set to 0.
    EXPECT_EQ(huidige_proef.som_gewichten, 4);
    EXPECT_EQ(huidige_proef.max_punten, 40);
}

TEST_F(Model, RestoresOnlyItsOwnItems)
{
    // Items are judge_column:value, where m holds a point deduction, n a percentage deduction, s
    // the judge's total and not the note; judge 7, column 9, the bare x and 3_a fall outside the
    // layout and are skipped.
    zet_detail(QStringLiteral("1_0:7\t1_1:8\t1_m:2\t1_n:1\t1_t:55\t2_3:6\t2_s:30\t7_0:9\t1_9:5\tx:1\t3_a:4\tnot:regel 1<br>regel 2"));
    auto& m = laad();
    EXPECT_EQ(m.grdScores.TextMatrix(1, 0), u"7");
    EXPECT_EQ(m.grdScores.TextMatrix(1, 1), u"8");
    EXPECT_EQ(m.txtAftrek[1], u"2");
    EXPECT_EQ(m.txtAftrekPerc[1], u""); // the test has no percentage deduction
    EXPECT_EQ(m.grdScores.TextMatrix(2, 3), u"6");
    EXPECT_EQ(m.txtTotaal[1], u"21"); // recomputed from the marks: 7 + 16 - 2
    EXPECT_EQ(m.txtTotaal[2], u"6");
    EXPECT_EQ(m.txtAlgemeneNotitie, u"regel 1\r\nregel 2"); // without the terminator
    EXPECT_TRUE(geannuleerd);

    // An entry number outside the store restores nothing and stores nothing.
    huidige_inr = 4001;
    auto& leeg = laad();
    EXPECT_EQ(leeg.grdScores.TextMatrix(1, 0), u"");
    leeg.grdScores.setTextMatrix(1, 0, QStringLiteral("5"));
    EXPECT_TRUE(leeg.opslag(false));
    EXPECT_EQ(cel(1), u"");
}

TEST_F(Model, StoresCellsAndDetail)
{
    roosterinfo.rhjd = 1;
    huidige_proef.extra_onderdeel1 = QStringLiteral("2");
    huidige_proef.extra_onderdeel2 = QStringLiteral("9"); // beyond the grid: the cell keeps its content
    grdRooster().setTextMatrix(1, kolommen.a[3], QStringLiteral("oud"));
    auto& m = laad();
    cijfers(1, {"7", "7", "", "8"});
    cijfers(2, {"6", "8", "", "7"});
    m.txtAftrek[2] = QStringLiteral("1");
    m.txtAlgemeneNotitie = QStringLiteral("let op\r\n\tlinks ");
    EXPECT_TRUE(m.opslag(true));
    EXPECT_TRUE(ui.messages().isEmpty());
    // Judge 1 has 7 + 2·7 + 8 = 29 and judge 2 has 6 + 2·8 + 7 − 1 = 28. Cell 1 takes their sum
    // 57, cell 2 the column-1 marks 7 + 8 = 15 named by extra_onderdeel1, and cell 4 judge 1's 29
    // because rhjd is set.
    EXPECT_EQ(cel(1), u"57");
    EXPECT_EQ(cel(2), u"15");
    EXPECT_EQ(cel(3), u"oud");
    EXPECT_EQ(cel(4), u"29");
    // Judge 3 has no marks and writes no items, and empty column 2 is skipped. In the note the tab
    // became a space, the trailing space was dropped and the line break became <br>; \a closes the
    // string.
    EXPECT_EQ(detail(), u"7\t1_0:7\t1_1:7\t1_3:8\t1_s:29\t2_0:6\t2_1:8\t2_3:7\t2_m:1\t2_s:28\tnot:let op<br> links\a");
    EXPECT_TRUE(gewijzigd);
    EXPECT_FALSE(geannuleerd);

    // Reopened and stored again: no question, the same cells and string.
    const QString eerst = detail();
    auto& weer = laad();
    EXPECT_TRUE(weer.opslag(true));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(detail(), eerst);
    EXPECT_EQ(cel(1), u"57");
}

TEST_F(Model, TieBreakAndJudgeOneValues)
{
    huidige_proef.extra_onderdeel1 = QStringLiteral("2");
    struct Geval {
        int16_t runo, rajl, rhjd;
        const char16_t *beslis, *jury1;
    };
    // Judges score 21 and 23. The tie-break column 1 holds 7 + 8 = 15, stored as 15, as its
    // average 7.50 or as 15 of 20 = 75.00, depending on runo. Cell 4 gets judge 1's 21, or 21 of
    // 40 = 52.500, only with rhjd set and more than one judge; otherwise its old content is
    // emptied.
    for (const Geval& g : {Geval{0, 2, 1, u"15", u"21"}, Geval{1, 2, 1, u"7.50", u"21"}, Geval{2, 2, 1, u"75.00", u"52.500"},
                           Geval{0, 2, 0, u"15", u""}, Geval{0, 1, 1, u"7", u""}}) {
        roosterinfo.runo = g.runo;
        roosterinfo.rajl = g.rajl;
        roosterinfo.rhjd = g.rhjd;
        grdRooster().setTextMatrix(1, kolommen.a[4], QStringLiteral("oud"));
        auto& m = laad();
        cijfers(1, {"5", "7", "", "2"});
        if (g.rajl > 1)
            cijfers(2, {"5", "8", "", "2"});
        EXPECT_TRUE(m.opslag(false));
        EXPECT_EQ(cel(2), QString::fromUtf16(g.beslis)) << g.runo << g.rajl << g.rhjd;
        EXPECT_EQ(cel(4), QString::fromUtf16(g.jury1)) << g.runo << g.rajl << g.rhjd;
    }
    // The judge's own result as a percentage of the maximum.
    roosterinfo.rajl = 3;
    roosterinfo.runo = 2;
    huidige_proef.max_punten = 300;
    zet_detail({});
    auto& m = laad();
    m.zet_txtTotaal(1, QStringLiteral("207"));
    m.zet_txtTotaal(2, QStringLiteral("200"));
    EXPECT_TRUE(m.opslag(false));
    // 207 of 300 is 69.000 percent.
    EXPECT_EQ(cel(4), u"69.000");
    EXPECT_EQ(cel(2), u""); // no judge marked the tie-break movement
}

TEST_F(Model, QuestionsBeforeStoring)
{
    // The schedule already holds a total of 30, so the new total differs from it and the first
    // question is asked.
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("30"));
    zet_detail(QStringLiteral("1_0:7\tnot:"));
    const QString voor = detail();
    auto& m = laad();
    cijfers(1, {"7", "7", "", "7"});
    cijfers(2, {"7", "", "", ""}); // judge 2 misses two weighted marks
    m.grdScores.setTextMatrix(3, 0, QStringLiteral("70"));
    ui.answer(vb::vbNo);
    EXPECT_FALSE(m.opslag(true));
    EXPECT_EQ(ui.messages().value(0), u"Het totaal wijkt af van het eerdere totaal.\r\n\r\nDoorgaan?");
    EXPECT_EQ(detail(), voor);
    EXPECT_TRUE(gewijzigd);

    ui.answer(vb::vbYes);
    ui.answer(vb::vbNo);
    EXPECT_FALSE(m.opslag(true));
    // Messages pile up across calls: index 1 is the total question asked again, index 2 the
    // missing-mark question for judge 2, whose empty weighted columns are 1 and 3.
    EXPECT_EQ(ui.messages().value(2), u"Bij C2 Jury2 zijn 1 of meer punten niet ingevuld.\r\n\r\nDoorgaan?");
    EXPECT_EQ(cel(1), u"30");

    // The marks are only recomputed when stored, so judge 3's 70 shows as a total above the maximum.
    m.bereken_alle_juryleden();
    for (int i = 0; i < 4; ++i)
        ui.answer(vb::vbYes);
    // Four Yes answers carry this store through all its questions; the stored total is 28 + 7 + 70
    // = 105.
    EXPECT_TRUE(m.opslag(true));
    EXPECT_EQ(ui.messages().value(6), u"Het subtotaal bij C3 Jury3 is groter dan het maximaal aantal te halen punten.\r\n\r\nDoorgaan?");
    EXPECT_EQ(cel(1), u"105");
}

TEST_F(Model, ControlLineFindsTheJudgeAndMarksDifferences)
{
    auto& m = laad();
    cijfers(1, {"5", "6", "", "7"});
    cijfers(2, {"7", "8", "", "9"});
    cijfers(3, {"7", "8", "", "4"});
    m.bereken_alle_juryleden();
    // Judge 2's sheet typed again with its last mark wrong; a control 0 against an empty cell is equal.
    m.grdControle.setTextMatrix(0, 0, QStringLiteral("7"));
    m.grdControle.setTextMatrix(0, 1, QStringLiteral("8"));
    m.grdControle.setTextMatrix(0, 3, QStringLiteral("5"));
    m.bereken_controleregel(0, false);
    // Index 0 of the deduction and total boxes belongs to the control line.
    m.txtAftrek[0] = QStringLiteral("1");
    m.bereken_controleregel(0, false);
    m.vergelijk_controleregel();
    EXPECT_EQ(m.controle_rood, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(m.grdControle.cell_format(0, 3).back_color, frmRekenmachineDressuurModel::LICHTROOD);
    EXPECT_EQ(m.controle_gesloten, (std::vector<bool>(4, false)));
    // Judges 2 and 3 both differ once: the lower one is chosen, against whose boxes all differ.
    EXPECT_TRUE(m.controlevak_rood.aftrek);
    EXPECT_TRUE(m.controlevak_rood.totaal);
    // The control total 7 + 16 + 5 − 1 = 27 differs from judge 2's 32, and so does its percentage;
    // aftrekperc stays unmarked since neither side has one.
    EXPECT_TRUE(m.controlevak_rood.percentage);
    EXPECT_FALSE(m.controlevak_rood.aftrekperc);

    // The control button empties the line, its colours and its boxes and puts focus back on it;
    // the judge rows keep their marks.
    m.btnControle_Click();
    EXPECT_EQ(m.grdControle.TextMatrix(0, 0), u"");
    EXPECT_EQ(m.grdControle.cell_format(0, 3).back_color, 0);
    EXPECT_EQ(m.txtTotaal[0], u"");
    EXPECT_FALSE(m.controlevak_rood.totaal);
    EXPECT_EQ(m.grdScores.TextMatrix(2, 0), u"7");
    EXPECT_EQ(m.focus, (frmRekenmachineDressuurModel::Focus{frmRekenmachineDressuurModel::Doel::grdControle, 0}));

    // No judge with marks: nothing turns red.
    auto& leeg = laad();
    leeg.grdControle.setTextMatrix(0, 0, QStringLiteral("7"));
    leeg.vergelijk_controleregel();
    EXPECT_EQ(leeg.controle_rood, (std::vector<bool>(4, false)));
    EXPECT_EQ(leeg.grdControle.cell_format(0, 0).back_color, vbcolor::vbWindowBackground);
}

TEST_F(Model, RowMovesSwapJudges)
{
    auto& m = laad();
    cijfers(1, {"5", "5", "", "5"});
    cijfers(2, {"8", "8", "", "8"});
    m.txtAftrek[2] = QStringLiteral("1");
    // Judge 1 totals 5 + 10 + 5 = 20 (50 percent of 40) and judge 2 totals 8 + 16 + 8 − 1 = 31
    // (77.5 percent). Argument 0 moves the current row up and 1 moves it down, carrying the marks,
    // deductions, results and the selection.
    m.bereken_alle_juryleden();
    m.grdScores.setRow(2);
    m.btnVerplaatsregels_Click(0);
    EXPECT_EQ(m.grdScores.Row(), 1);
    EXPECT_EQ(m.grdScores.TextMatrix(1, 0), u"8");
    EXPECT_EQ(m.txtAftrek[1], u"1");
    EXPECT_EQ(m.txtTotaal[1], u"31");
    EXPECT_EQ(m.txtPercentage[1], u"77.500");
    EXPECT_EQ(m.txtTotaal[2], u"20");
    EXPECT_EQ(m.txtPercentage[2], u"50.000");
    // The first row up, or the last down, changes nothing.
    m.btnVerplaatsregels_Click(0);
    m.grdScores.setRow(3);
    m.btnVerplaatsregels_Click(1);
    EXPECT_EQ(m.grdScores.TextMatrix(1, 0), u"8");
    EXPECT_EQ(m.grdScores.Row(), 3);
}

TEST_F(Model, HelpAndTheBatchInterface)
{
    auto& m = laad();
    m.btnHelp_Click();
    EXPECT_EQ(diensten.hulppaginas, QStringList{QStringLiteral("610#-1")});

    zet_detail(QStringLiteral("1_0:8\t1_1:8\t1_3:8\tnot:"));
    // Once registered, maak_dressuur_rekenmachine returns an instance for "m4" and none for "7";
    // the marks 8, 2·8 and 8 give 32, which is 80 percent of 40.
    frmRekenmachineDressuurModel::registreer();
    auto rekenmachine = maak_dressuur_rekenmachine(QStringLiteral("m4"));
    ASSERT_TRUE(rekenmachine);
    rekenmachine->Form_Load();
    EXPECT_EQ(rekenmachine->scores().TextMatrix(1, 1), u"8");
    EXPECT_EQ(rekenmachine->percentage(1), u"80.000");
    EXPECT_TRUE(rekenmachine->opslag(false));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(cel(1), u"32");
    EXPECT_FALSE(maak_dressuur_rekenmachine(QStringLiteral("7")));
}

} // namespace
