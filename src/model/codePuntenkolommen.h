#pragma once
// What every result output (printer, rich text, web page, spreadsheet, monitor) decides before it
// lays out its score columns: which of the grid's score and round-total columns hold anything, and
// how many decimals the judges' totals are written with.
#include <cstdint>

namespace codePuntenkolommen {

// Sets the output settings' puntenkolomvlag(1..6) and totaalkolomvlag(1..6) from the schedule
// grid by the schedule's discipline: jumping and driving ("S", "MV") every column a(k) and b(k)
// that some entry row fills (blanks count); dressage ("D", "AD", "MD") the final score always and
// the tie-break columns a(2..6) only with zuiverheidkolomvlag; any other discipline none.
void bepaal_puntenkolomvlaggen();

// The most decimals among the judges' totals (judges 1 to rajl, at most 5) of the entries in the
// ranking's sort table; 0 when there are none.
int16_t bepaal_max_decimalen_volgorde();
// The same over every entry row of the schedule grid.
int16_t bepaal_max_decimalen_rooster();

} // namespace codePuntenkolommen
