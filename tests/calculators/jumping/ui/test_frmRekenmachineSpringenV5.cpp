/*
 * Tests the newer jumping calculator window and the minimarathon penalty picker as a user drives
 * them with keys and mouse. The fixture shows a window as the active one, and its key helpers
 * always send to whichever widget holds the focus, so each step follows the focus as the window
 * moves it. The checks cover the window title, time parsing, focus order and locked boxes, the
 * score line saved for the combination and the grid cells. They also cover a refused style mark,
 * moving on to the next combination with Alt+Down, and the picker's preselection and choice.
 */
#include "calculators/jumping/ui/frmRekenmachineSpringenV5.h"

#include "calculators/jumping/RekenmachineSpringenFixture.h"
#include "calculators/jumping/ui/frmMinimarathonStraffen.h"
#include "calculators/jumping/ui/frmRekenmachineSpringenV4.h"
#include "core/codeHippodarTekstrecords.h"
#include "platform/ui/FlexGridView.h"
#include "ranking/codeScoresSpringen.h"

#include "support/Tabs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using codeHippodar::grdRooster;
using codeHippodar::kolommen;
using codeScoresSpringen::haal_scoresregel;

namespace {

// Fixture for the calculator windows; typ and toets send keys to the widget that has the focus.
class RekenmachineSpringenVenster : public RekenmachineSpringenFixture {
protected:
    // Shows the window as the active one, so that keys go where the focus is.
    static void toon(QWidget& venster)
    {
        venster.show();
        QApplication::setActiveWindow(&venster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    static void typ(const QString& tekst) { QTest::keyClicks(focus(), tekst); }
    static void toets(Qt::Key toets, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focus(), toets, modifiers);
    }
};

} // namespace

// The fixture's default grid gives method AA, round 1, table A, which shows the faults frame and
// hides the riding-style frame.
TEST_F(RekenmachineSpringenVenster, TableARoundByKeyboard)
{
    frmRekenmachineSpringenV5 venster;
    toon(venster);
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Rekenmachine Springen klassiek art. 238 (AA), 1e omloop, Tabel A"));
    EXPECT_TRUE(venster.frameFouten->isVisible());
    EXPECT_FALSE(venster.frameRijstijl->isVisible());

    venster.txtBasisTijd->setFocus();
    // "1:13,8.5" becomes "1:13.85", and the end time is 60 + 13.85 = 73.85 seconds.
    typ(QStringLiteral("1:13,8.5")); // a comma becomes a point, a second point is refused
    EXPECT_EQ(venster.txtBasisTijd->text(), QStringLiteral("1:13.85"));
    EXPECT_EQ(venster.txtEindTijd->text(), QStringLiteral("73.85"));
    // Enter moves from the basic time to the penalty time, then to OK, and Space presses OK.
    toets(Qt::Key_Return);
    EXPECT_EQ(focus(), venster.txtStrafTijd);
    toets(Qt::Key_Return);
    EXPECT_EQ(focus(), venster.btnOK);
    toets(Qt::Key_Space);

    EXPECT_EQ(venster.result(), QDialog::Accepted);
    QString s = haal_scoresregel(1);
    // A trailing tab on the saved line is dropped before comparing.
    if (s.endsWith(u'\t'))
        s.chop(1);
    EXPECT_EQ(s, tabs(u"r_sprftn1:0|r_tijdftn1:0|r_ftntot1:0|r_tijd1:73.85|r_eindtijd1:73.85"));
    // The faults go into grid column a[1] and the time into a[2] of the combination's row.
    EXPECT_EQ(grdRooster().TextMatrix(1, kolommen.a[1]), QStringLiteral("0"));
    EXPECT_EQ(grdRooster().TextMatrix(1, kolommen.a[2]), QStringLiteral("73.85"));
}

// Allowed time 72 and rate 1/4: a time of 80 is 8 seconds over, which gives 8 / 4 = 2 time faults,
// filled in by the window.
TEST_F(RekenmachineSpringenVenster, EnterAndTabPassOverTheLockedTimeFaultsInBothWindows)
{
    // The class computes the time faults, so their box takes no keys.
    met_rubriek(QStringLiteral("72"), QStringLiteral("1/4"));
    using Maak = std::function<std::unique_ptr<frmRekenmachineSpringenV5>()>;
    // Both factories return a unique_ptr to V5, which compiles only because V4 derives from V5.
    const Maak v5 = [] { return std::make_unique<frmRekenmachineSpringenV5>(); };
    const Maak v4 = [] { return std::make_unique<frmRekenmachineSpringenV4>(); };
    const struct {
        const char* naam;
        Maak maak;
        Qt::Key verder;
    } gevallen[] = {{"V5 Enter", v5, Qt::Key_Return}, {"V5 Tab", v5, Qt::Key_Tab},
                    {"V4 Enter", v4, Qt::Key_Return}, {"V4 Tab", v4, Qt::Key_Tab}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Clears combination 1's score line, so a line saved by the previous case cannot pass this
        // one.
        codeScoresSpringen::zet_scoresregel(1, {});
        const auto venster = g.maak();
        toon(*venster);
        ASSERT_TRUE(venster->txtTijdFouten->isReadOnly());
        venster->txtSpringFouten->setFocus();
        typ(QStringLiteral("4"));
        // Enter or Tab from the jump faults skips the locked time-fault box and lands on the basic
        // time.
        toets(g.verder);
        EXPECT_EQ(focus(), venster->txtBasisTijd);
        typ(QStringLiteral("80"));
        EXPECT_EQ(venster->txtTijdFouten->text(), QStringLiteral("2"));
        // Shift+Tab also skips the locked box on the way back.
        toets(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), venster->txtSpringFouten);
        QTest::mouseClick(venster->btnOK, Qt::LeftButton);

        EXPECT_EQ(venster->result(), QDialog::Accepted);
        const QString s = haal_scoresregel(1);
        // Each field is looked up by key, so the check does not depend on field order.
        for (const auto& [sleutel, waarde] : {std::pair{"r_sprftn1", "4"}, {"r_tijdftn1", "2"}, {"r_tijd1", "80"}})
            EXPECT_EQ(codeHippodar::haal_veld(QString::fromLatin1(sleutel), s, codeHippodar::TAB),
                      QString::fromLatin1(waarde))
                << sleutel;
    }
}

