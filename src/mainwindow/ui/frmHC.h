#pragma once
// The modal windows in which the secretary sets HC for the selected rows: frmHC for ordinary
// schedules, frmHC2 for class-based ones.
#include "mainwindow/AfrmRoostersHC.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

class frmHC : public QDialog {
    Q_OBJECT
public:
    explicit frmHC(QWidget* eigenaar = nullptr);

    frmHCModel model;
    QLabel* Label2;
    std::vector<QRadioButton*> optHC; // 0..2
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();

    // Makes frmHC and frmHC2 the windows the HC setting opens.
    static void registreer_als_vensters();
};

class frmHC2 : public QDialog {
    Q_OBJECT
public:
    explicit frmHC2(QWidget* eigenaar = nullptr);

    frmHC2Model model;
    QLabel* Label2;
    std::vector<QRadioButton*> optHC; // 0 "Niet HC", 1 "Wel HC"
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
};
