/*
 * Connects the logic layer's openers to the Qt windows that implement them. registreer_vensters
 * hands each window class's opener to that class's registry and gives the output options one
 * layout-dialog provider. It also maps each calculator kind to the function that opens it for the
 * current entry. The program calls it once at start.
 */
#include "mainwindow/ui/Vensterregistratie.h"

#include "calculators/dressage/ui/frmRekenmachineDressuur.h"
#include "calculators/dressage/ui/frmRekenmachineDressuur7.h"
#include "calculators/dressage/ui/frmRekenmachineDressuurVrijeProef.h"
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur1.h"
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur2.h"
#include "calculators/jumping/ui/frmRekenmachineSpringenV4.h"
#include "calculators/jumping/ui/frmRekenmachineSpringenV5.h"
#include "calculators/jumping/ui/frmRubrieken.h"
#include "mainwindow/AfrmRoostersCombinatienummer.h"
#include "mainwindow/AfrmRoostersRekenmachine.h"
#include "mainwindow/ui/AfrmRoostersOpmaakdiensten.h"
#include "mainwindow/ui/frmBeste25Procent.h"
#include "mainwindow/ui/frmHC.h"
#include "mainwindow/ui/frmImportLog.h"
#include "mainwindow/ui/frmZoekDeel.h"
#include "model/ui/frmWijzigCombinatienummer.h"
#include "platform/Ui.h"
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
    // Static, so the provider the registered pointer refers to lives until the program ends; a
    // second call registers the same object again.
    static AfrmRoostersOpmaakdiensten opmaakvensters;
    registreer_opmaakdiensten(&opmaakvensters);
    frmRubrieken::registreer_vensters();
    frmBeste25Procent::registreer_als_venster();
    frmHC::registreer_als_vensters();
    frmPublicatieOverzicht::registreer_als_venster();
    frmImportLog::registreer_als_venster();
    frmZoekDeel::registreer_als_venster();
    // The dialog lives on the lambda's stack with the given owner and is destroyed when the modal
    // call returns.
    AfrmRoostersCombinatienummer::registreer_venster([](QWidget* eigenaar) {
        frmWijzigCombinatienummer venster(eigenaar);
        Ui::instance().show_modal(venster);
    });

    // The calculators the main window opens for the current cell.
    using AfrmRoostersRekenmachine::Rekenmachine;
    using AfrmRoostersRekenmachine::registreer_rekenmachine;
    registreer_rekenmachine(Rekenmachine::Dressuur, frmRekenmachineDressuur::open_voor_huidige_inschrijving);
    registreer_rekenmachine(Rekenmachine::DressuurKur1, frmRekenmachineDressuurKur1::open_voor_huidige_inschrijving);
    registreer_rekenmachine(Rekenmachine::DressuurKur2, frmRekenmachineDressuurKur2::open_voor_huidige_inschrijving);
    registreer_rekenmachine(Rekenmachine::Dressuur7, frmRekenmachineDressuur7::open_voor_huidige_inschrijving);
    registreer_rekenmachine(Rekenmachine::DressuurVrijeProef, frmRekenmachineDressuurVrijeProef::open_voor_huidige_inschrijving);
    // The jumping calculators register their toon functions instead of an
    // open_voor_huidige_inschrijving.
    registreer_rekenmachine(Rekenmachine::SpringenV4, frmRekenmachineSpringenV4::toon);
    registreer_rekenmachine(Rekenmachine::SpringenV5, frmRekenmachineSpringenV5::toon);
}
