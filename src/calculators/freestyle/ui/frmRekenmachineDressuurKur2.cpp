/*
 * Builds the second freestyle calculator on the first one's window with the model's Kur2 form and
 * shows it modally over the owner.
 */
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur2.h"

#include "platform/Ui.h"

frmRekenmachineDressuurKur2::frmRekenmachineDressuurKur2(QWidget* eigenaar)
    : frmRekenmachineDressuurKur1(Model::Uitvoering::Kur2, eigenaar)
{
}

void frmRekenmachineDressuurKur2::open_voor_huidige_inschrijving(QWidget* eigenaar)
{
    frmRekenmachineDressuurKur2 venster(eigenaar);
    Ui::instance().show_modal(venster);
}
