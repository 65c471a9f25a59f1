#pragma once
// What every dressage calculator window shows the same way: its caption, the entry's name line,
// the result it had before, and the judges' labels.
#include "calculators/dressage/Cijferinvoer.h"

#include <QString>
#include <cstdint>
#include <vector>

struct tPROEF;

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

// The test's mark columns: both groups, or 30 when it names none.
int aantal_kolommen(const tPROEF& proef);
// conv::leading_number, read directly for a plain mark or total ("7", "7.5", "210.25"): the totals
// read every cell on each load.
double getal(const QString& tekst);
// conv::format_pattern(waarde, "0.00") (decimalen 2) or "0.000" (3), and conv::format_fixed(waarde, n)
// (vast), remembered: a load formats the same totals several times, entry after entry.
QString patroon(double waarde, int decimalen);
QString vast(double waarde, int decimalen);
QString getaltekst(double waarde); // conv::number_text
// The weight text of column c (movement c + 1); empty beyond the test's 50 movements.
QString gewicht(const tPROEF& proef, int kolom);
// A weight sum grows by whole marks: halves round to even after each addition.
void tel_gewicht_op(int& som, double gewicht);
// The mean of the texts that are not empty, "0.000"; empty when all are.
QString gemiddelde(const std::vector<QString>& teksten);
// The entry hint of marks in this step: halves and tenths typed with Enter, or as two digits a mark
// without (twee_cijfers); whole marks a key each.
QString invoerhint(Stap stap, bool twee_cijfers);
// The hints of the test's first group, a line each: halves, then tenths, as its flags say.
QString invoerhints_groep1(const tPROEF& proef, bool twee_cijfers);
// The caption of the two-digit entry's check box for marks in this step.
QString honderdtallen_tekst(Stap stap);
// The question of a store's check: the text, a blank line and "Doorgaan?", Yes or No.
bool doorgaan(const QString& tekst);

} // namespace rekenmachinekader
