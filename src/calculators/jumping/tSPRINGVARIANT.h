#pragma once
// What sets the two jumping calculators apart (the one for competitions from 1 April 2023 and the
// older one): the calculator's work is one, each window is one record of these values.
#include <QHash>
#include <QRect>
#include <QString>
#include <vector>

struct tSPRINGVARIANT {
    // Obstacle columns 1..16 of the obstacle grid, in twips.
    int kolombreedte_hindernis = 435;
    // Appended to the obstacle frame's caption ("Strafseconden per hindernis" ...).
    QString hindernisframe_achtervoegsel = QStringLiteral("/overtreding");
    // Style criteria grids and the Tip/Top text: shown, loaded and stored.
    bool stijlcriteria = true;
    // The frames move by table kind (else the one fixed arrangement below).
    bool indeling_per_tabelsoort = true;
    // The points frame is captioned by the method (3 and 23); its caption otherwise.
    bool puntenframe_per_methode = true;
    QString puntenframe = QStringLiteral("Punten Progressief / Bixie & Friends");
    // The penalty rules of 1 April 2024 apply by the competition date (else always the older rules).
    bool regels_per_datum = true;
    // Methods whose penalty seconds step by 5 on a mouse click.
    std::vector<int> stapmethoden = {18, 21, 22};
    // Names of the codes frame and of the label beside the faults total.
    QString codesframe = QStringLiteral("frameCodes");
    QString foutentotaal_label = QStringLiteral("lblFoutenTotaal");
    // The fixed arrangement (twips, by control name) and the window's inner size, used when the
    // frames do not move by table kind.
    QHash<QString, QRect> vaste_plaatsing;
    int vaste_breedte = 0, vaste_hoogte = 0;
};

// The calculator for competitions from 1 April 2023.
inline const tSPRINGVARIANT& variant_v5()
{
    static const tSPRINGVARIANT variant{};
    return variant;
}

// The calculator for competitions before 1 April 2023.
const tSPRINGVARIANT& variant_v4();
