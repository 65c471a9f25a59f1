#pragma once
// "Rekenmachine 3": the window over frmRekenmachineDressuurKur1Model; building it runs Form_Load.
// "Rekenmachine 4" (frmRekenmachineDressuurKur2) is the same window over the model's second form.
#include "calculators/dressage/ui/Rekenmachinevenster.h"
#include "calculators/freestyle/frmRekenmachineDressuurKur1Model.h"

#include <array>

// Its registreer makes both freestyle calculators known for their test types to the hidden callers.
class frmRekenmachineDressuurKur1 : public Rekenmachinevenster<frmRekenmachineDressuurKur1, frmRekenmachineDressuurKur1Model> {
    Q_OBJECT
public:
    explicit frmRekenmachineDressuurKur1(QWidget* eigenaar = nullptr);

    using Vakken = std::array<QLineEdit*, Model::MAX_JURY + 1>;
    FlexGridView* eindgrid;
    Vakken txtTechSubtotaal{}, txtArtSubtotaal{}, txtAftrek{}, txtTechStraf{}, txtArtStraf{}, txtStraf{};
    std::array<QCheckBox*, Model::MAX_JURY + 1> chkTijdsoverschrijding{};
    std::array<QLabel*, Model::MAX_JURY + 1> lblPercentage{};
    QLabel *lblTechGewicht, *lblArtGewicht, *lblTechPercentage, *lblArtPercentage, *lblEindPercentage;
    QLabel *naamlabel, *lblToelichting;
    QLabel *lblTechStraf, *lblTechSubtotaal, *lblArtStraf, *lblArtSubtotaal, *lblStraf, *lblTotaal;
    QGroupBox *fraToelichting, *fraNotitie;

protected:
    frmRekenmachineDressuurKur1(Model::Uitvoering uitvoering, QWidget* eigenaar);
    void toon_eigen() override;
    QWidget* focusdoel(const Model::Focus& doel) override;
    bool venstertoets(QObject* object, const QKeyEvent& toets) override;

private:
    void bouw_controls();
    void plaats_controls();
    Vakken& vakken(Model::Vak vak);
    int gewichten_boven_ = 1140; // twips
    int scores_boven_ = 1440;
};
