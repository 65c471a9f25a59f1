/*
 * Returns a judge's marks of the test's two tie-break movements, read by beslismomentcijfer at
 * extra_onderdeel1 and extra_onderdeel2.
 */
#include "calculators/dressage/Jurykader.h"

#include "calculators/dressage/Beslismoment.h"
#include "model/tPROEF.h"

namespace jurykader {

std::array<QString, 2> beslismomenten(const std::vector<QString>& cijfers, const tPROEF& proef)
{
    return {beslismomentcijfer(cijfers, proef.extra_onderdeel1), beslismomentcijfer(cijfers, proef.extra_onderdeel2)};
}

} // namespace jurykader
