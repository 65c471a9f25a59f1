/*
 * Tests kleur_myFormGridSelectie, which paints the selected rows of a grid in the settings'
 * selection colour with a matching text colour and keeps the painted range in the grid's Tag as
 * "first\tlast". A later call repaints only rows that leave or enter the range and the current
 * row, giving leaving rows the background again. A clearing call restores the background, empties
 * the Tag and leaves the grid redrawing. kleur_vaste_cellen greys the fixed cells of one row.
 */
#include "model/codeHippodarGridselectie.h"

#include "core/codeKleuren.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/VbColor.h"

#include "Roostergrid.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// The expected text colour on this selection is whatever codeKleuren::contrastkleur returns for
// it.
constexpr int32_t selectie = 0x00FFFF; // yellow: near-black text
constexpr int32_t achtergrond = 0xEEEEEE;

class Gridselectie : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Twelve entry rows below the header, so rows 1 to 12 can be selected.
        schoon_roostergrid(QStringList(12, "1"));
        grid_selectiekleurwaarde = selectie;
        grid_achtergrondkleurwaarde = achtergrond;
    }

    // Puts the current cell at row van and the selection end at row tot, both in column 8, then
    // paints without clearing.
    static void selecteer(int van, int tot)
    {
        grdRooster().set_current_cell(van, 8);
        grdRooster().set_selection_end(tot, 8);
        kleur_myFormGridSelectie(grdRooster(), false);
    }
    // The painted rows, by the colour of their first painted column.
    static QList<int> geverfd()
    {
        QList<int> rijen;
        for (int rij = 1; rij < grdRooster().Rows(); ++rij)
            if (grdRooster().cell_format(rij, kolommen.pklasse).back_color == selectie)
                rijen << rij;
        return rijen;
    }
};

TEST_F(Gridselectie, MovingTheSelectionRepaintsOnlyItsEdgesAndTheCurrentRow)
{
    FlexGrid& grid = grdRooster();
    selecteer(3, 7);
    // Selecting rows 3 to 7 stores the Tag in first-to-last order.
    EXPECT_EQ(geverfd(), (QList<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(grid.Tag(), "3\t7");
    // Only the entry columns right of the fixed ones are painted, with a readable text colour.
    EXPECT_EQ(grid.cell_format(3, kolommen.restbedrag).back_color, selectie);
    EXPECT_EQ(grid.cell_format(3, kolommen.restbedrag).fore_color, codeKleuren::contrastkleur(selectie));
    EXPECT_EQ(grid.cell_format(3, kolommen.ruiter).back_color, 0);
    EXPECT_EQ(grid.cell_format(3, kolommen.kolom20).back_color, 0);
    EXPECT_EQ(grid.cell_format(3, kolommen.a[1]).back_color, 0);

    // Dragged from 9 up to 5: rows 3 and 4 cleared, 8 and 9 painted.
    grid.set_cell_format(6, kolommen.hc, {0x123456, 0, false}); // marks a row that must not be repainted
    // Row 6 stays inside both ranges and keeps its marker colour. This shows that rows shared by
    // the old and new range are not painted again.
    selecteer(9, 5);
    EXPECT_EQ(geverfd(), (QList<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(grid.Tag(), "5\t9");
    EXPECT_EQ(grid.cell_format(3, kolommen.pklasse).back_color, achtergrond);
    EXPECT_EQ(grid.cell_format(3, kolommen.pklasse).fore_color, vbcolor::vbWindowText);
    EXPECT_EQ(grid.cell_format(6, kolommen.hc).back_color, 0x123456);
    // The Tag is stored in ascending order, but the grid's own current row and selection end stay
    // as the drag left them.
    EXPECT_EQ(grid.Row(), 9);
    EXPECT_EQ(grid.RowSel(), 5);

    // Clearing empties the Tag; a schedule colour of its own is the background then.
    roosterinfo.rbgcs = "blauw";
    roosterinfo.rbgcv = 0xFF0000;
    // With rbgcs non-empty, rbgcv 0xFF0000 replaces grid_achtergrondkleurwaarde as the colour the
    // cleared rows get.
    kleur_myFormGridSelectie(grid, true);
    EXPECT_EQ(geverfd(), QList<int>{});
    EXPECT_EQ(grid.cell_format(7, kolommen.pklasse).back_color, 0xFF0000);
    EXPECT_EQ(grid.Tag(), "");
    EXPECT_FALSE(kleuren_bezig);
    EXPECT_TRUE(grid.Redraw());

    // A clearing call with an empty Tag changes nothing.
    const flex::CellFormat voor = grid.cell_format(7, kolommen.pklasse);
    // The Tag is now empty, so there is no remembered range and the second clearing call leaves
    // the formats as they were.
    kleur_myFormGridSelectie(grid, true);
    EXPECT_EQ(grid.cell_format(7, kolommen.pklasse), voor);
}

// On a grid that is not the schedule grid, every column right of column 0 is painted on rows 2 and
// 3. The system highlight colour pairs with vbHighlightText instead of a computed contrast.
TEST_F(Gridselectie, SystemHighlightGivesHighlightTextAndOtherGridsPaintAllScrollableColumns)
{
    grid_selectiekleurwaarde = vbcolor::vbHighlight;
    FlexGrid ander;
    ander.setCols(4);
    ander.setRows(5);
    ander.set_current_cell(2, 1);
    ander.set_selection_end(3, 1);
    kleur_myFormGridSelectie(ander, false);
    EXPECT_EQ(ander.cell_format(2, 3).back_color, vbcolor::vbHighlight);
    EXPECT_EQ(ander.cell_format(3, 1).fore_color, vbcolor::vbHighlightText);
    EXPECT_EQ(ander.cell_format(2, 0).back_color, 0);
    EXPECT_EQ(ander.cell_format(4, 1).back_color, 0);
}

// On pause row 2 the kolom20 text is erased, the live column takes the grid's BackColor and b(4)
// turns button face, while a(1) is untouched. Only with useextendedbarragefunctions is a(6)
// greyed, and only on the pause row, not on entry row 3.
TEST_F(Gridselectie, FixedCellsOfARowGreyedPauseScoresOnlyWithExtendedJumpOffs)
{
    FlexGrid& grid = grdRooster();
    grid.setTextMatrix(2, kolommen.inr, "P");
    grid.setTextMatrix(2, kolommen.kolom20, "x");
    grid.setBackColor(0x010203);
    kleur_vaste_cellen(grid, 2);
    EXPECT_EQ(grid.TextMatrix(2, kolommen.kolom20), "");
    EXPECT_EQ(grid.cell_format(2, kolommen.live).back_color, 0x010203);
    EXPECT_EQ(grid.cell_format(2, kolommen.b[4]).back_color, vbcolor::vbButtonFace);
    EXPECT_EQ(grid.cell_format(2, kolommen.a[1]).back_color, 0);
    wedstrijdinfo.useextendedbarragefunctions = true;
    kleur_vaste_cellen(grid, 2);
    kleur_vaste_cellen(grid, 3);
    EXPECT_EQ(grid.cell_format(2, kolommen.a[6]).back_color, vbcolor::vbButtonFace);
    EXPECT_EQ(grid.cell_format(3, kolommen.a[6]).back_color, 0);
}

} // namespace
