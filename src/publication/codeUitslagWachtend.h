#pragma once
// TO BE REMOVED: stand-ins for the rank per judge, which is being built elsewhere
// (codeRangPerJury::bepaal_RangPerJury and haal_RangPerJury). Until it lands no judge rank is shown.
#include <QString>
#include <cstdint>

namespace codeUitslagWachtend {

QString haal_RangPerJury(int16_t inr, int16_t jurylid);
void bepaal_RangPerJury(const QString& aanroeper);

} // namespace codeUitslagWachtend
