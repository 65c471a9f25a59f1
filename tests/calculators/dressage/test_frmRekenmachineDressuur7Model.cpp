#include "calculators/dressage/Cijferinvoer.h"
#include "calculators/dressage/Dressuurdetail.h"
#include "calculators/dressage/Dressuurfixture.h"
#include "calculators/dressage/frmRekenmachineDressuur7Model.h"

#include "platform/VbKeys.h"

#include <functional>
#include <memory>

using namespace codeHippodar;

namespace {

// A 2022 test: technical weights 1, 2, 2, 1, 2, 2 (sum 10), quality weights 2, 3 (sum 5), two judges.
struct Model7 : Dressuurfixture {
    std::unique_ptr<frmRekenmachineDressuur7Model> m;

    void SetUp() override
    {
        Dressuurfixture::SetUp();
        roosterinfo.rajl = 2;
        tPROEF& p = huidige_proef;
        p = tPROEF{};
        p.proefid = QStringLiteral("Z1-22");
        p.soort = QStringLiteral("7");
        p.aantal_groep1 = 6;
        p.aantal_groep2 = 2;
        p.max_punten = 150;
        const char* gewichten[] = {"1", "2", "2", "1", "2", "2", "2", "3"};
        for (int c = 0; c < 8; ++c)
            p.gewicht[size_t(c + 1)] = QString::fromLatin1(gewichten[c]);
    }
    frmRekenmachineDressuur7Model& laad()
    {
        m = std::make_unique<frmRekenmachineDressuur7Model>();
        m->Form_Load();
        return *m;
    }
    void cijfers(int j, std::initializer_list<const char*> cijfers)
    {
        int c = 0;
        for (const char* t : cijfers)
            m->grdScores.setTextMatrix(j, c++, QString::fromLatin1(t));
    }
    void typ(const char* toetsen)
    {
        for (const char* t = toetsen; *t; ++t) {
            int ascii = *t == '\n' ? vbkeys::vbKeyReturn : *t;
            m->grdScores_KeyPress(ascii);
        }
    }
    void herbereken()
    {
        m->bereken_alle_juryleden();
        m->bereken_eindtotalen();
        m->vul_eindgrid();
    }
};

TEST_F(Model7, LoadLaysOutGroupsAndDefaultSteps)
{
    huidige_proef.gewicht[3] = QStringLiteral("-%");
    rekenmachine_honderdtallen = 0;
    auto& m = laad();
    EXPECT_EQ(m.Caption, u"Rekenmachine 2 (proeven.lst)");
    EXPECT_EQ(m.naamlabel, u"Anna, Bliksem, De Ruiters");
    EXPECT_EQ(m.lblProefID, u"proef: Z1-22  (max 150 ptn)");
    // The hint was made on the test's own (absent) steps; the defaults go into the test afterwards.
    EXPECT_EQ(m.lblToelichting, u"Voor de technical scores mogen alleen hele punten worden gegeven "
                                u"Voor de quality score mogen alleen hele punten worden gegeven.");
    EXPECT_TRUE(huidige_proef.groep1_halven);
    EXPECT_TRUE(huidige_proef.groep2_tienden);
    EXPECT_EQ(m.kolomstap[0], Stap::halven);
    EXPECT_EQ(m.kolomstap[7], Stap::tienden);
    // The penalty column is pink and open, and counts in no weight sum.
    EXPECT_EQ(m.gewichtsom_tech, 8);
    EXPECT_EQ(m.gewichtsom_kwal, 5);
    EXPECT_EQ(m.grdScores.TextMatrix(0, 2), u"3");
    EXPECT_EQ(m.grdScores.cell_format(1, 2).back_color, frmRekenmachineDressuur7Model::LICHTROOD);
    EXPECT_FALSE(m.kolom_gesloten[2]);
    EXPECT_EQ(m.grdGewichten.cell_format(0, 1).back_color, frmRekenmachineDressuur7Model::GEEL);
    m.grdGewichten_MouseMove(2);
    EXPECT_EQ(m.grdGewichten_ToolTipText, u"penalty percentage technical faults (0.5, 1.0, etc.)");
    ASSERT_EQ(m.eindgrid.Rows(), 9);
    ASSERT_EQ(m.eindgrid.Cols(), 4);
    EXPECT_EQ(m.eindgrid.TextMatrix(0, 3), u"gem.");
    EXPECT_EQ(m.eindgrid.TextMatrix(8, 0), u"FINAL score in %");
    EXPECT_TRUE(m.eindgrid.cell_format(8, 3).bold);

    // Checked two-digit entry shows the hint again on the default steps.
    huidige_proef.groep1_halven = false;
    huidige_proef.groep2_tienden = false;
    rekenmachine_honderdtallen = 1;
    auto& m2 = laad();
    EXPECT_EQ(m2.lblToelichting,
              u"Voor de technical score mogen halve punten worden gegeven. Voor de quality score mogen mogen tiende "
              u"punten worden gegeven.\r\nVoer scores in als 00 05 10 15 20, etc. (er is geen <Enter> nodig).");
    EXPECT_EQ(m2.chkHonderdtallen_Caption, u"Scores invoeren als 00 05 10 15 etc.");

    // Without mark counts: 30 columns, all quality marks.
    huidige_proef.aantal_groep1 = 0;
    huidige_proef.aantal_groep2 = 0;
    auto& m3 = laad();
    EXPECT_EQ(m3.grdScores.Cols(), 30);
    EXPECT_EQ(m3.laatste_techkolom, -1);
}

TEST_F(Model7, JudgesMeansAndSummaryTable)
{
    auto& m = laad();
    cijfers(1, {"7", "7", "7", "7", "7", "7", "7.5", "7"});
    cijfers(2, {"6.5", "6.5", "6.5", "6.5", "6.5", "6.5", "6.5", "7"});
    m.txtAftrekPerc[2] = QStringLiteral("2");
    herbereken();
    EXPECT_EQ(m.txtTechSubtotaal[1], u"70.00");
    EXPECT_EQ(m.txtArtSubtotaal[1], u"36.00");
    EXPECT_EQ(m.txtPercentage[1], u"71.000");
    EXPECT_EQ(m.txtPercentage[2], u"64.500");
    EXPECT_EQ(m.lblTechTotaal, u"67.500");
    EXPECT_EQ(m.lblArtTotaal, u"70.000");
    EXPECT_EQ(m.lblStrafTotaal, u"2.000");
    EXPECT_EQ(m.lblEindPercentage, u"66.750");

    const char* judge1[] = {"70.00", "36.00", "", "70.000", "72.000", "71.000", "", "71.000"};
    const char* mean[] = {"67.500", "35.000", "", "67.500", "70.000", "68.750", "2.000", "66.750"};
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(m.eindgrid.TextMatrix(r, 1), QString::fromLatin1(judge1[r - 1])) << r;
        EXPECT_EQ(m.eindgrid.TextMatrix(r, 3), QString::fromLatin1(mean[r - 1])) << r;
    }
}

