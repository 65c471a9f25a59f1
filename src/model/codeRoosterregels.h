#pragma once
// Per-row answers of the open schedule: the result method, jump-off mode, ranking rule, article
// code and test of a row, from the row's class in a rubric-based schedule and from the header
// otherwise; and three schedule-wide helpers (print range, number of rounds, elimination legend).
#include <QString>
#include <cstdint>

namespace codeRoosterregels {

// The values of the row's class; -1, 2, -1 and "" outside a rubric-based schedule, for an entry
// number below 1 or a class outside 1..3000.
int16_t rubriekmanier_van_regel(int16_t inr);
int16_t rubriekbarrage_van_regel(int16_t inr);
int16_t rubriekmex_van_regel(int16_t inr);
QString rubriekjurypart_van_regel(int16_t inr);

// The value that applies to the row; callers pass the header's rcom, rbarr, rmex and rjpart.
int16_t manier_van_regel(int16_t manier, int16_t inr);
int16_t barragemodus_van_regel(int16_t barragemodus, int16_t inr);
int16_t mex_van_regel(int16_t mex, int16_t inr);
QString jurypart_van_regel(const QString& jurypart, int16_t inr);

// The same two for a row of an entry (from 1) whose class number the caller already read, so that
// a walk over all rows reads each entry's class once.
int16_t manier_van_rubriek(int16_t manier, int16_t rubriek);
int16_t mex_van_rubriek(int16_t mex, int16_t rubriek);

// The class's test id in a rubric-based schedule, else the header's test number as text; "" for
// entry number 0.
QString proefid_rubriek_of_rooster(int16_t inr);

// Whether the grid row lies in the print range of the output settings (a reversed range is put
// right first, and stays so).
bool regel_in_selectie(int16_t rij);

// The number of rounds of the open schedule, 0..3, from its header line.
int16_t aantal_omlopen();

// "Uitsluitingsredenen: Uit3 = ..., Uit12 = ..." for the elimination codes in the schedule grid,
// or "".
QString uitsluitingsredenen_tekst(int16_t ringtype);

} // namespace codeRoosterregels
