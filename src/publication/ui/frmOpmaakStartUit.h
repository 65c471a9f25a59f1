/*
 * Declares the start-list and results layout dialog with public widgets that mirror the model's
 * fields one to one. naar_venster copies the model into the widgets, naar_model copies them back,
 * and kleur_logo paints the logo box from the model's colour.
 */
#pragma once
// The layout dialog of start lists and results; its state and work are in frmOpmaakStartUitModel.
#include "publication/frmOpmaakStartUitModel.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

class frmOpmaakStartUit : public QDialog {
    Q_OBJECT
public:
    explicit frmOpmaakStartUit(QWidget* eigenaar = nullptr);

    frmOpmaakStartUitModel model;

    QGroupBox* sevFrame5;
    QLineEdit* txtLogo;
    QPushButton* btnLogo;
    QLineEdit* txtLogoHoogte;
    // Button i stands for the model's logo position value i.
    std::array<QRadioButton*, 3> optLogoPositie;
    QGroupBox* sevFrame1;
    QLineEdit* txtBovenMarge;
    QLineEdit* txtOnderMarge;
    QLineEdit* txtLinkerMarge;
    QLineEdit* txtRechterMarge;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

    void btnOK_Click();
    void btnLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void naar_venster();
    void naar_model();
    void kleur_logo();
};
