/*
 * Checks how the import log dialog is shown over the main window: its captions, its window
 * buttons, a scroll mouse hook held only while it is open, and a layout derived from its grid. The
 * fixture resets the scroll mouse detection before the base class restores the rest of the program
 * state, so the detection forced in the test does not leak into other tests.
 */
#include "mainwindow/ui/frmImportLog.h"

#include "core/ui/codeSystemMetrics.h"
#include "files/codeImportLog.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/codeScrollMouse.h"
#include "platform/ui/codeScrollMouseDtetection.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/Tabs.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class frmImportLogTest : public SchoneToestand {
protected:
    void TearDown() override
    {
        codeScrollMouseDtetection::reset_scrollmuis();
        SchoneToestand::TearDown();
    }
    RecordingMainWindowServices hoofdvenster;
    ScriptedUi ui;
};

TEST_F(frmImportLogTest, ShownOverTheMainWindowSizedToItsGridAndClosedByOK)
{
    // Forces a scroll mouse to count as present and runs the detection, so the dialog is hooked
    // while it is shown.
    codeScrollMouseDtetection::zet_scrollmuis_aanwezig_voor_test(true);
    codeScrollMouseDtetection::detecteer_scrollmuis(false);
    // One added record; the grid shows its name, Eva, at row 2, column 3.
    codeImportLog::importlog_toegevoegd = QStringLiteral("\r\n") + tabs("toegevoegd||105|Eva||Hagel|||Z||8|||||");
    // Registration comes before toon_frmImportLog, and passing nullptr at the end undoes it.
    frmImportLog::registreer_als_venster();

    bool getoond = false;
    ui.on_dialog<frmImportLog>([&](frmImportLog& v) {
        getoond = true;
        EXPECT_EQ(v.windowTitle(), "Melding");
        EXPECT_EQ(v.sevFrame1->title(), "Toelichting");
        EXPECT_EQ(v.btnOK->text(), "&OK");
        EXPECT_FALSE(v.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(v.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(codeScrollMouse::is_gehaakt(&v));
        const FlexGrid& grid = v.model.MSFlexGrid1;
        // The grid is 720 twips high with no vertical scroll bar. The dialog's size is the model's
        // inner width and height converted from twips.
        EXPECT_EQ(v.MSFlexGrid1->height(), twips::to_pixels(720));
        EXPECT_EQ(v.MSFlexGrid1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The name column takes what the grid leaves after the others.
        EXPECT_EQ(grid.ColWidth(3), codeSystemMetrics::grid_restbreedte(*v.MSFlexGrid1, 3, -1, -1, false));
        // The right edge of OK lines up with the right edge of the grid.
        EXPECT_EQ(v.btnOK->geometry().right() + 1, v.MSFlexGrid1->geometry().right() + 1);
        EXPECT_EQ(v.size(), QSize(twips::to_pixels(v.model.Binnenbreedte), twips::to_pixels(v.model.Binnenhoogte)));
        EXPECT_EQ(grid.TextMatrix(2, 3), "Eva");
        QTest::mouseClick(v.btnOK, Qt::LeftButton);
        // Closing through OK removes the scroll mouse hook again.
        EXPECT_FALSE(codeScrollMouse::is_gehaakt(&v));
    });
    toon_frmImportLog();
    EXPECT_TRUE(getoond);
    registreer_frmImportLog(nullptr);
}

} // namespace
