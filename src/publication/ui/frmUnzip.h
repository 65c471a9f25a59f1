#pragma once
// The unzip window; its state and work are in frmUnzipModel.
#include "publication/frmUnzipModel.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

class frmUnzip : public QDialog {
    Q_OBJECT
public:
    explicit frmUnzip(QWidget* eigenaar = nullptr);

    frmUnzipModel model;

    QLabel* Label3;
    QProgressBar* sevProgressBar;
    QLabel* Label4;
    QProgressBar* sevTotalProgressBar;
    QTimer Timer1;

    void Timer1_Timer();

private:
    void naar_venster();
};
