/*
 * Tests the second dressage calculator and the free-test calculator with two judges on a four-mark
 * test. SetUp replaces the current test entirely. The open() template builds either window class
 * in the same way and hands back its grid widget, so the tests can compare focus against it later.
 * typ() sends each character to the focused widget and turns ')' into the Shift+0 press that
 * enters a ten. The tests check the grid model, the shown fields, the dialog result, the schedule
 * cell and the stored sheet.
 */
#include "calculators/dressage/Dressuurfixture.h"
#include "calculators/dressage/ui/frmRekenmachineDressuur7.h"
#include "calculators/dressage/ui/frmRekenmachineDressuurVrijeProef.h"
#include "platform/ui/FlexGridView.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace codeHippodar;

namespace {

// Two judges; a test of two technical and two quality marks (weights 1, 2 and 1, 1).
struct Vensters : Dressuurfixture {
    void SetUp() override
    {
        Dressuurfixture::SetUp();
        roosterinfo.rajl = 2;
        tPROEF& p = huidige_proef;
        // The test is reset first so that no field of the fixture's default test carries over.
        p = tPROEF{};
        p.proefid = QStringLiteral("T1-22");
        p.aantal_groep1 = 2;
        p.aantal_groep2 = 2;
        // With weights 1, 2, 1 and 1 and marks up to ten, the maximum is 10 + 20 + 10 + 10 = 50.
        p.max_punten = 50;
        const char* gewichten[] = {"1", "2", "1", "1"};
        for (int c = 0; c < 4; ++c)
            p.gewicht[size_t(c + 1)] = QString::fromLatin1(gewichten[c]);
    }
    // Both window classes expose grdScores, so one template serves them.
    template <class Venster>
    void open(std::unique_ptr<Venster>& v, QWidget*& scores)
    {
        v = std::make_unique<Venster>();
        v->show();
        v->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.get()));
        v->grdScores->setFocus();
        scores = v->grdScores;
    }
    // Each character as a key on whatever has the focus; "\n" is Enter, ")" Shift+0.
    static void typ(const char* toetsen)
    {
        for (const char* t = toetsen; *t; ++t) {
            QWidget* doel = QApplication::focusWidget();
            ASSERT_TRUE(doel) << toetsen;
            if (*t == '\n')
                QTest::keyClick(doel, Qt::Key_Return);
            else if (*t == ')') {
                // The event is built by hand so the window sees Shift and the scan code together
                // with ")", as TenShortcut in the first calculator's tests does.
                QKeyEvent druk(QEvent::KeyPress, Qt::Key_ParenRight, Qt::ShiftModifier, 19, 0, 0, QStringLiteral(")"));
                QApplication::sendEvent(doel, &druk);
            } else
                QTest::keyClick(doel, *t);
        }
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
};

TEST_F(Vensters, Rekenmachine2TypedToOK)
{
    std::unique_ptr<frmRekenmachineDressuur7> v;
    QWidget* scores = nullptr;
    open(v, scores);
    const FlexGrid& g = v->model.grdScores;
    EXPECT_EQ(v->windowTitle(), u"Rekenmachine 2 (proeven.lst)");

    // Technical halves, quality tenths, typed with Enter.
    typ("7.3");
    // Technical marks take only halves, so the 3 beeps and the cell waits at "7.".
    EXPECT_EQ(g.TextMatrix(1, 0), u"7.");
    EXPECT_EQ(ui.beeps(), 1);
    typ("5\n8\n8.5\n6.2\n");
    EXPECT_EQ(g.TextMatrix(1, 0), u"7.5");
    EXPECT_EQ(g.TextMatrix(1, 3), u"6.2");
    EXPECT_EQ(focus(), v->Textaaa[1]);
    typ("\n");
    EXPECT_EQ(focus(), v->txtAftrekPerc[1]);
    typ("1\n");
    EXPECT_EQ(v->model.txtAftrekPerc[1], u"1");
    EXPECT_EQ(focus(), scores);
    EXPECT_EQ(g.Row(), 2);
    // 23.5 of 30 and 14.7 of 20: (78.333 + 73.5) / 2 - 1
    EXPECT_EQ(v->txtTechSubtotaal[1]->text(), u"23.50");
    EXPECT_EQ(v->txtPercentage[1]->text(), u"74.917");

    // Two digits without Enter; the ten is not divided by ten.
    v->chkHonderdtallen->click();
    EXPECT_EQ(focus(), scores);
    typ("05");
    EXPECT_EQ(g.TextMatrix(2, 0), u"0.5");
    typ("73");
    EXPECT_EQ(g.TextMatrix(2, 1), u"7");
    EXPECT_EQ(ui.beeps(), 2);
    // The refused 3 left the 7 waiting for its second digit. 0 completes it as a whole 7, so "85"
    // starts in column 2.
    typ("0");
    EXPECT_EQ(g.TextMatrix(2, 1), u"7");
    typ("85)");
    EXPECT_EQ(g.TextMatrix(2, 2), u"8.5");
    EXPECT_EQ(g.TextMatrix(2, 3), u"10");
    EXPECT_EQ(focus(), v->Textaaa[2]);
    typ("\n\n");
    EXPECT_EQ(focus(), v->btnOK);
    EXPECT_EQ(v->eindgrid->objectName(), u"eindgrid");
    // Row 8, column 3 of eindgrid holds the same final percentage as the label.
    EXPECT_EQ(v->model.eindgrid.TextMatrix(8, 3), v->lblEindPercentage->text());
    typ("\n");
    EXPECT_EQ(v->result(), QDialog::Accepted);
    EXPECT_TRUE(ui.shown().empty());
    // cel(n) reads row 1 of the schedule at kolommen.a[n], so accepting writes the final
    // percentage there.
    EXPECT_EQ(cel(1), v->model.lblEindPercentage);
    // After the four marks, the first judge's technical and quality subtotals are stored with two
    // decimals. The 1 % deduction is stored under 1_m, and the penalty items _ts and _as stay
    // empty.
    EXPECT_TRUE(detail().startsWith(u"7\t1_0:7.5\t1_1:8\t1_2:8.5\t1_3:6.2\t1_ts:\t1_t:23.50\t1_as:\t1_a:14.70\t1_m:1\t"));
    // Switching modes in the window is kept in the setting after OK.
    EXPECT_EQ(rekenmachine_honderdtallen, 1);
}

