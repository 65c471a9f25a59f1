/*
 * Checks that kleur_rijen_zonder_combinatienummer, with markeercombinatienummerlozen switched on,
 * gives the cnr cell a light blue background on rows whose entry record has a co field that is not
 * numeric or is empty. Once the number is corrected, it resets that background and restores the
 * window text colour.
 */
#include "model/codeHippodarCombinatienummerkleur.h"

#include "platform/VbColor.h"

#include "Roostergrid.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

TEST(Combinatienummerkleur, TextNumbersMarkedAndCorrectedNumbersCleared)
{
    // Each row holds the entry number of its text: rows 1 to 3 hold entries 1 to 3, row 4 is a
    // pause, row 5 holds entry 4001 and row 6 holds entry 4.
    FlexGrid& grid = schoon_roostergrid({"1", "2", "3", "P", "4001", "4"});
    markeercombinatienummerlozen = true;
    regelrecords[1] = "co:NL-AB";
    regelrecords[2] = "co:12345";
    regelrecords[3] = "co:NL-AB\ttype:extra";
    regelrecords[4] = "co:";
    grid.set_cell_format(4, kolommen.cnr, {0x111111, 0, false});

    kleur_rijen_zonder_combinatienummer();
    const auto achtergrond = [&](int rij) { return grid.cell_format(rij, kolommen.cnr).back_color; };
    EXPECT_EQ(achtergrond(1), 0xA0A0FF);
    // Row 6 is entry 4, whose co field is empty, so it is marked like the textual number of entry
    // 1.
    EXPECT_EQ(achtergrond(6), 0xA0A0FF);
    EXPECT_EQ(achtergrond(2), 0);
    EXPECT_EQ(achtergrond(3), 0);
    EXPECT_EQ(grid.cell_format(2, kolommen.paard).fore_color, vbcolor::vbWindowText);
    EXPECT_EQ(grid.cell_format(2, kolommen.b[6]).fore_color, vbcolor::vbWindowText);
    // Pauses and numbers without a record are skipped.
    EXPECT_EQ(grid.cell_format(4, kolommen.cnr), (flex::CellFormat{0x111111, 0, false}));
    EXPECT_EQ(grid.cell_format(5, kolommen.cnr).fore_color, 0);

    // A numeric co field on a second run clears the mark it set before and leaves the grid
    // redrawing.
    regelrecords[1] = "co:12";
    kleur_rijen_zonder_combinatienummer();
    EXPECT_EQ(achtergrond(1), 0);
    EXPECT_EQ(grid.cell_format(1, kolommen.cnr).fore_color, vbcolor::vbWindowText);
    EXPECT_TRUE(grid.Redraw());
}

} // namespace
