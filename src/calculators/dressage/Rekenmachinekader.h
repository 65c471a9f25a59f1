#pragma once
// What every dressage calculator window shows the same way: its caption, the entry's name line,
// the result it had before, and the judges' labels.
#include <QString>
#include <cstdint>

namespace rekenmachinekader {

// The calculator windows open this far below the main window's top edge (twips).
constexpr int onder_hoofdvenster = 600;

// naam and the test list's name in brackets ("Rekenmachine 1 (proeven2024.lst)"), with
// " via Hoofdprogramma" when the tests came with the schedule.
QString titel(const QString& naam);
// Rider, horse and club of a row of the schedule grid.
QString naamregel(int rij);
// Score column 1 of the row when the window loads.
QString vorig_totaal(int rij);
// Judge j's position and name (j = 1..5).
QString jurylabel(int jurylid);
// The entry number lies where detail strings are kept.
bool geldig_inr(int16_t inr);

} // namespace rekenmachinekader
