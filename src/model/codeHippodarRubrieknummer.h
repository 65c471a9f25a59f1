#pragma once
// The class number of an entry.
#include <cstdint>

namespace codeHippodar {

// The class number of an entry: the leading number of its key "rubi" rounded to a whole number
// (halves to even); 0 when it does not fit a 16-bit integer, and for an entry number outside
// 0..4000. Callers check the range 1..3000 themselves.
int16_t rubrieknummer_van_inschrijving(int32_t inr);

} // namespace codeHippodar
