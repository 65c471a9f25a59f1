#pragma once
// The class list window: the classes of the open class-based schedule, several of which can be
// chosen for the allowed-time dialog. The window shows its model (frmRubriekenModel).
#include "calculators/jumping/frmRubriekenModel.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmRubrieken : public QDialog {
    Q_OBJECT
public:
    explicit frmRubrieken(QWidget* eigenaar = nullptr);

    // Opens the class list modally over the owner; the main window's menu "Rubrieken" calls it,
    // in class-based schedules only.
    static void toon(QWidget* eigenaar);
    // Registers the windows the class list and its dialog open (allowed time, log).
    static void registreer_vensters();

    frmRubriekenModel model;
    QLabel* lblToelichting;
    QListWidget* lstRubrieken;
    QPushButton *btnBewerkenToegestaneTijd, *btnCancel;

private:
    void vul_lijst();
};