TEST_F(Model7, PartsPenaltiesAndEmptyResults)
{
    huidige_proef.gewicht[3] = QStringLiteral("-%"); // technical sum 8
    auto& m = laad();
    // Technical only: the judge's % is T% less the penalty; the entry's final counts Q% as 0.
    cijfers(1, {"8", "8", "5", "8", "8", "8"});
    m.txtTechStraf[1] = QStringLiteral("10");
    m.txtAftrekPerc[1] = QStringLiteral("1");
    // A penalty without points gives no judge %, yet enters the mean penalty.
    m.txtAftrekPerc[2] = QStringLiteral("3");
    herbereken();
    // 64 - 5 * 8 / 10 - 10 * 8 / 10 = 52, 65 % less 1
    EXPECT_EQ(m.txtTechSubtotaal[1], u"52.00");
    EXPECT_EQ(m.txtArtSubtotaal[1], u"");
    EXPECT_EQ(m.txtPercentage[1], u"64.000");
    EXPECT_EQ(m.txtPercentage[2], u"");
    EXPECT_EQ(m.lblStrafTotaal, u"2.000");
    EXPECT_EQ(m.lblEindPercentage, u"30.500"); // (65 + 0) / 2 - 2
    EXPECT_EQ(m.eindgrid.TextMatrix(6, 2), u"");

    // A result of exactly 0.000 leaves the box empty.
    m.txtAftrekPerc[1] = QStringLiteral("65");
    herbereken();
    EXPECT_EQ(m.txtPercentage[1], u"");
}

