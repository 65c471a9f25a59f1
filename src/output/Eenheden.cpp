#include "output/Eenheden.h"

#include "core/Conversions.h"

#include <limits>

namespace Eenheden {
namespace {

// Rounded down after adding a half, as the output code has always rounded; a value beyond 32 bits
// gives 0 rather than a wrapped number.
int32_t halve_omhoog(double waarde)
{
    int32_t uitkomst = 0;
    conv::to_int32(conv::int_floor(waarde + 0.5), uitkomst);
    return uitkomst;
}

} // namespace

std::optional<int32_t> pixels_naar_mm(int32_t pixels)
{
    const int64_t twips = int64_t(pixels) * 15;
    if (twips > std::numeric_limits<int32_t>::max() || twips < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return halve_omhoog(double(twips) / 56.7);
}

int32_t mm_naar_twips(int32_t mm) { return halve_omhoog(mm * 56.7); }

double twips_naar_cm(int32_t twips) { return twips / 567.0; }

double mm_naar_punten(int32_t mm) { return mm / 0.3528; }

int32_t punten_naar_mm(int32_t punten) { return halve_omhoog(punten * 0.3528); }

} // namespace Eenheden
