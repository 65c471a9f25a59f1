/*
 * Model handlers of the result window: load and unload pass the window's geometry to and from
 * Schermpositie, and resize recomputes the places of the grid, the class label and the close
 * button, which the window then copies into its widgets.
 */
#include "output/frmUitslagSchermModel.h"

#include "core/Conversions.h"

frmUitslagSchermModel::frmUitslagSchermModel()
{
    grdSchermUitslag.setObjectName(QStringLiteral("grdSchermUitslag"));
    grdSchermUitslag.setFontName(QStringLiteral("MS Sans Serif"));
}

Schermpositie::tSCHERMPOSITIE frmUitslagSchermModel::Form_Load(int32_t schermbreedte, int32_t schermhoogte)
{
    return Schermpositie::scherm_positie_herstellen(schermbreedte, schermhoogte);
}

void frmUitslagSchermModel::Form_Resize(double binnenbreedte, double binnenhoogte)
{
    Plaats& grid = grdSchermUitslag_Plaats;
    // Margins of 120 twips on the right and 720 below leave the button its row; an inner width of
    // 18000 with the grid at 120 gives a grid width of 17760.
    const double breedte = binnenbreedte - grid.links - 120;
    const double hoogte = binnenhoogte - grid.boven - 720;
    if (breedte >= 0) {
        grid.breedte = breedte;
        // The class's name above the grid is as wide as the grid, not cut off by the window's edge.
        lblRubriek_Plaats.breedte = breedte;
    }
    if (hoogte >= 0)
        grid.hoogte = hoogte;
    Plaats& knop = btnCancel_Plaats;
    knop.links = conv::round_half_even(binnenbreedte - 120 - knop.breedte);
    knop.boven = conv::round_half_even(binnenhoogte - 120 - knop.hoogte);
}

void frmUitslagSchermModel::Form_Unload(double links, double boven, double breedte, double hoogte)
{
    Schermpositie::scherm_positie_bewaren(links, boven, breedte, hoogte);
}
