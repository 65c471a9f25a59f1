#include "model/Celteksten.h"

#include "core/Datums.h"
#include "core/Klok.h"
#include "core/Tekstrecords.h"
#include "core/Vertaal.h"
#include "core/codeStringbewerkingen.h"

namespace codeCelteksten {
namespace {

const QString scheiding = QStringLiteral(" \\ ");

QString veld(const QString& sleutel, const QString& record)
{
    return codeHippodar::haal_veld(sleutel, record, codeHippodar::TAB);
}

// Letter codes match in any case, and pairs of codes share one translated word. Any other code
// gives an empty word.
QString geslachtswoord(const QString& code)
{
    const QString c = code.toUpper();
    if (c == u"H" || c == u"S")
        return codeHippodar::vertaal(QStringLiteral("Hengst"));
    if (c == u"M")
        return codeHippodar::vertaal(QStringLiteral("Merrie"));
    if (c == u"R" || c == u"G")
        return codeHippodar::vertaal(QStringLiteral("Ruin"));
    if (c == u"O" || c == u"U")
        return codeHippodar::vertaal(QStringLiteral("Onbekend"));
    return {};
}

} // namespace

QString celtekst_dier_rekenmachine(const QString& regelrecord)
{
    // The age counts against today's date, not the competition's.
    const QString vandaag = codeHippodar::nu().date().toString(QStringLiteral("d-M-yyyy"));
    const QString jaar = codeHippodar::vertaal(QStringLiteral("j"));
    const QString vader = veld(QStringLiteral("va"), regelrecord);
    const QString moedersvader = veld(QStringLiteral("mo"), regelrecord);

    QString tekst = geslachtswoord(veld(QStringLiteral("di_gs"), regelrecord));
    tekst += scheiding + veld(QStringLiteral("di_kl"), regelrecord);
    tekst += scheiding + codeHippodar::leeftijd_per_kalenderjaar(veld(QStringLiteral("di_gb"), regelrecord), vandaag) +
             jaar;
    // " x " joins the two only when both are known; otherwise whichever is present, or nothing,
    // follows the separator.
    if (!vader.isEmpty() && !moedersvader.isEmpty())
        tekst += scheiding + vader + QStringLiteral(" x ") + moedersvader;
    else
        tekst += scheiding + vader + moedersvader;
    tekst += scheiding + veld(QStringLiteral("di_st"), regelrecord);

    // Only for the emptiness test, backslashes and blanks are removed. If every field and the age
    // come back empty, just the year suffix remains, so the result is "".
    QString kern = tekst;
    kern.remove(u'\\');
    kern = codeStringbewerkingen::trim_blanks(kern);
    kern.remove(u' ');
    if (kern.isEmpty() || kern == jaar)
        return {};
    return tekst;
}

} // namespace codeCelteksten
