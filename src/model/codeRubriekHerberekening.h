#pragma once
// Recalculation of the time faults and totals of show-jumping and driven-obstacle classes after
// their allowed time or time-penalty rate changed: on the entries' score strings and on the score
// cells of the schedule header line. Every changed score is written to the change log, in the
// preview (toepassen false, nothing else changes) and in the real run alike.
#include <QString>
#include <cstdint>
#include <vector>

namespace codeRubriekHerberekening {

// All rounds of every entry of the class.
void rubric_recalculate(int16_t rubriek, bool toepassen);

// The classes in this order, as that many calls of rubric_recalculate (the same changes and log
// lines in the same order), with the entries indexed by class once.
void rubric_recalculate_lijst(const std::vector<int16_t>& rubrieken, bool toepassen);

// The rounds the list names ("12-2" items joined by TAB) for the entries of classes of
// discipline "S" or "MV".
void rubric_recalculate_all(const QString& gewijzigde_rubrieken, bool toepassen);

// The header line's entry numbers (values of "dnr" items from 1 up) joined by ",".
QString haal_dnr_lijst();

// Replaces the round's first score cell of the entry's groups in the header line.
void zet_dnr_waarde(int16_t inr, int16_t omloop, const QString& waarde);

} // namespace codeRubriekHerberekening
