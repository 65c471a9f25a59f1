/*
 * Picks the older or the newer jumping calculator by comparing the round's schedule date with a
 * fixed cut-off for the current entry, then opens it over the owner.
 */
#include "calculators/jumping/ui/RekenmachineSpringenKeuze.h"

#include "calculators/jumping/ui/frmRekenmachineSpringenV4.h"
#include "core/codeHippodar.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

namespace RekenmachineSpringenKeuze {

void toon_springrekenmachine(QWidget* eigenaar)
{
    // Any answer other than "voor" falls through to the newer calculator.
    if (codeHippodar::voor_of_na_wedstrijd(codeHippodar::roosterinfo.rdatum, QStringLiteral("01-04-2023"),
                                           codeHippodar::huidige_inr) == u"voor")
        frmRekenmachineSpringenV4::toon(eigenaar);
    else
        frmRekenmachineSpringenV5::toon(eigenaar);
}

} // namespace RekenmachineSpringenKeuze
