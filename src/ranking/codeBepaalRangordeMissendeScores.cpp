/*
 * Lists the rounds of the schedule grid that have a time but no penalty points. For each grid row
 * with a positive entry number, the row's result method decides through getoetste_omlopen how many
 * rounds are checked. Each gap adds one line to a single message. venster_open stops a second
 * check from opening while that box is shown.
 */
#include "ranking/codeBepaalRangordeMissendeScores.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeRoosterregels.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"

namespace codeBepaalRangorde {
namespace {

bool venster_open = false;

// The rounds whose penalty points a method has.
int16_t getoetste_omlopen(int16_t manier)
{
    switch (manier) {
    case 2: case 8: case 10: case 11:
        return 2;
    case 5: case 20:
        return 1;
    case 6: case 9:
        return 3;
    default:
        return 0;
    }
}

} // namespace

bool check_op_missende_scores(int32_t knoppen)
{
    if (venster_open)
        return false;
    static const QString woorden[] = {QStringLiteral("eerste omloop"), QStringLiteral("tweede omloop"),
                                      QStringLiteral("derde omloop")};
    const FlexGrid& rooster = codeHippodar::grdRooster();
    const codeHippodar::tKOLOMMEN& k = codeHippodar::kolommen;
    auto cel = [&](int rij, int kolom) { return codeStringbewerkingen::trim_blanks(rooster.TextMatrix(rij, kolom)); };

    QString tekst;
    for (int rij = 1; rij < rooster.Rows(); ++rij) {
        const int32_t inr = conv::text_to_int32(cel(rij, k.inr), 0);
        if (inr <= 0)
            continue;
        // Entry numbers above MAX_INSCHRIJVINGEN all map to MAX_INSCHRIJVINGEN + 1 before the
        // method lookup.
        const int16_t inr16 = static_cast<int16_t>(std::min(inr, codeHippodar::MAX_INSCHRIJVINGEN + 1));
        const int16_t omlopen = getoetste_omlopen(codeRoosterregels::manier_van_regel(codeHippodar::roosterinfo.rcom, inr16));
        for (int omloop = 1; omloop <= omlopen; ++omloop) {
            // Round n keeps its penalties in a[2n-1] and its time in a[2n], so round 2 reads a3
            // and a4.
            const bool strafpunten = !cel(rij, k.a[static_cast<size_t>(2 * omloop - 1)]).isEmpty();
            const bool tijd = !cel(rij, k.a[static_cast<size_t>(2 * omloop)]).isEmpty();
            if (!strafpunten && tijd)
                tekst += QStringLiteral("\r\nBij ") + cel(rij, k.ruiter) + QStringLiteral(" (rij ") + QString::number(rij) +
                         QStringLiteral(") zijn geen strafpunten ingevoerd in de ") + woorden[omloop - 1];
        }
    }
    if (tekst.isEmpty())
        return false;
    // The flag is cleared again right after the box closes, so only an open box blocks further
    // checks. Any answer other than Cancel gives false.
    venster_open = true;
    const int antwoord = Ui::instance().msgbox(tekst, knoppen);
    venster_open = false;
    return antwoord == vb::vbCancel;
}

} // namespace codeBepaalRangorde
