/*
 * Checks the empty schedule grid that Form_Load builds on the main window: its title, 33 columns
 * of which 6 are fixed, and a sample of header texts, widths and alignments. It also checks that
 * entry captions follow the output language. Both tests reset shared state and fill the column
 * numbers and widths before creating the window, because the grid is reached through the shared
 * grdRooster() rather than through the window.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "support/SchoneToestand.h"

#include "support/RecordingMainWindowServices.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(AfrmRoosters, LoadShowsTheEmptyScheduleGrid)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    RecordingMainWindowServices diensten;
    AfrmRoosters venster;
    venster.Form_Load();

    EXPECT_EQ(venster.windowTitle(), u"Hippodar 3.5 Veldorineprogramma - [naamloos]"_qs);
    const FlexGrid& grid = grdRooster();
    EXPECT_EQ(grid.Cols(), 33);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 6);
    // Columns sampled by index. Columns 23 and 32 load with width 0, so they start hidden, and
    // each column's header alignment must equal its cell alignment.
    const struct { int kolom; const char16_t* kop; int breedte; int uitlijning; } kolommen_[] = {
        {0, u"nr.", 1050, flex::flexAlignRightCenter},    {5, u"Ruiter", 2400, flex::flexAlignLeftCenter},
        {9, u"Paard/Pony", 1680, flex::flexAlignLeftCenter}, {17, u"Proef", 960, flex::flexAlignCenterCenter},
        {20, u"", 150, flex::flexAlignCenterCenter},      {21, u"ptn", 660, flex::flexAlignRightCenter},
        {26, u"xq3", 660, flex::flexAlignRightCenter},    {29, u"", 660, flex::flexAlignRightCenter},
        {23, u"", 0, flex::flexAlignRightCenter},         {32, u"", 0, flex::flexAlignRightCenter},
    };
    for (const auto& c : kolommen_) {
        EXPECT_EQ(grid.TextMatrix(0, c.kolom), QString::fromUtf16(c.kop)) << c.kolom;
        EXPECT_EQ(grid.ColWidth(c.kolom), c.breedte) << c.kolom;
        EXPECT_EQ(grid.ColAlignment(c.kolom), c.uitlijning) << c.kolom;
        EXPECT_EQ(grid.FixedAlignment(c.kolom), c.uitlijning) << c.kolom;
    }
}

TEST(AfrmRoosters, EntryCaptionsFollowTheOutputLanguage)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    // Set before Form_Load because the captions are written at load time. It is cleared afterwards
    // so later tests see the default language, while the captions already in the grid stay
    // English.
    uitvoertaal = u"EN"_qs;
    RecordingMainWindowServices diensten;
    AfrmRoosters venster;
    venster.Form_Load();
    uitvoertaal.clear();
    EXPECT_EQ(grdRooster().TextMatrix(0, kolommen.ruiter), u"Rider"_qs);
    EXPECT_EQ(grdRooster().TextMatrix(0, kolommen.paard), u"Horse/pony"_qs);
    EXPECT_EQ(grdRooster().TextMatrix(0, kolommen.nr), u"nr."_qs); // not translated
}
