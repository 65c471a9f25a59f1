/*
 * Declares the calculator window as a Rekenmachinevenster over its model. Its widgets are public
 * members, and the per-judge arrays are sized MAX_JURY + 1 so that judge numbers index them
 * directly. The three protected methods override the base class's refresh, focus-lookup and
 * key-filter steps.
 */
#pragma once
// "Rekenmachine 5": the window over frmRekenmachineDressuurVrijeProefModel; building it runs Form_Load.
#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"
#include "calculators/dressage/ui/Rekenmachinevenster.h"

#include <array>

class frmRekenmachineDressuurVrijeProef : public Rekenmachinevenster<frmRekenmachineDressuurVrijeProef, frmRekenmachineDressuurVrijeProefModel> {
    Q_OBJECT
public:
    explicit frmRekenmachineDressuurVrijeProef(QWidget* eigenaar = nullptr);

    using Labels = std::array<QLabel*, Model::MAX_JURY + 1>;
    FlexGridView* eindgrid;
    std::array<QLineEdit*, Model::MAX_JURY + 1> txtAftrek{};
    Labels lblTechSubtotaal{}, lblArtSubtotaal{}, lblPercSubtotaal{}, lblPercentage{};
    QLabel *lblTechGewicht, *lblArtGewicht, *lblPaardTotaal, *lblRuiterTotaal, *lblEindPercentage;
    QLabel* naamlabel;
    std::array<QLabel*, 3> lblToelichting{};
    QGroupBox *fraToelichting, *fraNotitie;

protected:
    void toon_eigen() override;
    QWidget* focusdoel(const Model::Focus& doel) override;
    bool venstertoets(QObject* object, const QKeyEvent& toets) override;

private:
    void bouw_controls();
    void plaats_controls();
};
