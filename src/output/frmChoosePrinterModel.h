#pragma once
// The printer choice before a list is printed: the installed printers and the PDF file, with the
// current one marked "Standaard" and selected, and a status for each printer that is not ready. OK
// makes the chosen printer current (the PDF file once its name is given) and clears `geannuleerd`;
// anything else leaves it set and the print job stops.
#include "platform/FlexGrid.h"

#include <QString>
#include <cstdint>

class frmChoosePrinterModel {
public:
    explicit frmChoosePrinterModel(int32_t gridbreedte = 6900);

    FlexGrid gridPrinters;
    QString standaard_printer;
    QString gekozen_printer;
    // The output the PDF file is named after ("startlijst", "uitslag").
    QString uitvoer;
    // Set when the window is to close (OK with a known printer, or Cancel).
    bool sluiten = false;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();

private:
    int32_t breedte;
};
