#pragma once
// "Rekenmachine 5": the window over frmRekenmachineDressuurVrijeProefModel. It lays the controls out
// from twips, copies the model's values into the widgets after every event and forwards keys, clicks
// and typed texts to the model's handlers. Building it runs Form_Load.
#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"

#include <QDialog>
#include <array>

class FlexGridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmRekenmachineDressuurVrijeProef : public QDialog {
    Q_OBJECT
public:
    using Model = frmRekenmachineDressuurVrijeProefModel;
    explicit frmRekenmachineDressuurVrijeProef(QWidget* eigenaar = nullptr);
    ~frmRekenmachineDressuurVrijeProef() override;

    Model model;

    using Labels = std::array<QLabel*, Model::MAX_JURY + 1>;
    FlexGridView *grdScores, *grdGewichten, *eindgrid;
    std::array<QLineEdit*, Model::MAX_JURY + 1> txtAftrek{};
    std::array<QWidget*, Model::MAX_JURY + 1> Textaaa{};
    Labels lblJury{}, lblTechSubtotaal{}, lblArtSubtotaal{}, lblPercSubtotaal{}, lblPercentage{};
    QLabel *lblTechGewicht, *lblArtGewicht, *lblPaardTotaal, *lblRuiterTotaal, *lblEindPercentage;
    QLabel *naamlabel, *lblProefID;
    std::array<QLabel*, 3> lblToelichting{};
    QGroupBox *fraToelichting, *fraNotitie;
    QPlainTextEdit* txtAlgemeneNotitie;
    QCheckBox* chkHonderdtallen;
    QPushButton *btnNotitie, *btnHelp, *btnOK, *btnCancel;

    void btnOK_Click();
    void btnCancel_Click();
    void btnNotitie_Click();

    // Opens the calculator modally for the entry of the calculator context (huidige_rij,
    // huidige_inr, huidige_proef), 600 twips below the owner's top edge.
    static void open_voor_huidige_inschrijving(QWidget* eigenaar);
    // Makes the calculator known for its test type to the batch recalculation and the rank per judge.
    static void registreer();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void bouw_controls();
    void plaats_controls();
    void toon();
    void na_gebeurtenis();

    bool bijwerken_ = false;
};
