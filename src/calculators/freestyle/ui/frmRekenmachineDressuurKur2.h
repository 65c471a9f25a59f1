#pragma once
// "Rekenmachine 4": the first freestyle window over the model's second form, with the part and
// overall penalty columns.
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur1.h"

class frmRekenmachineDressuurKur2 : public frmRekenmachineDressuurKur1 {
    Q_OBJECT
public:
    explicit frmRekenmachineDressuurKur2(QWidget* eigenaar = nullptr);

    // Opens the calculator modally for the entry of the calculator context (huidige_rij,
    // huidige_inr, huidige_proef), 600 twips below the owner's top edge.
    static void open_voor_huidige_inschrijving(QWidget* eigenaar);
};
