#include "core/codeHippodarTekstrecords.h"

#include "core/codeStringbewerkingen.h"

#include <array>
#include <vector>

namespace codeHippodar {
using codeStringbewerkingen::trim_blanks;

QString sleutel_van_regel(const QString& regel)
{
    const qsizetype colon = regel.indexOf(u':');
    if (colon < 0)
        return {};
    return trim_blanks(regel.left(colon)).toLower();
}

namespace {

// Two ASCII characters compare without a call into Qt's tables: records are searched item by item,
// and a long header line has tens of thousands of them.
bool zelfde_letter(QChar a, QChar b)
{
    const char16_t x = a.unicode(), y = b.unicode();
    if (x == y)
        return true;
    if (x < 128 && y < 128) {
        const auto klein = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        return klein(x) == klein(y);
    }
    return a.toLower() == b.toLower();
}

bool gelijk_zonder_hoofdletters(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!zelfde_letter(a[i], b[i]))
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

QStringView waarde_in_regel(QStringView regel)
{
    const qsizetype colon = regel.indexOf(u':');
    if (colon < 0)
        return {};
    return zonder_blanks(regel.sliced(colon + 1));
}

QString waarde_van_regel(const QString& regel) { return waarde_in_regel(regel).toString(); }

namespace {

// The starts of the items of the long records read last. The fields of one record are read one
// after another (a grid row, a combination, the header line), and each read would walk the record
// from its start again. A record is known by its text, which the entry shares: while it is held
// the characters can neither change (a change copies them first) nor be freed, so the same data
// and size are the same record.
struct Itembegins {
    QString record;
    QChar scheidingsteken;
    std::vector<qsizetype> begins; // 0 and every place after a separator
};

constexpr qsizetype KORT_RECORD = 160; // shorter records are walked, as quickly as looked up
constexpr size_t ONTHOUDEN = 4;

const std::vector<qsizetype>& itembegins(const QString& record, QChar scheidingsteken)
{
    thread_local std::array<Itembegins, ONTHOUDEN> laatste;
    thread_local size_t volgende = 0;
    for (const Itembegins& i : laatste)
        if (i.record.constData() == record.constData() && i.record.size() == record.size()
            && i.scheidingsteken == scheidingsteken)
            return i.begins;
    Itembegins& nieuw = laatste[volgende];
    volgende = (volgende + 1) % ONTHOUDEN;
    nieuw.record = record;
    nieuw.scheidingsteken = scheidingsteken;
    nieuw.begins.clear();
    nieuw.begins.push_back(0);
    for (qsizetype p = record.indexOf(scheidingsteken); p >= 0; p = record.indexOf(scheidingsteken, p + 1))
        nieuw.begins.push_back(p + 1);
    return nieuw.begins;
}

} // namespace

QString laatste_waarde(const QString& sleutel, const QString& record, QChar scheidingsteken)
{
    const QStringView tekst(record);
    qsizetype einde = tekst.size();
    while (einde >= 0) {
        const qsizetype sep = einde > 0 ? tekst.lastIndexOf(scheidingsteken, einde - 1) : -1;
        const QStringView item = tekst.sliced(sep + 1, einde - sep - 1);
        if (heeft_sleutel(item, sleutel)) {
            const qsizetype dubbelepunt = item.indexOf(u':');
            return dubbelepunt < 0 ? QString() : zonder_blanks(item.sliced(dubbelepunt + 1)).toString();
        }
        if (sep < 0)
            break;
        einde = sep;
    }
    return {};
}

// Same result as searching separator + key + ":" in the lower-cased record enclosed in
// separators, without copying the record: only the starts of items are candidates.
QString haal_veld(const QString& sleutel, const QString& record, const QString& scheidingsteken)
{
    const QString zoektekst = sleutel + u':';
    const qsizetype lengte = zoektekst.size();
    if (record.size() >= KORT_RECORD && scheidingsteken.size() == 1 && !zoektekst.contains(scheidingsteken.front())) {
        const std::vector<qsizetype>& begins = itembegins(record, scheidingsteken.front());
        for (size_t k = 0; k < begins.size(); ++k) {
            const qsizetype begin = begins[k];
            if (begin + lengte <= record.size()
                && gelijk_zonder_hoofdletters(QStringView(record).mid(begin, lengte), zoektekst)) {
                // The key holds no separator: the value ends where the next item begins.
                const qsizetype waarde = begin + lengte;
                const qsizetype einde = k + 1 < begins.size() ? begins[k + 1] - 1 : record.size();
                return record.mid(waarde, einde - waarde);
            }
        }
        return {};
    }

    // A one-character separator (TAB everywhere in the program) is looked for as a character.
    const auto volgend_scheidingsteken = [&](qsizetype van) {
        return scheidingsteken.size() == 1 ? record.indexOf(scheidingsteken.front(), van) : record.indexOf(scheidingsteken, van);
    };
    qsizetype begin = 0;
    while (begin >= 0 && begin <= record.size()) {
        if (begin + lengte <= record.size()
            && gelijk_zonder_hoofdletters(QStringView(record).mid(begin, lengte), zoektekst)) {
            const qsizetype waarde = begin + lengte;
            const qsizetype einde = scheidingsteken.isEmpty() ? -1 : volgend_scheidingsteken(waarde);
            return record.mid(waarde, einde < 0 ? -1 : einde - waarde);
        }
        if (scheidingsteken.isEmpty())
            break;
        const qsizetype volgende = volgend_scheidingsteken(begin);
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
    const QChar sep = scheidingsteken[0];
    // One separator at the end closes an empty last item, which zet_veld drops.
    if (record.size() >= 2 && record.back() == sep)
        record.chop(1);
    if (record.isEmpty())
        return true;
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

namespace {

// gelijk_zonder_hoofdletters with ASCII letters folded directly.
bool zelfde_sleutel(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x < 0x80 && y < 0x80) {
            const auto klein = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c; };
            if (klein(x) != klein(y))
                return false;
        } else if (a[i].toLower() != b[i].toLower()) {
            return false;
        }
    }
    return true;
}

} // namespace

// On such a record every zet_veld in turn replaces its key's items and appends the key when
// absent, and nothing else: one pass replaces each key's items with its last value and appends the
// absent keys in the order they came first. The items left alone are copied a stretch at a time.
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
            if (zelfde_sleutel(n.sleutel, sleutel))
                plaats = &n;
        if (!plaats)
            plaats = &nieuw.emplace_back();
        plaats->sleutel = sleutel;
        plaats->item = sleutel + u':' + waarde;
    }
    const char16_t sep = scheidingsteken[0].unicode();
    QStringView tekst(record);
    if (tekst.size() >= 2 && tekst.back() == sep)
        tekst.chop(1);
    QString uit;
    uit.reserve(tekst.size() + 64);
    const char16_t* const data = reinterpret_cast<const char16_t*>(tekst.data());
    const qsizetype lengte = tekst.size();
    qsizetype gekopieerd = 0; // the record up to here is in uit
    for (qsizetype begin = 0; lengte > 0 && begin <= lengte;) {
        qsizetype einde = begin;
        qsizetype dubbelepunt = -1;
        for (; einde < lengte && data[einde] != sep; ++einde)
            if (dubbelepunt < 0 && data[einde] == u':')
                dubbelepunt = einde;
        if (dubbelepunt >= 0) {
            const QStringView sleutel = zonder_blanks(tekst.sliced(begin, dubbelepunt - begin));
            for (Nieuw& n : nieuw)
                if (zelfde_sleutel(sleutel, n.sleutel)) {
                    n.gevonden = true;
                    uit += tekst.sliced(gekopieerd, begin - gekopieerd);
                    uit += n.item;
                    gekopieerd = einde;
                    break;
                }
        }
        begin = einde + 1;
    }
    uit += tekst.sliced(gekopieerd);
    for (const Nieuw& n : nieuw)
        if (!n.gevonden) {
            if (!uit.isEmpty())
                uit += QChar(sep);
            uit += n.item;
        }
    record = uit;
}

} // namespace codeHippodar