TEST_F(RekenmachineSpringenVenster, ObstacleGridByKeyboardLocksTheFaultBox)
{
    frmRekenmachineSpringenV5 venster;
    toon(venster);
    venster.gridHindernissen->setFocus();
    typ(QStringLiteral("5"));
    // One key in the obstacle grid writes 4 faults into row 1. The faults box takes that value and
    // locks against typing.
    EXPECT_EQ(venster.model.gridHindernissen.TextMatrix(1, 1), QStringLiteral("4"));
    EXPECT_EQ(venster.txtSpringFouten->text(), QStringLiteral("4"));
    EXPECT_TRUE(venster.txtSpringFouten->isReadOnly());
    toets(Qt::Key_Down);
    // After Down and Delete the faults return to 0 and the box takes keys again.
    toets(Qt::Key_Delete);
    EXPECT_EQ(venster.txtSpringFouten->text(), QStringLiteral("0"));
    EXPECT_FALSE(venster.txtSpringFouten->isReadOnly());
}

TEST_F(RekenmachineSpringenVenster, RefusedStyleMarkKeepsTheWindowOpenWithFocusOnIt)
{
    // Method 1 with one round shows the riding-style frame.
    maak_rooster(1, 1);
    frmRekenmachineSpringenV5 venster;
    toon(venster);
    EXPECT_TRUE(venster.frameRijstijl->isVisible());
    venster.txtStijl[1]->setFocus();
    typ(QStringLiteral("10.3"));
    toets(Qt::Key_Return);
    EXPECT_EQ(focus(), venster.txtStijl[2]);
    QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    // The refused mark gives one message over more than one line, with CRLF.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(QStringLiteral("\r\n")));
    // The window stays open, the focus goes back to the first style box, and no score line is
    // saved.
    EXPECT_FALSE(venster.result() == QDialog::Accepted);
    EXPECT_EQ(focus(), venster.txtStijl[1]);
    EXPECT_EQ(haal_scoresregel(1), QString());
}

