#pragma once
// The column sort of the ranking's sort table (core/codeHippodarSorteertabel.h).
#include <QString>
#include <cstdint>

namespace codeBepaalRangorde {

// Sorts the rows of the sort table on one column, "aflopend" descending and any other text
// ascending, by the number of each cell; equal numbers keep their order. An empty cell counts as
// 30000 (ascending) or -30000 (descending), but only while it is the first row not yet placed:
// no value is ever taken from behind it that does not go ahead of that, so empty cells end
// behind every value short of 30000 (-30000) and in their own order.
void sorteer_kolom(int16_t kolom, const QString& richting);

} // namespace codeBepaalRangorde
