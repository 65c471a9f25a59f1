/*
 * The older calculator is the newer window built with the older variant and its own object name.
 */
#include "calculators/jumping/ui/frmRekenmachineSpringenV4.h"

frmRekenmachineSpringenV4::frmRekenmachineSpringenV4(QWidget* eigenaar)
    : frmRekenmachineSpringenV5(eigenaar, variant_v4(), QStringLiteral("frmRekenmachineSpringenV4"))
{
}

void frmRekenmachineSpringenV4::toon(QWidget* eigenaar)
{
    frmRekenmachineSpringenV4 venster(eigenaar);
    toon_venster(venster, eigenaar);
}