TEST_F(Model7, PartWithoutWeightsCountsAsAbsent)
{
    for (int c = 7; c <= 8; ++c)
        huidige_proef.gewicht[size_t(c)] = QStringLiteral("0");
    auto& m = laad();
    cijfers(1, {"7", "7", "7", "7", "7", "7", "7", "7"});
    m.txtArtSubtotaal[2] = QStringLiteral("30");
    herbereken();
    EXPECT_EQ(m.txtPercentage[1], u"70.000");
    EXPECT_EQ(m.txtPercentage[2], u"");
    EXPECT_EQ(m.lblArtTotaal, u"");
    EXPECT_EQ(m.lblEindPercentage, u"70.000");
    for (int r = 1; r <= 8; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_FALSE(m.eindgrid.TextMatrix(r, c).contains(u"inf")) << r << c;
            EXPECT_FALSE(m.eindgrid.TextMatrix(r, c).contains(u"nan")) << r << c;
        }
}

TEST_F(Model7, StoresEveryItemAndAsksOnce)
{
    roosterinfo.rajl = 3;
    huidige_proef.aantal_groep1 = 20;
    huidige_proef.aantal_groep2 = 10;
    for (int c = 9; c <= 30; ++c)
        huidige_proef.gewicht[size_t(c)] = QStringLiteral("1");
    huidige_proef.gewicht[20] = QStringLiteral("-%");
    auto& m = laad();
    m.grdScores.setTextMatrix(1, 0, QStringLiteral("7"));
    m.grdScores.setTextMatrix(2, 25, QStringLiteral("6"));
    m.txtAlgemeneNotitie = QStringLiteral("regel 1\r\nregel 2");
    ASSERT_TRUE(m.opslag(false));
    EXPECT_TRUE(ui.shown().empty());
    const QString zonder_vraag = detail();
    const QStringList items = zonder_vraag.chopped(1).split(u'\t');
    ASSERT_EQ(items.size(), 1 + 3 * (30 + 6) + 1);
    EXPECT_EQ(items[0], u"7");
    EXPECT_EQ(items[1], u"1_0:7");
    EXPECT_EQ(items[31], u"1_ts:");
    EXPECT_EQ(items[33], u"1_as:");
    EXPECT_EQ(items[36], u"1_s:2.692"); // 7 of a technical maximum of 260
    EXPECT_EQ(items.last(), u"not:regel 1<br>regel 2");
    EXPECT_EQ(cel(1), m.lblEindPercentage);

    // One message: judge 1 misses technical marks, judge 2 quality marks; the penalty column and
    // a part nobody started are not reported. No keeps everything as it was.
    ui.answer(vb::vbNo);
    EXPECT_FALSE(m.opslag(true));
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].prompt,
              u"Bij C1 Jury1 zijn 1 of meer punten van de technical score niet ingevuld.\r\n"
              u"Bij C2 Jury2 zijn 1 of meer punten van de quality scores niet ingevuld.\r\n\r\nDoorgaan?");
    EXPECT_FALSE(geannuleerd);
    EXPECT_TRUE(gewijzigd);
    ui.answer(vb::vbYes);
    EXPECT_TRUE(m.opslag(true));
    EXPECT_EQ(detail(), zonder_vraag);

    // The stored string restores the same window.
    auto& terug = laad();
    EXPECT_EQ(terug.grdScores.TextMatrix(2, 25), u"6");
    EXPECT_EQ(terug.txtPercentage[1], u"2.692");
    EXPECT_EQ(terug.txtAlgemeneNotitie, u"regel 1\r\nregel 2");
    // A changed total asks first.
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("60.000"));
    ui.answer(vb::vbNo);
    EXPECT_FALSE(laad().opslag(true));
    EXPECT_TRUE(ui.shown().back().prompt.startsWith(u"Het totaal wijkt af van het eerdere totaal.\r\n\r\nDoorgaan?"));
}

