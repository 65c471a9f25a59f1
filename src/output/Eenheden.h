#pragma once
// Conversions between screen pixels, millimetres, twips, centimetres and points with the program's
// own constants: 56.7 twips a millimetre (not 56.69), 567 a centimetre, 15 a pixel, 20 a point and
// 0.3528 millimetres a point.
#include <cstdint>
#include <optional>

namespace Eenheden {

// pixels x 15 / 56.7, halves up; nothing when pixels x 15 does not fit 32 bits.
std::optional<int32_t> pixels_naar_mm(int32_t pixels);
// mm x 56.7, halves up.
int32_t mm_naar_twips(int32_t mm);
double twips_naar_cm(int32_t twips);
double mm_naar_punten(int32_t mm);
// punten x 0.3528, halves up.
int32_t punten_naar_mm(int32_t punten);

} // namespace Eenheden
