#include "model/ui/frmWijzigCombinatienummer.h"

#include "core/codeHippodar.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class WijzigCombinatienummer : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        nieuw_combinatienummer = QStringLiteral("NL-7");
    }
    ScriptedUi ui;
};
} // namespace

TEST_F(WijzigCombinatienummer, LoadShowsTheNumberAndSetsCancelled)
{
    frmWijzigCombinatienummer venster;
    EXPECT_TRUE(geannuleerd);
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Wijzg het combinatienummer"));
    EXPECT_EQ(venster.txtCombinatieNummer->text(), QStringLiteral("NL-7"));
    EXPECT_EQ(venster.btnOK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(venster.btnCancel->text(), QStringLiteral("&Annuleren"));
}

TEST_F(WijzigCombinatienummer, TypedLettersBecomeCapitals)
{
    frmWijzigCombinatienummer venster;
    venster.txtCombinatieNummer->clear();
    venster.show();
    QTest::keyClicks(venster.txtCombinatieNummer, QStringLiteral("nl-12a"));
    EXPECT_EQ(venster.txtCombinatieNummer->text(), QStringLiteral("NL-12A"));
    QTest::keyClick(venster.txtCombinatieNummer, Qt::Key_Backspace);
    EXPECT_EQ(venster.txtCombinatieNummer->text(), QStringLiteral("NL-12"));

    for (int toets : {int('q'), int('Q'), int('5'), int('-'), 0xE4, 8, 13}) {
        int KeyAscii = toets;
        venster.txtCombinatieNummer_KeyPress(KeyAscii);
        EXPECT_EQ(KeyAscii, toets >= 'a' && toets <= 'z' ? toets - 32 : toets) << toets;
    }
}

TEST_F(WijzigCombinatienummer, OkStoresTheTrimmedNumber)
{
    ui.on_dialog([](QDialog& d) {
        auto& venster = static_cast<frmWijzigCombinatienummer&>(d);
        venster.txtCombinatieNummer->setText(QStringLiteral("  NL-12  "));
        QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    });
    frmWijzigCombinatienummer venster;
    EXPECT_EQ(Ui::instance().show_modal(venster), QDialog::Accepted);
    EXPECT_FALSE(geannuleerd);
    EXPECT_EQ(nieuw_combinatienummer, QStringLiteral("NL-12"));
}

TEST_F(WijzigCombinatienummer, NoTabOrLineBreakReachesTheEntryRecord)
{
    frmWijzigCombinatienummer venster;
    venster.txtCombinatieNummer->setText(QStringLiteral("NL\t12\r\n3\n"));
    venster.btnOK_Click();
    EXPECT_EQ(nieuw_combinatienummer, QStringLiteral("NL 12 3"));
}

TEST_F(WijzigCombinatienummer, CancelAndCloseKeepTheCallersNumber)
{
    ui.on_dialog([](QDialog& d) {
        auto& venster = static_cast<frmWijzigCombinatienummer&>(d);
        venster.txtCombinatieNummer->setText(QStringLiteral("99"));
        QTest::mouseClick(venster.btnCancel, Qt::LeftButton);
    });
    ui.on_dialog([](QDialog& d) {
        static_cast<frmWijzigCombinatienummer&>(d).txtCombinatieNummer->setText(QStringLiteral("98"));
        d.close();
    });
    for (int keer = 0; keer < 2; ++keer) {
        frmWijzigCombinatienummer venster;
        EXPECT_EQ(Ui::instance().show_modal(venster), QDialog::Rejected);
        EXPECT_TRUE(geannuleerd);
        EXPECT_EQ(nieuw_combinatienummer, QStringLiteral("NL-7"));
    }
}
