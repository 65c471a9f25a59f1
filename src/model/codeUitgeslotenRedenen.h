#pragma once
// The elimination reasons per discipline: a fixed number (stored in the score cell as "Uit" and the
// number), its text and its short code. "D" and "AD" share one table; numbers have gaps.
#include <QString>
#include <cstdint>

namespace codeUitgesloten {

// The reason text of a number for a discipline code (any letter case), "" when there is none.
QString uitsluiting_reden(int16_t nummer, const QString& discipline);
// The short code of the same reason, "" when there is none.
QString uitsluiting_code(int16_t nummer, const QString& discipline);
// The code, ": " and the text (": " for a number without a reason): the tooltip of an "Uit" cell.
QString uitsluiting_omschrijving(int16_t nummer, const QString& discipline);

} // namespace codeUitgesloten
