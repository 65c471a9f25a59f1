// A window opened by a key takes the keys that follow, and the main window takes them back after it.
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur1.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/AfrmRoostersRekenmachine.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WindowFocus.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// The key as the keyboard sends it: to the widget with the focus in the active window.
void toets(Qt::Key key)
{
    // Uses whichever widget has the focus, so the key shows where focus really is. The ASSERT only
    // ends this helper when no widget has focus.
    QWidget* doel = QApplication::focusWidget();
    ASSERT_NE(doel, nullptr) << "no window takes the keys";
    QTest::keyClick(doel, key);
}

} // namespace

TEST(AfrmRoostersFocus, TheKeyAfterF5LandsInTheCalculatorAndTheOneAfterItInTheGrid)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
    const WindowFocus focus;
    registreer_vensters();
    {
        AfrmRoosters venster;
        venster.Form_Load();
        FlexGrid& grid = grdRooster();
        // A header plus one entry row with inr "5", so regelrecords[5] holds that row's data.
        grid.setRows(2);
        grid.setTextMatrix(1, kolommen.inr, QStringLiteral("5"));
        // The schedule supplies test code 12, its definition and discipline "D". Together with the
        // row's "dk:L1", the test expects this setup to make F5 open frmRekenmachineDressuurKur1.
        proeven_uit_rooster = true;
        rooster_proefcodes = {QStringLiteral("12")};
        rooster_proefdefinities = {QStringLiteral("L1 proef\t\tK")};
        roosterinfo.rdis = QStringLiteral("D");
        roosterinfo.rproeven = QStringLiteral("L1-L:12");
        regelrecords[5] = QStringLiteral("dk:L1\tca:A");
        // The current cell is a(1) of row 1 when F5 is pressed.
        grid.set_current_cell(1, kolommen.a[1]);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        venster.grdRooster->setFocus();

        bool getoond = false;
        // Runs while the calculator is open: it must become the active window with focus on its
        // score grid, take the 7 into its first score cell, and close on Escape.
        ui.on_dialog<frmRekenmachineDressuurKur1>([&](frmRekenmachineDressuurKur1& rekenmachine) {
            getoond = true;
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &rekenmachine; }));
            EXPECT_EQ(QApplication::focusWidget(), rekenmachine.grdScores);
            toets(Qt::Key_7);
            EXPECT_EQ(rekenmachine.model.grdScores.TextMatrix(1, 0), QStringLiteral("7"));
            toets(Qt::Key_Escape);
        });
        QTest::keyClick(venster.grdRooster, Qt::Key_F5);
        ASSERT_TRUE(getoond);
        // After the calculator closes, the main window must be active again with the focus back on
        // its grid.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &venster; }));
        EXPECT_EQ(QApplication::focusWidget(), venster.grdRooster);
    }
    // Clears the calculators that AfrmRoostersRekenmachine keeps between calls.
    AfrmRoostersRekenmachine::reset_rekenmachines();
    SchoneToestand::reset();
}
