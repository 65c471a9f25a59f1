#pragma once
// The result of the open schedule on screen: every group ranked afresh and listed in the result
// window's grid, columns that carry nothing closed up and hidden.
#include <QString>
#include <array>
#include <cstdint>

class FlexGrid;
class QWidget;
class frmUitslagSchermModel;

namespace codeUitslagScherm {

// Column numbers of the result grid; a and b index 1..6 (score and total cells k).
struct tSCHERMKOLOMMEN {
    int16_t rang = 0, nr = 0, inr = 0, hnr = 0, ruiter = 0, paard = 0, vereniging = 0, klasse = 0,
            categorie = 0, proef = 0;
    std::array<int16_t, 7> a{}, b{};
    int16_t laatste = 0;
};
extern tSCHERMKOLOMMEN schermkolommen;

// The result window's state, filled by uitslag_naar_scherm.
frmUitslagSchermModel& frmUitslagScherm();

// Shows the result window modally over the owner. The window library registers it at start.
using UitslagSchermVenster = void (*)(frmUitslagSchermModel& model, QWidget* eigenaar);
void registreer_uitslagscherm_venster(UitslagSchermVenster opener);

// Builds the list into the window's grid. With `tonen` the judges' points are checked first (a
// Cancel there builds nothing) and the window is shown afterwards; the schedule grid then gets the
// focus back.
void uitslag_naar_scherm(bool tonen);

void kolomindex_scherm();
// The column headings of one group into row `rij` of the result grid.
void kopregels_scherm(int16_t rij, int16_t methode, int16_t mex);
// Removes, within the block, columns that are empty in all its rows by moving the texts to their
// right one column left; at most 13 passes, column kol_tot itself never tested. Widths, alignment
// and fonts stay where they are.
void gridblok_indikken(FlexGrid& grid, int16_t rij_van, int16_t rij_tot, int16_t kol_van, int16_t kol_tot);

} // namespace codeUitslagScherm
