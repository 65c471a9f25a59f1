#include "mainwindow/AfrmRoostersCombinatienummer.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "platform/FlexGrid.h"

using namespace codeHippodar;

namespace AfrmRoostersCombinatienummer {
namespace {

Venster venster;

} // namespace

void registreer_venster(Venster nieuw) { venster = std::move(nieuw); }

void btnCNR_Click(QWidget* eigenaar)
{
    if (veldorineeditcnr == 0)
        return;
    FlexGrid& grid = grdRooster();
    const int rij = grid.Row();
    if (rij < 1 || rij >= grid.Rows())
        return;
    // Compared before narrowing, so that a number beyond the last entry is not taken for a small one.
    const double waarde = conv::leading_number(grid.TextMatrix(rij, kolommen.inr));
    if (waarde < 1 || waarde > MAX_INSCHRIJVINGEN)
        return;
    const int16_t inr = conv::text_to_int16(grid.TextMatrix(rij, kolommen.inr));

    nieuw_combinatienummer = haal_veld(QStringLiteral("co"), regelrecords[size_t(inr)], TAB);
    geannuleerd = true;
    if (venster) {
        // A re-import while the dialog waits would be overwritten by the record read above.
        const TimersUit timers_uit;
        venster(eigenaar);
    }
    if (geannuleerd)
        return;
    QString record = regelrecords[size_t(inr)];
    zet_veld(QStringLiteral("co"), record, nieuw_combinatienummer, TAB);
    regelrecords[size_t(inr)] = record;
    grid.setTextMatrix(rij, kolommen.cnr, nieuw_combinatienummer);
    gewijzigd = true;
}

} // namespace AfrmRoostersCombinatienummer
