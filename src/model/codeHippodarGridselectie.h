#pragma once
// The program paints the selected rows of a grid itself and keeps the painted row range in the
// grid's Tag ("first TAB last"), so that only rows entering or leaving the range are repainted.
#include <QString>
#include <cstdint>

class FlexGrid;

namespace codeHippodar {

// Set while a colouring runs or rows are moved; grid events then skip their own colouring.
extern bool kleuren_bezig;

// Paints the current selection and clears the rows that left it; with `alles_ontkleuren` clears
// the whole remembered range and empties the Tag. On the schedule grid only the entry columns
// right of the fixed columns are painted, and the schedule's own background colour counts.
void kleur_myFormGridSelectie(FlexGrid& grid, bool alles_ontkleuren, const QString& tekst = {});

// Whether the selected row range differs from the range last painted (kept in the Tag in either
// order): dragging with the button held repaints only then.
bool selectie_opnieuw_kleuren(const FlexGrid& grid);

// Columns kolom1..kolom2 of the current row in `kleur` with a readable text colour; modus
// "kleuren" paints, "ontkleuren" clears.
void kleur_rij(FlexGrid& grid, int32_t kleur, int kolom1, int kolom2, const QString& modus);

// Greys the cells of a schedule row that take no input.
void kleur_vaste_cellen(FlexGrid& grid, int rij);

} // namespace codeHippodar
