#pragma once
// The program's dressage calculators registered for as long as this lives, as the program
// registers them at start: for tests that link the calculator libraries.
#include "calculators/dressage/frmRekenmachineDressuur7Model.h"
#include "calculators/dressage/frmRekenmachineDressuurModel.h"
#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"
#include "calculators/freestyle/frmRekenmachineDressuurKur1Model.h"
#include "model/codeHippodarDressuurRekenmachine.h"

class DressuurRekenmachines {
public:
    DressuurRekenmachines()
    {
        frmRekenmachineDressuurModel::registreer();
        frmRekenmachineDressuur7Model::registreer();
        frmRekenmachineDressuurVrijeProefModel::registreer();
        frmRekenmachineDressuurKur1Model::registreer();
    }
    ~DressuurRekenmachines()
    {
        for (const char* soort : {"D", "D4", "A", "M", "M4", "7", "V", "K", "MK", "K2", "MK2"})
            codeHippodar::registreer_dressuur_rekenmachine(QString::fromLatin1(soort), nullptr, nullptr);
    }
    DressuurRekenmachines(const DressuurRekenmachines&) = delete;
    DressuurRekenmachines& operator=(const DressuurRekenmachines&) = delete;
};
