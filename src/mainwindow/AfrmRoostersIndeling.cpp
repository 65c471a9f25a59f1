/*
 * Computes the control places for the main window from its inner size, and runs a ten-step cycle
 * on the position timer. indeling copies the design places and overwrites widths and some lefts
 * measured from the right edge. Most controls use the width w, which is clamped up to
 * minimale_breedte, but the lines and Picture1 use the unclamped width. TimerPosition remembers
 * the grid's last layout, so the round buttons are repositioned only after it changes.
 */
#include "mainwindow/AfrmRoostersIndeling.h"

#include "core/codeHippodar.h"
#include "model/codeHippodarOmloopknoppen.h"
#include "platform/FlexGrid.h"
#include "publication/codePublicatielijst.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace AfrmRoostersIndeling {

namespace {

// Arithmetic in double, results clamped into 32 bits: an extreme size never wraps around.
int32_t rond(double waarde)
{
    // NaN passes through clamp unchanged, so it is mapped to 0 before the cast.
    if (std::isnan(waarde))
        return 0;
    constexpr double laag = std::numeric_limits<int32_t>::min();
    constexpr double hoog = std::numeric_limits<int32_t>::max();
    return int32_t(std::clamp(std::round(waarde), laag, hoog));
}

} // namespace

Controls indeling(double binnenbreedte, double binnenhoogte, const Controls& ontwerp)
{
    Controls c = ontwerp;
    // Non-finite sizes count as 0; the width is rounded, the height is not.
    const double binnen = std::isfinite(binnenbreedte) ? std::round(binnenbreedte) : 0;
    const double w = std::max<double>(binnen, minimale_breedte);
    const double h = std::isfinite(binnenhoogte) ? binnenhoogte : 0;

    for (int i = 1; i <= 4; ++i)
        c.Line[i].breedte = rond(binnen - c.Line[i].links);
    c.lblRingmeesterMutatie.links = rond(w - 120 - c.lblRingmeesterMutatie.breedte);
    c.grdRooster.breedte = rond(w - c.grdRooster.links - 120);
    // The grid leaves 420 twips below itself and never gets shorter than minimale_gridhoogte: a
    // height of 6000 with a top of 1500 gives 4080.
    c.grdRooster.hoogte = std::max(rond(h - c.grdRooster.boven - 420), minimale_gridhoogte);
    // The status bar sits 90 twips under the grid and is inset 120 on each side.
    c.statusbalk = {120, rond(double(c.grdRooster.boven) + c.grdRooster.hoogte + 90), rond(w - 240), 255};
    c.frameRoosterinstellingen.breedte = rond(w - c.frameRoosterinstellingen.links - 120);
    // picContainer ends 90 twips from the right edge, and the four labels end 120 twips left of
    // it.
    const double p = std::round(w - 90 - c.picContainer.breedte);
    c.picContainer.links = rond(p);
    for (Plaats* label : {&c.lblRoosterRubriekOmschrijvingen, &c.lblRoosterDagTijd, &c.lblRoosterRingNaam,
                          &c.lblRoosterPrijzenklassen})
        label->breedte = rond(p - label->links - 120);
    c.Picture1.breedte = rond(binnen);
    c.lblCombinatie.links = 240;
    c.lblCombinatie.boven = rond(double(c.grdRooster.boven) - c.lblCombinatie.hoogte);
    return c;
}

bool TimerPosition::grid_indeling_gewijzigd(const FlexGrid& grid)
{
    QStringList lijst;
    for (int kolom = 0; kolom < grid.Cols(); ++kolom)
        lijst << QString::number(grid.ColWidth(kolom));
    const QString breedtes = lijst.join(u'\t');
    // The first call always reports a change.
    const bool gewijzigd = !gezien_ || grid.Width() != breedte_ || grid.LeftCol() != leftcol_ || breedtes != breedtes_;
    gezien_ = true;
    breedte_ = grid.Width();
    leftcol_ = grid.LeftCol();
    breedtes_ = breedtes;
    return gewijzigd;
}

void kolombreedtes_herstellen(FlexGrid& grid)
{
    for (int kolom = 0; kolom < grid.Cols(); ++kolom) {
        // kolom20 may be as narrow as 120, the others 300, so a width of 200 becomes 300. Widths
        // under 15 count as hidden and are left alone.
        const int minimum = kolom == codeHippodar::kolommen.kolom20 ? 120 : 300;
        const int breedte = grid.ColWidth(kolom);
        if (breedte >= 15 && breedte < minimum)
            grid.setColWidth(kolom, minimum);
    }
}

void TimerPosition::TimerPosition_Timer(FlexGrid& grid)
{
    // teller cycles 0..9. At 100 ms a tick, the layout check runs every 200 ms, an upload step
    // twice a second and the width repair once a second.
    teller = int16_t(teller + 1);
    if (teller > 9)
        teller = 0;
    switch (teller) {
    case 0: case 2: case 4: case 6: case 8:
        if (grid_indeling_gewijzigd(grid))
            codeHippodar::positioneer_omloopknoppen({grid.Left(), grid.Top(), grid.Width()});
        break;
    case 3: case 7:
        codePublicatielijst::ftp_upload_volgende(codePublicatielijst::lstFTPfilesExtern);
        break;
    case 9:
        kolombreedtes_herstellen(grid);
        break;
    default:
        break;
    }
}

} // namespace AfrmRoostersIndeling
