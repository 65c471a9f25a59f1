#pragma once
// The window "Overzicht monitorbestanden"; its state and work are in frmPublicatieOverzichtModel.
#include "publication/frmPublicatieOverzichtModel.h"

#include <QDialog>

class FlexGridView;
class QLabel;
class QPushButton;

class frmPublicatieOverzicht : public QDialog {
    Q_OBJECT
public:
    explicit frmPublicatieOverzicht(QWidget* eigenaar = nullptr);

    // Lets toon_publicatieoverzicht open this window.
    static void registreer_als_venster();

    frmPublicatieOverzichtModel model;

    FlexGridView* grdRoosters;
    QLabel* imgGroen;
    QPushButton* btnCancel;

    void grdRoosters_Click();
    void btnCancel_Click();
};
