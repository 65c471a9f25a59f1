#pragma once
// One judge's arithmetic of "Rekenmachine 1", the calculator of the standard tests: the weighted
// marks less the deductions, the total and the percentage of the maximum it is. The calculator
// computes every judge with it, and the outputs get the judges' values of a stored detail string
// from it, without a window.
#include "model/codeHippodarDressuurRekenmachine.h"

#include <QString>
#include <cstdint>
#include <vector>

struct tPROEF;

namespace standaardjury {

// What a judge's arithmetic reads of the test.
struct Proef {
    std::vector<double> gewichten; // a weight per movement column
    bool procentaftrek = false;    // a deduction in percent besides the absolute one
};
Proef proef_van(const tPROEF& proef);

// A judge's boxes (the calculator's index 0: the control line).
struct Juryvakken {
    QString aftrek, aftrekperc, subtotaal, totaal, percentage;
};

// The total, and the percentage of the maximum it is; without a maximum the percentage stays.
void zet_totaal(Juryvakken& vakken, const QString& tekst, int16_t max_punten);
// A stored item that is no mark: false for one the calculator does not keep.
bool herstel_item(Juryvakken& vakken, const Proef& proef, const QString& naam, const QString& waarde, int16_t max_punten);
// The judge's amounts from the marks of the row; a row without a mark leaves them unless geforceerd.
void reken(Juryvakken& vakken, const Proef& proef, const std::vector<QString>& cijfers, int16_t max_punten, bool geforceerd);

DressuurJurytabel jurywaarden(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving);

} // namespace standaardjury
