#pragma once
// Scores shown as a percentage of the round's maximum in the class record, for rubric-based
// schedules whose header asks for it (rrtp).
#include <QString>
#include <cstdint>

namespace codeHippodar {

// Converts the score in place when the result method shows score column `kolom` (1..6) as a
// percentage: columns 2, 4 and 6 stand for rounds 1, 2 and 3 of the methods that have them.
// Returns the score, converted or not.
QString score_naar_procent(QString& score, int16_t methode, int16_t inr, int16_t kolom);

// 100 x score / the class's maximum of round k, with two decimals and "." ("%" not included);
// the score unchanged when no percentage can be formed, with "." for "," when the maximum is 0.
QString punten_naar_procent(const QString& score, int16_t inr, int16_t k);

} // namespace codeHippodar
