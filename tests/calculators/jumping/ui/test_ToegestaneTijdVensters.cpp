// The older calculator, the allowed-time dialog, the log window and the class list, driven as the
// secretary drives them.
#include "calculators/jumping/ui/RekenmachineSpringenKeuze.h"
#include "calculators/jumping/ui/frmLOG.h"
#include "calculators/jumping/ui/frmMinimarathonStraffen.h"
#include "calculators/jumping/ui/frmRekenmachineSpringenV4.h"
#include "calculators/jumping/ui/frmRubriekVraagToegestaneTijd.h"
#include "calculators/jumping/ui/frmRubrieken.h"

#include "calculators/jumping/RekenmachineSpringenFixture.h"
#include "model/tLOG.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/codeScrollMouse.h"
#include "platform/ui/codeScrollMouseDtetection.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Fixture with two helpers: one shows a window as the active one, the other replaces a box's text
// by typing.
class Vensters : public RekenmachineSpringenFixture {
protected:
    static void toon(QWidget& venster)
    {
        // The window must be active before keys are sent; otherwise QTest's keys may not reach the
        // focused box.
        venster.show();
        QApplication::setActiveWindow(&venster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    }
    static void typ(QWidget* vak, const QString& tekst)
    {
        vak->setFocus();
        // Ctrl+A selects the existing text, so the typed text replaces it. Empty text is typed as
        // Backspace, which clears the selection.
        QTest::keyClick(vak, Qt::Key_A, Qt::ControlModifier);
        if (tekst.isEmpty())
            QTest::keyClick(vak, Qt::Key_Backspace);
        else
            QTest::keyClicks(vak, tekst);
    }
};

} // namespace

// Of the two dates, 15 March 2023 opens V4 and 1 April 2023 opens V5, so the first of April
// already takes the newer window.
TEST_F(Vensters, CompetitionsBeforeApril2023OpenTheOlderCalculator)
{
    QStringList geopend;
    for (const char* datum : {"15-03-2023", "01-04-2023"}) {
        maak_rooster(22, 2);
        codeHippodar::roosterinfo.rdatum = QString::fromLatin1(datum);
        // The handler is registered again each round. It records the object name of whichever
        // dialog toon_springrekenmachine opens.
        ui.on_dialog<QDialog>([&geopend](QDialog& d) { geopend << d.objectName(); });
        RekenmachineSpringenKeuze::toon_springrekenmachine(nullptr);
    }
    EXPECT_EQ(geopend, (QStringList{QStringLiteral("frmRekenmachineSpringenV4"),
                                    QStringLiteral("frmRekenmachineSpringenV5")}));
}

