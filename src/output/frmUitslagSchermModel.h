#pragma once
// The result window's state without widgets: what the screen result fills in, the places of its
// controls in twips, and its handlers. The window copies these into its widgets.
#include "output/Schermpositie.h"
#include "platform/FlexGrid.h"

#include <QString>

class frmUitslagSchermModel {
public:
    frmUitslagSchermModel();

    struct Plaats {
        double links = 0, boven = 0, breedte = 0, hoogte = 0;
    };

    QString Caption = QStringLiteral("Uitslag");
    QString lblRubriek;
    FlexGrid grdSchermUitslag;
    QString btnCancel_Caption = QStringLiteral("&Afsluiten");

    Plaats lblRubriek_Plaats{120, 120, 17700, 255};
    Plaats grdSchermUitslag_Plaats{120, 480, 17700, 9000};
    Plaats btnCancel_Plaats{16620, 9600, 1215, 375};

    // The geometry the window is given when it loads, for a screen of this size in twips.
    Schermpositie::tSCHERMPOSITIE Form_Load(int32_t schermbreedte, int32_t schermhoogte);
    // Lays the grid and the button out for the window's inner size in twips. A size the margins
    // leave no room for keeps the grid's size as it was; the button still goes to the corner.
    void Form_Resize(double binnenbreedte, double binnenhoogte);
    // Keeps the window's geometry at closing (twips).
    void Form_Unload(double links, double boven, double breedte, double hoogte);
};
