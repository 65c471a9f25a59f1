#pragma once
// The import log window; its state and work are in frmImportLogModel.
#include "mainwindow/frmImportLogModel.h"

#include <QDialog>

class FlexGridView;
class QGroupBox;
class QLabel;
class QPushButton;

class frmImportLog : public QDialog {
    Q_OBJECT
public:
    explicit frmImportLog(QWidget* eigenaar = nullptr);

    frmImportLogModel model;

    QGroupBox* sevFrame1;
    QLabel* Label1;
    FlexGridView* MSFlexGrid1;
    QPushButton* btnOK;

    void Form_Load();
    void btnOK_Click();
    void Form_Unload();
    void done(int resultaat) override;

    // Makes this window the one the automatic import shows, over the main window.
    static void registreer_als_venster();

private:
    bool ontladen = false;
};
