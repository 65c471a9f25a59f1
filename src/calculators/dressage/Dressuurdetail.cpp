#include "calculators/dressage/Dressuurdetail.h"

#include "core/Conversions.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/codeStringbewerkingen.h"

#include <algorithm>
#include <array>

namespace dressuurdetail {

namespace {

// Without blanks at either end (never a TAB), as the text-record helpers trim.
QStringView zonder_blanks(QStringView tekst)
{
    while (!tekst.isEmpty() && tekst.front() == u' ')
        tekst = tekst.mid(1);
    while (!tekst.isEmpty() && tekst.back() == u' ')
        tekst.chop(1);
    return tekst;
}

// A short run of ASCII digits read directly: the common case of judge numbers and movement columns,
// which the general number reader would first copy and scan.
bool kort_getal(QStringView tekst, int& uit)
{
    if (tekst.isEmpty() || tekst.size() > 4)
        return false;
    int waarde = 0;
    for (const QChar c : tekst) {
        if (c < u'0' || c > u'9')
            return false;
        waarde = waarde * 10 + (c.unicode() - u'0');
    }
    uit = waarde;
    return true;
}

// The texts most items hold ("7", "14", "7.5", "m"), made once and shared: a load then copies no
// characters for them.
QString gedeelde_tekst(QStringView tekst)
{
    struct Tabel {
        std::array<QString, 100> helen;   // "0" .. "99"
        std::array<QString, 100> tienden; // "0.0" .. "9.9"
        std::array<QString, 26> letters;  // "a" .. "z"
        Tabel()
        {
            for (int i = 0; i < 100; ++i) {
                helen[size_t(i)] = QString::number(i);
                tienden[size_t(i)] = QString::number(i / 10) + u'.' + QString::number(i % 10);
            }
            for (int i = 0; i < 26; ++i)
                letters[size_t(i)] = QString(QChar(u'a' + i));
        }
    };
    static const Tabel tabel;
    const auto cijfer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto w = [](QChar c) { return size_t(c.unicode() - u'0'); };
    switch (tekst.size()) {
    case 1:
        if (cijfer(tekst[0]))
            return tabel.helen[w(tekst[0])];
        if (tekst[0] >= u'a' && tekst[0] <= u'z')
            return tabel.letters[size_t(tekst[0].unicode() - u'a')];
        break;
    case 2:
        if (tekst[0] != u'0' && cijfer(tekst[0]) && cijfer(tekst[1]))
            return tabel.helen[10 * w(tekst[0]) + w(tekst[1])];
        break;
    case 3:
        if (cijfer(tekst[0]) && tekst[1] == u'.' && cijfer(tekst[2]))
            return tabel.tienden[10 * w(tekst[0]) + w(tekst[2])];
        break;
    default: break;
    }
    return tekst.toString();
}

// Lower case as QString::toLower; shared when there is nothing to lower.
QString kleine_letters(QStringView tekst)
{
    for (const QChar c : tekst)
        if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z'))
            return tekst.toString().toLower();
    return gedeelde_tekst(tekst);
}

} // namespace

// Walks the items by position: the rank per judge reads thousands of these strings per output.
Detail lees(const QString& scorestring)
{
    Detail detail;
    QStringView tekst(scorestring);
    if (tekst.endsWith(QChar(u'\a')))
        tekst.chop(1);
    if (tekst.isEmpty())
        return detail;
    // Every item takes at least four characters ("1_0:"), so this is room enough without counting.
    detail.items.reserve(size_t(std::min<qsizetype>(tekst.size() / 4 + 1, 1024)));
    const QChar* const data = tekst.data();
    const qsizetype lengte = tekst.size();
    qsizetype begin = 0;
    while (begin <= lengte) {
        // One pass over the item: its end and its first ':'.
        qsizetype einde = begin;
        qsizetype dubbelepunt = -1;
        for (; einde < lengte && data[einde] != u'\t'; ++einde)
            if (dubbelepunt < 0 && data[einde] == u':')
                dubbelepunt = einde;
        const qsizetype item_begin = begin;
        begin = einde + 1;
        if (dubbelepunt < 0)
            continue;
        const QStringView sleutel = zonder_blanks(tekst.mid(item_begin, dubbelepunt - item_begin));
        if (sleutel.isEmpty())
            continue;
        const QStringView waarde = zonder_blanks(tekst.mid(dubbelepunt + 1, einde - dubbelepunt - 1));
        // Most keys are a judge and a column ("1_0"): a digit is never the n of "not".
        if (sleutel.size() == 3 && !(sleutel[0] >= u'0' && sleutel[0] <= u'9') && sleutel.compare(u"not", Qt::CaseInsensitive) == 0) {
            detail.heeft_notitie = true;
            detail.notitie = codeNotatiesSecretariaat::notitie_naar_tekst(waarde.toString());
            continue;
        }
        qsizetype streep = 0;
        while (streep < sleutel.size() && sleutel[streep] != u'_')
            ++streep;
        if (streep == sleutel.size())
            continue;
        Juryitem juryitem;
        const QStringView nummer = sleutel.left(streep);
        int jurylid = 0;
        // A run of digits has nothing to trim.
        juryitem.jurylid = kort_getal(nummer, jurylid) ? int16_t(jurylid) : conv::text_to_int16(nummer.trimmed().toString());
        juryitem.achtervoegsel = kleine_letters(sleutel.mid(2)); // judge numbers have one digit
        juryitem.waarde = gedeelde_tekst(waarde);
        detail.items.push_back(std::move(juryitem));
    }
    return detail;
}

bool kolom_van(const QString& achtervoegsel, int& kolom)
{
    if (kort_getal(achtervoegsel, kolom))
        return true;
    if (!conv::is_number(achtervoegsel))
        return false;
    int16_t k = 0;
    if (!conv::to_int16(conv::leading_number(achtervoegsel), k))
        return false;
    kolom = k;
    return true;
}

// Appends to one growing buffer: a store writes a few hundred items.
void Schrijver::scheiding()
{
    if (tekst_.empty())
        tekst_.reserve(4096);
    else
        tekst_.push_back(u'\t');
}

void Schrijver::voeg(const QString& tekst)
{
    tekst_.append(reinterpret_cast<const char16_t*>(tekst.constData()), size_t(tekst.size()));
}

void Schrijver::voeg_toe(int jurylid, const QString& achtervoegsel, const QString& waarde)
{
    scheiding();
    if (jurylid >= 0 && jurylid <= 9)
        tekst_.push_back(char16_t(u'0' + jurylid));
    else
        voeg(QString::number(jurylid));
    tekst_.push_back(u'_');
    voeg(achtervoegsel);
    tekst_.push_back(u':');
    voeg(waarde);
}

void Schrijver::voeg_toe(int jurylid, int kolom, const QString& waarde)
{
    if (kolom < 0 || kolom > 99 || jurylid < 0 || jurylid > 9) {
        voeg_toe(jurylid, QString::number(kolom), waarde);
        return;
    }
    // The separator and the key in one append: a store writes a hundred of these.
    char16_t kop[6];
    size_t n = 0;
    if (tekst_.empty())
        tekst_.reserve(4096);
    else
        kop[n++] = u'\t';
    kop[n++] = char16_t(u'0' + jurylid);
    kop[n++] = u'_';
    if (kolom >= 10)
        kop[n++] = char16_t(u'0' + kolom / 10);
    kop[n++] = char16_t(u'0' + kolom % 10);
    kop[n++] = u':';
    tekst_.append(kop, n);
    voeg(waarde);
}

void Schrijver::notitie(const QString& tekst)
{
    scheiding();
    voeg(QStringLiteral("not:"));
    voeg(codeNotatiesSecretariaat::notitie_naar_opslag(tekst));
}

QString Schrijver::tekst() const
{
    return tekst_.empty() ? QString() : QString::fromUtf16(tekst_.data(), qsizetype(tekst_.size()));
}

} // namespace dressuurdetail
