/*
 * Drives the freestyle calculator windows with real key events. Venster builds on the Kurfixture
 * state, opens a window, waits until it is active and puts the focus on the scores grid. typ then
 * sends each character to whichever widget holds the focus at that moment, so each test can check
 * where Enter moves the focus between entries. The tests check the subtotals, percentages and
 * final grid the window computes, and what detail() and cel() hold after OK or Cancel.
 */
#include "calculators/freestyle/Kurfixture.h"
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur1.h"
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur2.h"
#include "platform/ui/FlexGridView.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace codeHippodar;

namespace {

struct Venster : Kurfixture {
    std::unique_ptr<frmRekenmachineDressuurKur1> v;

    // T must convert to frmRekenmachineDressuurKur1*, because it is stored in v; the second
    // calculator is therefore reached through a first-calculator reference.
    template <typename T = frmRekenmachineDressuurKur1>
    frmRekenmachineDressuurKur1& open()
    {
        v = std::make_unique<T>();
        v->show();
        v->activateWindow();
        // Keys go to QApplication::focusWidget(), which is null while no window of the application
        // is active, so the focus is set only after activation.
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.get()));
        v->grdScores->setFocus();
        return *v;
    }
    // Each character as a key on whatever has the focus; "\n" is Enter.
    void typ(const QString& toetsen)
    {
        for (const QChar c : toetsen) {
            // The focus is looked up again for each character, because an Enter in the middle of
            // the text moves it to another widget.
            QWidget* doel = QApplication::focusWidget();
            ASSERT_TRUE(doel);
            if (c == u'\n')
                QTest::keyClick(doel, Qt::Key_Return);
            else
                QTest::keyClick(doel, c.toLatin1());
        }
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

TEST_F(Venster, WorkedExampleTypedAndStored)
{
    auto& w = open();
    EXPECT_EQ(w.windowTitle(), u"Rekenmachine 3 (proeven.lst)");
    // The third Enter stores the last mark in the model grid and moves the focus to Textaaa[1],
    // not to the next row.
    typ(QStringLiteral("7\n8\n6\n"));
    EXPECT_EQ(w.model.grdScores.TextMatrix(1, 2), u"6");
    EXPECT_EQ(focus(), w.Textaaa[1]);
    EXPECT_EQ(w.txtTechSubtotaal[1]->text(), u"23.0");
    EXPECT_EQ(w.lblPercentage[1]->text(), u"68.333");
    EXPECT_EQ(w.model.eindgrid.TextMatrix(4, 1), u"76.667");
    EXPECT_EQ(w.model.eindgrid.TextMatrix(5, 1), u"60.000");
    EXPECT_EQ(w.model.eindgrid.TextMatrix(6, 1), u"136.667");
    typ(QStringLiteral("\n"));
    EXPECT_EQ(focus(), w.txtAftrek[1]);
    typ(QStringLiteral("\n"));
    EXPECT_EQ(focus(), w.btnOK);
    typ(QStringLiteral("\n"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(detail(), QStringLiteral("12\t1_0:7\t1_1:8\t1_2:6\t1_t:23.0\t1_a:18.0\t1_o:0\t1_m:\t1_s:68.333\tnot:") + QChar(7));
    EXPECT_EQ(cel(1), u"68.333");
    EXPECT_EQ(cel(2), u"60.000");
}

TEST_F(Venster, PenaltyTypedFollowsOnKeyRelease)
{
    roosterinfo.rajl = 2;
    auto& w = open();
    // "1,5" is typed with a comma and shows as 1.5; the percentage falls by exactly that amount,
    // from 68.333 to 66.833.
    typ(QStringLiteral("7\n8\n6\n\n1,5"));
    EXPECT_EQ(w.txtAftrek[1]->text(), u"1.5");
    EXPECT_EQ(w.lblPercentage[1]->text(), u"66.833");
    typ(QStringLiteral("\n"));
    // With rajl set to 2, the Enter after the penalty goes back to the grid, on the next row.
    EXPECT_EQ(focus(), w.grdScores);
    EXPECT_EQ(w.model.grdScores.Row(), 2);
    QTest::mouseClick(w.btnCancel, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(detail(), u"");
}

TEST_F(Venster, SecondCalculatorGoesFromTheRowToTheOverallPenalty)
{
    huidige_proef.soort = QStringLiteral("K2");
    huidige_proef.straf_soort = QStringLiteral("p");
    roosterinfo.rajl = 2;
    auto& w = open<frmRekenmachineDressuurKur2>();
    EXPECT_EQ(w.windowTitle(), u"Rekenmachine 4 (proeven.lst)");
    EXPECT_FALSE(w.txtTechStraf[1]->isVisible());
    EXPECT_TRUE(w.txtStraf[1]->isVisible());
    // For kind K2 with penalty kind "p", the focus goes from the third mark straight to the row
    // penalty field, and 68.333 − 1 gives 67.333.
    typ(QStringLiteral("7\n8\n6\n"));
    EXPECT_EQ(focus(), w.txtStraf[1]);
    typ(QStringLiteral("1\n"));
    EXPECT_EQ(w.lblPercentage[1]->text(), u"67.333");
    EXPECT_EQ(focus(), w.grdScores);
    EXPECT_EQ(w.model.grdScores.Row(), 2);
}

} // namespace
