#pragma once
// Country values of the entries: a code, a hyphen and a name ("NED - Nederland").
#include <QString>

namespace codeHippodar {

// The code part: the text before a hyphen among the first five characters, trimmed; a value
// without such a hyphen unchanged.
QString land_afkorting(const QString& land);

} // namespace codeHippodar
