/*
 * Drives the combination-number dialog through ScriptedUi. Each script registered with on_dialog
 * acts on the next frmWijzigCombinatienummer that show_modal opens. Each test then checks the
 * dialog result together with the shared nieuw_combinatienummer and geannuleerd values that
 * SchoneToestand resets for every test.
 */
#include "model/ui/frmWijzigCombinatienummer.h"

#include "core/codeHippodar.h"
#include "support/Afgekapt.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class WijzigCombinatienummerVenster : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The number the dialog starts from: the first test sees it in the text field, and the
        // cancel test expects it back unchanged.
        nieuw_combinatienummer = QStringLiteral("NL-7");
    }
    ScriptedUi ui;
};
} // namespace

TEST_F(WijzigCombinatienummerVenster, TypedByKeysAndConfirmedWithTheOkButton)
{
    QString kop;
    ui.on_dialog<frmWijzigCombinatienummer>([&](frmWijzigCombinatienummer& venster) {
        kop = venster.windowTitle() + u'|' + venster.txtCombinatieNummer->text() + u'|' + venster.btnOK->text()
            + u'|' + venster.btnCancel->text();
        // Selecting all first makes the typed keys replace NL-7 instead of being added to it.
        // After Backspace drops the trailing a, the field holds " nl-12", which the expectation
        // shows is stored trimmed and upper-cased as NL-12.
        venster.txtCombinatieNummer->selectAll();
        QTest::keyClicks(venster.txtCombinatieNummer, QStringLiteral(" nl-12a"));
        QTest::keyClick(venster.txtCombinatieNummer, Qt::Key_Backspace);
        QTest::keyClick(venster.txtCombinatieNummer, Qt::Key_Tab);
        QTest::keyClick(venster.btnOK, Qt::Key_Space);
    });
    frmWijzigCombinatienummer venster;
    EXPECT_EQ(Ui::instance().show_modal(venster), QDialog::Accepted);
    EXPECT_EQ(kop, QStringLiteral("Wijzg het combinatienummer|NL-7|&OK|&Annuleren"));
    EXPECT_FALSE(geannuleerd);
    EXPECT_EQ(nieuw_combinatienummer, QStringLiteral("NL-12"));
}

TEST_F(WijzigCombinatienummerVenster, CancelAndTheCloseBoxKeepTheCallersNumber)
{
    ui.on_dialog<frmWijzigCombinatienummer>([](frmWijzigCombinatienummer& venster) {
        venster.txtCombinatieNummer->setText(QStringLiteral("99"));
        QTest::mouseClick(venster.btnCancel, Qt::LeftButton);
    });
    ui.on_dialog<frmWijzigCombinatienummer>([](frmWijzigCombinatienummer& venster) {
        venster.txtCombinatieNummer->setText(QStringLiteral("98"));
        venster.close();
    });
    // The two scripts are used in the order they were registered: the first pass presses Cancel
    // and the second closes the window, and both must leave NL-7.
    for (int keer = 0; keer < 2; ++keer) {
        frmWijzigCombinatienummer venster;
        EXPECT_EQ(Ui::instance().show_modal(venster), QDialog::Rejected);
        EXPECT_TRUE(geannuleerd);
        EXPECT_EQ(nieuw_combinatienummer, QStringLiteral("NL-7"));
    }
}

TEST_F(WijzigCombinatienummerVenster, NoCaptionIsCutOffInTheFormFont)
{
    // A four-digit number fills the field, so the caption check sees the form holding a wide
    // value.
    nieuw_combinatienummer = QStringLiteral("3999");
    EXPECT_EQ(afgekapt_getoond<frmWijzigCombinatienummer>(), "");
}
