#pragma once
// Cell texts about the horse of an entry, built from its text record (`regelrecord`).
#include <QString>

namespace codeCelteksten {

// The one-line description of the animal that the jumping calculators show in their header: sex,
// colour, age, sire "x" dam's sire and studbook, separated by " \ ". "" when it says nothing.
QString celtekst_dier_rekenmachine(const QString& regelrecord);

} // namespace codeCelteksten
