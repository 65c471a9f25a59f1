/*
 * Scans the schedule grid for filled score columns and for the most decimals among the judges'
 * totals, so the result outputs can size their columns. Both decimal counts go through
 * max_decimalen_van, which asks for the judges' totals of one entry. The entry number is read from
 * the grid row's inr column.
 */
#include "model/codePuntenkolommen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarJurytotaal.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeStringbewerkingen.h"
#include "model/tROOSTERINFO.h"

#include <algorithm>

namespace codePuntenkolommen {

using namespace codeHippodar;

namespace {

bool kolom_gevuld(const FlexGrid& grid, int16_t kolom)
{
    // Fixed header rows are skipped, so a caption alone does not mark a column as filled.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, kolom).isEmpty())
            return true;
    return false;
}

int16_t max_decimalen_van(int32_t inr)
{
    // The judge count is clamped to 0..5, so a negative rajl yields 0 decimals.
    const int juryleden = std::clamp<int>(roosterinfo.rajl, 0, 5);
    int16_t max = 0;
    for (int j = 1; j <= juryleden; ++j)
        max = std::max(max, codeStringbewerkingen::aantal_decimalen(haal_puntentotaal_jury(inr, j)));
    return max;
}

int32_t inr_van_roosterrij(int rij)
{
    return conv::text_to_int32(grdRooster().TextMatrix(rij, kolommen.inr));
}

} // namespace

void bepaal_puntenkolomvlaggen()
{
    auto& v = publicatie_instellingen;
    // Every flag is cleared first, so positions that a discipline does not set stay false.
    v.puntenkolomvlag.fill(false);
    v.totaalkolomvlag.fill(false);
    const FlexGrid& grid = grdRooster();
    const QString& d = roosterinfo.rdis;
    if (d == u"S" || d == u"MV") {
        for (size_t k = 1; k <= 6; ++k) {
            v.puntenkolomvlag[k] = kolom_gevuld(grid, kolommen.a[k]);
            v.totaalkolomvlag[k] = kolom_gevuld(grid, kolommen.b[k]);
        }
    } else if (d == u"D" || d == u"AD" || d == u"MD") {
        v.puntenkolomvlag[1] = true;
        if (v.zuiverheidkolomvlag)
            for (size_t k = 2; k <= 6; ++k)
                v.puntenkolomvlag[k] = kolom_gevuld(grid, kolommen.a[k]);
    }
}

int16_t bepaal_max_decimalen_volgorde()
{
    const Sorteertabel& tabel = grdBepaalVolgorde();
    const int rijen = grdRooster().Rows();
    int16_t max = 0;
    for (int i = 0; i < tabel.Rows(); ++i) {
        // Column 0 of the sort table holds grid row numbers; numbers outside the grid are skipped
        // instead of read.
        const int rij = conv::text_to_int32(tabel.TextMatrix(i, 0));
        if (rij >= 0 && rij < rijen)
            max = std::max(max, max_decimalen_van(inr_van_roosterrij(rij)));
    }
    return max;
}

int16_t bepaal_max_decimalen_rooster()
{
    const FlexGrid& grid = grdRooster();
    int16_t max = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        max = std::max(max, max_decimalen_van(inr_van_roosterrij(r)));
    return max;
}

} // namespace codePuntenkolommen
