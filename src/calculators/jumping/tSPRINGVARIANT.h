#pragma once
// What sets the two jumping calculators apart (the one for competitions from 1 April 2023 and the
// older one): the calculator's work is one, each window is one record of these values.
#include <QString>
#include <vector>

struct tSPRINGVARIANT {
    // Obstacle columns 1..16 of the obstacle grid, in twips.
    int kolombreedte_hindernis = 435;
    // Appended to the obstacle frame's caption ("Strafseconden per hindernis" ...).
    QString hindernisframe_achtervoegsel = QStringLiteral("/overtreding");
    // Style criteria grids and the Tip/Top text: shown, loaded and stored.
    bool stijlcriteria = true;
    // The frames move by table kind (else one fixed arrangement).
    bool indeling_per_tabelsoort = true;
    // The points frame is captioned by the method (3 and 23).
    bool puntenframe_per_methode = true;
    // The penalty rules of 1 April 2024 apply by the competition date (else always the older rules).
    bool regels_per_datum = true;
    // Methods whose penalty seconds step by 5 on a mouse click.
    std::vector<int> stapmethoden = {18, 21, 22};
};

// The calculator for competitions from 1 April 2023.
inline const tSPRINGVARIANT& variant_v5()
{
    static const tSPRINGVARIANT variant{};
    return variant;
}
