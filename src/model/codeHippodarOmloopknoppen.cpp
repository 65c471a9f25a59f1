/*
 * Places the up to three round option buttons and their labels above the schedule grid and decides
 * which ones are visible. positioneer_omloopknoppen first moves the controls of each qualifying
 * round through the main window services and records the wanted visibility in local arrays. Only
 * then does it set the visibility of all three rounds, so a round not placed on this call ends up
 * hidden. All positions are in twips and are taken from the Gridplaats the caller passes.
 */
#include "model/codeHippodarOmloopknoppen.h"

#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"

#include <array>

namespace codeHippodar {

namespace {

// At least partly in view: not scrolled out to the left, not hidden, and starting within the width.
bool kolom_in_beeld(const FlexGrid& grid, int kolom, int32_t breedte)
{
    if (kolom < 0 || kolom >= grid.Cols())
        return false;
    // Fixed columns count as in view whatever LeftCol is. A scrollable column left of LeftCol has
    // been scrolled out.
    if (kolom >= grid.FixedCols() && kolom < grid.LeftCol())
        return false;
    return grid.ColWidth(kolom) > 0 && grid.ColPos(kolom) < breedte;
}

} // namespace

void positioneer_omloopknoppen(const Gridplaats& plaats)
{
    // Index 0 is not used, so rounds 1..3 index the arrays directly. Everything starts false, so
    // any round the loop skips stays hidden.
    std::array<bool, 4> knop_tonen{}, label_tonen{};
    MainWindowServices& venster = main_window_services();
    FlexGrid& grid = grdRooster();

    const QString& discipline = roosterinfo.rdis;
    if (discipline == u"S" || discipline == u"MV") {
        // With singlesignin 1, the buttons are wanted only when the rrubi list has content.
        const bool gewenst = !(singlesignin == 1 && !codeRubrieken::lijst_heeft_inhoud(roosterinfo.rrubi));
        if (gewenst) {
            const int16_t omlopen = codeRoosterregels::aantal_omlopen();
            const int32_t y = plaats.boven;
            for (int16_t r = 1; r <= 3 && r <= omlopen; ++r) {
                // The button is placed over score column a(2r-1), but its visibility is tested on
                // a(2r). For example, round 2 sits over a(3) and appears only while a(4) is in
                // view.
                const int kolom = kolommen.a[size_t(2 * r - 1)];
                if (!kolom_in_beeld(grid, kolommen.a[size_t(2 * r)], plaats.breedte))
                    continue;
                // The button is placed 120 twips into the column. The label goes 360 further right
                // and 480 above the grid's top; the button goes 255 above it.
                const int32_t x = plaats.links + grid.ColPos(kolom) + 120;
                venster.lblActieveOmloop_Move(r, x + 360, y - 480);
                venster.optActieveOmloop_Move(r, x, y - 255);
                // A placed round always gets its button, but its label only when
                // useextendedbarragefunctions is set.
                label_tonen[size_t(r)] = wedstrijdinfo.useextendedbarragefunctions;
                knop_tonen[size_t(r)] = true;
            }
        }
    }
    for (int16_t r = 1; r <= 3; ++r) {
        venster.lblActieveOmloop_Visible(r, label_tonen[size_t(r)]);
        venster.optActieveOmloop_Visible(r, knop_tonen[size_t(r)]);
    }
    grid.clear_error();
}

} // namespace codeHippodar
