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

    // The last matching item wins; read in place, as every output asks it of every entry.
    return laatste_waarde(QString::number(jurylid) + QStringLiteral("_s"), detail, TAB.front()).replace(u',', u'.');
}

} // namespace codeHippodar
