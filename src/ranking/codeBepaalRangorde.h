#pragma once
// The ranking run: one group of the open schedule ranked into the sort table
// (codeHippodar::grdBepaalVolgorde()), which the caller then reads from the top: column 0 the
// schedule-grid row, column 1 the rank label, column 2 the prize.
#include <QString>
#include <cstdint>

namespace codeBepaalRangorde {

// Held by a caller while it ranks groups and reads the sort table: the ranking counts as busy, and
// the runs made meanwhile look each entry's class, markers and test up only once. The schedule's
// entry records, classes and tests must not change while one is held (the grid may).
class Rangordebeurt {
public:
    Rangordebeurt();
    ~Rangordebeurt();
    Rangordebeurt(const Rangordebeurt&) = delete;
    Rangordebeurt& operator=(const Rangordebeurt&) = delete;
};

// Whether a run is filling the sort table (its warning box may be open) or a caller holds a
// Rangordebeurt. An output that comes due on a timer skips its turn while this is true.
bool rangorde_bezig();

// Ranks the group: a list of classes (optionally " en " and youth categories) in a rubric-based
// schedule, else level/category items joined by "-". Counts the started and not started entries
// and the prizes, warns (when `waarschuwen`) when the group's rows mix result methods or article
// codes, writes one row of keys per taking-part entry, sorts and ranks them. HC entries take part
// only with met_hc, behind all others. Returns false and changes nothing when a run is already
// filling the table.
bool bepaalvolgorde(const QString& groep, int16_t& aantal_gestart, int16_t& aantal_niet_gestart,
                    int16_t& aantal_prijzen, int16_t zonder_tijd, bool met_hc, int16_t selectiemodus,
                    bool waarschuwen = true);

// The sorts of a run on the filled table: the method's keys, least significant first, then
// column 3 ascending (entries out of competition last).
void sorteer_volgens_methode(int16_t methode, const QString& jurypart);

} // namespace codeBepaalRangorde
