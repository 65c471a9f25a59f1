#pragma once
#include <QString>

namespace codeHippodar {

// One judge's total (judge 1..5) from the entry's dressage score detail, "." as decimal sign;
// empty when the detail holds none or the entry number is outside 0..4000.
QString haal_puntentotaal_jury(int inr, int jurylid);

} // namespace codeHippodar
