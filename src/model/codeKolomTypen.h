#pragma once
// What kind of value each score column of the schedule grid holds per result method: points,
// penalty points or a time.
#include <QString>
#include <array>
#include <cstdint>

namespace codeKolomTypen {

// By result method 0..23 and score-column position 1..6 (score column a(k) of `kolommen`);
// position 0 is never filled. "punten", "strafpunten", "tijd" or empty.
extern std::array<std::array<QString, 7>, 24> kolomtypen;

// (Re)fills positions 1..6 of every method.
void vul_kolomtypen();

// The kind of the grid column for the method; empty for a column that is no score column and for
// a method outside 0..23. Refills the table first.
QString bepaal_kolomtype(int16_t methode, int16_t kolom);

// Empties the table (tests call it in their fixtures).
void reset_kolomtypen();

} // namespace codeKolomTypen
