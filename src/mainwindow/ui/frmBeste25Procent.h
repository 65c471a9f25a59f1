#pragma once
// The modal window in which the secretary confirms how many of the best combinations go first.
#include "mainwindow/frmBeste25ProcentModel.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class frmBeste25Procent : public QDialog {
    Q_OBJECT
public:
    explicit frmBeste25Procent(QWidget* eigenaar = nullptr);

    frmBeste25ProcentModel model;
    std::array<QLabel*, 4> Label{};
    QLineEdit* txtAantal;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();

    // Makes this window the one the best-25% order opens.
    static void registreer_als_venster();
};
