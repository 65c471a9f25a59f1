#include "model/codeHippodarGelijkeDecimalen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeStringbewerkingen.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"

#include <algorithm>

namespace codeHippodar {

namespace {

// A score to align: no status, and a number once a decimal comma is read as ".". A text brought
// by a schedule file would otherwise be written back as 0 and saved so.
bool is_score(const QString& tekst)
{
    return !is_statuscode(tekst) && conv::is_number(QString(tekst).replace(u',', u'.'));
}

} // namespace

void gelijke_decimalen_rooster()
{
    const QString& discipline = roosterinfo.rdis;
    if (discipline == u"S" || discipline == u"MV" || roosterinfo.runo != 2)
        return;
    FlexGrid& grid = grdRooster();
    const RedrawOff redraw_uit(grid);
    for (size_t i = 1; i <= 3; ++i) {
        const int kolom = kolommen.a[i];
        int16_t decimalen = 2;
        for (int rij = grid.FixedRows(); rij < grid.Rows(); ++rij) {
            const QString tekst = grid.TextMatrix(rij, kolom).trimmed();
            if (is_score(tekst))
                decimalen = std::max(decimalen, codeStringbewerkingen::aantal_decimalen(QString(tekst).replace(u',', u'.')));
        }
        for (int rij = 1; rij < grid.Rows(); ++rij) {
            const QString tekst = grid.TextMatrix(rij, kolom).trimmed();
            if (tekst.isEmpty())
                grid.setTextMatrix(rij, kolom, tekst);
            else if (is_score(tekst))
                grid.setTextMatrix(rij, kolom, codeStringbewerkingen::formatteer_decimalen(tekst, decimalen));
        }
    }
}

} // namespace codeHippodar
