/*
 * Prints one cell of a table row on the shared printer and defines the margin values a print run
 * sets before laying out a page. The cell text is blanked when asked, cut from the right until it
 * fits the cell less its inner margins, then placed by its alignment letter. The caller's x moves
 * on by the cell width, so calling this once per column lays out a whole row.
 */
#include "core/codeHippodarAfdrukhulp.h"

#include "platform/Printer.h"

namespace codeHippodar {

int32_t printer_marge_links;
int32_t printer_marge_rechts;
int32_t printer_marge_boven;
int32_t printer_marge_onder;
int32_t printer_cel_x;

namespace {
constexpr double BINNENMARGE = 45; // twips between a cell's edge and its text
}

void print_uitgelijnd(int32_t& x, int32_t breedte, QString tekst, const QString& uitlijning, bool blanco)
{
    if (blanco)
        tekst.clear();
    if (!tekst.trimmed().isEmpty()) {
        Printer& p = printer();
        const double strookbegin = x + BINNENMARGE;
        const double strookbreedte = breedte - 2 * BINNENMARGE;
        // Chops one character at a time from the right, so a cell 1000 wide leaves a strip of 910
        // twips and any text wider than that loses its tail.
        while (!tekst.isEmpty() && p.TextWidth(tekst) > strookbreedte)
            tekst.chop(1);

        const QString soort = uitlijning.toUpper();
        if (soort == QLatin1String("C")) {
            p.CurrentX = strookbegin + (strookbreedte - p.TextWidth(tekst)) / 2;
        } else if (soort == QLatin1String("R")) {
            p.CurrentX = strookbegin + strookbreedte - p.TextWidth(tekst);
        } else if (soort == QLatin1String("D")) {
            const qsizetype punt = tekst.indexOf(u'.');
            const QString geheel = punt < 0 ? tekst : tekst.left(punt);
            // The integer part ends where ".00" would begin, so "12.5" and "3" end their whole
            // digits at the same place and their points stand under each other.
            p.CurrentX = strookbegin + strookbreedte - p.TextWidth(QStringLiteral(".00")) - p.TextWidth(geheel);
        } else {
            p.CurrentX = strookbegin;
        }
        // A column too narrow for any character prints nothing.
        if (!tekst.isEmpty())
            p.Print(tekst, false);
    }
    // Advances even when nothing was printed, so a blank cell still keeps the following columns in
    // place.
    x += breedte;
}

} // namespace codeHippodar
