#pragma once
// The dialog in which the secretary changes the combination number of the selected entry; its
// state and work are frmWijzigCombinatienummerModel's. Building it runs Form_Load.
#include "model/frmWijzigCombinatienummerModel.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmWijzigCombinatienummer : public QDialog {
    Q_OBJECT
public:
    explicit frmWijzigCombinatienummer(QWidget* parent = nullptr);

    frmWijzigCombinatienummerModel model;

    QLabel* lblCombinatienummer = nullptr;
    QLineEdit* txtCombinatieNummer = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
    // Closes the window when the model says so.
    void volg_afloop();
};
