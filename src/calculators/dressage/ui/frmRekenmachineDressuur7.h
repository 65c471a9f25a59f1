#pragma once
// "Rekenmachine 2": the window over frmRekenmachineDressuur7Model. It lays the controls out from
// twips, copies the model's values into the widgets after every event and forwards keys, clicks and
// typed texts to the model's handlers. Building it runs Form_Load.
#include "calculators/dressage/frmRekenmachineDressuur7Model.h"

#include <QDialog>
#include <array>

class FlexGridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmRekenmachineDressuur7 : public QDialog {
    Q_OBJECT
public:
    using Model = frmRekenmachineDressuur7Model;
    explicit frmRekenmachineDressuur7(QWidget* eigenaar = nullptr);
    ~frmRekenmachineDressuur7() override;

    Model model;

    using Vakken = std::array<QLineEdit*, Model::MAX_JURY + 1>;
    FlexGridView *grdScores, *grdGewichten, *eindgrid;
    Vakken txtTechStraf, txtTechSubtotaal, txtArtSubtotaal, txtAftrekPerc, txtPercentage;
    std::array<QWidget*, Model::MAX_JURY + 1> Textaaa{};
    std::array<QLabel*, Model::MAX_JURY + 1> lblJury{};
    QLabel *lblTechStraf, *lblTech, *lblArt, *lblPen, *lblFinal;
    QLabel *lblTechTotaal, *lblArtTotaal, *lblStrafTotaal, *lblEindPercentage, *lblTotal;
    QLabel *naamlabel, *lblProefID, *lblToelichting;
    QGroupBox *sevFrame1, *Frame2;
    QPlainTextEdit* txtAlgemeneNotitie;
    QCheckBox *chkFocus, *chkHonderdtallen;
    std::array<QPushButton*, 2> btnVerplaatsregels{};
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
    bool boxtoets(QLineEdit* vak, int index, int soort, int ascii);

    bool bijwerken_ = false;
};
