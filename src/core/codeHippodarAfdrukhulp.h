#pragma once
// Printing one cell of a table row on the printer, and the margins the print run lays out in.
#include <QString>
#include <cstdint>

namespace codeHippodar {

// The left and right print margins within the printable area (twips), set by a print run before
// it lays out a page.
extern int32_t printer_marge_links;
extern int32_t printer_marge_rechts;
// The top margin every page starts at and the bottom margin the page-break tests keep free.
extern int32_t printer_marge_boven;
extern int32_t printer_marge_onder;
// The left edge of the next cell of the table row being printed.
extern int32_t printer_cel_x;

// Prints the text in the cell from x to x + breedte on the printer's current line, 45 twips in
// from either edge, cut from the right until it fits, aligned by `uitlijning` ("L", "C", "R", or
// "D" for decimal points under each other; any letter case). Nothing is printed when `blanco` is
// set or the text is blank. x moves on by the width in every case.
void print_uitgelijnd(int32_t& x, int32_t breedte, QString tekst, const QString& uitlijning, bool blanco);

} // namespace codeHippodar