TEST_F(Vensters, Rekenmachine2TotalsOnly)
{
    rekenmachine_focus = 1;
    std::unique_ptr<frmRekenmachineDressuur7> v;
    QWidget* scores = nullptr;
    open(v, scores);
    EXPECT_FALSE(v->grdScores->isEnabled());
    EXPECT_TRUE(v->txtTechStraf[1]->isReadOnly());
    v->txtTechSubtotaal[1]->setFocus();
    // The comma in "14,7" is taken as a decimal point and stored as 14.7.
    typ("24\n14,7\n\n");
    EXPECT_EQ(v->model.txtArtSubtotaal[1], u"14.7");
    EXPECT_EQ(focus(), v->txtTechSubtotaal[2]);
    // With no deduction the result is (24 / 30 + 14.7 / 20) / 2 = (80 + 73.5) / 2 = 76.750.
    EXPECT_EQ(v->txtPercentage[1]->text(), u"76.750");
    v->btnOK->click();
    EXPECT_EQ(cel(1), u"76.750");
}

TEST_F(Vensters, FreeTestInBothModes)
{
    huidige_proef.extra_onderdeel1 = QStringLiteral("2");
    for (const int honderdtallen : {0, 1}) {
        rekenmachine_honderdtallen = int16_t(honderdtallen);
        std::unique_ptr<frmRekenmachineDressuurVrijeProef> v;
        QWidget* scores = nullptr;
        open(v, scores);
        EXPECT_EQ(v->windowTitle(), u"Rekenmachine 5 (proeven.lst)");
        // In both modes the marks come out as 7, 8, 7.5 and 6.5. In the Enter mode the 3 of "7.35"
        // is refused.
        typ(honderdtallen ? "70807565" : "7\n8\n7.35\n6.5\n");
        EXPECT_EQ(v->model.grdScores.TextMatrix(1, 2), u"7.5");
        EXPECT_EQ(focus(), v->Textaaa[1]);
        typ("\n2\n");
        EXPECT_EQ(focus(), scores);
        // The 37 is 7 + 2 × 8 + 7.5 + 6.5.
        EXPECT_EQ(v->lblPercentage[1]->text(), u"72.00"); // 37 of 50 less 2
        typ(honderdtallen ? "60607070" : "6\n6\n7\n7\n");
        typ("\n\n");
        EXPECT_EQ(focus(), v->btnOK);
        typ("\n");
        EXPECT_EQ(v->result(), QDialog::Accepted) << honderdtallen;
        // Judge 2 has 6 + 2 × 6 + 7 + 7 = 32 of 50, or 64, and the mean of 72 and 64 is 68.
        EXPECT_EQ(cel(1), u"68.00");
        EXPECT_EQ(cel(3), u"70.00"); // movement 2: 8 and 6
        EXPECT_EQ(v->model.eindgrid.TextMatrix(6, 3), u"68.000");
        // The schedule cell and the stored sheet are cleared so that the second pass starts
        // without the first pass's result.
        grdRooster().setTextMatrix(1, kolommen.a[1], {});
        wis_scores_dressuur(1, 7);
    }
}

} // namespace
