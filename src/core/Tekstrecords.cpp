/*
 * Reads and writes "key:value" items in records whose items are joined by a separator string, with
 * keys matched regardless of case. haal_veld finds a value in place; zet_veld rebuilds the record
 * item by item, trimming blanks and replacing or appending the item; the line helpers split one
 * line at its first colon.
 */
#include "core/Tekstrecords.h"

#include "core/codeStringbewerkingen.h"

namespace codeHippodar {
using codeStringbewerkingen::trim_blanks;

QString sleutel_van_regel(const QString& regel)
{
    // Split at the first colon, so "Tijd: 10:30" gives key "tijd" and value "10:30"; a line
    // without a colon gives an empty key and value.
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

namespace {

bool gelijk_zonder_hoofdletters(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && a[i].toLower() != b[i].toLower())
            return false;
    return true;
}

} // namespace

// Same result as searching separator + key + ":" in the lower-cased record enclosed in
// separators, without copying the record: only the starts of items are candidates.
QString haal_veld(const QString& sleutel, const QString& record, const QString& scheidingsteken)
{
    const QString zoektekst = sleutel + u':';
    const qsizetype lengte = zoektekst.size();
    qsizetype begin = 0;
    // Record "a:1;naam:Jan;b:2", key "Naam", separator ";": start 0 fails, start 4 matches
    // "naam:", and the value runs from 9 to the separator at 12, giving "Jan". Blanks before a key
    // are not skipped.
    while (begin >= 0 && begin <= record.size()) {
        if (begin + lengte <= record.size()
            && gelijk_zonder_hoofdletters(QStringView(record).mid(begin, lengte), zoektekst)) {
            const qsizetype waarde = begin + lengte;
            const qsizetype einde = scheidingsteken.isEmpty() ? -1 : record.indexOf(scheidingsteken, waarde);
            return record.mid(waarde, einde < 0 ? -1 : einde - waarde);
        }
        // Without a separator only the record's start is tried, and the value is the rest of the
        // record.
        if (scheidingsteken.isEmpty())
            break;
        const qsizetype volgende = record.indexOf(scheidingsteken, begin);
        begin = volgende < 0 ? -1 : volgende + scheidingsteken.size();
    }
    return {};
}

void zet_veld(const QString& sleutel, QString& record, const QString& waarde, const QString& scheidingsteken)
{
    const QString gezochte_sleutel = sleutel.toLower();
    const bool waarde_leeg = trim_blanks(waarde).isEmpty();
    // The new item carries the key in the caller's casing; a blank value makes it empty.
    const QString nieuw_item = waarde_leeg ? QString() : sleutel + u':' + waarde;
    bool gevonden = false;
    QString nieuw;
    nieuw.reserve(record.size() + nieuw_item.size() + 1);

    // Walk the items by position; blanks around each item and at the record's ends are dropped.
    qsizetype einde = record.size();
    while (einde > 0 && record[einde - 1] == u' ')
        --einde;
    auto sla_blanks_over = [&](qsizetype pos) {
        while (pos < einde && record[pos] == u' ')
            ++pos;
        return pos;
    };
    qsizetype pos = sla_blanks_over(0);
    while (pos < einde) {
        const qsizetype sep = scheidingsteken.isEmpty() ? -1 : record.indexOf(scheidingsteken, pos);
        QString item;
        if (sep >= 0 && sep < einde) {
            item = trim_blanks(record.mid(pos, sep - pos));
            pos = sla_blanks_over(sep + scheidingsteken.size());
        } else {
            item = trim_blanks(record.mid(pos, einde - pos));
            pos = einde;
        }
        // Every item with this key is replaced, not just the first; item keys are compared trimmed
        // and lower-cased.
        if (sleutel_van_regel(item) == gezochte_sleutel) {
            item = nieuw_item;
            gevonden = true;
        }
        nieuw += item;
        nieuw += scheidingsteken;
    }
    if (!gevonden) {
        nieuw += nieuw_item;
        nieuw += scheidingsteken;
    }
    // The last separator is cut, and also a leading one left by an empty first item; record "a:1 ;
    // naam:Piet" with key "Naam" and value "Jan" becomes "a:1;Naam:Jan".
    if (!scheidingsteken.isEmpty()) {
        if (nieuw.endsWith(scheidingsteken))
            nieuw.chop(scheidingsteken.size());
        if (nieuw.startsWith(scheidingsteken))
            nieuw.remove(0, scheidingsteken.size());
    }
    record = nieuw;
}

} // namespace codeHippodar
