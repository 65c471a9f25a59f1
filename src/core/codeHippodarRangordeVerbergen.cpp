/*
 * Reads the hide setting, counts the leading rows of the ranking's sort table whose rank is within
 * n, and mixes those rows by swapping each position with a random one.
 */
#include "core/codeHippodarRangordeVerbergen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "platform/VbRnd.h"

namespace codeHippodar {
namespace {

// Rows i and j change places; every other row keeps its position.
void wissel_rijen(Sorteertabel& grid, int i, int j)
{
    // setRowPosition shifts the rows in between, so two moves are needed: with A B C D and i=0,
    // j=2, moving A to 2 gives B C A D, then moving row 1 (C) to 0 gives C B A D.
    const int eerste = std::min(i, j);
    const int tweede = std::max(i, j);
    grid.setRowPosition(eerste, tweede);
    grid.setRowPosition(tweede - 1, eerste);
}

} // namespace

void rangorde_verbergen_schudden(int16_t n)
{
    rangorde_verbergen = chkRangEnScoresVerbergen == 1;
    if (!rangorde_verbergen)
        return;

    Sorteertabel& grid = grdBepaalVolgorde();
    int aantal = 0;
    // Counting stops at the first "x" or the first rank above n; later rows stay in place even if
    // their rank is within n.
    while (aantal < grid.Rows()) {
        const QString rang = grid.TextMatrix(aantal, 1);
        if (rang == u"x" || conv::leading_number(rang) > n)
            break;
        ++aantal;
    }
    // With fewer than two rows there is nothing to mix.
    if (aantal < 2)
        return;
    for (int i = 0; i < aantal; ++i) {
        // For a Rnd value below 1, j lies between 0 and aantal - 1.
        const int j = static_cast<int>(conv::int_floor(vbrnd::Rnd() * aantal));
        if (j != i)
            wissel_rijen(grid, i, j);
    }
}

} // namespace codeHippodar
