#include "calculators/dressage/Dressuurdetail.h"

#include "core/Conversions.h"
#include "core/Tekstrecords.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/codeStringbewerkingen.h"

namespace dressuurdetail {

namespace {

// Blanks off both ends, as the key and value of a stored line are read.
QStringView zonder_blanks(QStringView tekst)
{
    qsizetype begin = 0, eind = tekst.size();
    while (begin < eind && tekst[begin] == u' ')
        ++begin;
    while (eind > begin && tekst[eind - 1] == u' ')
        --eind;
    return tekst.mid(begin, eind - begin);
}

} // namespace

// Read on every hidden load of the batch and the rank per judge: views, no copy per item but the values.
Detail lees(const QString& scorestring)
{
    Detail detail;
    QStringView tekst(scorestring);
    if (tekst.endsWith(u'\a'))
        tekst.chop(1);
    if (tekst.isEmpty())
        return detail;
    for (const QStringView item : tekst.tokenize(u'\t')) {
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
        if (nummer.size() == 1 && nummer[0] >= u'0' && nummer[0] <= u'9')
            juryitem.jurylid = int16_t(nummer[0].unicode() - u'0');
        else
            juryitem.jurylid = conv::text_to_int16(nummer.toString().toLower());
        // judge numbers have one digit
        juryitem.achtervoegsel = sleutel.size() >= 2 ? sleutel.mid(2).toString().toLower() : QString();
        juryitem.waarde = waarde.toString();
        detail.items.push_back(std::move(juryitem));
    }
    return detail;
}

bool kolom_van(const QString& achtervoegsel, int& kolom)
{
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
