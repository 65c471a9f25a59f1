/*
 * Drives two small choice dialogs through scripted clicks and keystrokes, and checks the shared
 * globals they read when they open and write when they close. The script registered with on_dialog
 * runs while show_modal shows the dialog. Anything the script captures is therefore checked only
 * after show_modal returns.
 */
#include "mainwindow/ui/frmBeste25Procent.h"
#include "mainwindow/ui/frmHC.h"

#include "core/codeHippodar.h"

#include "support/ScriptedUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

TEST(frmBeste25Procent, TypedNumberTrimmedEmptyStaysOpen)
{
    ScriptedUi ui;
    // With order 2, the fourth label reads the rank-order sentence, and the preset count appears
    // in the field.
    beste25_aantal = "3";
    beste25_volgorde = 2;
    QString gezien;
    ui.on_dialog<frmBeste25Procent>([&](frmBeste25Procent& v) {
        EXPECT_EQ(v.windowTitle(), "Beste 25  procent");
        EXPECT_EQ(v.Label[3]->text(), "De combinaties worden geplaatst in volgorde van rang.");
        gezien = v.txtAantal->text();
        v.txtAantal->clear();
        // An emptied field is refused, so OK leaves the dialog open.
        v.btnOK->click();
        EXPECT_TRUE(v.isVisible());
        QTest::keyClicks(v.txtAantal, " 5 ");
        v.btnOK->click();
    });
    frmBeste25Procent venster;
    EXPECT_EQ(beste25_aantal, "") << "every way out but OK reads as cancelled";
    ui.show_modal(venster);
    EXPECT_EQ(gezien, "3");
    // The typed " 5 " is stored trimmed.
    EXPECT_EQ(beste25_aantal, "5");
}

TEST(frmHC, PresetAndChoice)
{
    ScriptedUi ui;
    hc_keuze = "2";
    ui.on_dialog<frmHC>([](frmHC& v) {
        EXPECT_TRUE(v.optHC[2]->isChecked());
        v.optHC[0]->click();
        v.btnOK->click();
    });
    frmHC venster;
    ui.show_modal(venster);
    EXPECT_EQ(hc_keuze, "0");
    EXPECT_FALSE(geannuleerd);

    // A preset of -1 checks no option in frmHC2, so OK without a choice must not close it.
    hc_keuze = "-1";
    ui.on_dialog<frmHC2>([](frmHC2& v) {
        EXPECT_FALSE(v.optHC[0]->isChecked() || v.optHC[1]->isChecked());
        v.btnOK->click();
        EXPECT_TRUE(v.isVisible()) << "no choice: stays open";
        v.optHC[1]->click();
        v.btnOK->click();
    });
    frmHC2 venster2;
    ui.show_modal(venster2);
    EXPECT_EQ(hc_keuze, "1");
}

} // namespace
