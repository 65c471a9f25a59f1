/*
 * Derives an entry's head number from its tab-separated record in regelrecords. It uses the
 * record's own "hnr" field when set, otherwise the mode in hoofdstelnummerbepaling.
 */
#include "core/codeHippodarHoofdstelnummer.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"

namespace codeHippodar {

QString bepaal_hoofdstelnummer(int32_t inr)
{
    if (inr < 1)
        return {};
    // An entry number above MAX_INSCHRIJVINGEN reads an empty record, so every field is empty and
    // the entry number is used.
    const QString record = inr <= MAX_INSCHRIJVINGEN ? regelrecords[inr] : QString();
    const QString hnr = haal_veld(QStringLiteral("hnr"), record, TAB);
    if (!hnr.isEmpty())
        return hnr;

    QString nummer;
    switch (hoofdstelnummerbepaling) {
    case 0:
        nummer = QString::number(inr);
        break;
    case 1:
        for (const QChar c : haal_veld(QStringLiteral("co"), record, TAB))
            if (c >= u'0' && c <= u'9')
                nummer += c;
        break;
    case 2:
        nummer = haal_veld(QStringLiteral("pe_nr"), record, TAB);
        break;
    case 3:
        nummer = haal_veld(QStringLiteral("pe_fei"), record, TAB);
        break;
    default:
        break;
    }
    if (nummer.isEmpty())
        nummer = QString::number(inr);
    // Only a derived number is cut, never a given "hnr". For example, in mode 1 a combination
    // number "AB12345" gives the digits "12345", which become "345".
    return nummer.size() > 3 ? nummer.right(3) : nummer;
}

} // namespace codeHippodar
