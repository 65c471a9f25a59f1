#pragma once
// The output options dialog. It shows its model (frmTekstverwerker1Model), copies the user's ticks,
// choices and copies into it and forwards the clicks; OK leaves the choices in
// codeHippodar::publicatie_instellingen and clears geannuleerd, Annuleren and the close box leave
// both. Callers open it through Uitvoeropties::toon_uitvoeropties.
#include "output/frmTekstverwerker1Model.h"

#include <QDialog>
#include <QHash>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class frmTekstverwerker1 : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog afresh from its design and loads it for Uitvoeropties::uitvoersoort.
    explicit frmTekstverwerker1(QWidget* eigenaar = nullptr);

    // Makes this dialog the one Uitvoeropties::toon_uitvoeropties shows.
    static void registreer_als_venster();

    frmTekstverwerker1Model model;

    QGroupBox *Frame1, *sevFrame1, *frameVelden, *frameCombinatiesMetAsterisk, *frameCombinatiesMetHC,
        *frameAantalCombinaties, *framePrinterinstelling, *framePapierstand;
    QLabel* lblToelichting;
    QWidget *picHoofdcontainer, *picContainer;
    QScrollBar* VScroll1;
    std::array<QRadioButton*, 2> optAantalRegels{}, optAsterisk{}, optHC{}, optPrinterStand{}, optPapierStand{};
    std::array<QRadioButton*, 7> optUitslagCombinaties{};
    QLineEdit* Text1;
    QPushButton *btnPrinterinstelling, *btnSavePublicatieInstellingen, *btnOpmaak, *btnOpmaakAlgemeen, *btnOK,
        *btnCancel;
    // The check boxes of the top row and of the panel by control name ("chkVrijVeld1" and
    // "chkVrijVeld2" for the free fields).
    QCheckBox* vinkvak(const QString& naam) const { return vakken_op_naam.value(naam); }

    // Copies the model into the controls.
    void vernieuw();

private:
    QCheckBox* maak_vinkvak(QWidget* ouder, const frmTekstverwerker1Model::Benoemd& benoemd);
    template <size_t N>
    void maak_keuzes(std::array<QRadioButton*, N>& knoppen, std::array<bool, N>& waarden, QWidget* ouder,
                     const QString& naam, const std::array<QString, N>& bijschriften,
                     const std::array<std::pair<int, int>, N>& plaatsen, int breedte);

    QHash<QString, QCheckBox*> vakken_op_naam;
    std::vector<std::pair<Vinkvak*, QCheckBox*>> vakken;
    std::vector<std::pair<Vinkvak*, QCheckBox*>> panel;
    bool vernieuwen_bezig = false;
};
