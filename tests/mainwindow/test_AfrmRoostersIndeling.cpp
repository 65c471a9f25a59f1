/*
 * Tests two parts of the schedule window. indeling places every control for a given window size,
 * starting from a design Controls. TimerPosition runs on each tick: it restores narrow columns,
 * places the round controls after the grid changes and starts queued uploads. The Positietimer
 * fixture sets up the grid and points PAD_BIN at a temporary folder holding an empty file named
 * Zendrik. It also records the shell starts and the window-service calls.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/AfrmRoostersIndeling.h"
#include "mainwindow/AfrmRoostersModel.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "publication/codePublicatielijst.h"
#include "core/codeHippodarPaden.h"
#include "support/RecordingShell.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <limits>

using namespace AfrmRoostersIndeling;

namespace {

// Builds the design layout that indeling receives, with each Plaats given as left, top, width and
// height.
Controls ontwerp()
{
    Controls o;
    for (int i = 1; i <= 4; ++i)
        o.Line[i] = {0, 300 * i, 1000, 30};
    o.lblRingmeesterMutatie = {5000, 2300, 2400, 255};
    o.grdRooster = {120, 2940, 5000, 4000};
    o.frameRoosterinstellingen = {60, 30, 5000, 1440};
    o.picContainer = {5000, 90, 3000, 1320};
    o.lblRoosterRingNaam = {2220, 360, 100, 255};
    o.lblRoosterDagTijd = {1620, 630, 100, 255};
    o.lblRoosterRubriekOmschrijvingen = {1620, 900, 100, 255};
    o.lblRoosterPrijzenklassen = {1620, 1170, 100, 255};
    o.Picture1 = {0, 1545, 100, 720};
    o.lblCombinatie = {900, 100, 8000, 255};
    return o;
}

} // namespace

TEST(AfrmRoostersIndeling, WideNarrowAndLowWindows)
{
    struct Geval {
        double breedte, hoogte;
        int32_t W, gridhoogte;
    };
    // Grid height is the window height minus the grid top of 2940 minus 420, so 9000 gives 5640. A
    // 9000-wide window is laid out as 13800 wide. A height of 3000 would leave a negative height,
    // so the grid keeps 1600.
    const Geval gevallen[] = {
        {18000.4, 9000, 18000, 9000 - 2940 - 420}, // wide
        {9000, 9000, 13800, 9000 - 2940 - 420},    // narrow: laid out as 13800
        {18000, 3000, 18000, 1600},                // very low: the grid keeps 1600
    };
    for (const Geval& g : gevallen) {
        const Controls c = indeling(g.breedte, g.hoogte, ontwerp());
        // The lines and Picture1 take the rounded real width, not the layout width W, so 18000.4
        // gives 18000 and 9000 stays 9000.
        const int32_t binnen = int32_t(std::round(g.breedte));
        EXPECT_EQ(c.Line[3], (Plaats{0, 900, binnen, 30}));
        // Right-aligned means W minus the 120 margin minus its own 2400 width, so 18000 gives
        // 15480.
        EXPECT_EQ(c.lblRingmeesterMutatie, (Plaats{g.W - 120 - 2400, 2300, 2400, 255}));
        EXPECT_EQ(c.grdRooster, (Plaats{120, 2940, g.W - 120 - 120, g.gridhoogte}));
        // The status bar sits 90 below the grid's bottom edge.
        EXPECT_EQ(c.statusbalk, (Plaats{120, 2940 + g.gridhoogte + 90, g.W - 240, 255}));
        EXPECT_EQ(c.frameRoosterinstellingen.breedte, g.W - 60 - 120);
        // picContainer keeps a 90 margin on the right, and the labels stretch to 120 short of it.
        // At W 18000, p is 14910 and the ring label is 14910 - 2220 - 120 = 12570 wide.
        const int32_t p = g.W - 90 - 3000;
        EXPECT_EQ(c.picContainer, (Plaats{p, 90, 3000, 1320}));
        EXPECT_EQ(c.lblRoosterRingNaam, (Plaats{2220, 360, p - 2220 - 120, 255}));
        EXPECT_EQ(c.lblRoosterPrijzenklassen.breedte, p - 1620 - 120);
        EXPECT_EQ(c.Picture1.breedte, binnen);
        // lblCombinatie moves to left 240 and sits its own height above the grid: 2940 - 255 =
        // 2685.
        EXPECT_EQ(c.lblCombinatie, (Plaats{240, 2940 - 255, 8000, 255}));
    }
}

// Huge sizes are clamped to the int32 range instead of wrapping. With a width of -1e300, the grid
// uses the 13800 minimum and becomes 13560 wide. A NaN height gives the 1600 floor, and Picture1
// takes the clamped raw width, int32 min.
TEST(AfrmRoostersIndeling, ExtremeSizesNeverWrapAround)
{
    constexpr int32_t grootst = std::numeric_limits<int32_t>::max();
    Controls c = indeling(1e300, 1e300, ontwerp());
    EXPECT_EQ(c.grdRooster.breedte, grootst);
    EXPECT_EQ(c.grdRooster.hoogte, grootst);
    EXPECT_EQ(c.statusbalk.boven, grootst);
    c = indeling(-1e300, std::numeric_limits<double>::quiet_NaN(), ontwerp());
    EXPECT_EQ(c.grdRooster.breedte, 13800 - 240);
    EXPECT_EQ(c.grdRooster.hoogte, 1600);
    EXPECT_EQ(c.Picture1.breedte, std::numeric_limits<int32_t>::min());
}

namespace {

class Positietimer : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeHippodar::init_kolomnummers();
        codeHippodar::init_kolombreedtes();
        AfrmRoostersModel::grdRooster_inrichten();
        codeHippodar::grdRooster().set_geometry(120, 2940, 40000, 4000);
        codeHippodar::paden[codeHippodar::PAD_BIN] = map.path() + u'/';
        QFile uploader(codeHippodar::paden[codeHippodar::PAD_BIN] + u"Zendrik"_qs);
        ASSERT_TRUE(uploader.open(QIODevice::WriteOnly));
    }
    // Each upload started is noted with the count it started on.
    void tik(int aantal)
    {
        for (int i = 0; i < aantal; ++i) {
            const size_t voor = shell.started.size();
            timer.TimerPosition_Timer(codeHippodar::grdRooster());
            if (shell.started.size() > voor)
                diensten.calls << u"ftp_upload_volgende@%1"_qs.arg(timer.teller);
        }
    }
    QTemporaryDir map;
    RecordingShell shell;
    RecordingMainWindowServices diensten;
    TimerPosition timer;
};

} // namespace

// After the first check, placement is expected only on ticks that follow a column width, scroll or
// geometry change.
TEST_F(Positietimer, UploadsOnThreeAndSevenRoundControlsOnlyAfterAChange)
{
    // Outside a jumping schedule a placement hides the round buttons: a shown one tells it did not run.
    const auto geplaatst = [this] {
        // Reports whether the round button was hidden, then shows it again so the next check
        // starts fresh.
        const bool ja = !diensten.opt[1].zichtbaar;
        diensten.opt[1].zichtbaar = true;
        return ja;
    };
    // The first call only resets the button.
    geplaatst();
    tik(1);
    EXPECT_FALSE(geplaatst());
    tik(1);
    EXPECT_TRUE(geplaatst()); // the first check always counts as a change
    tik(10);
    EXPECT_FALSE(geplaatst());
    codeHippodar::grdRooster().setColWidth(5, 3000);
    tik(1);
    EXPECT_FALSE(geplaatst()); // counter 3: not a placement tick
    tik(1);
    EXPECT_TRUE(geplaatst());
    codeHippodar::grdRooster().setLeftCol(7);
    tik(2);
    EXPECT_TRUE(geplaatst());
    codeHippodar::grdRooster().set_geometry(120, 2940, 20000, 4000);
    tik(2);
    EXPECT_TRUE(geplaatst());

    diensten.calls.clear();
    // Three files are queued at counter 8. Ten ticks then run counters 9, 0, 1 up to 8. Uploads
    // start on 3 and 7, which leaves one file queued.
    codePublicatielijst::lstFTPfilesExtern = QStringList{u"/a.htm\t\tr"_qs, u"/b.htm\t\tr"_qs, u"/c.htm\t\tr"_qs};
    tik(10);
    EXPECT_EQ(codePublicatielijst::lstFTPfilesExtern.size(), 1);
    EXPECT_EQ(diensten.calls.filter(u"ftp"_qs), (QStringList{u"ftp_upload_volgende@3"_qs, u"ftp_upload_volgende@7"_qs}));
}

// Column widths are restored only on the tick that brings the counter to 9. The rider column goes
// from 100 to 300 and kolom20 from 100 to 120, while widths of 10 and 0 are left alone. The tenth
// tick wraps the counter back to 0.
TEST_F(Positietimer, NarrowColumnsSpringBackOnceASecond)
{
    FlexGrid& grid = codeHippodar::grdRooster();
    const auto& k = codeHippodar::kolommen;
    grid.setColWidth(k.ruiter, 100);
    grid.setColWidth(k.kolom20, 100);
    grid.setColWidth(k.paard, 10);
    grid.setColWidth(k.land, 0);
    tik(8);
    EXPECT_EQ(grid.ColWidth(k.ruiter), 100);
    tik(1);
    EXPECT_EQ(timer.teller, 9);
    EXPECT_EQ(grid.ColWidth(k.ruiter), 300);
    EXPECT_EQ(grid.ColWidth(k.kolom20), 120);
    EXPECT_EQ(grid.ColWidth(k.paard), 10);
    EXPECT_EQ(grid.ColWidth(k.land), 0);
    tik(1);
    EXPECT_EQ(timer.teller, 0);
}
