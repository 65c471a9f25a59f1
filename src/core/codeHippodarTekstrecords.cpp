#include "core/codeHippodarTekstrecords.h"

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

QStringView zonder_blanks(QStringView tekst)
{
    while (!tekst.isEmpty() && tekst.front() == u' ')
        tekst = tekst.sliced(1);
    while (!tekst.isEmpty() && tekst.back() == u' ')
        tekst.chop(1);
    return tekst;
}

// Whether the item's key (before its first colon, blanks trimmed) is the key in any letter case,
// as sleutel_van_regel would tell, without copying the item.
bool heeft_sleutel(QStringView item, const QString& sleutel)
{
    const qsizetype dubbelepunt = item.indexOf(u':');
    if (dubbelepunt < 0)
        return sleutel.isEmpty(); // an item without a colon has an empty key
    return gelijk_zonder_hoofdletters(zonder_blanks(item.first(dubbelepunt)), sleutel);
}

} // namespace

// Same result as searching separator + key + ":" in the lower-cased record enclosed in
// separators, without copying the record: only the starts of items are candidates.
QString haal_veld(const QString& sleutel, const QString& record, const QString& scheidingsteken)
{
    const QString zoektekst = sleutel + u':';
    const qsizetype lengte = zoektekst.size();
    qsizetype begin = 0;
    while (begin >= 0 && begin <= record.size()) {
        if (begin + lengte <= record.size()
            && gelijk_zonder_hoofdletters(QStringView(record).mid(begin, lengte), zoektekst)) {
            const qsizetype waarde = begin + lengte;
            const qsizetype einde = scheidingsteken.isEmpty() ? -1 : record.indexOf(scheidingsteken, waarde);
            return record.mid(waarde, einde < 0 ? -1 : einde - waarde);
        }
        if (scheidingsteken.isEmpty())
            break;
        const qsizetype volgende = record.indexOf(scheidingsteken, begin);
        begin = volgende < 0 ? -1 : volgende + scheidingsteken.size();
    }
    return {};
}

void zet_veld(const QString& sleutel, QString& record, const QString& waarde, const QString& scheidingsteken)
{
    const bool waarde_leeg = trim_blanks(waarde).isEmpty();
    const QString nieuw_item = waarde_leeg ? QString() : sleutel + u':' + waarde;
    bool gevonden = false;
    QString nieuw;
    nieuw.reserve(record.size() + nieuw_item.size() + scheidingsteken.size());

    // Walk the items by position; blanks around each item and at the record's ends are dropped.
    const QStringView tekst(record);
    qsizetype einde = tekst.size();
    while (einde > 0 && tekst[einde - 1] == u' ')
        --einde;
    auto sla_blanks_over = [&](qsizetype pos) {
        while (pos < einde && tekst[pos] == u' ')
            ++pos;
        return pos;
    };
    qsizetype pos = sla_blanks_over(0);
    while (pos < einde) {
        const qsizetype sep = scheidingsteken.isEmpty() ? -1 : record.indexOf(scheidingsteken, pos);
        QStringView item;
        if (sep >= 0 && sep < einde) {
            item = zonder_blanks(tekst.sliced(pos, sep - pos));
            pos = sla_blanks_over(sep + scheidingsteken.size());
        } else {
            item = zonder_blanks(tekst.sliced(pos, einde - pos));
            pos = einde;
        }
        if (heeft_sleutel(item, sleutel)) {
            nieuw += nieuw_item;
            gevonden = true;
        } else {
            nieuw += item;
        }
        nieuw += scheidingsteken;
    }
    if (!gevonden) {
        nieuw += nieuw_item;
        nieuw += scheidingsteken;
    }
    if (!scheidingsteken.isEmpty()) {
        if (nieuw.endsWith(scheidingsteken))
            nieuw.chop(scheidingsteken.size());
        if (nieuw.startsWith(scheidingsteken))
            nieuw.remove(0, scheidingsteken.size());
    }
    record = nieuw;
}

bool record_blijft(QStringView record, const QString& scheidingsteken)
{
    if (scheidingsteken.size() != 1)
        return false;
    if (record.isEmpty())
        return true;
    const QChar sep = scheidingsteken[0];
    const auto rand = [sep](QChar c) { return c == u' ' || c == sep; };
    if (rand(record.front()) || rand(record.back()))
        return false;
    const QChar* const data = record.data();
    for (qsizetype i = 1; i + 1 < record.size(); ++i)
        if (data[i] == sep && (data[i - 1] == u' ' || data[i + 1] == u' '))
            return false;
    return true;
}

bool item_blijft(const QString& sleutel, const QString& waarde, const QString& scheidingsteken)
{
    if (scheidingsteken.size() != 1 || sleutel.isEmpty() || waarde.isEmpty())
        return false;
    const QChar sep = scheidingsteken[0];
    // The key ends the item's start and the value its end: neither may carry a blank there.
    if (sleutel.front() == u' ' || sleutel.back() == u' ' || waarde.front() == u' ' || waarde.back() == u' ')
        return false;
    return !sleutel.contains(sep) && !sleutel.contains(u':') && !waarde.contains(sep);
}

// On such a record every zet_veld in turn replaces its key's items and appends the key when
// absent, and nothing else: one pass replaces each key's items with its last value and appends the
// absent keys in the order they came first.
void zet_velden(const std::vector<std::pair<QString, QString>>& velden, QString& record, const QString& scheidingsteken)
{
    bool een_gang = record_blijft(record, scheidingsteken);
    for (const auto& [sleutel, waarde] : velden)
        een_gang = een_gang && item_blijft(sleutel, waarde, scheidingsteken);
    if (!een_gang) {
        for (const auto& [sleutel, waarde] : velden)
            zet_veld(sleutel, record, waarde, scheidingsteken);
        return;
    }
    struct Nieuw {
        QString sleutel;
        QString item;
        bool gevonden = false;
    };
    std::vector<Nieuw> nieuw;
    for (const auto& [sleutel, waarde] : velden) {
        Nieuw* plaats = nullptr;
        for (Nieuw& n : nieuw)
            if (gelijk_zonder_hoofdletters(n.sleutel, sleutel))
                plaats = &n;
        if (!plaats)
            plaats = &nieuw.emplace_back();
        plaats->sleutel = sleutel;
        plaats->item = sleutel + u':' + waarde;
    }
    const QChar sep = scheidingsteken[0];
    QString uit;
    uit.reserve(record.size() + 64);
    const QStringView tekst(record);
    for (qsizetype begin = 0; !tekst.isEmpty() && begin <= tekst.size();) {
        qsizetype einde = tekst.indexOf(sep, begin);
        if (einde < 0)
            einde = tekst.size();
        const QStringView item = tekst.sliced(begin, einde - begin);
        const Nieuw* vervanging = nullptr;
        if (const qsizetype dubbelepunt = item.indexOf(u':'); dubbelepunt >= 0) {
            const QStringView sleutel = zonder_blanks(item.first(dubbelepunt));
            for (Nieuw& n : nieuw)
                if (gelijk_zonder_hoofdletters(sleutel, n.sleutel)) {
                    n.gevonden = true;
                    vervanging = &n;
                }
        }
        if (begin > 0)
            uit += sep;
        uit += vervanging ? QStringView(vervanging->item) : item;
        begin = einde + 1;
    }
    for (const Nieuw& n : nieuw)
        if (!n.gevonden) {
            if (!uit.isEmpty())
                uit += sep;
            uit += n.item;
        }
    record = uit;
}

} // namespace codeHippodar
