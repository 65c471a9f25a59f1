#pragma once
// The jumping and driving calculator for competitions from 1 April 2023. The window shows its model
// (frmRekenmachineSpringenV5Model), forwards keys, clicks and typed texts to it and copies the
// result back; the window sees F1 and Alt with an arrow before its controls.
#include "calculators/jumping/frmRekenmachineSpringenV5Model.h"

#include <QDialog>
#include <QHash>
#include <array>

class FlexGridView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmRekenmachineSpringenV5 : public QDialog {
    Q_OBJECT
public:
    // Builds the window and loads the round of the schedule grid's current row and
    // codeHippodar::actieve_omloop.
    explicit frmRekenmachineSpringenV5(QWidget* eigenaar = nullptr);

    // Opens the calculator modally over the owner for the current entry and round
    // (huidige_rij, huidige_inr, actieve_omloop); the calculator choice calls it.
    static void toon(QWidget* eigenaar);
    // Registers the windows the calculator opens through its model (penalty picker, note).
    static void registreer_vensters();

    frmRekenmachineSpringenV5Model model;
    // Shows the window modally over the owner, its top edge 600 twips below the owner's.
    static void toon_venster(frmRekenmachineSpringenV5& venster, QWidget* eigenaar);

    QGroupBox *frameToelichting, *frameRijstijl, *frameJongePaarden1, *frameJongePaarden2, *framePunten,
        *frameFouten, *frameTijden, *frameEindTotaal, *frameHindernissen, *frameCodes, *sevFrameNavigatie, *Frame2;
    QLabel *lblToelichting, *lblCombinatie, *lblDierGegegevens, *lblKlasseCategorie;
    QLabel *picToegestaneTijd, *picStrafpuntenPerSeconden; // the panels show their label's text
    QLabel *lblPunten, *lblFoutenTotaal, *lblCode;
    std::array<QLabel*, 4> lblStijlSubtotaal{};
    std::array<QLabel*, 3> lblJong2Subtotaal{};
    std::array<QLineEdit*, 4> txtStijl{};
    std::array<QLineEdit*, 5> txtJongePaarden{};
    std::array<QLineEdit*, 3> txtJongePaarden2{};
    QLineEdit *txtStijlTotaal, *txtTipTop, *txtJongSubTotaal, *txtJongTotaal, *txtJong2Totaal, *txtPunten,
        *txtSpringFouten, *txtTijdFouten, *txtFoutenTotaal, *txtBasisTijd, *txtStrafTijd, *txtEindTijd,
        *txtEindTotaal;
    QPlainTextEdit* txtAlgemeneNotitie;
    FlexGridView* gridHindernissen;
    std::array<FlexGridView*, 4> grdStijl{};
    std::array<QPushButton*, 5> btnCode{};
    std::array<QPushButton*, 4> btnNavigate{};
    QPushButton *btnOK, *btnCancel, *btnNotitie, *btnHelp;

    // Copies the model's texts, locks, frames and places into the controls.
    void vernieuw();

protected:
    // The same window for another variant of the calculator, under that window's name.
    frmRekenmachineSpringenV5(QWidget* eigenaar, const tSPRINGVARIANT& variant, const QString& naam);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* vak(QWidget* ouder, Tekstvak& tekstvak, int links, int boven, int breedte, bool invoer = true);
    QLabel* label(QWidget* ouder, const QString& tekst, int links, int boven, int breedte, const QString& naam = {});
    void bouw_stijlframe();
    void bouw_jongepaardenframes();
    void bouw_overige_frames();
    void na_gebeurtenis();

    QHash<QLineEdit*, Tekstvak*> vakken;
    bool vernieuwen_bezig = false;
};
