#include "calculators/dressage/Dressuurdetail.h"

#include "core/Conversions.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/codeStringbewerkingen.h"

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

} // namespace

// Walks the items by position: the rank per judge reads thousands of these strings per output.
Detail lees(const QString& scorestring)
{
    Detail detail;
    QStringView tekst(scorestring);
    if (tekst.endsWith(u'\a'))
        tekst.chop(1);
    if (tekst.isEmpty())
        return detail;
    detail.items.reserve(size_t(tekst.count(u'\t')) + 1);
    qsizetype begin = 0;
    while (begin <= tekst.size()) {
        qsizetype einde = tekst.indexOf(u'\t', begin);
        if (einde < 0)
            einde = tekst.size();
        const QStringView item = tekst.mid(begin, einde - begin);
        begin = einde + 1;
        const qsizetype dubbelepunt = item.indexOf(u':');
        if (dubbelepunt < 0)
            continue;
        const QStringView sleutel = zonder_blanks(item.left(dubbelepunt));
        if (sleutel.isEmpty())
            continue;
        const QStringView waarde = zonder_blanks(item.mid(dubbelepunt + 1));
        if (sleutel.compare(u"not", Qt::CaseInsensitive) == 0) {
            detail.heeft_notitie = true;
            detail.notitie = codeNotatiesSecretariaat::notitie_naar_tekst(waarde.toString());
            continue;
        }
        const qsizetype streep = sleutel.indexOf(u'_');
        if (streep < 0)
            continue;
        Juryitem juryitem;
        const QStringView nummer = sleutel.left(streep).trimmed();
        int jurylid = 0;
        juryitem.jurylid = kort_getal(nummer, jurylid) ? int16_t(jurylid) : conv::text_to_int16(nummer.toString());
        juryitem.achtervoegsel = sleutel.mid(2).toString().toLower(); // judge numbers have one digit
        juryitem.waarde = waarde.toString();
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

void Schrijver::voeg_toe(int jurylid, const QString& achtervoegsel, const QString& waarde)
{
    items_.append(QString::number(jurylid) + u'_' + achtervoegsel + u':' + waarde);
}

void Schrijver::notitie(const QString& tekst)
{
    items_.append(QStringLiteral("not:") + codeNotatiesSecretariaat::notitie_naar_opslag(tekst));
}

} // namespace dressuurdetail
