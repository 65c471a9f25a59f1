/*
 * Turns one grid row of a schedule's result into HTML table lines. Row 0 gives the caption line or
 * lines from the column headings. Any other row reads its result line, applies the caller's
 * Rijvlaggen and writes one cell per column, plus a second line for the rider, horse and jury
 * columns when the column choice asks for double lines. The short overload derives the choice and
 * columns from `manier` and `mex` on every call, while the long one takes them ready. `rang` and
 * `prijs` pass in and out by reference, so the caller sees each cell as written, with badges and
 * escaping included.
 */
#include "publication/codeHTMLUitslagrij.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "output/Htmltekst.h"
#include "publication/codeHTMLCellen.h"
#include "publication/codePublicatielijst.h"

namespace codeHTMLUitslagrij {

namespace {

using namespace codeUitslagkolommen;
using K = Kolomsoort;
namespace w = codeHTML;

// Put before the rank text of a row flagged live; a row flagged both live and new shows only this
// badge.
const QString live_badge = QStringLiteral(
    "<span style='color:#FFFFFF; font-size:10px; border-radius:3px; background-color:#FF0000'>&nbsp;LIVE&nbsp;</span>");
const QString nieuw_badge = QStringLiteral(
    "<span style='color:#FFFFFF; font-size:10px; border-radius:3px; background-color:#00AA00'>&nbsp;NEW&nbsp;</span>");

// A coloured dot: green when `betaald` holds, red otherwise. The invoice column passes whether its
// cell text is empty, so an empty cell shows green.
QString stip(bool betaald)
{
    return (betaald ? QStringLiteral("<font color='#00FF00'>") : QStringLiteral("<font color='#FF0000'>")) +
           QStringLiteral(" &#9679; </font>");
}

// Caption lines. The rank column's heading is `rang` itself, HTML-encoded and handed back encoded;
// the price column's heading is handed back in `prijs`.
void kopregels(QString& rang, const Kolomkeuze& keuze, const std::vector<Uitslagkolom>& kolommen, QString& prijs,
               QStringList& regels)
{
    const std::vector<int> breedtes = kolombreedtes(kolommen);
    QString regel = QStringLiteral("<tr class='rij-kop'>");
    for (size_t i = 0; i < kolommen.size(); ++i) {
        const Uitslagkolom& kolom = kolommen[i];
        // The flag column gets an empty heading cell only.
        if (kolom.soort == K::vlag) {
            regel += w::html_th_leeg();
            continue;
        }
        if (kolom.soort == K::rang) {
            rang = Htmltekst::html_codeer(rang);
            regel += w::html_th(kolom.uitlijning, breedtes[i], rang);
            continue;
        }
        QString kop = Htmltekst::html_codeer(kolomkop(kolom, keuze, rang));
        if (kolom.soort == K::prijs)
            prijs = kop;
        regel += w::html_th(kolom.uitlijning, breedtes[i], kop);
    }
    regels << regel + QStringLiteral("</tr>");
    // The second caption line has headings only over the rider and horse columns, left-aligned
    // with width -1. Every other column gets an empty cell so the columns stay aligned.
    if (!keuze.dubbel)
        return;
    QString tweede = QStringLiteral("<tr class='rij-kop2'>");
    for (const Uitslagkolom& kolom : kolommen) {
        if (kolom.soort == K::ruiter || kolom.soort == K::paard) {
            QString kop = Htmltekst::html_codeer(kolomkop2(kolom));
            tweede += w::html_th(QStringLiteral("l"), -1, kop);
        } else {
            tweede += w::html_th_leeg();
        }
    }
    regels << tweede + QStringLiteral("</tr>");
}

} // namespace

void naarHTMbestand_uitslagrij(QString& rang, int16_t manier, int16_t mex, int32_t rij, const Rijvlaggen& vlaggen,
                               QString& prijs, QStringList& regels, QStringList& meldingen)
{
    const Kolomkeuze keuze = huidige_kolomkeuze(manier, mex);
    naarHTMbestand_uitslagrij(rang, keuze, uitslagkolommen(keuze), rij, vlaggen, prijs, regels, meldingen);
}

void naarHTMbestand_uitslagrij(QString& rang, const Kolomkeuze& keuze, const std::vector<Uitslagkolom>& kolommen,
                               int32_t rij, const Rijvlaggen& vlaggen, QString& prijs, QStringList& regels,
                               QStringList& meldingen)
{
    // Row 0 is the caption, and no result line is read for it.
    if (rij == 0) {
        kopregels(rang, keuze, kolommen, prijs, regels);
        return;
    }
    const std::vector<int> breedtes = kolombreedtes(kolommen);
    Uitslagregel regel = lees_uitslagregel(rij);
    // The flags override what the stored line says about hc, hiding and decimals, so the cell
    // texts below follow the caller's settings.
    regel.hc = vlaggen.hc;
    regel.verbergen = vlaggen.verbergen;
    regel.decimalen = vlaggen.decimalen;
    // A hidden row shows '?' for the rank. The price becomes '?' only when the caller passed one,
    // so an empty price cell stays empty.
    if (vlaggen.verbergen) {
        rang = QStringLiteral("?");
        if (!prijs.isEmpty())
            prijs = QStringLiteral("?");
    }
    // Prize winners get every cell of both lines in bold.
    const bool vet = vlaggen.prijswinnaar;
    // Rows alternate between the odd and even classes by the caller's flag, not by `rij`.
    QString lijn = vlaggen.oneven ? QStringLiteral("<tr class='rij-oneven'>") : QStringLiteral("<tr class='rij-even'>");
    for (size_t i = 0; i < kolommen.size(); ++i) {
        const Uitslagkolom& kolom = kolommen[i];
        QString tekst;
        switch (kolom.soort) {
        // The rank is encoded before the badge is added, so the badge markup stays intact; `rang`
        // comes back as the full cell text, badge included.
        case K::rang: {
            QString rangtekst = Htmltekst::html_codeer(rang);
            if (vlaggen.live)
                tekst = live_badge + u' ' + rangtekst;
            else if (vlaggen.nieuw)
                tekst = nieuw_badge + u' ' + rangtekst;
            else
                tekst = rangtekst;
            lijn += w::html_td(kolom.uitlijning, breedtes[i], vet, tekst);
            rang = tekst;
            continue;
        }
        case K::factuur:
            // Lines with inr below 1 get an empty invoice cell instead of a dot.
            tekst = regel.inr >= 1 ? stip(celtekst(kolom, keuze, regel, true).isEmpty()) : QString();
            break;
        case K::vlag: {
            const QString code = celtekst(kolom, keuze, regel, true);
            tekst = w::html_vlag(code, celtekst({K::landvoluit}, keuze, regel, true), meldingen);
            // Without inline pictures the page refers to the flag file, so the flags folder plus
            // the code plus ".gif" is queued under FLAGS on the publication list. An empty code
            // queues nothing.
            if (!codeHippodar::publicatie_instellingen.html_inlineimage && !code.isEmpty())
                codePublicatielijst::publicatielijst_toevoegen(codeHippodar::paden[codeHippodar::PAD_FLAGS] + code + QStringLiteral(".gif"),
                                             QStringLiteral("FLAGS"));
            break;
        }
        // The price cell shows the caller's `prijs`, not data from the line, and hands it back
        // encoded.
        case K::prijs:
            tekst = Htmltekst::html_codeer(prijs);
            lijn += w::html_td(kolom.uitlijning, breedtes[i], vet, tekst);
            prijs = tekst;
            continue;
        default:
            tekst = Htmltekst::html_codeer(celtekst(kolom, keuze, regel, true));
            break;
        }
        lijn += w::html_td(kolom.uitlijning, breedtes[i], vet, tekst);
    }
    regels << lijn + QStringLiteral("</tr>");
    if (!keuze.dubbel)
        return;
    // Every column's second text is built, but only rider and horse (left-aligned) and jury
    // (right-aligned) show it; the rest become empty cells.
    QString tweede = vlaggen.oneven ? QStringLiteral("<tr class='rij-oneven2'>") : QStringLiteral("<tr class='rij-even2'>");
    for (const Uitslagkolom& kolom : kolommen) {
        QString tekst = Htmltekst::html_codeer(celtekst2(kolom, regel));
        if (kolom.soort == K::ruiter || kolom.soort == K::paard)
            tweede += w::html_td(QStringLiteral("l"), -1, vet, tekst);
        else if (kolom.soort == K::jury)
            tweede += w::html_td(QStringLiteral("r"), -1, vet, tekst);
        else
            tweede += w::html_td_leeg();
    }
    regels << tweede + QStringLiteral("</tr>");
}

} // namespace codeHTMLUitslagrij
