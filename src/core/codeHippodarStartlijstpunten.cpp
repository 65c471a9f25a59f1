/*
 * Scans the schedule grid for a filled score cell and asks the secretary at most once.
 */
#include "core/codeHippodarStartlijstpunten.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "platform/Ui.h"

namespace codeHippodar {

QString vraag_punten_op_startlijst()
{
    const FlexGrid& rooster = grdRooster();
    // Row 0 is the header; the six score columns are looked up through kolommen.a[1] to
    // kolommen.a[6].
    for (int rij = 1; rij < rooster.Rows(); ++rij) {
        for (int k = 1; k <= 6; ++k) {
            if (rooster.TextMatrix(rij, kolommen.a[static_cast<size_t>(k)]).trimmed().isEmpty())
                continue;
            // The first non-blank score decides: the question is asked there and its answer is
            // returned without scanning further.
            const int antwoord = Ui::instance().msgbox(
                QStringLiteral("Er staan punten in het rooster, moeten deze ook op de startlijst komen?"), vb::vbYesNo);
            return antwoord == vb::vbYes ? QStringLiteral("yes") : QStringLiteral("no");
        }
    }
    return QStringLiteral("no");
}

} // namespace codeHippodar
