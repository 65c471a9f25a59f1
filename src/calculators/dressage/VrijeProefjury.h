#pragma once
// One judge's arithmetic of "Rekenmachine 5", the calculator of the free tests (type "V"): the
// horse's and the rider's points, the score in percent and the final percentage less the penalty.
// The calculator computes every judge with it, and the outputs get the judges' values of a stored
// detail string from it, without a window.
#include "model/codeHippodarDressuurRekenmachine.h"

#include <QString>
#include <vector>

struct tPROEF;

namespace vrijeproefjury {

// What a judge's arithmetic reads of the test.
struct Proef {
    std::vector<QString> gewichten; // per movement column; "-%": the mark is a penalty in percent
    int laatste_paardkolom = -1;
    int gewichtsom_paard = 0, gewichtsom_ruiter = 0;
};
Proef proef_van(const tPROEF& proef);

// A judge's boxes and captions.
struct Juryvakken {
    QString aftrek, techsubtotaal, artsubtotaal, percsubtotaal, percentage;
};

// A stored item that is no mark: false for one the calculator does not keep.
bool herstel_item(Juryvakken& vakken, const QString& naam, const QString& waarde);
void bereken(Juryvakken& vakken, const Proef& proef, const std::vector<QString>& cijfers);

DressuurJurytabel jurywaarden(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving);

} // namespace vrijeproefjury
