/*
 * Builds the caption and cell texts of the horse-related columns. Each caption function checks the
 * same `publicatie_instellingen` flags, in the same order, as its cell function. Each chosen part
 * is prefixed with a three-character separator: `zonder_eerste_scheiding` drops the leading one,
 * `zegt_niets` clears a cell holding only separators and blanks, and `afsluiten` turns a blank
 * result into "&nbsp;" for HTML. The calculator header text reuses the same helpers with a fixed
 * set of parts.
 */
#include "model/codeCelteksten.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"

namespace codeCelteksten {
namespace {

const QString scheiding = QStringLiteral(" \\ ");

QString veld(const QString& sleutel, const QString& record)
{
    return codeHippodar::haal_veld(sleutel, record, codeHippodar::TAB);
}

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

// Day and month are written without leading zeros, for `leeftijd_per_kalenderjaar`.
QString vandaag_tekst()
{
    // The age counts against today's date, not the competition's.
    return codeHippodar::nu().date().toString(QStringLiteral("d-M-yyyy"));
}

// Blank, or nothing but separators and blanks (and for the horse details the bare year suffix).
bool zegt_niets(QString tekst, QChar scheidingsteken, const QString& ook_leeg = {})
{
    tekst.remove(scheidingsteken);
    tekst = codeStringbewerkingen::trim_blanks(tekst);
    // After trimming, inner blanks go too, so the result only tells whether anything other than
    // separators and blanks is left.
    tekst.remove(u' ');
    // A default `ook_leeg` is null and never matches; only callers passing the year suffix make a
    // suffix-only text count as empty.
    return tekst.isEmpty() || (!ook_leeg.isNull() && tekst == ook_leeg);
}

// Drops the separator in front of the first part.
QString zonder_eerste_scheiding(const QString& tekst)
{
    return tekst.isEmpty() ? tekst : tekst.mid(3);
}

QString afsluiten(const QString& tekst, bool html)
{
    // Only HTML output replaces a blank text; plain output returns it unchanged.
    if (html && tekst.trimmed().isEmpty())
        return QStringLiteral("&nbsp;");
    return tekst;
}

const tPublicatieInstellingen& vlaggen()
{
    // The settings are read on every call, so a change shows in the next text built.
    return codeHippodar::publicatie_instellingen;
}

} // namespace

QString celtekst_eigenaar_fokker_kop(bool html)
{
    QString tekst;
    if (vlaggen().diereigenaarkolomvlag)
        tekst += scheiding + codeHippodar::vertaal(QStringLiteral("eigenaar"));
    if (vlaggen().dierfokkerkolomvlag)
        tekst += scheiding + codeHippodar::vertaal(QStringLiteral("fokker"));
    return afsluiten(zonder_eerste_scheiding(tekst), html);
}

QString celtekst_eigenaar_fokker(const QString& regelrecord, bool html)
{
    QString tekst;
    if (vlaggen().diereigenaarkolomvlag)
        tekst += scheiding + veld(QStringLiteral("ei"), regelrecord);
    if (vlaggen().dierfokkerkolomvlag)
        tekst += scheiding + veld(QStringLiteral("di_fok"), regelrecord);
    tekst = zonder_eerste_scheiding(tekst);
    // A cell whose owner and breeder fields are both empty is cleared instead of showing a lone
    // separator.
    if (zegt_niets(tekst, u'\\'))
        tekst.clear();
    return afsluiten(tekst, html);
}

QString celtekst_paard_stamboek_kop(bool html)
{
    const QString streep = QStringLiteral(" - ");
    QString tekst;
    if (vlaggen().diernaamkolomvlag)
        tekst += streep + codeHippodar::vertaal(QStringLiteral("Paard"));
    if (vlaggen().dierstamboekkolomvlag)
        tekst += streep + codeHippodar::vertaal(QStringLiteral("Stamboek"));
    return afsluiten(zonder_eerste_scheiding(tekst), html);
}

QString celtekst_paard_stamboek(const QString& regelrecord, bool html)
{
    const QString streep = QStringLiteral(" - ");
    QString tekst;
    if (vlaggen().diernaamkolomvlag)
        tekst += streep + veld(QStringLiteral("pa"), regelrecord);
    const QString stamboek = veld(QStringLiteral("di_st"), regelrecord);
    // The studbook is added only when filled, so no dangling " - " trails the horse name.
    if (vlaggen().dierstamboekkolomvlag && !stamboek.isEmpty())
        tekst += streep + stamboek;
    tekst = zonder_eerste_scheiding(tekst);
    // Hyphens are removed only for the test, and the text itself keeps them.
    if (zegt_niets(tekst, u'-'))
        tekst.clear();
    return afsluiten(tekst, html);
}

QString celtekst_dier_kop(bool html)
{
    const auto& v = vlaggen();
    const auto woord = [](const char* term) { return codeHippodar::vertaal(QString::fromLatin1(term)); };
    QString tekst;
    if (v.diergeslachtkolomvlag)
        tekst += scheiding + woord("gs");
    if (v.dierkleurkolomvlag)
        tekst += scheiding + woord("kleur");
    if (v.dierjaarkolomvlag)
        tekst += scheiding + woord("geb.jaar");
    if (v.dierleeftijdkolomvlag)
        tekst += scheiding + woord("lt");
    // With both flags set, sire and dam's sire share one caption part, as they share one cell
    // part.
    if (v.diervaderkolomvlag && v.diervadermoederkolomvlag)
        tekst += scheiding + woord("vader") + QStringLiteral(" x ") + woord("vadervanmoeder");
    else if (v.diervaderkolomvlag)
        tekst += scheiding + woord("vader");
    else if (v.diervadermoederkolomvlag)
        tekst += scheiding + woord("vadervanmoeder");
    if (v.dierfeinummerkolomvlag)
        tekst += scheiding + QStringLiteral("UELN");
    if (v.dierchipnummerkolomvlag)
        tekst += scheiding + woord("chipnummer");
    return afsluiten(zonder_eerste_scheiding(tekst), html);
}

QString celtekst_dier(const QString& regelrecord, bool html)
{
    const auto& v = vlaggen();
    const QString jaar = codeHippodar::vertaal(QStringLiteral("j"));
    const QString geboren = veld(QStringLiteral("di_gb"), regelrecord);
    const QString vader = veld(QStringLiteral("va"), regelrecord);
    const QString moedersvader = veld(QStringLiteral("mo"), regelrecord);
    QString tekst;
    if (v.diergeslachtkolomvlag)
        tekst += scheiding + geslachtswoord(veld(QStringLiteral("di_gs"), regelrecord));
    if (v.dierkleurkolomvlag)
        tekst += scheiding + veld(QStringLiteral("di_kl"), regelrecord);
    if (v.dierjaarkolomvlag)
        tekst += scheiding + codeHippodar::laatste_datumdeel(geboren);
    if (v.dierleeftijdkolomvlag)
        tekst += scheiding + codeHippodar::leeftijd_per_kalenderjaar(geboren, vandaag_tekst()) + jaar;
    // Both flags give one part; " x " is written when either name is known, so a sire alone gives
    // "sire x ".
    if (v.diervaderkolomvlag && v.diervadermoederkolomvlag) {
        tekst += scheiding;
        if (!vader.isEmpty() || !moedersvader.isEmpty())
            tekst += vader + QStringLiteral(" x ") + moedersvader;
    } else if (v.diervaderkolomvlag) {
        tekst += scheiding + vader;
    } else if (v.diervadermoederkolomvlag) {
        tekst += scheiding + moedersvader;
    }
    if (v.dierfeinummerkolomvlag) {
        // The UELN column shows the trimmed `fei` field, falling back to `di_nr` when that is
        // blank.
        QString paspoort = codeStringbewerkingen::trim_blanks(veld(QStringLiteral("fei"), regelrecord));
        if (paspoort.isEmpty())
            paspoort = codeStringbewerkingen::trim_blanks(veld(QStringLiteral("di_nr"), regelrecord));
        tekst += scheiding + paspoort;
    }
    if (v.dierchipnummerkolomvlag)
        tekst += scheiding + veld(QStringLiteral("di_chip"), regelrecord);
    tekst = zonder_eerste_scheiding(tekst);
    // Passing the year suffix clears a row whose only content is an age suffix with no age.
    if (zegt_niets(tekst, u'\\', jaar))
        tekst.clear();
    return afsluiten(tekst, html);
}

QString celtekst_dier_rekenmachine(const QString& regelrecord)
{
    const QString vandaag = vandaag_tekst();
    const QString jaar = codeHippodar::vertaal(QStringLiteral("j"));
    const QString vader = veld(QStringLiteral("va"), regelrecord);
    const QString moedersvader = veld(QStringLiteral("mo"), regelrecord);

    QString tekst = geslachtswoord(veld(QStringLiteral("di_gs"), regelrecord));
    tekst += scheiding + veld(QStringLiteral("di_kl"), regelrecord);
    tekst += scheiding + codeHippodar::leeftijd_per_kalenderjaar(veld(QStringLiteral("di_gb"), regelrecord), vandaag) +
             jaar;
    if (!vader.isEmpty() && !moedersvader.isEmpty())
        tekst += scheiding + vader + QStringLiteral(" x ") + moedersvader;
    else
        tekst += scheiding + vader + moedersvader;
    tekst += scheiding + veld(QStringLiteral("di_st"), regelrecord);

    // The same emptiness test as `celtekst_dier`, with the year suffix counting as empty.
    if (zegt_niets(tekst, u'\\', jaar))
        return {};
    return tekst;
}

} // namespace codeCelteksten
