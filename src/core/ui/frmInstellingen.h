#pragma once
// The settings dialog "Bestand | Instellingen". Its state and work are in frmInstellingenModel;
// the window shows the model's values on five tabs, copies what was typed back and passes on its
// events. OK stores the settings in memory, Cancel (or closing the window) changes nothing.
#include "core/frmInstellingenModel.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Kleurvoorbeeld;

class frmInstellingen : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs Form_Load.
    explicit frmInstellingen(QWidget* eigenaar = nullptr);

    void Form_Load();
    void cmbAchtergrondkleur_Click();
    void cmbSelectieKleur_Click();
    void cmbFontName_Click();
    void btnDressuurMap_Click();
    void btnSpringMap_Click();
    void btnDocumentenpad_Click();
    void btnHtmlpad_Click();
    void Command3D3_Click();
    void btnOK_Click();
    void btnCancel_Click();

    frmInstellingenModel model;

    QTabWidget* SSTab1 = nullptr;
    // "Algemeen"
    QComboBox* cmbValutaSymbool = nullptr;
    std::array<QRadioButton*, 3> optTaal{};
    // "Opmaak"
    QComboBox* cmbSelectieKleur = nullptr;
    QComboBox* cmbAchtergrondkleur = nullptr;
    QComboBox* cmbFontName = nullptr;
    Kleurvoorbeeld* picTestKleur = nullptr;
    Kleurvoorbeeld* picTestAchtergrondkleur = nullptr;
    // "FTP"
    QLineEdit* txtFTPurl = nullptr;
    QLineEdit* txtFTPusername = nullptr;
    QLineEdit* txtFTPpassword = nullptr;
    QLineEdit* txtFTPmapUitslagen = nullptr;
    QCheckBox* chkFTPPassiveModus = nullptr;
    // "Mappen"
    QLabel* Label1 = nullptr;
    QLineEdit* txtMonitorPadDressuur = nullptr;
    QPushButton* btnDressuurMap = nullptr;
    QLineEdit* txtMonitorPadSpringen = nullptr;
    QPushButton* btnSpringMap = nullptr;
    QLineEdit* txtDocumentenpad = nullptr;
    QPushButton* btnDocumentenpad = nullptr;
    QLineEdit* txtHtmlpad = nullptr;
    QPushButton* btnHtmlpad = nullptr;
    // "Locaties"
    QLineEdit* Text1 = nullptr;
    QPushButton* Command3D3 = nullptr;

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void toon_model();
    void lees_model();
    void toon_voorbeelden();
    // A browse button: the box's text goes to the model, the handler may replace it.
    void blader(QLineEdit& veld, QString frmInstellingenModel::*tekst, void (frmInstellingenModel::*handler)());
};

// Shows the settings dialog modally over the main window. Afterwards, OK or Cancel, the settings
// in memory hold the grid colours and font to apply.
void toon_frmInstellingen(QWidget* eigenaar);
