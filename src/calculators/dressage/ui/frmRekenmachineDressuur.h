/*
 * Declares the first calculator window: the widgets it lays out over the model and the hooks from
 * Rekenmachinevenster that it overrides for showing, focus and keys.
 */
#pragma once
// "Rekenmachine 1": the window over frmRekenmachineDressuurModel, with the control line; building it
// runs Form_Load.
#include "calculators/dressage/frmRekenmachineDressuurModel.h"
#include "calculators/dressage/ui/Rekenmachinevenster.h"

#include <array>

class frmRekenmachineDressuur : public Rekenmachinevenster<frmRekenmachineDressuur, frmRekenmachineDressuurModel> {
    Q_OBJECT
public:
    explicit frmRekenmachineDressuur(QWidget* eigenaar = nullptr);

    using Vakken = std::array<QLineEdit*, frmRekenmachineDressuurModel::MAX_JURY + 1>;
    FlexGridView* grdControle;
    // Slot 0 of each array is the control-line row; slots 1 to MAX_JURY are the judges.
    Vakken txtAftrek, txtSubtotaal, txtAftrekPerc, txtTotaal, txtPercentage;
    std::array<QLabel*, 5> lblPaneel; // "Straf abs", "Sub totaal", "Straf %", "Totaal abs.", "Totaal  %"
    QLineEdit* txtEindtotaal1;
    QLineEdit* txtEindtotaal2;
    QLabel *lblEindtotaal1, *lblEindtotaal2, *lblEindGemiddelde, *lblEindPercentage;
    QLabel *lblNaam, *lblToelichting, *lblControle;
    QGroupBox* fraToelichting;
    QGroupBox* fraNotitie;
    QCheckBox* chkControle;
    QPushButton* btnControle;

    // Public so that it can be run again after the control line is toggled. It needs
    // plaats_controls to have run first, because it reads txtEindtotaal2's position and the window
    // width.
    void plaats_controleregel();

protected:
    void toon_eigen() override;
    QWidget* focusdoel(const Model::Focus& doel) override;
    bool venstertoets(QObject* object, const QKeyEvent& toets) override;

private:
    void bouw_controls();
    void plaats_controls();
    bool deductietoets(QLineEdit* vak, int index, bool perc, int ascii);
    bool totaaltoets(int index, int ascii);

    // Top of the scores grid in twips; the weights grid, the headers, the judge rows and the panel
    // headings are all placed relative to it.
    int scores_boven_ = 1560;
};
