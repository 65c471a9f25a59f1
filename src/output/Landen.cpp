#include "output/Landen.h"

#include "core/codeStringbewerkingen.h"

namespace codeHippodar {

QString land_afkorting(const QString& land)
{
    const qsizetype streep = land.left(5).indexOf(u'-');
    return streep >= 0 ? codeStringbewerkingen::trim_blanks(land.left(streep)) : land;
}

} // namespace codeHippodar
