#pragma once
// The small dialog that asks for the text of a search for a combination; its state and work are
// frmZoekDeelModel's. Building it runs Form_Load.
#include "mainwindow/frmZoekDeelModel.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmZoekDeel : public QDialog {
    Q_OBJECT
public:
    explicit frmZoekDeel(QWidget* eigenaar = nullptr);

    frmZoekDeelModel model;

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // Makes this window the one the search opens.
    static void registreer_als_venster();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
    void volg_afloop();
};