TEST_F(Vensters, OlderCalculatorByKeyboardAndPicker)
{
    // Registered before the window is made; the picker registration is cleared again at the end of
    // the test.
    frmRekenmachineSpringenV5::registreer_vensters();
    maak_rooster(22, 2);
    codeHippodar::roosterinfo.rdatum = QStringLiteral("15-03-2023");
    frmRekenmachineSpringenV4 venster;
    toon(venster);
    // The older window keeps its own captions and child names: sevFrame1 and Label3 exist, while
    // grdStijl(1) and txtTipTop do not.
    EXPECT_EQ(venster.frameHindernissen->title(), QStringLiteral("Strafseconden per hindernis"));
    EXPECT_NE(venster.findChild<QGroupBox*>(QStringLiteral("sevFrame1")), nullptr);
    EXPECT_NE(venster.findChild<QLabel*>(QStringLiteral("Label3")), nullptr);
    EXPECT_EQ(venster.findChild<QWidget*>(QStringLiteral("grdStijl(1)")), nullptr);
    EXPECT_EQ(venster.txtTipTop, nullptr);

    venster.gridHindernissen->setFocus();
    // One key in the obstacle grid writes 5 into row 2 and carries it into the penalty-time box.
    QTest::keyClicks(venster.gridHindernissen, QStringLiteral("1"));
    EXPECT_EQ(venster.model.gridHindernissen.TextMatrix(2, 1), QStringLiteral("5"));
    EXPECT_EQ(venster.txtStrafTijd->text(), QStringLiteral("5"));

    QString x6;
    // The handler stores the text of the X6 line before choosing row 2, so the line's wording can
    // be checked after the dialog closes.
    ui.on_dialog<frmMinimarathonStraffen>([&x6](frmMinimarathonStraffen& picker) {
        for (int i = 0; i < picker.List2->count(); ++i)
            if (picker.List2->item(i)->text().startsWith(u"X6"))
                x6 = picker.List2->item(i)->text();
        picker.List2->setCurrentRow(2);
    });
    // A click on row 0 of column 2 opens the picker. Choosing row 2 puts its code X3 in that cell
    // and its 15 seconds in row 2.
    const QRect cel = venster.gridHindernissen->visualRect(venster.gridHindernissen->model()->index(0, 2));
    QTest::mouseClick(venster.gridHindernissen->viewport(), Qt::LeftButton, {}, cel.center());
    EXPECT_EQ(venster.model.gridHindernissen.TextMatrix(0, 2), QStringLiteral("X3"));
    EXPECT_EQ(venster.model.gridHindernissen.TextMatrix(2, 2), QStringLiteral("15"));
    // The older wording of X6, not the longer one the picker shows in the V5 picker test.
    EXPECT_TRUE(x6.contains(QStringLiteral("Afstijgen groom (1e of 2e keer)"))) << x6.toStdString();
    // Clears the picker registration so that later tests do not open it.
    codeMinimarathon::registreer_strafseconden_venster(nullptr);
}

// Length 450 at tempo 350 gives 450/350 × 60 = 77.14 s, shown rounded up to 78. An allowed time of
// 80 gives back a tempo of 450 × 60 / 80 = 337.5, shown as 338. A length of 0 empties the allowed
// time.
TEST_F(Vensters, AllowedTimeDialogDerivesAsTyped)
{
    codeHippodar::singlesignin = 1;
    codeHippodar::veldorineeditrubriek = 1;
    codeRubrieken::rubrieken[1].id = QStringLiteral("1");
    codeRubrieken::rubrieken[1].discode = QStringLiteral("S");
    codeRubrieken::geselecteerde_rubrieken = QStringLiteral("1");
    frmRubriekVraagToegestaneTijd venster;
    toon(venster);
    typ(venster.txtLengte[1], QStringLiteral("450"));
    // The letter is refused as it is typed, so only the digits 350 arrive.
    typ(venster.txtTempo[1], QStringLiteral("3a50"));
    EXPECT_EQ(venster.txtTempo[1]->text(), QStringLiteral("350"));
    EXPECT_EQ(venster.txtToegestaneTijd[1]->text(), QStringLiteral("78"));
    typ(venster.txtToegestaneTijd[1], QStringLiteral("80"));
    EXPECT_EQ(venster.txtTempo[1]->text(), QStringLiteral("338"));
    typ(venster.txtLengte[1], QStringLiteral("0"));
    EXPECT_EQ(venster.txtToegestaneTijd[1]->text(), QString());

    // The comma becomes a point and the second slash is refused, leaving "1.4/".
    typ(venster.txtStrafpuntenPerSeconde[2], QStringLiteral("1,4//"));
    EXPECT_EQ(venster.txtStrafpuntenPerSeconde[2]->text(), QStringLiteral("1.4/"));
    typ(venster.txtStrafpuntenPerSeconde[2], QStringLiteral("14"));
    // The focus moves elsewhere first, so the check below shows that OK sends it back to the
    // refused box.
    venster.txtLengte[3]->setFocus();
    QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    // "14" without a slash is refused with one message. The dialog stays open and the focus goes
    // back to the refused box.
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), venster.txtStrafpuntenPerSeconde[2]);
    EXPECT_TRUE(venster.isVisible());

    typ(venster.txtStrafpuntenPerSeconde[2], QStringLiteral("1/"));
    QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    EXPECT_EQ(venster.result(), QDialog::Accepted);
    // After acceptance the typed values are stored in class 1, including the tempo 338 derived
    // earlier.
    EXPECT_EQ(codeRubrieken::rubrieken[1].sps[2], QStringLiteral("1/"));
    EXPECT_EQ(codeRubrieken::rubrieken[1].tem[1], QStringLiteral("338"));
}

