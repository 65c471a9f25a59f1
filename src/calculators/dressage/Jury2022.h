#pragma once
// One judge's arithmetic of "Rekenmachine 2", the calculator of the 2022 tests (type "7"): the
// technical and quality points, each a percentage of its own weight sum, less the penalty. The
// calculator computes every judge with it, and the outputs get the judges' values of a stored
// detail string from it, without a window.
#include "model/codeHippodarDressuurRekenmachine.h"

#include <QString>
#include <vector>

struct tPROEF;

namespace jury2022 {

// What a judge's arithmetic reads of the test.
struct Proef {
    std::vector<double> gewicht; // per movement column
    std::vector<char> straf;     // the column's weight is "-%": its mark is a penalty in percent
    int laatste_techkolom = -1;
    int gewichtsom_tech = 0, gewichtsom_kwal = 0; // the positive weights of each part
};
Proef proef_van(const tPROEF& proef);
bool is_strafgewicht(const QString& gewicht);

// A judge's boxes.
struct Juryvakken {
    QString techstraf, techsubtotaal, artsubtotaal, aftrekperc, percentage;
};

// A stored item that is no mark: false for one the calculator does not keep.
bool herstel_item(Juryvakken& vakken, const QString& naam, const QString& waarde);
// The points from the marks; a judge whose row holds no mark keeps them unless volgt_cijfers.
void bereken_subtotalen(Juryvakken& vakken, const Proef& proef, const std::vector<QString>& cijfers, bool volgt_cijfers);
void bereken_percentage(Juryvakken& vakken, const Proef& proef);

// A detail string of an older layout of the test in the present one: some 2022 tests kept the
// technical penalty as a mark.
QString omgezet_detail(const QString& detail, const tPROEF& proef, int juryleden);
// The older layout with the penalty as the p-th mark (1-based) in the present one; a string with as
// many marks of judge 1 as the test has movements comes back unchanged.
QString converteer_scorestring_2022(const QString& s, int p, int onderdelen, int juryleden);

// A percentage as the calculator shows it: three decimals.
QString procent(double waarde);

DressuurJurytabel jurywaarden(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving);

} // namespace jury2022