TEST_F(Model7, OlderStringsOfThe2022TestsAreAdapted)
{
    huidige_proef.proefid = QStringLiteral("ch-t-22"); // p = 20
    huidige_proef.aantal_groep1 = 25;
    huidige_proef.aantal_groep2 = 5;
    QStringList oud;
    for (int c = 0; c <= 30; ++c)
        oud << QStringLiteral("1_%1:%2").arg(c).arg(c % 10);
    oud << QStringLiteral("1_ts:9") << QStringLiteral("1_m:1.5") << QStringLiteral("3_0:5") << QStringLiteral("not:x");
    zet_detail(oud.join(u'\t'));
    auto& m = laad();
    EXPECT_EQ(m.grdScores.TextMatrix(1, 18), u"8");
    EXPECT_EQ(m.txtTechStraf[1], u"9"); // mark 19 (value 9) took the place of the old "_ts"
    EXPECT_EQ(m.grdScores.TextMatrix(1, 19), u"0");
    EXPECT_EQ(m.grdScores.TextMatrix(1, 29), u"0");
    EXPECT_EQ(m.txtAftrekPerc[1], u"1.5");
    EXPECT_EQ(m.txtAlgemeneNotitie, u"x");

    const QString s = QStringLiteral("7\t1_18:a\t1_19:b\t1_20:c\t1_ts:z\t1_m:2\t2_19:d\tnot:n\a");
    EXPECT_EQ(jury2022::converteer_scorestring_2022(s, 20, 2, roosterinfo.rajl),
              u"1_18:a\t1_ts:b\t1_19:c\t1_m:2\t2_ts:d\tnot:n\a");
    EXPECT_EQ(jury2022::converteer_scorestring_2022(s, 20, 3, roosterinfo.rajl), s);
}

TEST_F(Model7, TypedPointsStayUntilMarksAreTyped)
{
    rekenmachine_focus = 1;
    auto& m = laad();
    m.txtTechSubtotaal[1] = QStringLiteral("70");
    m.txtArtSubtotaal[1] = QStringLiteral("36");
    m.txtSubtotaal_KeyUp(1);
    EXPECT_EQ(m.txtPercentage[1], u"71.000");
    ASSERT_TRUE(m.opslag(false));

    // Reopened with the mode off, and loaded hidden and stored again: the points are kept.
    rekenmachine_focus = 0;
    EXPECT_EQ(laad().txtPercentage[1], u"71.000");
    frmRekenmachineDressuur7Model::registreer();
    auto verborgen = maak_dressuur_rekenmachine(QStringLiteral("7"));
    registreer_dressuur_rekenmachine(QStringLiteral("7"), nullptr, nullptr);
    ASSERT_TRUE(verborgen);
    verborgen->Form_Load();
    EXPECT_EQ(verborgen->percentage(1), u"71.000");
    verborgen->opslag(false);
    EXPECT_EQ(cel(1), u"71.000");
    EXPECT_TRUE(detail().contains(u"1_t:70\t"));

    // The first mark of that judge makes the points follow the marks.
    auto& n = laad();
    typ("8\n");
    EXPECT_EQ(n.txtTechSubtotaal[1], u"8.00");
    EXPECT_EQ(n.txtArtSubtotaal[1], u"");
}

