#pragma once
// Showing and hiding the optional columns of the schedule grid: by the View flags, by the web
// check box (Live), and by whether the column applies to the open schedule.
#include <QString>
#include <cstdint>

class FlexGrid;

namespace codeHippodar {

// Shows the column at its width with its caption in the output language, or hides it (width 0,
// empty caption). A shown column keeps the width the user gave it when `breedte_houden` is set
// and that width is not 0; else it gets its default width.
void grid_kolom_tonen(FlexGrid& grid, bool tonen, int16_t kolom, const QString& kop, bool breedte_houden);

// Whether the youth category, height and performance class columns apply: rubric-based
// show-jumping schedules with the matching competition setting.
bool kolom_lcat_van_toepassing();
bool kolom_hoogte_van_toepassing();
bool kolom_pklasse_van_toepassing();

// One per optional column of the schedule grid; those with a View-menu item also set its check mark.
void toon_kolom_live();
void toon_kolom_inr();
void toon_kolom_cnr();
void toon_kolom_land();
void toon_kolom_categorie();
void toon_kolom_restbedrag();
void toon_kolom_vader();
void toon_kolom_vereniging();
void toon_kolom_kring();
void toon_kolom_hoogte();
void toon_kolom_hinspr();
void toon_kolom_lcat();
void toon_kolom_pklasse();
// All thirteen, in the order the grid is laid out.
void toon_alle_kolommen();

} // namespace codeHippodar
