#pragma once
// The output options dialog without its window: what it shows for the output kind
// (Uitvoeropties::uitvoersoort), the field check boxes laid out in rows of a scrolled panel for one
// or two lines per entry, the load from codeHippodar::publicatie_instellingen and the transfer back
// into a settings record. Positions are twips; the window copies everything in and out and
// forwards its events.
#include "core/tPublicatieInstellingen.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QWidget;

// A check box: ticked at Value 1, clear at 0. Tag "true" or "false" says whether the box applies
// to the output kind; the layout places only boxes that apply.
struct Vinkvak {
    QString Caption;
    int16_t Value = 0;
    bool Visible = true;
    bool Enabled = true;
    QString Tag;
    int Left = 0;
    int Top = 0;
};

// A frame of the right-hand column.
struct Kader {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
};

struct Schuifbalk {
    int Min = 0;
    int Max = 0;
    int Value = 0;
    int SmallChange = 0;
    int LargeChange = 0;
    bool Enabled = true;
};

struct Knop {
    QString Caption;
    bool Enabled = true;
};

class frmTekstverwerker1Model {
public:
    // The design state: every box clear but the rider and the horse, every group at its design choice.
    frmTekstverwerker1Model();

    QString Caption = QStringLiteral("Naar tekstverwerker");
    QString lblToelichting;

    // Top row.
    Vinkvak chkVermeldAanvangstijd, chkVermeldParcoursverkennen, chkVermeldJuryleden, chkVermeldSchrijvers,
        chkVermeldProeven, chkVermeldNotitiesSecretariaat;

    // Field check boxes of the panel.
    Vinkvak chkHoofdstel, chkRugnummer, chkInschrijf, chkCombinatie, chkRuiterNaam, chkRuiterKNHSnummer,
        chkDierNaam, chkDierGeslacht, chkDierLeeftijd, chkDierVader, chkDierEigenaar, chkDierFokker,
        chkDierStamboek, chkDierKleur, chkDierJaar, chkDierVadervanmoeder, chkDierFEInummer,
        chkDierChipnummer, chkKlasse, chkCategorie, chkHoogte, chkRubriekID, chkFactuurVoldaan,
        chkSpoorbreedte, chkProefnummer, chkVereniging, chkKring, chkVerPlaats, chkWoonplaats,
        chkLandAfkorting, chkLandVoluit, chkLandVlag, chkToonJuryScores, chkToonJuryRangordes,
        chkZuiverheid, chkPrijzengeld;
    std::array<Vinkvak, 3> chkVrijVeld; // 1 and 2

    // Option groups: Value of each option, by index.
    std::array<bool, 2> optAantalRegels{true, false};
    std::array<bool, 2> optAsterisk{true, false};
    std::array<bool, 2> optHC{true, false};
    std::array<bool, 7> optUitslagCombinaties{true, false, false, false, false, false, false};
    std::array<bool, 2> optPrinterStand{true, false};
    std::array<bool, 2> optPapierStand{true, false};
    QString Text1 = QStringLiteral("1"); // copies

    Kader frameCombinatiesMetAsterisk{5760, 0, 3615, 615};
    Kader frameCombinatiesMetHC{5760, 0, 3615, 615};
    Kader frameAantalCombinaties{5760, 0, 3615, 2295};
    Kader framePrinterinstelling{5760, 0, 3615, 1095};
    Kader framePapierstand{5760, 0, 3615, 615};

    // The panel: picContainer moves inside the viewport picHoofdcontainer by VScroll1's value.
    int picHoofdcontainer_Height = 5175;
    int picContainer_Top = 0;
    int picContainer_Height = 6855;
    Schuifbalk VScroll1{0, 0, 0, 1, 10, true};

    Knop btnSavePublicatieInstellingen{
        QStringLiteral("Gebruik deze instellingen voor het uploaden van html-uitslagen")};
    Knop btnOpmaak{QStringLiteral("Opmaak")};

    // The boxes of the top row and of the panel with their control names (the free fields as
    // "chkVrijVeld1" and "chkVrijVeld2"), for the window.
    struct Benoemd {
        QString naam;
        Vinkvak* vak;
    };
    std::vector<Benoemd> bovenste_rij();
    std::vector<Benoemd> panelvakken();

    void Form_Load();
    void schik_velden(int16_t regels);
    void vertaal_veldbijschriften();
    void vul_publicatie_instellingen(tPublicatieInstellingen& record) const;

    void btnOK_Click();
    void btnCancel_Click() {}
    // False when the profile could not be written (the user has been told).
    bool btnSavePublicatieInstellingen_Click();
    void btnOpmaak_Click(QWidget* eigenaar);
    void btnOpmaakAlgemeen_Click(QWidget* eigenaar);
    void btnPrinterinstelling_Click(QWidget* eigenaar);
    void chkToonJuryScores_Click();
    void optAantalRegels_Click(int16_t index);
    void VScroll1_Change();
};