TEST_F(Model7, KeysStepsAndRowMoves)
{
    auto& m = laad();
    typ("7.3");
    EXPECT_EQ(m.grdScores.TextMatrix(1, 0), u"7.");
    EXPECT_EQ(ui.beeps(), 1);
    m.grdScores.setTextMatrix(1, 0, {});
    m.chkHonderdtallen_Click(1);
    typ("05");
    EXPECT_EQ(m.grdScores.TextMatrix(1, 0), u"0.5");
    EXPECT_EQ(m.grdScores.Col(), 1);
    typ("73");
    EXPECT_EQ(m.grdScores.TextMatrix(1, 1), u"7");
    EXPECT_EQ(ui.beeps(), 2);
    m.grdScores.set_current_cell(1, 6);
    typ("85"); // quality marks in tenths
    EXPECT_EQ(m.grdScores.TextMatrix(1, 6), u"8.5");
    // The ten shortcut is not divided by ten.
    m.grdScores.set_current_cell(1, 7);
    int toets = 48;
    m.grdScores_KeyDown(toets, vbkeys::vbShiftMask);
    EXPECT_EQ(m.grdScores.TextMatrix(1, 7), u"10");
    ASSERT_TRUE(m.focus);
    EXPECT_EQ(*m.focus, (frmRekenmachineDressuur7Model::Focus{frmRekenmachineDressuur7Model::Doel::Textaaa, 1}));

    // Enter in a penalty box: the next judge's first mark, from the last judge on in the tab order.
    int enter = vbkeys::vbKeyReturn;
    m.txtAftrekPerc_KeyPress(1, enter);
    EXPECT_EQ(*m.focus, (frmRekenmachineDressuur7Model::Focus{frmRekenmachineDressuur7Model::Doel::grdScores, 2}));
    enter = vbkeys::vbKeyReturn;
    m.txtAftrekPerc_KeyPress(2, enter);
    EXPECT_EQ(*m.focus, (frmRekenmachineDressuur7Model::Focus{frmRekenmachineDressuur7Model::Doel::volgende, 2}));
    int punt = '.';
    m.txtAftrekPerc[1] = QStringLiteral("1.5");
    m.txtAftrekPerc_KeyPress(1, punt);
    EXPECT_EQ(punt, 0);

    // A row move takes the marks, the technical penalty and the penalty; the points follow.
    m.txtTechStraf[1] = QStringLiteral("1");
    m.txtAftrekPerc[2] = QStringLiteral("2");
    m.grdScores.setRow(1);
    m.btnVerplaatsregels_Click(1);
    EXPECT_EQ(m.grdScores.Row(), 2);
    EXPECT_EQ(m.grdScores.TextMatrix(2, 0), u"0.5");
    EXPECT_EQ(m.txtTechStraf[2], u"1");
    EXPECT_EQ(m.txtAftrekPerc[1], u"2");
    EXPECT_EQ(m.txtAftrekPerc[2], u"1.5");
    EXPECT_EQ(m.txtTechSubtotaal[1], u"");
    m.btnVerplaatsregels_Click(1); // the last judge cannot move down
    EXPECT_EQ(m.grdScores.Row(), 2);
}

