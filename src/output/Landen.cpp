/*
 * Splits country values into code and name, and turns a checked country code into a flag file path
 * in the program's flags folder.
 */
#include "output/Landen.h"

#include "core/codeHippodarPaden.h"
#include "core/codeStringbewerkingen.h"

namespace Landen {
namespace {

// Only the first five characters are searched, so "NED - Nederland" splits at index 4, while a
// value whose first hyphen lies further on stays whole.
qsizetype scheidingsstreepje(const QString& land) { return land.left(5).indexOf(u'-'); }

} // namespace

QString land_afkorting(const QString& land)
{
    const qsizetype p = scheidingsstreepje(land);
    return p >= 0 ? codeStringbewerkingen::trim_blanks(land.left(p)) : land;
}

QString land_voluit(const QString& land)
{
    const qsizetype p = scheidingsstreepje(land);
    return p >= 0 ? codeStringbewerkingen::trim_blanks(land.mid(p + 1)) : land;
}

bool is_vlagcode(const QString& code)
{
    if (code.isEmpty() || code.size() > 5)
        return false;
    for (const QChar c : code)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80))
            return false;
    return true;
}

QString land_vlagbestand(const QString& code)
{
    if (!is_vlagcode(code))
        return {};
    return codeHippodar::paden[codeHippodar::PAD_FLAGS] + code + QStringLiteral(".gif");
}

} // namespace Landen