TEST_F(Vensters, LogWindowOkOnlyAndEmptiedHoweverItCloses)
{
    // Forces a wheel mouse to be present. The unique_ptr's deleter resets the detection when the
    // test leaves, even after a failed check.
    codeScrollMouseDtetection::zet_scrollmuis_aanwezig_voor_test(true);
    codeScrollMouseDtetection::detecteer_scrollmuis(false);
    const std::unique_ptr<void, void (*)(void*)> wiel_terug(this, [](void*) { codeScrollMouseDtetection::reset_scrollmuis(); });
    // The last three headings are empty and cancel is not allowed, so the window shows only OK.
    codeWijzigingenlog::wijzigingenlog.koppen = {"Rooster", "Combinatie", "", "", ""};
    codeWijzigingenlog::wijzigingenlog.annuleren = false;
    codeWijzigingenlog::log_regel_toevoegen("4", "A met B", "1", "6", "7");
    {
        frmLOG venster;
        toon(venster);
        EXPECT_FALSE(venster.btnCancel->isVisible());
        EXPECT_EQ(venster.model.MSFlexGrid1.Rows(), 3);
        // OK sits to the right of Print.
        EXPECT_GT(venster.btnOK->x(), venster.btnPrint->x());
        EXPECT_TRUE(codeScrollMouse::is_gehaakt(&venster)); // the wheel scrolls the log
        // Closing by the close box counts as cancelled and unhooks the wheel before the window is
        // destroyed.
        venster.close(); // the close box
        EXPECT_TRUE(codeHippodar::geannuleerd);
        EXPECT_FALSE(codeScrollMouse::is_gehaakt(&venster));
    }
    // The log is emptied whichever way the window ends, here once the window has left scope.
    EXPECT_FALSE(codeWijzigingenlog::log_heeft_regels());

    codeWijzigingenlog::wijzigingenlog.annuleren = true;
    codeWijzigingenlog::log_regel_toevoegen("4", "A met B", "1", "6", "7");
    frmLOG venster;
    toon(venster);
    // With cancel allowed the Cancel button shows, yet OK still empties the log and leaves
    // geannuleerd false.
    EXPECT_TRUE(venster.btnCancel->isVisible());
    QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    EXPECT_EQ(venster.result(), QDialog::Accepted);
    EXPECT_FALSE(codeHippodar::geannuleerd);
    EXPECT_FALSE(codeWijzigingenlog::log_heeft_regels());
}

TEST_F(Vensters, ClassListSeparatorAloneIsNoChoice)
{
    codeHippodar::singlesignin = 1;
    codeHippodar::veldorineeditrubriek = 1;
    codeHippodar::roosterinfo.rrubi = QStringLiteral("1,2/5");
    for (int r : {1, 2, 5}) {
        codeRubrieken::rubrieken[size_t(r)].id = QString::number(r);
        codeRubrieken::rubrieken[size_t(r)].oms = QStringLiteral("Klasse %1").arg(r);
    }
    frmRubrieken venster;
    toon(venster);
    // Four items: classes 1 and 2, the separator, and class 5. Item 2 is the separator.
    ASSERT_EQ(venster.lstRubrieken->count(), 4);
    venster.lstRubrieken->item(2)->setSelected(true);
    // With only the separator selected, no class is chosen. The click gives one message and makes
    // no service call.
    QTest::mouseClick(venster.btnBewerkenToegestaneTijd, Qt::LeftButton);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Selecteer 1 of meer rubrieken.")});
    EXPECT_TRUE(diensten.calls.isEmpty());
}
