#pragma once
// The modal printer choice "Kies Printer". It shows its model (frmChoosePrinterModel) and
// forwards the buttons; the outcome is carried by `geannuleerd` and the current printer.
#include "output/frmChoosePrinterModel.h"

#include <QDialog>

class FlexGridView;
class QPushButton;

class frmChoosePrinter : public QDialog {
    Q_OBJECT
public:
    explicit frmChoosePrinter(QWidget* eigenaar = nullptr);

    frmChoosePrinterModel model;
    FlexGridView* gridPrinters;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void btnOK_Click();
    void btnCancel_Click();

    // Makes this window the one the print jobs open.
    static void registreer_als_venster();
};
