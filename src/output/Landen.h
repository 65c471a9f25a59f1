#pragma once
// A country value is a code, a hyphen and a name ("NED - Nederland"); only a hyphen among its first
// five characters separates them, so a compound name stays whole.
#include <QString>

namespace Landen {

// The code part, trimmed; the value unchanged when it has no separating hyphen.
QString land_afkorting(const QString& land);
// The name part, trimmed; the value unchanged when it has no separating hyphen.
QString land_voluit(const QString& land);
// The flag picture of a country code in the flags folder ("ned" gives ".../FLAGS/ned.gif"). Only a
// code of one to five letters or digits names a flag, so schedule data cannot point elsewhere; any
// other code gives the empty text.
QString land_vlagbestand(const QString& code);
// Whether a country code may name a file in the flags folder.
bool is_vlagcode(const QString& code);

} // namespace Landen
