#pragma once
// The splash window shown while the main window loads: it fades in and closes itself after three
// seconds. Its state and timers' work are in frmIntroModel.
#include "mainwindow/frmIntroModel.h"

#include <QDialog>
#include <QTimer>

class QLabel;

class frmIntro : public QDialog {
    Q_OBJECT
public:
    explicit frmIntro(QWidget* eigenaar = nullptr);

    frmIntroModel model;

    QLabel *Image1, *Label1, *Label2, *Label3, *lblDeveloper;
    QTimer Timer1, Timer2;

    void Timer1_Timer();
    void Timer2_Timer();

    // Shows the splash modally, without owner; it unloads itself.
    static void toon();

private:
    void neem_over();
};
