#pragma once
// The change log window: the log's lines in a grid, with print, export and OK (and Cancel when the
// log asks for a confirmation). The window shows its model (frmLOGModel).
#include "calculators/jumping/frmLOGModel.h"

#include <QDialog>

class FlexGridView;
class QLabel;
class QPushButton;

class frmLOG : public QDialog {
    Q_OBJECT
public:
    explicit frmLOG(QWidget* eigenaar = nullptr);

    // Registers the window as the one the logic opens to confirm a change.
    static void registreer_als_venster();

    frmLOGModel model;
    QLabel* Label1;
    FlexGridView* MSFlexGrid1;
    QPushButton *btnExport, *btnPrint, *btnOK, *btnCancel;

    // Closing, whatever the way, empties the log.
    void done(int resultaat) override;

private:
    void na_gebeurtenis();
    bool ontladen = false;
};
