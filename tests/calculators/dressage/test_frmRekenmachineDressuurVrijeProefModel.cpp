/*
 * Tests the free-test calculator model on the test that SetUp builds, with one judge unless a test
 * raises rajl. Marks are typed key by key through grdScores_KeyPress, so entry, cell advance and
 * focus moves run as they would from the keyboard. Tests then check the subtotal labels, the
 * eindgrid summary, the stored cells and detail, and registration by type.
 */
#include "calculators/dressage/Dressuurfixture.h"
#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"

#include "platform/VbKeys.h"

#include <functional>
#include <memory>

using namespace codeHippodar;

namespace {

// A free test: horse weights 2, 1 and "-%", rider weights 1 and 1.
struct VrijeProef : Dressuurfixture {
    std::unique_ptr<frmRekenmachineDressuurVrijeProefModel> m;

    void SetUp() override
    {
        Dressuurfixture::SetUp();
        roosterinfo.rajl = 1;
        tPROEF& p = huidige_proef;
        // Resets every field to its default before the free test is filled in.
        p = tPROEF{};
        p.proefid = QStringLiteral("VR1");
        p.soort = QStringLiteral("V");
        p.aantal_groep1 = 3;
        p.aantal_groep2 = 2;
        p.max_punten = 50;
        p.extra_onderdeel1 = QStringLiteral("2");
        const char* gewichten[] = {"2", "1", "-%", "1", "1"};
        for (int c = 0; c < 5; ++c)
            p.gewicht[size_t(c + 1)] = QString::fromLatin1(gewichten[c]);
    }
    frmRekenmachineDressuurVrijeProefModel& laad()
    {
        m = std::make_unique<frmRekenmachineDressuurVrijeProefModel>();
        m->Form_Load();
        return *m;
    }
    void typ(const char* toetsen)
    {
        for (const char* t = toetsen; *t; ++t) {
            // A newline becomes the Return key code; every other character passes its own code.
            int ascii = *t == '\n' ? vbkeys::vbKeyReturn : *t;
            m->grdScores_KeyPress(ascii);
        }
    }
};

TEST_F(VrijeProef, LoadLaysOutTheTest)
{
    roosterinfo.rajl = 3;
    rekenmachine_honderdtallen = 1;
    proeven_uit_rooster = true;
    auto& m = laad();
    EXPECT_EQ(m.Caption, u"Rekenmachine 5 (proeven.lst)");
    EXPECT_EQ(m.lblToelichting[1], u"Voer scores in als 00 05 10 15 20, etc. (er is geen <Enter> nodig).");
    // The technical weight 3 is 2 + 1, without the "-%" column; the artistic weight 2 is 1 + 1.
    EXPECT_EQ(m.lblTechGewicht, u"3");
    EXPECT_EQ(m.lblArtGewicht, u"2");
    EXPECT_EQ(m.grdScores.TextMatrix(0, 2), u"3");
    EXPECT_EQ(m.grdGewichten.cell_format(0, 1).back_color, frmRekenmachineDressuurVrijeProefModel::LICHTGROEN);
    EXPECT_EQ(m.eindgrid.Cols(), 5);
    EXPECT_EQ(m.eindgrid.TextMatrix(6, 0), u"Eindresultaat in  %");
    m.grdGewichten_MouseMove(2);
    EXPECT_EQ(m.grdGewichten_ToolTipText, u"penalty percentage rider faults (0.5, 1.0, etc.)");
    proeven_uit_rooster = false;
}

TEST_F(VrijeProef, WorkedExampleTypedAndStored)
{
    grdRooster().setTextMatrix(1, kolommen.a[4], QStringLiteral("oud"));
    auto& m = laad();
    // Each Return moves on one cell, and after the fifth mark focus passes to judge 1's Textaaa
    // box.
    typ("7\n8\n1\n6.5\n7\n");
    ASSERT_TRUE(m.focus);
    EXPECT_EQ(*m.focus, (frmRekenmachineDressuurVrijeProefModel::Focus{frmRekenmachineDressuurVrijeProefModel::Doel::Textaaa, 1}));
    m.txtAftrek[1] = QStringLiteral("2");
    // KeyUp on the deduction box is what recomputes the labels below.
    m.txtAftrek_KeyUp(1);
    // 21.70 = 7·2 + 8·1 = 22 less 0.3, the typed 1 as a percentage of 30 (technical weight 3 times
    // 10). 13.50 = 6.5 + 7, 70.40 is 35.2 of 50, and 68.40 subtracts the deduction 2.
    EXPECT_EQ(m.lblTechSubtotaal[1], u"21.70");
    EXPECT_EQ(m.lblArtSubtotaal[1], u"13.50");
    EXPECT_EQ(m.lblPercSubtotaal[1], u"70.40");
    EXPECT_EQ(m.lblPercentage[1], u"68.40");
    // 72.33 is 21.7 of 30 and 67.50 is 13.5 of 20, each as a percentage.
    EXPECT_EQ(m.lblPaardTotaal, u"72.33");
    EXPECT_EQ(m.lblRuiterTotaal, u"67.50");
    const char* gem[] = {"21.700", "13.500", "35.200", "70.400", "2.000", "68.400"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(m.eindgrid.TextMatrix(r, 2), QString::fromLatin1(gem[r - 1])) << r;

    ASSERT_TRUE(m.opslag(false));
    EXPECT_EQ(cel(1), u"68.40");
    EXPECT_EQ(cel(2), u"72.33");
    // 80.00 equals the column-1 mark 8 out of 10.
    EXPECT_EQ(cel(3), u"80.00");
    EXPECT_EQ(cel(4), u"oud"); // no second tie-break movement
    EXPECT_EQ(detail(), u"7\t1_0:7\t1_1:8\t1_2:1\t1_3:6.5\t1_4:7\t1_m:2\t1_s:68.40\tnot:\a");
    // A fresh load restores the stored marks and recomputes the same result.
    EXPECT_EQ(laad().lblPercentage[1], u"68.40");
}

TEST_F(VrijeProef, ZeroFinalAndNoWeights)
{
    auto& m = laad();
    typ("5\n5\n0\n5\n5\n");
    // The percentage subtotal (15 + 10) of 50 = 50, less the deduction 50, leaves 0, which shows
    // as empty rather than 0.00.
    m.txtAftrek[1] = QStringLiteral("50");
    m.txtAftrek_KeyUp(1);
    EXPECT_EQ(m.lblPercentage[1], u"");
    EXPECT_EQ(m.lblEindPercentage, u"");
    ASSERT_TRUE(m.opslag(false));
    EXPECT_EQ(cel(3), u""); // no judge with a result

    for (int c = 1; c <= 5; ++c)
        huidige_proef.gewicht[size_t(c)].clear();
    auto& n = laad();
    typ("5\n5\n");
    EXPECT_EQ(n.lblTechSubtotaal[1], u"");
    EXPECT_EQ(n.lblPercSubtotaal[1], u"");
    EXPECT_EQ(n.lblPaardTotaal, u"");
    EXPECT_EQ(n.eindgrid.TextMatrix(3, 1), u"0.00");
}

TEST_F(VrijeProef, TwoDigitEntryAndKeys)
{
    roosterinfo.rajl = 2;
    auto& m = laad();
    m.chkHonderdtallen_Click(1);
    // 05 enters 0.5 in column 0; 07 is refused with one beep, and column 1 is left with 0.
    typ("0507");
    EXPECT_EQ(m.grdScores.TextMatrix(1, 0), u"0.5");
    EXPECT_EQ(m.grdScores.TextMatrix(1, 1), u"0");
    EXPECT_EQ(ui.beeps(), 1);
    int enter = vbkeys::vbKeyReturn;
    m.txtAftrek_KeyPress(1, enter);
    EXPECT_EQ(*m.focus, (frmRekenmachineDressuurVrijeProefModel::Focus{frmRekenmachineDressuurVrijeProefModel::Doel::grdScores, 2}));
    EXPECT_EQ(m.grdScores.Row(), 2);
    // Return on the last judge's deduction box goes to btnOK and is consumed, setting the key to
    // 0.
    m.txtAftrek_KeyPress(2, enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(*m.focus, (frmRekenmachineDressuurVrijeProefModel::Focus{frmRekenmachineDressuurVrijeProefModel::Doel::btnOK, 0}));
    // Delete over a block empties every judge's marks and recomputes them all.
    m.grdScores.setTextMatrix(2, 0, QStringLiteral("6"));
    m.grdScores.set_current_cell(1, 0);
    m.grdScores.setRowSel(2);
    m.grdScores.setColSel(1);
    int toets = vbkeys::vbKeyDelete;
    m.grdScores_KeyDown(toets, 0);
    EXPECT_EQ(m.grdScores.TextMatrix(1, 0), u"");
    EXPECT_EQ(m.grdScores.TextMatrix(2, 0), u"");
    EXPECT_EQ(m.lblTechSubtotaal[2], u"");
}

TEST_F(VrijeProef, RegisteredForItsType)
{
    zet_detail(QStringLiteral("1_0:8\t1_3:6\t1_n:4\t1_t:1\tnot:"));
    frmRekenmachineDressuurVrijeProefModel::registreer();
    auto rekenmachine = maak_dressuur_rekenmachine(QStringLiteral("v"));
    // The instance made before the type is registered again with null makers stays usable.
    registreer_dressuur_rekenmachine(QStringLiteral("V"), nullptr, nullptr);
    ASSERT_TRUE(rekenmachine);
    rekenmachine->Form_Load();
    EXPECT_EQ(rekenmachine->percentage(1), u"44.00"); // (16 + 6) * 10 / 5
    EXPECT_TRUE(rekenmachine->opslag(false));
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(cel(1), u"44.00");
}

} // namespace

// A store skips the computation only when nothing it reads or writes changed since the load's: after
// values copied in as the window copies them, it stores what a fresh computation gives.
TEST_F(VrijeProef, StoreAfterValuesCopiedInAsAfterAFreshComputation)
{
    roosterinfo.rajl = 2;
    const QString begin = QStringLiteral("1_0:7\t1_1:8\t1_3:6\t2_0:5\t2_4:9\t2_m:0.5\tnot:");
    // Collects everything a store writes: the detail, the four schedule cells and every summary
    // cell.
    const auto opgeslagen = [this] {
        QStringList uit{detail()};
        for (int k = 1; k <= 4; ++k)
            uit << cel(k);
        for (int r = 0; r < m->eindgrid.Rows(); ++r)
            for (int c = 0; c < m->eindgrid.Cols(); ++c)
                uit << m->eindgrid.TextMatrix(r, c);
        return uit;
    };
    // The first two entries change inputs; the rest overwrite displayed results.
    const std::pair<const char*, std::function<void(frmRekenmachineDressuurVrijeProefModel&)>> wijzigingen[] = {
        {"niets", [](auto&) {}},
        {"cijfer", [](auto& m) { m.grdScores.setTextMatrix(2, 1, QStringLiteral("9")); }},
        {"aftrek", [](auto& m) { m.txtAftrek[1] = QStringLiteral("1.5"); }},
        {"percentage", [](auto& m) { m.lblPercentage[1] = QStringLiteral("99.00"); }},
        {"subtotaal", [](auto& m) { m.lblTechSubtotaal[2] = QStringLiteral("1.00"); }},
        {"eindtotaal", [](auto& m) { m.lblEindPercentage = QStringLiteral("1.00"); }},
        {"samenvatting", [](auto& m) { m.eindgrid.setTextMatrix(6, 3, QStringLiteral("x")); }},
    };
    zet_detail(begin);
    // Baseline store with no change at all.
    laad().opslag(false);
    const QStringList zonder = opgeslagen();
    for (const auto& [naam, wijzig] : wijzigingen) {
        zet_detail(begin);
        wijzig(laad());
        ASSERT_TRUE(m->opslag(false));
        const QStringList snel = opgeslagen();
        zet_detail(begin);
        wijzig(laad());
        // The full recomputation that the quick store must match.
        m->bereken_alle_juryleden();
        m->bereken_eindtotalen();
        m->vul_eindgrid();
        ASSERT_TRUE(m->opslag(false));
        EXPECT_TRUE(snel == opgeslagen()) << naam;
        // A changed input changes the store; a changed result is computed again.
        if (QStringList{"cijfer", "aftrek"}.contains(QString(naam)))
            EXPECT_FALSE(snel == zonder) << naam;
        else
            EXPECT_TRUE(snel == zonder) << naam;
    }
}
