#pragma once
// The version window of the Help menu; its texts are in frmInfoModel.
#include "mainwindow/frmInfoModel.h"

#include <QDialog>

class QLabel;
class QPushButton;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* eigenaar = nullptr);

    frmInfoModel model;

    QLabel *Label1, *Label2;
    QPushButton* btnOK;

    void btnOK_Click();

    // Shows the window modally over the owner.
    static void toon(QWidget* eigenaar);
};
