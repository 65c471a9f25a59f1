/*
 * Sorts the ranking's sort table on one column with the shared column-sort rule, reading each
 * cell's emptiness and number from the table itself.
 */
#include "ranking/codeBepaalRangordeSorteerkolom.h"

#include "core/codeHippodarRoostergrids.h"

namespace codeBepaalRangorde {

void sorteer_kolom(int16_t kolom, const QString& richting)
{
    codeHippodar::Sorteertabel& tabel = codeHippodar::grdBepaalVolgorde();
    const int n = tabel.Rows();
    if (n < 2 || kolom < 0 || kolom >= codeHippodar::Sorteertabel::KOLOMMEN)
        return;
    // Only the exact text "aflopend" sorts descending; an empty or any other direction sorts
    // ascending.
    tabel.herschik(kolomvolgorde(
        n, [&](int rij) { return tabel.leeg(rij, kolom); }, [&](int rij) { return tabel.getal(rij, kolom); },
        richting == u"aflopend"));
}

} // namespace codeBepaalRangorde
