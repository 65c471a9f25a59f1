/*
 * Drives the first dressage calculator window with real key events and checks both the grid model
 * behind it and the widgets it shows. Each test calls open(), which shows the window, waits until
 * it is active and puts the focus on the score grid. After that, typ() sends every key to whatever
 * widget holds the focus at that moment, so the route of the focus is itself under test. Settings
 * such as the test, the stored sheet and the calculator options are set before open(). Beeps, help
 * requests and the stored sheet are read afterwards.
 */
#include "calculators/dressage/ui/frmRekenmachineDressuur.h"
#include "calculators/dressage/Dressuurfixture.h"
#include "platform/ui/FlexGridView.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace codeHippodar;

namespace {

struct Venster : Dressuurfixture {
    // Assigning a new window in open() destroys the previous one, so the loops below can reopen
    // the window once per case without leaking it.
    std::unique_ptr<frmRekenmachineDressuur> v;

    frmRekenmachineDressuur& open()
    {
        v = std::make_unique<frmRekenmachineDressuur>();
        v->show();
        v->activateWindow();
        // The result is only an EXPECT. If the window never becomes active, no widget has focus,
        // and the ASSERT in typ() is what stops the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.get()));
        // The first typed key therefore lands in the grid's current cell, which these tests expect
        // to be row 1, column 0.
        v->grdScores->setFocus();
        return *v;
    }
    // Each character as a key on whatever has the focus; "\n" is Enter.
    void typ(const QString& toetsen)
    {
        for (const QChar c : toetsen) {
            // The focus widget is looked up again for every character because a key can move it,
            // for example from the grid to Textaaa after a judge's last mark.
            QWidget* doel = QApplication::focusWidget();
            // An ASSERT inside a void helper only leaves typ(). The rest of the test still runs.
            ASSERT_TRUE(doel);
            if (c == u'\n')
                QTest::keyClick(doel, Qt::Key_Return);
            else
                QTest::keyClick(doel, c.toLatin1());
        }
    }
    // The marks are read from the model's grid, not from the widget. Row j is the judge, column c
    // the mark.
    QString cel(int j, int c) const { return v->model.grdScores.TextMatrix(j, c); }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

// After the judge's last open column, the next key moves the focus out of the grid into Textaaa,
// and 'x' moves it on to the deduction field. Enter there fills the model total and the shown
// total and percentage, then returns the focus to column 0 of the next judge's row.
TEST_F(Venster, WholeMarksOneKeyEachOverClosedColumnsToTheNextJudge)
{
    auto& w = open();
    typ(QStringLiteral("7a8"));
    EXPECT_EQ(cel(1, 0), u"7");
    EXPECT_EQ(cel(1, 1), u"8");
    EXPECT_EQ(w.model.grdScores.Col(), 3); // the closed column is passed over
    typ(QStringLiteral("9"));
    EXPECT_EQ(focus(), w.Textaaa[1]);
    typ(QStringLiteral("x"));
    EXPECT_EQ(focus(), w.txtAftrek[1]);
    typ(QStringLiteral("2\n"));
    EXPECT_EQ(w.model.txtTotaal[1], u"30");
    EXPECT_EQ(w.txtTotaal[1]->text(), u"30");
    EXPECT_EQ(w.txtPercentage[1]->text(), u"75.000");
    EXPECT_EQ(focus(), w.grdScores);
    EXPECT_EQ(w.model.grdScores.Row(), 2);
    EXPECT_EQ(w.model.grdScores.Col(), 0);
    // Backspace on an empty whole-mark cell takes the mark before it.
    typ(QStringLiteral("5"));
    // The key goes to focus(), which is the grid again after the Enter above.
    QTest::keyClick(focus(), Qt::Key_Backspace);
    EXPECT_EQ(cel(2, 0), u"");
    EXPECT_EQ(w.model.txtTotaal[2], u"");

    // After the last judge, Enter goes on to OK.
    w.model.grdScores.set_current_cell(3, 3);
    typ(QStringLiteral("6x\n"));
    EXPECT_EQ(focus(), w.btnOK);
}

TEST_F(Venster, DFourTakesOnlyMarksUpToFour)
{
    // The type code is lower case here. The 7 is refused, so the 4 still goes into the first cell.
    huidige_proef.soort = QStringLiteral("d4");
    open();
    typ(QStringLiteral("74"));
    EXPECT_EQ(cel(1, 0), u"4");
}

TEST_F(Venster, HalfMarksTypedOrAsTwoDigits)
{
    huidige_proef.groep1_halven = true;
    struct Geval {
        int honderdtallen;
        const char* toetsen;
        std::vector<const char16_t*> cellen;
        int piepjes;
    };
    // With honderdtallen 0, a half is typed with a point and Enter. With 1, each mark is two
    // digits, the second being the half, so "0575" fills 0.5 and then 7.5. cellen holds the first
    // two cells and piepjes the beeps this case adds.
    const std::vector<Geval> gevallen{
        {0, "7.5\n", {u"7.5", u""}, 0},
        {0, "7.55", {u"7.5", u""}, 0},
        {0, "7.3", {u"7.", u""}, 1},
        {0, "11", {u"1", u""}, 0},
        {1, "0575", {u"0.5", u"7.5"}, 0},
        {1, "07", {u"0", u""}, 1},
        {1, "10", {u"1", u""}, 0},
    };
    for (const Geval& g : gevallen) {
        // This is set before open() so that the new window starts in that entry mode.
        rekenmachine_honderdtallen = int16_t(g.honderdtallen);
        Venster::open();
        // Beeps are counted as a difference because earlier cases in the loop have already beeped.
        const int voor = ui.beeps();
        typ(QString::fromLatin1(g.toetsen));
        EXPECT_EQ(cel(1, 0), QString::fromUtf16(g.cellen[0])) << g.toetsen;
        EXPECT_EQ(cel(1, 1), QString::fromUtf16(g.cellen[1])) << g.toetsen;
        EXPECT_EQ(ui.beeps() - voor, g.piepjes) << g.toetsen;
    }
}

TEST_F(Venster, TenShortcut)
{
    huidige_proef.groep1_halven = true;
    for (const int honderdtallen : {0, 1}) {
        rekenmachine_honderdtallen = int16_t(honderdtallen);
        auto& w = open();
        // Shift with the 0 key, as a layout gives it: ")" with the digit row's scan code.
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_ParenRight, Qt::ShiftModifier, 19, 0, 0, QStringLiteral(")"));
        QApplication::sendEvent(w.grdScores, &druk);
        EXPECT_EQ(cel(1, 0), u"10");
        EXPECT_EQ(w.model.grdScores.Col(), 1);
        // In this window, Insert leaves the cell empty after zet_numlock_voor_test(false) and
        // enters a ten after zet_numlock_voor_test(true). It then passes the closed column to
        // column 3.
        zet_numlock_voor_test(false);
        QTest::keyClick(w.grdScores, Qt::Key_Insert);
        EXPECT_EQ(cel(1, 1), u"");
        zet_numlock_voor_test(true);
        QTest::keyClick(w.grdScores, Qt::Key_Insert);
        EXPECT_EQ(cel(1, 1), u"10");
        EXPECT_EQ(w.model.grdScores.Col(), 3);
        EXPECT_EQ(w.model.txtTotaal[1], u"30");
    }
}

TEST_F(Venster, DeleteEmptiesABlockOfJudges)
{
    zet_detail(QStringLiteral("1_0:7\t1_1:7\t2_0:6\t2_1:6\tnot:"));
    auto& w = open();
    EXPECT_EQ(w.model.txtTotaal[2], u"18");
    // The selection runs from judge 1, column 0 to judge 2, column 1, so Delete clears four marks
    // and both judges' totals.
    w.model.grdScores.set_current_cell(1, 0);
    w.model.grdScores.set_selection_end(2, 1);
    QTest::keyClick(w.grdScores, Qt::Key_Delete);
    EXPECT_EQ(cel(1, 1), u"");
    EXPECT_EQ(cel(2, 0), u"");
    EXPECT_EQ(w.model.txtTotaal[1], u"");
    EXPECT_EQ(w.model.txtTotaal[2], u"");
}

TEST_F(Venster, TotalsOnly)
{
    huidige_proef.groep1_halven = true;
    auto& w = open();
    // Focus mode disables the grid and makes the deductions read-only, so only totals are typed.
    w.chkFocus->click();
    EXPECT_EQ(rekenmachine_focus, 1);
    EXPECT_FALSE(w.grdScores->isEnabled());
    EXPECT_TRUE(w.txtAftrek[1]->isReadOnly());
    w.txtTotaal[1]->setFocus();
    typ(QStringLiteral("30.3"));
    EXPECT_EQ(w.txtTotaal[1]->text(), u"30."); // not a multiple of a half
    EXPECT_EQ(ui.beeps(), 1);
    typ(QStringLiteral("5\n"));
    EXPECT_EQ(w.model.txtTotaal[1], u"30.5");
    // 30 gave 75.000 above, so the maximum is 40 and 30.5 gives 76.250.
    EXPECT_EQ(w.txtPercentage[1]->text(), u"76.250");
    EXPECT_EQ(focus(), w.txtTotaal[2]);
    typ(QStringLiteral("20\n"));
    EXPECT_EQ(w.txtEindtotaal1->text(), u"50.5");
    typ(QStringLiteral("\n"));
    EXPECT_EQ(focus(), w.btnOK);
    typ(QStringLiteral("\n"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // In this mode the sheet holds only each judge's typed total under the _s key, between the
    // leading number and the note with its trailing BEL character.
    EXPECT_EQ(detail(), u"7\t1_s:30.5\t2_s:20\tnot:\a");
}

TEST_F(Venster, ControlLineTypedAndCleared)
{
    // This is set before open() so that the control line shows at once.
    rekenmachine_controle = 1;
    zet_detail(QStringLiteral("1_0:5\t1_1:5\t1_3:5\t2_0:7\t2_1:8\t2_3:9\tnot:"));
    auto& w = open();
    EXPECT_TRUE(w.grdControle->isVisible());
    w.grdControle->setFocus();
    // After the first comparison the weight-0 cell is open too; a 0 there equals the empty mark.
    typ(QStringLiteral("7804"));
    EXPECT_EQ(focus(), w.Textaaa[0]);
    // The first three cells agree with judge 2's 7, 8 and empty third mark. Only the fourth, 4
    // against 9, is red.
    EXPECT_EQ(w.model.controle_rood, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(w.model.txtTotaal[0], u"27");
    typ(QStringLiteral("x"));
    EXPECT_EQ(focus(), w.txtAftrek[0]);
    typ(QStringLiteral("\n"));
    EXPECT_EQ(focus(), w.grdScores);
    // The last judge's Enter goes to "Wis" while the control line shows.
    w.model.grdScores.set_current_cell(3, 3);
    w.grdScores->setFocus();
    typ(QStringLiteral("6x\n"));
    // With the control line shown, the last judge's Enter goes to btnControle instead of OK.
    EXPECT_EQ(focus(), w.btnControle);
    typ(QStringLiteral("\n"));
    EXPECT_EQ(w.model.grdControle.TextMatrix(0, 0), u"");
    EXPECT_EQ(focus(), w.grdControle);
    // Clearing the control line leaves the judges' marks as they were.
    EXPECT_EQ(cel(2, 0), u"7");

    w.chkControle->click();
    EXPECT_FALSE(w.grdControle->isVisible());
}

TEST_F(Venster, CancelStoresNothingAndF1AsksForHelp)
{
    auto& w = open();
    typ(QStringLiteral("7"));
    QTest::keyClick(focus(), Qt::Key_F1);
    // F1 is recorded in the fixture's diensten as one help-page request rather than opening help.
    EXPECT_EQ(diensten.hulppaginas, QStringList{QStringLiteral("610#-1")});
    w.btnCancel->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    // The typed 7 is dropped. Nothing is marked as changed and no sheet is stored.
    EXPECT_FALSE(gewijzigd);
    EXPECT_EQ(detail(), u"");
}

} // namespace
