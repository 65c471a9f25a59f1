#pragma once
// The number an entry wears in the outputs (its head number).
#include <QString>
#include <cstdint>

namespace codeHippodar {

// The entry's "hnr" as given; else, by `hoofdstelnummerbepaling`, the entry number (0), the
// digits of the combination number (1), "pe_nr" (2) or "pe_fei" (3), falling back to the entry
// number and cut to its last three characters. Empty for an entry number below 1.
QString bepaal_hoofdstelnummer(int32_t inr);

} // namespace codeHippodar
