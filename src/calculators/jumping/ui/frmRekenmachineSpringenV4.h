#pragma once
// The jumping and driving calculator for competitions before 1 April 2023: the same window and
// model as the newer calculator, with the older variant (no style criteria or Tip/Top, one fixed
// arrangement, wider obstacle columns, the older penalty rules).
#include "calculators/jumping/ui/frmRekenmachineSpringenV5.h"

class frmRekenmachineSpringenV4 : public frmRekenmachineSpringenV5 {
    Q_OBJECT
public:
    explicit frmRekenmachineSpringenV4(QWidget* eigenaar = nullptr);

    // Opens the calculator modally over the owner for the current entry and round.
    static void toon(QWidget* eigenaar);
};
