#pragma once
// The import log window: after an automatic re-import it lists the entries that were added,
// changed (before and after, the changed cells coloured) and removed.
#include "platform/FlexGrid.h"

#include <QString>
#include <cstdint>

class frmImportLogModel {
public:
    static constexpr int32_t lichtrood = 0xA0A0FF;  // red 255, green 160, blue 160
    static constexpr int32_t lichtgroen = 0xBBFFBB; // red 187, green 255, blue 187

    struct Plaats {
        int32_t links = 0, boven = 0, breedte = 0, hoogte = 0;
    };

    QString Caption = QStringLiteral("Melding");
    QString sevFrame1_Caption = QStringLiteral("Toelichting");
    QString Label1 = QStringLiteral("Vanwege wijzgingen is de startlijst opnieuw geïmporteerd");
    QString btnOK_Caption = QStringLiteral("&OK");
    FlexGrid MSFlexGrid1;

    Plaats sevFrame1_Plaats{120, 120, 0, 615};
    Plaats Label1_Plaats{120, 300, 9375, 255};
    Plaats MSFlexGrid1_Plaats{120, 840, 0, 0};
    Plaats btnOK_Plaats{0, 0, 1215, 375};
    bool MSFlexGrid1_Schuifbalk = false;
    // The window's inner size; its frame and caption come on top.
    int32_t Binnenbreedte = 0;
    int32_t Binnenhoogte = 0;

    // Takes the three change lists (their leading CR LF removed, also in the lists themselves),
    // fills the grid and sizes it, the frame, the button and the window for a screen of that height.
    // Column 3 keeps its design width until the window gives it what is left (Naam_restbreedte).
    void Form_Load(int32_t schermhoogte);
    // Column 3 ("Naam") gets the width left in the grid after all other columns.
    void Naam_restbreedte(int32_t restbreedte) { MSFlexGrid1.setColWidth(3, restbreedte); }
};

// Shows frmImportLog modally over the main window; the window library registers it at start.
using ImportLogVenster = void (*)();
void registreer_frmImportLog(ImportLogVenster venster);
void toon_frmImportLog();
