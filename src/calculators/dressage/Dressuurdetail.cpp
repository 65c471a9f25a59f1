#include "calculators/dressage/Dressuurdetail.h"

#include "core/Conversions.h"
#include "core/Tekstrecords.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/codeStringbewerkingen.h"

namespace dressuurdetail {

Detail lees(const QString& scorestring)
{
    Detail detail;
    QString tekst = scorestring;
    if (tekst.endsWith(u'\a'))
        tekst.chop(1);
    if (tekst.isEmpty())
        return detail;
    for (const QString& item : tekst.split(u'\t')) {
        const QString sleutel = codeHippodar::sleutel_van_regel(item);
        if (sleutel.isEmpty())
            continue;
        const QString waarde = codeHippodar::waarde_van_regel(item);
        if (sleutel == u"not") {
            detail.heeft_notitie = true;
            detail.notitie = codeNotatiesSecretariaat::notitie_naar_tekst(waarde);
            continue;
        }
        const qsizetype streep = sleutel.indexOf(u'_');
        if (streep < 0)
            continue;
        Juryitem juryitem;
        juryitem.jurylid = conv::text_to_int16(sleutel.left(streep).trimmed());
        juryitem.achtervoegsel = sleutel.mid(2); // judge numbers have one digit
        juryitem.waarde = waarde;
        detail.items.push_back(juryitem);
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
