#pragma once
// The manuals window; its state and work are in frmHandleidingenModel.
#include "mainwindow/frmHandleidingenModel.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmHandleidingen : public QDialog {
    Q_OBJECT
public:
    explicit frmHandleidingen(QWidget* eigenaar = nullptr);

    frmHandleidingenModel model;

    QGroupBox* sevFrame1;
    QLabel* Label1;
    QListWidget* File1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void btnOK_Click();
    void File1_DblClick();

    // Shows the window modally over the owner.
    static void toon(QWidget* eigenaar);
};
