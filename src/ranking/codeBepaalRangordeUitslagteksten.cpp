/*
 * Builds two texts for result outputs: a prize amount with the currency before it, and the
 * translated count of entries started and still to go.
 */
#include "ranking/codeBepaalRangordeUitslagteksten.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"

namespace codeBepaalRangorde {

QString opmaak_bedrag(const QString& bedrag)
{
    QString punt = bedrag;
    punt.replace(u',', u'.');
    // Text that is not a number, even after the comma swap, comes back exactly as given, commas
    // included.
    if (!conv::is_number(punt))
        return bedrag;
    // Trimming drops the leading blank when the currency text is empty.
    return (codeHippodar::valuta + u' ' + codeStringbewerkingen::formatteer_decimalen(punt, 2)).trimmed();
}

QString tekst_aantal_gestart(int16_t gestart, int16_t te_gaan, int16_t methode)
{
    using codeHippodar::vertaal;
    const QString d = codeHippodar::discipline_van_ringtype(methode);
    QString enkel, meer;
    // A discipline outside these groups leaves both words empty.
    if (d == u"D" || d == u"AD" || d == u"S") {
        enkel = QStringLiteral("combinatie");
        meer = QStringLiteral("combinaties");
    } else if (d == u"MD" || d == u"MV") {
        enkel = QStringLiteral("span");
        meer = QStringLiteral("spannen");
    }
    // Only exactly 1 takes the singular word; 0 and every larger count take the plural.
    QString tekst = QStringLiteral(" (") + QString::number(gestart) + u' ' + vertaal(gestart == 1 ? enkel : meer);
    if (te_gaan != 0)
        tekst += u' ' + vertaal(QStringLiteral("gestart en nog")) + u' ' + QString::number(te_gaan) + u' ' +
                 vertaal(QStringLiteral("te gaan"));
    return tekst + u')';
}

} // namespace codeBepaalRangorde
