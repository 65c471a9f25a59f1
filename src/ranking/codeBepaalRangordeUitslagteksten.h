#pragma once
// Texts the result outputs put beside a ranking: the prize amount and the count of a group.
#include <QString>
#include <cstdint>

namespace codeBepaalRangorde {

// A numeric amount ("," read as ".") as the currency, a blank and the amount with two decimals and
// ".", trimmed; any other text unchanged.
QString opmaak_bedrag(const QString& bedrag);

// " (12 combinaties gestart en nog 3 te gaan)": the count started, the word by the discipline of
// the method (combinations, or teams for driving) and, when entries are still to go, how many.
QString tekst_aantal_gestart(int16_t gestart, int16_t te_gaan, int16_t methode);

} // namespace codeBepaalRangorde
