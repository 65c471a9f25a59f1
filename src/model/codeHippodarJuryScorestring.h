#pragma once
// The store of each entry's dressage score detail (jury_scorestring): the schedule number, a TAB,
// the calculator's key:value items joined by TAB, and one Chr(7) at the end.
#include <QString>
#include <cstdint>

class QWidget;

namespace codeHippodar {

// Replaces the entry's detail; empty items leave it empty. An entry number outside 0..4000 stores
// nothing, and reads as empty.
void zet_scores_dressuur(int16_t inr, int16_t roosternummer, const QString& items);
QString haal_scores_dressuur(int16_t inr, int16_t roosternummer);
void wis_scores_dressuur(int16_t inr, int16_t roosternummer);
bool heeft_scores_dressuur(int16_t inr, int16_t roosternummer);

// Called by the calculator windows when they load and by the jumping calculators after a save;
// both do nothing.
void kleur_rekenmachine(QWidget* rekenmachine);
void na_opslag_springen();

} // namespace codeHippodar
