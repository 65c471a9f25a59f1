#pragma once
// The allowed-time dialog: length, tempo, allowed time and rate of rounds 1 to 3 of the chosen
// classes. The window shows its model (frmRubriekVraagToegestaneTijdModel).
#include "calculators/jumping/frmRubriekVraagToegestaneTijdModel.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

class frmRubriekVraagToegestaneTijd : public QDialog {
    Q_OBJECT
public:
    explicit frmRubriekVraagToegestaneTijd(QWidget* eigenaar = nullptr);

    // Registers the window as the one the class list opens.
    static void registreer_als_venster();

    frmRubriekVraagToegestaneTijdModel model;
    // Rounds 1..3 (element 0 unused).
    std::array<QLineEdit*, 4> txtLengte{}, txtTempo{}, txtToegestaneTijd{}, txtStrafpuntenPerSeconde{};
    QPushButton *btnOK, *btnCancel;

    void vernieuw();

private:
    QLineEdit* vak(QWidget* ouder, frmRubriekVraagToegestaneTijdModel::Veld veld, int omloop, int links, int boven);
    void na_gebeurtenis();
    bool vernieuwen_bezig = false;
};
