#pragma once
// The class number a text names: its leading number rounded to a whole number (halves to even);
// 0 when it does not fit a 16-bit integer. Callers check the range 1..3000 themselves.
#include <QString>
#include <cstdint>

namespace codeHippodar {

int16_t rubrieknummer(const QString& tekst);

// The class number of an entry (its key "rubi"); 0 for an entry number outside 0..4000.
int16_t rubrieknummer_van_inschrijving(int32_t inr);

} // namespace codeHippodar
