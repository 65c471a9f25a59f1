/*
 * Fills the schedule grid's number column with each row's start time, start number or both, as the
 * header's rtvk selects. Numbering starts at rvnr, and time starts at ruty hours plus rmty
 * minutes. Each row advances the time by the interval rpty. Rows whose entry column holds "P" (any
 * case) are pauses and take no number. Row 0 gets the caption.
 */
#include "model/codeHippodarStarttijden.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"

#include <cmath>

namespace codeHippodar {

void bereken_starttijden()
{
    const tROOSTERINFO& info = roosterinfo;
    // Header fields that are no numbers count as 0; an empty first number is 1.
    int32_t nummer = info.rvnr.isEmpty() ? 1 : conv::text_to_int32(info.rvnr, 0);
    // This gives minutes since midnight, rounded: hours 9 and minutes 30 give 570.
    double tijd = std::floor(60 * conv::leading_number(info.ruty) + conv::leading_number(info.rmty) + 0.5);
    const double interval = conv::leading_number(info.rpty);

    FlexGrid& grid = grdRooster();
    const int nr = kolommen.nr;
    for (int rij = 0; rij < grid.Rows(); ++rij) {
        QString tekst;
        if (rij == 0) {
            switch (info.rtvk) {
            case 0: tekst = QStringLiteral("tijd"); break;
            case 1: tekst = QStringLiteral("nr."); break;
            case 3: tekst = QStringLiteral("nr.--tijd"); break;
            default: break;
            }
            grid.setTextMatrix(rij, nr, tekst);
            continue;
        }
        const bool pauze = grid.TextMatrix(rij, kolommen.inr).trimmed().compare(u"P", Qt::CaseInsensitive) == 0;
        // A pause row's row data is its length in minutes. A value of 0 means one interval; -1
        // means the row stays blank and adds no time.
        const int32_t pauzeduur = pauze ? grid.RowData(rij) : 0;
        QString nummertekst;
        if (!pauze)
            nummertekst = QString::number(nummer++);
        const QString tijdtekst = minuten_naar_tijd(tijd);
        if (!(pauze && pauzeduur == -1)) {
            switch (info.rtvk) {
            case 0: tekst = tijdtekst; break;
            case 1: tekst = nummertekst; break;
            // On a pause row the number is empty, so only the time is written, without "--".
            case 3: tekst = nummertekst + (nummertekst.isEmpty() ? QString() : QStringLiteral("--")) + tijdtekst; break;
            default: break;
            }
        }
        if (!pauze)
            tijd += interval;
        else if (pauzeduur == 0)
            tijd += interval;
        else if (pauzeduur != -1)
            tijd += pauzeduur;
        // An rtvk other than 0, 1 or 3 leaves the text empty and so blanks every row, caption
        // included.
        grid.setTextMatrix(rij, nr, tekst);
    }
    grid.set_current_cell(1, 3);
    grid.clear_error();
}

} // namespace codeHippodar
