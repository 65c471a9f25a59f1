/*
 * Marks grid rows whose combination number is text by painting their number cell. For every other
 * entry row it resets the text colour and any stale mark. The grid is not redrawn until all rows
 * are done, and an error it recorded is shown once at the end.
 */
#include "model/codeHippodarCombinatienummerkleur.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/tCOMBINATIE.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"

namespace codeHippodar {

void kleur_rijen_zonder_combinatienummer()
{
    FlexGrid& grid = grdRooster();
    // Redraw stays off while every cell of every row is restyled; it is switched back on after the
    // loop.
    grid.setRedraw(false);
    for (int rij = 1; rij < grid.Rows(); ++rij) {
        const int32_t inr = conv::text_to_int32(grid.TextMatrix(rij, kolommen.inr), 0);
        // Pauses and empty rows have no entry; numbers above the table have no record.
        if (inr < 1 || inr > MAX_INSCHRIJVINGEN)
            continue;
        const QString& record = regelrecords[size_t(inr)];
        // Only a record with an empty "type" whose "co" field is text is marked; such a row keeps
        // its other formats untouched.
        const bool gemarkeerd = haal_veld(QStringLiteral("type"), record, TAB).isEmpty()
                                && combinatienummer_is_tekst(haal_veld(QStringLiteral("co"), record, TAB));
        if (gemarkeerd) {
            flex::CellFormat cel = grid.cell_format(rij, kolommen.cnr);
            cel.back_color = kleur_combinatienummer_tekst;
            grid.set_cell_format(rij, kolommen.cnr, cel);
            continue;
        }
        // Every column of an unmarked row is reset to window text, and its number cell loses an
        // earlier mark.
        for (int kolom = 0; kolom < grid.Cols(); ++kolom) {
            flex::CellFormat cel = grid.cell_format(rij, kolom);
            cel.fore_color = vbcolor::vbWindowText;
            // A number that was corrected loses its mark.
            if (kolom == kolommen.cnr && cel.back_color == kleur_combinatienummer_tekst)
                cel.back_color = 0;
            grid.set_cell_format(rij, kolom, cel);
        }
    }
    grid.setRedraw(true);
    // The error is reported after redraw is restored and then cleared, so it appears once.
    if (grid.error_number() != 0) {
        Ui::instance().msgbox(QStringLiteral("Error %1: %2").arg(grid.error_number()).arg(grid.error_description()));
        grid.clear_error();
    }
}

} // namespace codeHippodar
