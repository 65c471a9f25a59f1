// TO BE REMOVED with the stand-ins named in the header.
#include "publication/codeUitslagWachtend.h"

namespace codeUitslagWachtend {

QString haal_RangPerJury(int16_t, int16_t) { return {}; }
void bepaal_RangPerJury(const QString&) {}

} // namespace codeUitslagWachtend
