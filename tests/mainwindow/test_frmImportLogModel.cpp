/*
 * Checks how frmImportLogModel lays out the three import lists (added, changed and removed lines)
 * and sizes the form around them. Each list is a run of tab-separated lines, each led by CRLF.
 * Form_Load turns them into a grid of one header row followed by blocks, each block preceded by a
 * blank row. It also computes the grid, frame, OK button and inner form sizes in twips. Each test
 * fills the global lists, calls Form_Load with a height, then reads MSFlexGrid1 and the placement
 * fields the load set.
 */
#include "mainwindow/frmImportLogModel.h"

#include "files/codeImportLog.h"
#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using namespace codeImportLog;

namespace {

const QString crlf = QStringLiteral("\r\n");

class frmImportLogModelTest : public SchoneToestand {
protected:
    // Joins every column of row r with "|" after dropping trailing empty cells. A sixteen-column
    // row can then be compared with a short string, and a blank separator row yields "".
    static QString rij(const FlexGrid& grid, int r)
    {
        QStringList cellen;
        for (int kolom = 0; kolom < grid.Cols(); ++kolom)
            cellen << grid.TextMatrix(r, kolom);
        while (!cellen.isEmpty() && cellen.last().isEmpty())
            cellen.removeLast();
        return cellen.join(u'|');
    }
    frmImportLogModel model;
};

TEST_F(frmImportLogModelTest, OneAddedEntry)
{
    importlog_toegevoegd = crlf + tabs("toegevoegd||105|Eva||Hagel|||Z||8|||||");
    // Half of 15360 is 7680 twips, far more than the 720 the three rows need, so the grid is not
    // capped and gets no scroll bar.
    model.Form_Load(15360);
    const FlexGrid& grid = model.MSFlexGrid1;
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Cols(), 16);
    EXPECT_EQ(rij(grid, 0), "Actie||cnr|Naam|HC|Paard|Vader|Vereniging|Klasse|Cat.");
    EXPECT_EQ(rij(grid, 1), "");
    EXPECT_EQ(rij(grid, 2), "toegevoegd||105|Eva||Hagel|||Z||8");
    // The list is shown once: its leading line end is gone from memory too.
    EXPECT_EQ(importlog_toegevoegd, tabs("toegevoegd||105|Eva||Hagel|||Z||8|||||"));

    // The sixteen column widths summed: 1040+450+1020+2400+480+4500+630+480+2520 = 13520 twips.
    // The frame takes the same width, and the inner width adds a 120 margin on each side, giving
    // 13760.
    const int breedte = 1040 + 450 + 1020 + 2400 + 480 + 3 * 1500 + 630 + 480 + 6 * 420;
    EXPECT_EQ(model.MSFlexGrid1_Plaats.breedte, breedte);
    // Three rows of 240 twips each: the header, the blank row and the added line.
    EXPECT_EQ(model.MSFlexGrid1_Plaats.hoogte, 3 * 240);
    EXPECT_FALSE(model.MSFlexGrid1_Schuifbalk);
    EXPECT_EQ(model.sevFrame1_Plaats.breedte, breedte);
    // The OK button is right-aligned: 120 + 13520 - 1215 = 12425. Its top is 120 below the grid,
    // which starts at 840 and is 720 high, giving 1680. Its 375 height and a 120 margin then make
    // the inner height 2175.
    EXPECT_EQ(model.btnOK_Plaats.links, 120 + breedte - 1215);
    EXPECT_EQ(model.btnOK_Plaats.boven, 840 + 720 + 120);
    EXPECT_EQ(model.Binnenbreedte, 120 + breedte + 120);
    EXPECT_EQ(model.Binnenhoogte, 840 + 720 + 120 + 375 + 120);
    EXPECT_EQ(model.Caption, "Melding");
    EXPECT_EQ(model.Label1, "Vanwege wijzgingen is de startlijst opnieuw geïmporteerd");
}

TEST_F(frmImportLogModelTest, ThreeBlocksAndTheChangedCellsColoured)
{
    importlog_toegevoegd = crlf + tabs("toegevoegd||105|Eva");
    importlog_gewijzigd = crlf + tabs("gewijzigd|van|nl-1|Jansen||Storm") + crlf + tabs("|naar|NL-1|Jansma||Storm")
                          + crlf + tabs("gewijzigd|van|7|Bert|HC|Donder") + crlf + tabs("|naar|7|Bert|HC|Donder");
    importlog_verwijderd = crlf + tabs("verwijderd||104|Dirk") + crlf + tabs("verwijderd||106|Piet");
    model.Form_Load(15360);
    const FlexGrid& grid = model.MSFlexGrid1;
    // Eleven rows: header, blank, one added line, blank, two changed van/naar pairs, blank, and
    // two removed lines.
    const QStringList verwacht{"Actie||cnr|Naam|HC|Paard|Vader|Vereniging|Klasse|Cat.",
                               "",
                               "toegevoegd||105|Eva",
                               "",
                               "gewijzigd|van|nl-1|Jansen||Storm",
                               "|naar|NL-1|Jansma||Storm",
                               "gewijzigd|van|7|Bert|HC|Donder",
                               "|naar|7|Bert|HC|Donder",
                               "",
                               "verwijderd||104|Dirk",
                               "verwijderd||106|Piet"};
    ASSERT_EQ(grid.Rows(), verwacht.size());
    for (int r = 0; r < grid.Rows(); ++r)
        EXPECT_EQ(rij(grid, r), verwacht[r]) << r;

    // Letter case counts; equal cells and the empty HC pair stay uncoloured.
    for (int kolom = 0; kolom < 16; ++kolom) {
        SCOPED_TRACE(kolom);
        // Rows 4 and 5 hold the first van/naar pair, which differs in column 2 ("nl-1" against
        // "NL-1") and column 3 ("Jansen" against "Jansma"). The empty column-4 pair and the
        // identical second pair in rows 6 and 7 keep colour 0.
        const bool anders = kolom == 2 || kolom == 3;
        EXPECT_EQ(grid.cell_format(4, kolom).back_color, anders ? frmImportLogModel::lichtrood : 0);
        EXPECT_EQ(grid.cell_format(5, kolom).back_color, anders ? frmImportLogModel::lichtgroen : 0);
        EXPECT_EQ(grid.cell_format(6, kolom).back_color, 0);
        EXPECT_EQ(grid.cell_format(7, kolom).back_color, 0);
    }
    EXPECT_EQ(frmImportLogModel::lichtrood, 0xA0A0FF);   // red 255, green 160, blue 160
    EXPECT_EQ(frmImportLogModel::lichtgroen, 0xBBFFBB);  // red 187, green 255, blue 187
}

TEST_F(frmImportLogModelTest, ManyLinesStopAtHalfTheScreen)
{
    // 300 removed lines, plus the header and the blank row, give 302 rows.
    for (int i = 1; i <= 300; ++i)
        importlog_verwijderd += crlf + tabs("verwijderd||") + QString::number(i);
    // Half of 9001 is 4500.5, less than the 302 * 240 twips all rows would need, so the grid
    // height is capped and the scroll bar switched on.
    model.Form_Load(9001);
    EXPECT_EQ(model.MSFlexGrid1.Rows(), 302);
    EXPECT_TRUE(model.MSFlexGrid1_Schuifbalk);
    EXPECT_EQ(model.MSFlexGrid1_Plaats.hoogte, 4500); // 4500.5 rounded to whole twips
    // The inner height follows the capped grid height, not the full row count.
    EXPECT_EQ(model.Binnenhoogte, 840 + 4500 + 120 + 375 + 120);
}

} // namespace
