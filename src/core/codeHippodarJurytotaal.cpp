#include "core/codeHippodarJurytotaal.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"

namespace codeHippodar {

QString haal_puntentotaal_jury(int inr, int jurylid)
{
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return {};
    // The detail store keeps each entry's string in juryscoresregels; read it where it lives.
    const QString detail = juryscoresregels[static_cast<size_t>(inr)];
    if (detail.isEmpty())
        return {};

    const QString gezocht = QString::number(jurylid) + QStringLiteral("_s");
    QString totaal;
    for (const QString& item : detail.split(TAB)) {
        if (sleutel_van_regel(item) == gezocht) // the last matching item wins
            totaal = waarde_van_regel(item).replace(u',', u'.');
    }
    return totaal;
}

} // namespace codeHippodar
