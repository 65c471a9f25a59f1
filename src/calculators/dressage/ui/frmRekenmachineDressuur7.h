/*
 * Declares the second calculator window: its per-judge box columns, headings, totals and summary
 * grid, with the show, focus and key hooks it overrides from Rekenmachinevenster.
 */
#pragma once
// "Rekenmachine 2": the window over frmRekenmachineDressuur7Model; building it runs Form_Load.
#include "calculators/dressage/frmRekenmachineDressuur7Model.h"
#include "calculators/dressage/ui/Rekenmachinevenster.h"

#include <array>

class frmRekenmachineDressuur7 : public Rekenmachinevenster<frmRekenmachineDressuur7, frmRekenmachineDressuur7Model> {
    Q_OBJECT
public:
    explicit frmRekenmachineDressuur7(QWidget* eigenaar = nullptr);

    using Vakken = std::array<QLineEdit*, Model::MAX_JURY + 1>;
    FlexGridView* eindgrid;
    // Slot 0 of each array stays null; only slots 1 to MAX_JURY hold judge boxes.
    Vakken txtTechStraf, txtTechSubtotaal, txtArtSubtotaal, txtAftrekPerc, txtPercentage;
    QLabel *lblTechStraf, *lblTech, *lblArt, *lblPen, *lblFinal;
    QLabel *lblTechTotaal, *lblArtTotaal, *lblStrafTotaal, *lblEindPercentage, *lblTotal;
    QLabel *naamlabel, *lblToelichting;
    QGroupBox *sevFrame1, *Frame2;

protected:
    void toon_eigen() override;
    QWidget* focusdoel(const Model::Focus& doel) override;
    bool venstertoets(QObject* object, const QKeyEvent& toets) override;

private:
    void bouw_controls();
    void plaats_controls();
    // soort is a Soort value, which is the box's position among the four typed columns.
    bool boxtoets(QLineEdit* vak, int index, int soort, int ascii);
};
