#pragma once
// Cell texts about the horse of an entry, built from its text record (`regelrecord`).
#include <QString>

namespace codeCelteksten {

// The one-line description of the animal that the jumping calculators show in their header: sex,
// colour, age, sire "x" dam's sire and studbook, separated by " \ ". "" when it says nothing.
QString celtekst_dier_rekenmachine(const QString& regelrecord);

// Captions and cell texts of the owner/breeder, horse and horse-details columns, with the parts the
// output settings' column flags choose. With `html` an empty text becomes "&nbsp;".
QString celtekst_eigenaar_fokker_kop(bool html);
QString celtekst_eigenaar_fokker(const QString& regelrecord, bool html);
QString celtekst_paard_stamboek_kop(bool html);
QString celtekst_paard_stamboek(const QString& regelrecord, bool html);
QString celtekst_dier_kop(bool html);
QString celtekst_dier(const QString& regelrecord, bool html);

} // namespace codeCelteksten
