#pragma once
// "Rekenmachine 3": the window over frmRekenmachineDressuurKur1Model. It lays the controls out from
// twips, copies the model's values into the widgets after every event and forwards the keys, clicks
// and typed texts to the model's handlers. Building it runs Form_Load. "Rekenmachine 4"
// (frmRekenmachineDressuurKur2) is the same window over the model's second form.
#include "calculators/freestyle/frmRekenmachineDressuurKur1Model.h"

#include <QDialog>
#include <array>

class FlexGridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmRekenmachineDressuurKur1 : public QDialog {
    Q_OBJECT
public:
    using Model = frmRekenmachineDressuurKur1Model;
    explicit frmRekenmachineDressuurKur1(QWidget* eigenaar = nullptr);
    ~frmRekenmachineDressuurKur1() override;

    Model model;

    using Vakken = std::array<QLineEdit*, Model::MAX_JURY + 1>;
    FlexGridView *grdScores, *grdGewichten, *eindgrid;
    Vakken txtTechSubtotaal{}, txtArtSubtotaal{}, txtAftrek{}, txtTechStraf{}, txtArtStraf{}, txtStraf{};
    std::array<QCheckBox*, Model::MAX_JURY + 1> chkTijdsoverschrijding{};
    std::array<QLabel*, Model::MAX_JURY + 1> lblPercentage{}, lblJury{};
    std::array<QWidget*, Model::MAX_JURY + 1> Textaaa{};
    QLabel *lblTechGewicht, *lblArtGewicht, *lblTechPercentage, *lblArtPercentage, *lblEindPercentage;
    QLabel *naamlabel, *lblProefID, *lblToelichting;
    QLabel *lblTechStraf, *lblTechSubtotaal, *lblArtStraf, *lblArtSubtotaal, *lblStraf, *lblTotaal;
    QGroupBox *fraToelichting, *fraNotitie;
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
    // Makes both freestyle calculators known for their test types to the hidden callers.
    static void registreer();

protected:
    frmRekenmachineDressuurKur1(Model::Uitvoering uitvoering, QWidget* eigenaar);
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void bouw_controls();
    void plaats_controls();
    void toon();
    void na_gebeurtenis();
    void neem_focus();
    Vakken& vakken(Model::Vak vak);
    bool vaktoets(QLineEdit* vak, Model::Vak soort, int j, int ascii);

    bool bijwerken_ = false;
    int gewichten_boven_ = 1140; // twips
    int scores_boven_ = 1440;
};
