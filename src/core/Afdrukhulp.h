#pragma once
// Printing one cell of a table row on the printer.
#include <QString>
#include <cstdint>

namespace codeHippodar {

// Prints the text in the cell from x to x + breedte on the printer's current line, 45 twips in
// from either edge, cut from the right until it fits, aligned by `uitlijning` ("L", "C", "R", or
// "D" for decimal points under each other; any letter case). Nothing is printed when `blanco` is
// set or the text is blank. x moves on by the width in every case.
void print_uitgelijnd(int32_t& x, int32_t breedte, QString tekst, const QString& uitlijning, bool blanco);

} // namespace codeHippodar
