#pragma once
// The header row of the schedule grid: the captions of the data columns, of the score and extra
// columns of the schedule's (or the current entry's class's) result method, the round names on
// the round buttons, the descriptions shown over score headers, and the methods a schedule holds.
#include <QString>
#include <QStringList>
#include <cstdint>

class FlexGrid;
struct tROOSTERINFO;

namespace codeHippodar {

// Name of round 1..3 of a result method ("1e omloop", "barrage" ...), or "".
QString omloopnaam(int16_t manier, int16_t omloop);

// Caption of score column a(k), k 1..6, in the output language; "" for a method outside 0..23.
// The tie-break setting is accepted for the callers' sake and not used.
QString scorekolomkop(const tROOSTERINFO& info, int16_t manier, int16_t mex, int16_t k);

// Caption of extra column b(k), k 1..6, untranslated; "" where the method has none.
QString totaalkolomkop(const tROOSTERINFO& info, int16_t manier, int16_t mex, int16_t k);

// The long description of a score or extra column's header in the schedule grid, or "".
QString kolomkop_omschrijving(int16_t kolom);

// The schedule's own method, then each further class method of the grid's entries in row order,
// once each, as texts.
void verzamel_manieren(const tROOSTERINFO& info, const FlexGrid& grid, QStringList& lijst);

// Writes the header row of the schedule grid and applies the column toggles. Without `forceer`
// only a rubric-based schedule rewrites it (the current entry's class may have another method).
// Leaves the grid's redrawing off; the selection colouring switches it on again.
void zet_roosterkoppen(FlexGrid& grid, const tROOSTERINFO& info, bool forceer);

} // namespace codeHippodar
