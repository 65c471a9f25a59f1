/*
 * Finds a combination in the schedule grid by fragments of the rider, horse or club name.
 * zoek_combinatie clears the shared zoekterm and sets geannuleerd before showing the registered
 * search window. That window has to fill the term and clear the flag, so with no window registered
 * every search counts as cancelled. zoek_rij then scans the grid, and the first match becomes the
 * current cell.
 */
#include "mainwindow/AfrmRoostersZoeken.h"

#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarGridselectie.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"

#include <algorithm>

using namespace codeHippodar;

namespace AfrmRoostersZoeken {
namespace {

// Empty until the window library registers it.
Zoekvenster zoekvenster;

} // namespace

void registreer_zoekvenster(Zoekvenster venster) { zoekvenster = std::move(venster); }

int zoek_rij(const FlexGrid& grid, const QString& zoekterm)
{
    // Two blanks in a row give an empty word, which every row holds.
    const QStringList woorden = zoekterm.toLower().split(u' ');
    // Starts at row 1, so header row 0 is never matched.
    for (int rij = 1; rij < grid.Rows(); ++rij) {
        // The tab between the fields keeps a word from matching across the end of one name and the
        // start of the next.
        const QString tekst = (grid.TextMatrix(rij, kolommen.ruiter) + u'\t' + grid.TextMatrix(rij, kolommen.paard) + u'\t'
                               + grid.TextMatrix(rij, kolommen.vereniging))
                                  .toLower();
        if (std::all_of(woorden.begin(), woorden.end(), [&](const QString& woord) { return tekst.contains(woord); }))
            return rij;
    }
    return -1;
}

bool zoek_combinatie(QWidget* eigenaar)
{
    zoekterm.clear();
    geannuleerd = true;
    if (zoekvenster)
        zoekvenster(eigenaar);
    // A cancelled search only hands the focus back and reports no match.
    if (geannuleerd) {
        main_window_services().grdRooster_SetFocus();
        return false;
    }
    const Zandloper zandloper;
    FlexGrid& grid = grdRooster();
    const int rij = zoek_rij(grid, zoekterm);
    // With no match, the current cell stays where it was.
    if (rij >= 1)
        grid.set_current_cell(rij, kolommen.a[1]);
    // Recolouring is skipped while a colouring run is already going on.
    if (!kleuren_bezig)
        kleur_myFormGridSelectie(grid, false, QString());
    main_window_services().grdRooster_SetFocus();
    return rij >= 1;
}

} // namespace AfrmRoostersZoeken