TEST_F(RekenmachineSpringenVenster, AltDownAsksAndMovesToTheNextCombination)
{
    // Allowed time 72 shows in picToegestaneTijd. Typing 80 gives 2 locked time faults, as in the
    // Enter/Tab test.
    met_rubriek(QStringLiteral("72"), QStringLiteral("1/4"));
    frmRekenmachineSpringenV5 venster;
    toon(venster);
    EXPECT_TRUE(venster.picToegestaneTijd->isVisible());
    EXPECT_EQ(venster.picToegestaneTijd->text(), QStringLiteral("72"));
    venster.txtBasisTijd->setFocus();
    typ(QStringLiteral("80"));
    EXPECT_EQ(venster.txtTijdFouten->text(), QStringLiteral("2"));
    EXPECT_TRUE(venster.txtTijdFouten->isReadOnly());

    // Answers No in advance to the save question that Alt+Down asks.
    ui.answer(vb::vbNo);
    toets(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(ui.messages().value(0), QStringLiteral("De scores zijn gewijzigd.\r\n\r\nOpslaan?"));
    // Alt+Down moves the grid to row 3 and loads that combination with an empty time box.
    EXPECT_EQ(grdRooster().Row(), 3);
    EXPECT_TRUE(venster.lblCombinatie->text().startsWith(QStringLiteral("Bert")));
    EXPECT_EQ(venster.txtBasisTijd->text(), QString());

    toets(Qt::Key_F1);
    // F1 asks for help page "555#-1".
    EXPECT_EQ(diensten.hulppaginas, QStringList{QStringLiteral("555#-1")});
}

TEST_F(RekenmachineSpringenVenster, PickerPreselectsAndAnArrowKeyChooses)
{
    // With the preset choice X5, List2 preselects row 4, List1 has nothing selected, and List2
    // holds the focus.
    codeMinimarathon::minimarathon_keuze = {QStringLiteral("2"), QStringLiteral("X5"), QStringLiteral("14")};
    frmMinimarathonStraffen venster;
    toon(venster);
    EXPECT_EQ(venster.List1->currentRow(), -1);
    EXPECT_EQ(venster.List2->currentRow(), 4);
    EXPECT_EQ(focus(), venster.List2);
    EXPECT_EQ(venster.List2->item(5)->text(),
              QStringLiteral("X6    5    Afstijgen of opstappen groom (1e of 2e keer)"));
    // One arrow key moves to row 3 and accepts the dialog at once, storing X4 with 20 seconds.
    toets(Qt::Key_Up);
    EXPECT_EQ(venster.result(), QDialog::Accepted);
    EXPECT_EQ(codeMinimarathon::minimarathon_keuze.minimarathon_code, QStringLiteral("X4"));
    EXPECT_EQ(codeMinimarathon::minimarathon_keuze.minimarathon_strafseconden, QStringLiteral("20"));
}

TEST_F(RekenmachineSpringenVenster, ClickOnALabelOpensThePickerInAMinimarathon)
{
    frmRekenmachineSpringenV5::registreer_vensters();
    // Method 21 on a 2024 date is a minimarathon, where a click on the label row opens the picker.
    maak_rooster(21, 2);
    codeHippodar::roosterinfo.rdatum = QStringLiteral("01-03-2024");
    frmRekenmachineSpringenV5 venster;
    toon(venster);
    ui.on_dialog<frmMinimarathonStraffen>([](frmMinimarathonStraffen& picker) {
        picker.List2->setCurrentRow(2);
    });
    const QRect cel = venster.gridHindernissen->visualRect(venster.gridHindernissen->model()->index(0, 2));
    QTest::mouseClick(venster.gridHindernissen->viewport(), Qt::LeftButton, {}, cel.center());
    EXPECT_EQ(venster.model.gridHindernissen.TextMatrix(0, 2), QStringLiteral("X3"));
    EXPECT_EQ(venster.model.gridHindernissen.TextMatrix(2, 2), QStringLiteral("15"));
    // The chosen 15 seconds reach the penalty-time box as well as grid row 2.
    EXPECT_EQ(venster.txtStrafTijd->text(), QStringLiteral("15"));
    // Clears the picker registration so that later tests do not open it.
    codeMinimarathon::registreer_strafseconden_venster(nullptr);
}
