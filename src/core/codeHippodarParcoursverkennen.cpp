/*
 * Builds the note from the ring type's discipline, the schedule's course-walk setting and minutes,
 * the publication flag and the output language.
 */
#include "core/codeHippodarParcoursverkennen.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarVertaal.h"

namespace codeHippodar {

QString parcoursverkennen_tekst(int16_t ringtype)
{
    const QString discipline = discipline_van_ringtype(ringtype);
    // Only the disciplines "S" and "MV" carry a course walk; any other ring type gives no note.
    if (discipline != QLatin1String("S") && discipline != QLatin1String("MV"))
        return {};
    // The course-walk setting must be exactly "1", and without minutes there is nothing to print.
    if (parcoursverkennen != QLatin1String("1") || !publicatie_instellingen.parcoursverkennenvermeldenvlag
        || parcoursverkennentijd.isEmpty())
        return {};
    // The language is compared in upper case, so "en" also gives English.
    if (uitvoertaal.toUpper() == QLatin1String("EN"))
        return QStringLiteral(" (") + parcoursverkennentijd
               + QStringLiteral(" minutes prior to the start the course is open for competitors to walk)");
    // Minutes "15" give " (parcours verkennen 15 minuten voor aanvang)".
    return QStringLiteral(" (parcours verkennen ") + parcoursverkennentijd + QStringLiteral(" minuten voor aanvang)");
}

} // namespace codeHippodar
