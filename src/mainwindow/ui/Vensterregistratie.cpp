#include "mainwindow/ui/Vensterregistratie.h"

#include "calculators/dressage/ui/frmRekenmachineDressuur.h"
#include "calculators/dressage/ui/frmRekenmachineDressuur7.h"
#include "calculators/dressage/ui/frmRekenmachineDressuurVrijeProef.h"
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur1.h"
#include "calculators/jumping/ui/frmRekenmachineSpringenV5.h"
#include "calculators/jumping/ui/frmRubrieken.h"
#include "mainwindow/ui/AfrmRoostersOpmaakdiensten.h"
#include "mainwindow/ui/frmBeste25Procent.h"
#include "mainwindow/ui/frmHC.h"
#include "mainwindow/ui/frmImportLog.h"
#include "output/ui/frmChoosePrinter.h"
#include "output/ui/frmTekstverwerker1.h"
#include "output/ui/frmUitslagScherm.h"
#include "publication/ui/frmPublicatieOverzicht.h"
#include "ranking/ui/frmUitgesloten.h"

void registreer_vensters()
{
    frmUitgesloten::registreer_als_venster();
    frmRekenmachineSpringenV5::registreer_vensters();
    frmRekenmachineDressuur::registreer();
    frmRekenmachineDressuur7::registreer();
    frmRekenmachineDressuurVrijeProef::registreer();
    frmRekenmachineDressuurKur1::registreer();
    frmTekstverwerker1::registreer_als_venster();
    frmUitslagScherm::registreer_als_venster();
    frmChoosePrinter::registreer_als_venster();
    static AfrmRoostersOpmaakdiensten opmaakvensters;
    registreer_opmaakdiensten(&opmaakvensters);
    frmRubrieken::registreer_vensters();
    frmBeste25Procent::registreer_als_venster();
    frmHC::registreer_als_vensters();
    frmPublicatieOverzicht::registreer_als_venster();
    frmImportLog::registreer_als_venster();
}
