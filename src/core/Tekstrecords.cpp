#include "core/Tekstrecords.h"

#include "core/codeStringbewerkingen.h"

namespace codeHippodar {
using codeStringbewerkingen::trim_blanks;

QString sleutel_van_regel(const QString& regel)
{
    const qsizetype colon = regel.indexOf(u':');
    if (colon < 0)
        return {};
    return trim_blanks(regel.left(colon)).toLower();
}

QString waarde_van_regel(const QString& regel)
{
    const qsizetype colon = regel.indexOf(u':');
    if (colon < 0)
        return {};
    return trim_blanks(regel.mid(colon + 1));
}

QString haal_veld(const QString& sleutel, const QString& record, const QString& scheidingsteken)
{
    const QString omsloten = scheidingsteken + record + scheidingsteken;
    const QString zoektekst = scheidingsteken + sleutel + u':';
    const qsizetype gevonden = omsloten.toLower().indexOf(zoektekst.toLower());
    if (gevonden < 0)
        return {};
    const QString rest = omsloten.mid(gevonden + zoektekst.size());
    if (scheidingsteken.isEmpty())
        return rest;
    return rest.left(rest.indexOf(scheidingsteken));
}

void zet_veld(const QString& sleutel, QString& record, const QString& waarde, const QString& scheidingsteken)
{
    const QString gezochte_sleutel = sleutel.toLower();
    const bool waarde_leeg = trim_blanks(waarde).isEmpty();
    bool gevonden = false;
    QString nieuw;
    QString rest = record;
    while (!rest.isEmpty()) {
        QString item;
        const qsizetype pos = scheidingsteken.isEmpty() ? -1 : rest.indexOf(scheidingsteken);
        if (pos >= 0) {
            item = trim_blanks(rest.left(pos));
            rest = trim_blanks(rest.mid(pos + scheidingsteken.size()));
        } else {
            item = trim_blanks(rest);
            rest.clear();
        }
        if (sleutel_van_regel(item) == gezochte_sleutel) {
            item = waarde_leeg ? QString() : sleutel + u':' + waarde;
            gevonden = true;
        }
        nieuw += item + scheidingsteken;
    }
    if (!gevonden)
        nieuw += (waarde_leeg ? QString() : sleutel + u':' + waarde) + scheidingsteken;
    if (!scheidingsteken.isEmpty()) {
        if (nieuw.endsWith(scheidingsteken))
            nieuw.chop(scheidingsteken.size());
        if (nieuw.startsWith(scheidingsteken))
            nieuw.remove(0, scheidingsteken.size());
    }
    record = nieuw;
}

} // namespace codeHippodar
