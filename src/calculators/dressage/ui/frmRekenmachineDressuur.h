#pragma once
// "Rekenmachine 1": the window over frmRekenmachineDressuurModel. It lays the controls out from
// twips, copies the model's values into the widgets after every event and forwards the keys, clicks
// and typed texts to the model's handlers. Building it runs Form_Load.
#include "calculators/dressage/frmRekenmachineDressuurModel.h"

#include <QDialog>
#include <array>

class FlexGridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmRekenmachineDressuur : public QDialog {
    Q_OBJECT
public:
    explicit frmRekenmachineDressuur(QWidget* eigenaar = nullptr);
    ~frmRekenmachineDressuur() override;

    frmRekenmachineDressuurModel model;

    using Vakken = std::array<QLineEdit*, frmRekenmachineDressuurModel::MAX_JURY + 1>;
    FlexGridView* grdScores;
    FlexGridView* grdGewichten;
    FlexGridView* grdControle;
    Vakken txtAftrek, txtSubtotaal, txtAftrekPerc, txtTotaal, txtPercentage;
    std::array<QWidget*, frmRekenmachineDressuurModel::MAX_JURY + 1> Textaaa;
    std::array<QLabel*, frmRekenmachineDressuurModel::MAX_JURY + 1> lblJury;
    std::array<QLabel*, 5> lblPaneel; // "Straf abs", "Sub totaal", "Straf %", "Totaal abs.", "Totaal  %"
    QLineEdit* txtEindtotaal1;
    QLineEdit* txtEindtotaal2;
    QLabel *lblEindtotaal1, *lblEindtotaal2, *lblEindGemiddelde, *lblEindPercentage;
    QLabel *lblNaam, *lblProefID, *lblToelichting, *lblControle;
    QGroupBox* fraToelichting;
    QGroupBox* fraNotitie;
    QPlainTextEdit* txtAlgemeneNotitie;
    QCheckBox *chkFocus, *chkHonderdtallen, *chkControle;
    QPushButton* btnControle;
    std::array<QPushButton*, 2> btnVerplaatsregels;
    QPushButton *btnNotitie, *btnHelp, *btnOK, *btnCancel;

    void btnOK_Click();
    void btnCancel_Click();
    void btnNotitie_Click();
    void plaats_controleregel();

    // Opens the calculator modally for the entry of the calculator context (huidige_rij,
    // huidige_inr, huidige_proef), 600 twips below the owner's top edge.
    static void open_voor_huidige_inschrijving(QWidget* eigenaar);
    // Makes the calculator known for its test types to the batch recalculation.
    static void registreer();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void bouw_controls();
    void plaats_controls();
    void toon();
    void na_gebeurtenis();
    void neem_focus();
    bool deductietoets(QLineEdit* vak, int index, bool perc, int ascii);
    bool totaaltoets(int index, int ascii);

    int grid_links_ = 1800;
    int scores_boven_ = 1320;
    bool bijwerken_ = false;
};