// Whole marks are typed with the step check in this calculator (its load never leaves them).
TEST(Cijferinvoer, WholeMarksTypedWithTheStepCheck)
{
    ScriptedUi ui;
    FlexGrid grid;
    grid.setRows(2);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.set_current_cell(1, 0);
    const std::vector<bool> gesloten(3, false);
    const std::vector<Stap> stappen(3, Stap::helen);
    const Invoerregels regels{{}, true};
    Cijferinvoer invoer(grid, gesloten, stappen, regels);
    const auto typ = [&](const char* toetsen, bool honderdtallen) {
        for (const char* t = toetsen; *t; ++t) {
            int ascii = *t;
            invoer.KeyPress(ascii, honderdtallen);
        }
    };
    typ("7.5", false);
    EXPECT_EQ(grid.TextMatrix(1, 0), u"7.");
    EXPECT_EQ(ui.beeps(), 1);
    grid.setTextMatrix(1, 0, {});
    typ("105", false);
    EXPECT_EQ(grid.TextMatrix(1, 0), u"10");
    EXPECT_EQ(ui.beeps(), 1);
    grid.setTextMatrix(1, 0, {});
    typ("70", true);
    EXPECT_EQ(grid.TextMatrix(1, 0), u"7");
    EXPECT_EQ(grid.Col(), 1);
    typ("75", true);
    EXPECT_EQ(grid.TextMatrix(1, 1), u"7");
    EXPECT_EQ(ui.beeps(), 2);
}

} // namespace

namespace {

// What a store leaves: the detail string, score column 1 and the summary table.
QStringList opgeslagen(const frmRekenmachineDressuur7Model& m)
{
    QStringList uit{Dressuurfixture::detail(), Dressuurfixture::cel(1)};
    for (int r = 0; r < m.eindgrid.Rows(); ++r)
        for (int c = 0; c < m.eindgrid.Cols(); ++c)
            uit << m.eindgrid.TextMatrix(r, c);
    return uit;
}

} // namespace

// A store skips the computation only when nothing it reads or writes changed since the load's: after
// values copied in as the window copies them, it stores what a fresh computation gives.
TEST_F(Model7, StoreAfterValuesCopiedInAsAfterAFreshComputation)
{
    const QString begin = QStringLiteral("1_0:7\t1_1:8\t1_6:6\t1_ts:1\t2_0:5\t2_7:9\t2_m:0.5\tnot:");
    const std::pair<const char*, std::function<void(frmRekenmachineDressuur7Model&)>> wijzigingen[] = {
        {"niets", [](auto&) {}},
        {"cijfer", [](auto& m) { m.grdScores.setTextMatrix(2, 3, QStringLiteral("9")); }},
        {"techstraf", [](auto& m) { m.txtTechStraf[2] = QStringLiteral("2"); }},
        {"aftrek", [](auto& m) { m.txtAftrekPerc[1] = QStringLiteral("1.5"); }},
        {"punten", [](auto& m) { m.chkFocus = 1; m.txtArtSubtotaal[1] = QStringLiteral("40"); }},
        {"modus", [](auto& m) { m.chkFocus = 1; }},
        {"percentage", [](auto& m) { m.txtPercentage[1] = QStringLiteral("99.000"); }},
        {"eindtotaal", [](auto& m) { m.lblEindPercentage = QStringLiteral("1.000"); }},
        {"samenvatting", [](auto& m) { m.eindgrid.setTextMatrix(8, 3, QStringLiteral("x")); }},
    };
    zet_detail(begin);
    laad().opslag(false);
    const QStringList zonder = opgeslagen(*m);
    for (const auto& [naam, wijzig] : wijzigingen) {
        // A store keeps the entry mode for the next load.
        rekenmachine_focus = 0;
        zet_detail(begin);
        wijzig(laad());
        ASSERT_TRUE(m->opslag(false));
        const QStringList snel = opgeslagen(*m);
        rekenmachine_focus = 0;
        zet_detail(begin);
        wijzig(laad());
        herbereken();
        ASSERT_TRUE(m->opslag(false));
        EXPECT_TRUE(snel == opgeslagen(*m)) << naam;
        // A changed input changes the store; a changed result is computed again.
        if (QStringList{"cijfer", "techstraf", "aftrek", "punten"}.contains(QString(naam)))
            EXPECT_FALSE(snel == zonder) << naam;
        else
            EXPECT_TRUE(snel == zonder) << naam;
    }
}
