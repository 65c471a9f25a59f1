#pragma once
// Rows whose combination number is text instead of a number get a light-red number cell.
#include <cstdint>

namespace codeHippodar {

// Background of a marked combination-number cell (red FF, green A0, blue A0).
constexpr int32_t kleur_combinatienummer_tekst = 0xA0A0FF;

void kleur_rijen_zonder_combinatienummer();

} // namespace codeHippodar
