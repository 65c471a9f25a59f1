#pragma once
// The derived score cells of the schedule grid's rows (the B columns of rounds 1 and 2): round sums,
// the manner-of-riding marks of style jumping and the places of a combined ranking of linked
// classes. They are computed straight into grdRooster and never stored.
#include <cstdint>

namespace codeExtraKolommen {

// One grid row, or all rows for a row number below 1; the combined ranking always takes all rows.
void bepaal_extra_kolommen(int16_t rij);

// After a key in grid row `rij`, only what that row can change: the row itself and, when it takes
// part in a combined ranking, the rankings of the titles that hold its class. With the other rows
// up to date this gives what bepaal_extra_kolommen(-1) gives, at the cost of one row.
void bepaal_extra_kolommen_na_toets(int16_t rij);

// Sums of A cells of rounds 1 and 2 into B3 and B4.
void extra_kolommen_omlopen(int16_t rij);

// The manner-of-riding marks of the score string into B1 (and B3 for method 1).
void extra_kolommen_rijstijl(int16_t rij);

// Method 19: places per round within each class title into B2 and B3, their sum into B4. Refills
// codeHippodar::groepen with the class titles.
void extra_kolommen_gecombineerd();

} // namespace codeExtraKolommen
