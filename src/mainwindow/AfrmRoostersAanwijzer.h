#pragma once
// The schedule grid's pointer events without the widgets: the info line of the current
// combination, the key legend, the tooltips, the drag colouring, the widths restored after a
// release, the live and new marks of the Live column and the row menu's choice.
#include <QString>
#include <cstdint>

class FlexGrid;
class QWidget;

namespace AfrmRoostersAanwijzer {

// The caption of lblCombinatie for a grid row: rider (age) met horse (sex, age jaar, colour).
QString combinatie_info(const FlexGrid& grid, int rij);

// The status bar's key legend in the output language.
QString legenda(const QString& uitvoertaal);

// The tooltip of a column's header for the schedule's discipline `rdis`.
QString kop_tooltip(int16_t kolom, const QString& rdis);

// The tooltip for the pointer over grid cell (rij, kolom); rij 0 is the header.
QString tooltip(const FlexGrid& grid, int rij, int kolom, const QString& rdis);

// The fixed columns' widths back to their defaults, with redraw off and the scroll position kept;
// a hidden total column stays hidden, columns the user may widen keep their width.
void breedtes_herstellen(FlexGrid& grid);

// The walk over the Live column after a click on row `rij` with mark "live" (left) or "new"
// (right); true when a mark changed.
bool markeer(FlexGrid& grid, int rij, const QString& merk);

// A mouse button released over grid cell (rij, kolom), Button 1 left or 2 right: widths, marks and
// the row selection of a right click. True when the row menu is to be shown at the pointer. A
// changed mark republishes the web results over `eigenaar`.
bool grdRooster_MouseUp(FlexGrid& grid, int Button, int rij, int kolom, QWidget* eigenaar);

} // namespace AfrmRoostersAanwijzer
