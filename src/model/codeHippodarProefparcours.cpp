/*
 * Builds the title suffix naming the tests or courses of the entries just ranked. Column 0 of each
 * sort-table row holds a row number in the schedule grid. The proef cell of that row is trimmed
 * and kept once, in the order met, and the texts are joined with "/". Example: cells "L1", "L2",
 * "L1" under rdis "D" give ", proef L1/L2".
 */
#include "model/codeHippodarProefparcours.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"

#include <QStringList>

namespace codeHippodar {

QString proef_parcours_tekst()
{
    const QString discipline = roosterinfo.rdis;
    const bool proeven = discipline == u"D" || discipline == u"AD" || discipline == u"MD";
    const bool parcoursen = discipline == u"S" || discipline == u"MV";
    if (!proeven && !parcoursen)
        return {};
    const Sorteertabel& tabel = grdBepaalVolgorde();
    const FlexGrid& rooster = grdRooster();
    QStringList teksten;
    for (int r = 0; r < tabel.Rows(); ++r) {
        const int rij = int(tabel.getal(r, 0));
        if (rij < 0 || rij >= rooster.Rows())
            continue;
        const QString tekst = rooster.TextMatrix(rij, kolommen.proef).trimmed();
        if (!tekst.isEmpty() && !teksten.contains(tekst))
            teksten << tekst;
    }
    if (teksten.isEmpty())
        return {};
    const QString lijst = teksten.join(u'/');
    return proeven ? QStringLiteral(", proef ") + lijst : QStringLiteral(", ") + lijst + QStringLiteral(" parcours");
}

} // namespace codeHippodar
