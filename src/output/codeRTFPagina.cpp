/*
 * Writes the rich-text pieces that the start list and the result share into an RTFbestand: the
 * logo and title paragraphs, the lines for judges, scribes and steward, the tests text, the
 * signature lines, and finished table rows. Each person writer first checks its publication
 * setting, then passes the indices from 1 up to its count through `personen`. A table row arrives
 * as plain text, with Tab-separated cells and code-6 markers. `rtf_tabelrij_schrijven` writes the
 * row definition and then that text, turned into RTF.
 */
#include "output/codeRTFPagina.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "core/codeSystemFSO.h"
#include "model/codeHippodarRoosteromschrijving.h"
#include "model/tROOSTERINFO.h"
#include "output/Afbeeldingen.h"
#include "output/codeRTF.h"
#include "output/codeRTFHtml.h"
#include "output/codeRTFIMAGE.h"
#include "output/codeRTFTabelrij.h"

#include <algorithm>
#include <functional>

namespace codeRTF {

using namespace codeHippodar;
using codeStringbewerkingen::trim_blanks;

namespace {

// Each paragraph resets formatting with \pard\plain and sets font 0 at \fs20 (10 pt), so it does
// not inherit bold or a size from what came before. The text goes through rtf_escape before it is
// wrapped.
void alinea(RTFbestand& bestand, const QString& tekst)
{
    bestand.schrijf(QStringLiteral("\\pard\\plain\\f0\\fs20 ") + rtf_escape(tekst) + QStringLiteral("\\par"));
}

// One line per person whose text is not empty, then one empty paragraph when any was written.
void personen(RTFbestand& bestand, int aantal, const std::function<QString(size_t)>& tekst_van)
{
    // Tracks whether any line went out, so a block whose names are all empty (for example five
    // blank judges) leaves no stray empty paragraph.
    bool geschreven = false;
    // The person arrays are read from index 1, so the loop runs 1..aantal inclusive and never
    // reads slot 0.
    for (size_t i = 1; i <= size_t(aantal); ++i) {
        const QString tekst = tekst_van(i);
        if (tekst.isEmpty())
            continue;
        alinea(bestand, tekst);
        geschreven = true;
    }
    if (geschreven)
        rtf_par(bestand, 1);
}

// "Jury: name", or for dressage "Jury bij C: name".
QString persoonregel(const tROOSTERINFO& info, const char* term, const QString& positie, const QString& naam)
{
    // An empty name gives an empty line, which `personen` then skips.
    if (naam.isEmpty())
        return {};
    const QString t = QString::fromLatin1(term);
    // With term "Jury", position "C" and name "N", dressage gives vertaal("Jury bij") + " C: N"
    // and other disciplines give vertaal("Jury") + ": N". "Jury bij" is translated as one key.
    if (is_dressuurdiscipline(info.rdis))
        return vertaal(t + QStringLiteral(" bij")) + u' ' + positie + QStringLiteral(": ") + naam;
    return vertaal(t) + QStringLiteral(": ") + naam;
}

} // namespace

void rtf_logo(RTFbestand& bestand, const tOPMAAK& opmaak)
{
    QString plaatje;
    // The picture is only converted when the logo file exists; otherwise `plaatje` stays empty and
    // the early return writes nothing.
    if (codeSystemFSO::fso_bestand_bestaat(opmaak.logo)) {
        // The hidden picture box lives only for the conversion.
        Afbeeldingen::Afbeeldingshouder Picture1;
        // A copy goes to the conversion, so whatever it does to its argument stays off the
        // caller's record.
        tOPMAAK kopie = opmaak;
        plaatje = codeRTFIMAGE::logo_naar_rtf(Picture1, kopie);
    }
    if (plaatje.isEmpty())
        return;
    QString uitlijning;
    // Positions 0, 1 and 2 map to left, centre and right. Any other value writes no alignment
    // word, and the picture takes the alignment already in force.
    switch (opmaak.logopositie) {
    case 0: uitlijning = QStringLiteral("\\ql "); break;
    case 1: uitlijning = QStringLiteral("\\qc "); break;
    case 2: uitlijning = QStringLiteral("\\qr "); break;
    default: break;
    }
    bestand.schrijf(uitlijning + plaatje);
    // After two empty paragraphs, \ql puts later text back to left alignment after a centred or
    // right-aligned logo.
    rtf_par(bestand, 2);
    bestand.schrijf(QStringLiteral("\\ql "));
}

void rtf_titel(RTFbestand& bestand, const QString& titel)
{
    QString regel = QStringLiteral("\\pard\\plain\\f0\\b\\fs20 ") + rtf_escape(vertaal(titel));
    // \plain ends the bold before the date and time, which follow in 8 pt (\fs16).
    if (publicatie_instellingen.algemeen_pubdatumtijd)
        regel += QStringLiteral("\\plain\\f0\\fs16  ") + nu().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    bestand.schrijf(regel + QStringLiteral("\\par"));
    rtf_par(bestand, 1);
}

void rtf_jury(const tROOSTERINFO& info, RTFbestand& bestand)
{
    if (!publicatie_instellingen.juryledenvermeldenvlag)
        return;
    // Positions 1 to 5 pair the judge's position rjp[i] with the name rjn[i].
    personen(bestand, 5, [&](size_t i) { return persoonregel(info, "Jury", info.rjp[i], info.rjn[i]); });
}

void rtf_schrijvers(const tROOSTERINFO& info, RTFbestand& bestand)
{
    if (!publicatie_instellingen.schrijversvermeldenvlag)
        return;
    // Scribes take the judges' positions, so scribe i is shown at the place of judge i.
    personen(bestand, 5, [&](size_t i) { return persoonregel(info, "Schrijver", info.rjp[i], info.rsch[i]); });
}

void rtf_toezichthouder(const tROOSTERINFO& info, RTFbestand& bestand)
{
    // The steward goes with the judges' setting.
    if (!publicatie_instellingen.juryledenvermeldenvlag)
        return;
    // Only entry 1 of rtoen is read; the index `personen` passes in is not used.
    personen(bestand, 1, [&](size_t) {
        return info.rtoen[1].isEmpty() ? QString() : vertaal(QStringLiteral("Toezichthouder")) + QStringLiteral(": ") + info.rtoen[1];
    });
}

void rtf_proeven(RTFbestand& bestand)
{
    if (!publicatie_instellingen.proevenvermeldenvlag)
        return;
    // Fills a fresh record with haal_roosterinfo instead of taking one as an argument like the
    // other writers.
    tROOSTERINFO info;
    haal_roosterinfo(info);
    if (info.oms_klassen_proeven.isEmpty())
        return;
    alinea(bestand, info.oms_klassen_proeven);
    rtf_par(bestand, 1);
}

void rtf_ondertekening(RTFbestand& bestand)
{
    const QString vandaag = nu().toString(QStringLiteral("dd-MM-yyyy"));
    // rajl is clamped to the five judge slots, so a value of 7 gives five lines and a negative
    // value gives none.
    const int juryleden = std::clamp<int>(roosterinfo.rajl, 0, 5);
    for (size_t i = 1; i <= size_t(juryleden); ++i) {
        const QString naam = trim_blanks(roosterinfo.rjn[i]);
        const QString tweede = trim_blanks(roosterinfo.rjc[i]);
        // When the name or the second field is missing, underscores hold its place so it can be
        // filled in by hand. The date is the day the document is made.
        rtf_tekstblok(bestand, QStringLiteral("Vastgesteld door de jury  ") +
                                   (naam.isEmpty() ? QStringLiteral("___________________") : naam) + QStringLiteral("  (") +
                                   (tweede.isEmpty() ? QStringLiteral("_________") : tweede) + QStringLiteral(")  op  ") +
                                   vandaag + QStringLiteral("  _____________________"));
    }
}

void rtf_celtekst(QString& rijtekst, const QString& celtekst, bool blanco)
{
    // The Tab is written even for a blank cell, so the row keeps as many cells as its definition;
    // `blanco` only leaves the cell empty.
    rijtekst += u'\t';
    if (!blanco)
        rijtekst += trim_blanks(celtekst);
}

void rtf_tabelrij_schrijven(RTFbestand& bestand, const QString& rijtekst, const QString& lijstsoort, bool juryscores,
                            bool koprij, int16_t regelnummer, const QString& vlag, const QString& vet)
{
    // Escaping comes first, so the RTF words put in by the marker replacements below are not
    // escaped themselves.
    QString rij = rtf_escape(rijtekst);
    // These sizes are still the ones from the previous row definition, because the definition at
    // the call below only sets them anew after these replacements.
    rij.replace(RTF_KLEIN, u' ' + rtf_fontgrootte_klein);
    rij.replace(RTF_GROOT, u' ' + rtf_fontgrootte);
    // A CR LF inside a cell becomes a paragraph break within that cell.
    rij.replace(QStringLiteral("\r\n"), QStringLiteral("\\par "));
    rij.replace(u'\t', QStringLiteral("\\cell "));
    // Each Tab closes the cell before it and this closes the last one, so a row text with n Tabs
    // gives n+1 cells.
    rij += QStringLiteral("\\cell ");
    rij.replace(RTF_LINKS, QStringLiteral("\\ql "));
    rij.replace(RTF_MIDDEN, QStringLiteral("\\qc "));
    rij.replace(RTF_RECHTS, QStringLiteral("\\qr "));
    // The definition must be written before the row text; the fifth argument has no effect.
    rtf_tabelrij_definitie(lijstsoort, bestand, juryscores, codeHippodar::publicatie_instellingen.papierstand, false,
                           koprij, regelnummer);
    // The picture group is put in after escaping: its braces and backslashes are its own.
    rij.replace(RTF_VLAG, vlag);
    // One buffer for the line: with a picture group it runs to some kilobytes.
    const QString begin = QStringLiteral("\\widctlpar\\intbl\\adjustright \\plain\\f0");
    QString regel;
    // The 3 extra characters are for " {" and "}".
    regel.reserve(begin.size() + rtf_fontgrootte.size() + vet.size() + rij.size() + 3);
    regel += begin;
    // Unlike the marker sizes above, this is the size the definition just chosen.
    regel += rtf_fontgrootte;
    regel += vet;
    regel += QStringLiteral(" {");
    regel += rij;
    regel += u'}';
    bestand.schrijf(regel);
    // \row closes the table row that the definition opened.
    bestand.schrijf(QStringLiteral("\\widctlpar\\intbl\\adjustright{\\row }"));
}

} // namespace codeRTF
