/*
 * Fills the import log grid with the added, changed and removed entries after a re-import, marks
 * the cells that changed, and sizes the grid, button and window to fit. The change lists are read
 * from codeImportLog and trimmed in place. The window itself is reached through a function pointer
 * that the window library registers.
 */
#include "mainwindow/frmImportLogModel.h"

#include "core/Conversions.h"
#include "files/codeImportLog.h"

#include <QStringList>

namespace {

// Stays null until registered, and toon_frmImportLog does nothing in the meantime.
ImportLogVenster import_log_venster = nullptr;

const QString crlf = QStringLiteral("\r\n");

// The list without its leading CR LF, in memory too, so that one re-import shows once.
QString zonder_begin(QString& lijst)
{
    // Drops the first two characters, the CR LF, from the shared list itself.
    lijst.remove(0, 2);
    return lijst;
}

void voeg_blok_toe(FlexGrid& grid, const QString& lijst)
{
    // Each block begins with an empty row that keeps it apart from the one above.
    grid.AddItem(QString());
    for (const QString& regel : lijst.split(crlf))
        grid.AddItem(regel);
}

} // namespace

void frmImportLogModel::Form_Load(int32_t schermhoogte)
{
    using namespace codeImportLog;
    // Each list loses its leading CR LF here, so a second load in the same run would cut two more
    // characters.
    const QString toegevoegd = zonder_begin(importlog_toegevoegd);
    const QString gewijzigd = zonder_begin(importlog_gewijzigd);
    const QString verwijderd = zonder_begin(importlog_verwijderd);

    FlexGrid& grid = MSFlexGrid1;
    {
        // Redrawing stays off while redraw_uit lives, up to the closing brace, so the grid is
        // filled without repainting row by row.
        const RedrawOff redraw_uit(grid);
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        grid.setCols(16);
        // The header is added as row 0 while no rows are fixed, then fixed, and the row count cut
        // back to 1 so that only the header remains.
        grid.AddItem(QStringLiteral("Actie\t\tcnr\tNaam\tHC\tPaard\tVader\tVereniging\tKlasse\tCat."), 0);
        grid.setFixedRows(1);
        grid.setRows(1);
        const int breedtes[16] = {1040, 450, 1020, 2400, 480, 1500, 1500, 1500, 630, 480, 420, 420, 420, 420, 420, 420};
        for (int kolom = 0; kolom < 16; ++kolom)
            grid.setColWidth(kolom, breedtes[kolom]);

        if (!toegevoegd.isEmpty())
            voeg_blok_toe(grid, toegevoegd);
        if (!gewijzigd.isEmpty()) {
            // Skips the empty separator row: with 5 rows in place, the separator lands at row 5
            // and the pairs start at 6, as (6,7), (8,9) and so on.
            const int eerste_paar = grid.Rows() + 1;
            voeg_blok_toe(grid, gewijzigd);
            // p + 1 < Rows keeps an unmatched last row from being compared with a row that is not
            // there.
            for (int p = eerste_paar; p + 1 < grid.Rows(); p += 2)
                for (int kolom = 2; kolom <= 15; ++kolom)
                    if (grid.TextMatrix(p, kolom) != grid.TextMatrix(p + 1, kolom)) {
                        grid.set_cell_format(p, kolom, {lichtrood, 0, false});
                        grid.set_cell_format(p + 1, kolom, {lichtgroen, 0, false});
                    }
        }
        if (!verwijderd.isEmpty())
            voeg_blok_toe(grid, verwijderd);
    }

    // With the design widths the sum is 13520; it is read back from the grid, so it follows any
    // change to the widths.
    int32_t breedte = 0;
    for (int kolom = 0; kolom < 16; ++kolom)
        breedte += grid.ColWidth(kolom);
    // 240 twips a row: 20 rows want 4800; on a screen 11520 high the limit is 5760, so 30 rows
    // (7200) get a scroll bar and a height of 5760.
    const int32_t gewenst = grid.Rows() * 240;
    MSFlexGrid1_Schuifbalk = schermhoogte / 2.0 < gewenst;
    const int32_t hoogte = MSFlexGrid1_Schuifbalk ? int32_t(conv::round_half_even(schermhoogte / 2.0)) : gewenst;
    MSFlexGrid1_Plaats.breedte = breedte;
    MSFlexGrid1_Plaats.hoogte = hoogte;
    sevFrame1_Plaats.breedte = breedte;
    // The button's right edge lines up with the grid's: 120 + 13520 - 1215 = 12425.
    btnOK_Plaats.links = MSFlexGrid1_Plaats.links + breedte - btnOK_Plaats.breedte;
    btnOK_Plaats.boven = MSFlexGrid1_Plaats.boven + hoogte + 120;
    // A 120-twip margin is kept right of the grid and below the button.
    Binnenbreedte = MSFlexGrid1_Plaats.links + breedte + 120;
    Binnenhoogte = btnOK_Plaats.boven + btnOK_Plaats.hoogte + 120;
}

void registreer_frmImportLog(ImportLogVenster venster) { import_log_venster = venster; }

// Shows the registered window, if any.
void toon_frmImportLog()
{
    if (import_log_venster)
        import_log_venster();
}
