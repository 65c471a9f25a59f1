/*
 * Prints the parts around a list's table rows on the shared printer: logos, title, wrapped text
 * blocks, the judge, scribe and steward lines, signature lines and page footer. Each part starts
 * at CurrentY and leaves it below what it printed, so the order of calls is the order on the page.
 * printer_lijstkop runs the head parts in a fixed order. The four font sizes are kept as texts and
 * read through leading_number at each use.
 */
#include "output/codeAfdrukpagina.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarParcoursverkennen.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeSystemFSO.h"
#include "core/tOPMAAK.h"
#include "model/tWEDSTRIJD.h"
#include "output/Afbeeldingen.h"
#include "output/Htmltekst.h"
#include "output/codeRTFHtml.h"
#include "platform/Printer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace codeAfdrukpagina {

using namespace codeHippodar;

namespace {

// 1440 twips per inch divided by 25.4 mm per inch.
constexpr double TWIPS_PER_MM = 56.7;
// Chr(7) is the forced line end the wrapping below obeys.
const QChar REGELEINDE(7);

void regel_op(double x, const QString& tekst)
{
    printer().CurrentX = x;
    printer().Print(tekst);
}

void lege_regel()
{
    printer().CurrentX = 0;
    printer().Print(QString());
}

void grootte(const QString& lettergrootte)
{
    // A size text such as "10" sets 10 points.
    printer().FontSize = conv::leading_number(lettergrootte);
}

QString platte_tekst(const QString& html)
{
    // An empty HTML text gives an empty string without going through the conversion.
    return Htmltekst::html_is_leeg(html) ? QString() : codeRTF::html_naar_tekst(html);
}

bool is_dressuur(const tROOSTERINFO& info)
{
    // rdis D, AD and MD switch the judge and scribe lines to the form that names each judge's rjp.
    return info.rdis == u"D" || info.rdis == u"AD" || info.rdis == u"MD";
}

struct Logomaat {
    double breedte = 0;
    double hoogte = 0;
};

// Loads the logo into picLogo and works out its printed size; nothing when it would not print.
std::optional<Logomaat> logo_laden(const QString& bestand, const QString& hoogte_mm)
{
    const QString pad = bestand.trimmed();
    if (pad.isEmpty() || !codeSystemFSO::fso_bestand_bestaat(pad))
        return std::nullopt;
    int32_t b = -1;
    int32_t h = -1;
    // A zero height is refused because the aspect ratio below divides by it.
    if (!Afbeeldingen::laad_afbeelding(Afbeeldingen::picLogo, pad, b, h, 0xFFFFFF) ||
        Afbeeldingen::picLogo.leeg() || Afbeeldingen::picLogo.hoogte_twips() == 0)
        return std::nullopt;
    const double verhouding =
        double(Afbeeldingen::picLogo.breedte_twips()) / double(Afbeeldingen::picLogo.hoogte_twips());
    // A size whose leading number is 0 falls back to 200 mm.
    double mm = conv::leading_number(hoogte_mm);
    if (mm == 0)
        mm = 200;
    Logomaat maat;
    // 30 mm gives 1701 twips; a logo twice as wide as it is high then gets a width of 3402.
    maat.hoogte = conv::round_half_even(mm * TWIPS_PER_MM);
    maat.breedte = std::floor(maat.hoogte * verhouding);
    const double schaalbreedte = printer().ScaleWidth();
    // With the 200 mm default, the height is 11340 and a 2:1 logo would be 22680 wide; on an 11000
    // wide page it becomes 11000 by 5500.
    if (schaalbreedte < maat.breedte) {
        maat.breedte = conv::round_half_even(schaalbreedte);
        maat.hoogte = conv::round_half_even(maat.breedte / verhouding);
    }
    return maat;
}

} // namespace

void printer_naar_bovenmarge()
{
    printer().CurrentY = printer_marge_boven;
}

void printer_logo(const QString& bestand, const QString& hoogte_mm, int16_t positie)
{
    // y0 is read before loading, so the picture goes at the position the call began from.
    const double y0 = conv::round_half_even(printer().CurrentY);
    const auto maat = logo_laden(bestand, hoogte_mm);
    if (!maat)
        return;
    double x = 0;
    // Any positie other than 0, 1 or 2 leaves x at 0, the page's left edge rather than the margin.
    if (positie == 0)
        x = printer_marge_links;
    else if (positie == 1)
        x = conv::round_half_even((printer().ScaleWidth() - maat->breedte) * 0.5);
    else if (positie == 2)
        x = printer().ScaleWidth() - printer_marge_rechts - maat->breedte;
    printer().PaintPicture(Afbeeldingen::picLogo.afbeelding, x, y0, maat->breedte, maat->hoogte);
    // 567 twips (10 mm) of space is left below the logo.
    printer().CurrentY = y0 + maat->hoogte + 567;
}

int32_t printer_logohoogte(const QString& bestand, const QString& hoogte_mm)
{
    const auto maat = logo_laden(bestand, hoogte_mm);
    // Like printer_logo, this loads the picture into picLogo, replacing what it held.
    return maat ? int32_t(maat->hoogte) : 0;
}

void printer_titel(const QString& titel, const QString& uitlijning, bool met_datum)
{
    Printer& p = printer();
    const double y0 = conv::round_half_even(p.CurrentY);
    if (met_datum) {
        // The date goes at the right edge in the small size first; CurrentY is then reset to y0 so
        // the title starts on the same top line.
        const QString datum = nu().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
        grootte(lettergrootte_klein);
        p.FontBold = false;
        regel_op(p.ScaleWidth() - printer_marge_rechts - p.TextWidth(datum), datum);
    }
    p.CurrentY = y0;
    p.FontBold = true;
    grootte(lettergrootte_titel);
    // Centring uses the whole scale width without margins; any uitlijning other than "center"
    // starts at the left margin.
    const double x = uitlijning == u"center" ? (p.ScaleWidth() - p.TextWidth(titel)) * 0.5 : printer_marge_links;
    regel_op(x, titel);
    p.FontBold = false;
    // The font is still the title size here, so the blank line below the title is a title-sized
    // line.
    lege_regel();
}

void print_tekst_omgebroken(const QString& tekst, int32_t links, int32_t rechts)
{
    Printer& p = printer();
    // The trailing space makes the last word go through the space branch; without it, that word
    // would never reach regel.
    const QString volledig = platte_tekst(tekst) + u' ';
    const double grens = p.ScaleWidth() - rechts;
    // The fit is strict: with links 500, ScaleWidth 11000 and rechts 500, a line must measure
    // under 10000 twips.
    const auto past = [&](const QString& kandidaat) { return p.TextWidth(kandidaat) + links < grens; };

    QString regel;
    QString woord;
    for (const QChar c : volledig) {
        if (c == REGELEINDE) {
            // At a forced line end, a word that does not fit goes on a line of its own; a word
            // wider than the space is still printed whole.
            if (past(regel + woord)) {
                regel_op(links, regel + woord);
            } else {
                regel_op(links, regel);
                regel_op(links, woord);
            }
            regel.clear();
            woord.clear();
        } else if (c == u' ') {
            // A word that no longer fits ends the line so far and starts the next one.
            if (past(regel + woord)) {
                regel += woord + u' ';
            } else {
                regel_op(links, regel);
                regel = woord + u' ';
            }
            woord.clear();
        } else {
            woord += c;
        }
    }
    // A rest made of spaces only is not printed.
    if (!regel.trimmed().isEmpty())
        regel_op(links, regel);
}

void printer_wedstrijdtekst(bool vermelden)
{
    if (!vermelden)
        return;
    const QString tekst = platte_tekst(wedstrijdinfo.wedstrijdtekst);
    if (tekst.isEmpty())
        return;
    grootte(lettergrootte_tekst);
    print_tekst_omgebroken(tekst, printer_marge_links, printer_marge_rechts);
    lege_regel();
}

void printer_datum_aanvang(const QString& tekst, const tROOSTERINFO& info)
{
    grootte(lettergrootte_tekst);
    QString s = platte_tekst(tekst);
    // A blank heading text falls back to the schedule's roms.
    if (s.trimmed().isEmpty())
        s = info.roms;
    s += REGELEINDE;
    // The ring line appears only when rring is filled, preceded by the trimmed rtype.
    if (!info.rring.isEmpty())
        s += REGELEINDE + info.rtype.trimmed() + u' ' + info.rring;
    if (publicatie_instellingen.aanvangstijdvermeldenvlag) {
        const QString datum = bepaal_wedstrijddatum(info);
        if (!datum.isEmpty())
            s += REGELEINDE + vertaal(QStringLiteral("Datum")) + QStringLiteral(": ") + datum;
        // The start line joins the trimmed rbty with the parcoursverkennen text for rcom and is
        // left out when both are empty.
        const QString aanvang = info.rbty.trimmed() + parcoursverkennen_tekst(info.rcom);
        if (!aanvang.isEmpty())
            s += REGELEINDE + vertaal(QStringLiteral("Aanvang")) + QStringLiteral(": ") + aanvang;
    }
    print_tekst_omgebroken(s, printer_marge_links, printer_marge_rechts);
    lege_regel();
}

void printer_vrije_tekst(const QString& tekst, bool vet)
{
    grootte(lettergrootte_tekst);
    const QString s = platte_tekst(tekst);
    if (s.trimmed().isEmpty())
        return;
    printer().FontBold = vet;
    print_tekst_omgebroken(s, printer_marge_links, printer_marge_rechts);
    lege_regel();
    // Bold is switched off again, so the next part does not inherit it.
    printer().FontBold = false;
}

namespace {

// One line per named person; an empty line after the group when anything was printed.
template <typename Regel>
void personen(int aantal, Regel regel)
{
    bool gedrukt = false;
    for (int i = 1; i <= aantal; ++i) {
        const QString tekst = regel(i);
        if (tekst.isEmpty())
            continue;
        regel_op(printer_marge_links, tekst);
        gedrukt = true;
    }
    if (gedrukt)
        lege_regel();
}

// The record holds five judges, whatever rajl says.
int juryleden(const tROOSTERINFO& info)
{
    // An rajl above 5 still prints five slots; entries are read from index 1 on, so index 0 is
    // never used.
    return std::clamp<int>(info.rajl, 0, 5);
}

} // namespace

void printer_jury(const tROOSTERINFO& info)
{
    if (!publicatie_instellingen.juryledenvermeldenvlag)
        return;
    personen(juryleden(info), [&](int i) -> QString {
        // A judge without a name is skipped; the others keep their own slot number.
        if (info.rjn[size_t(i)].isEmpty())
            return {};
        if (is_dressuur(info))
            return vertaal(QStringLiteral("Jury bij")) + u' ' + info.rjp[size_t(i)] + QStringLiteral(": ") +
                   info.rjn[size_t(i)];
        return vertaal(QStringLiteral("Jury")) + QStringLiteral(": ") + info.rjn[size_t(i)];
    });
}

void printer_schrijvers(const tROOSTERINFO& info)
{
    if (!publicatie_instellingen.schrijversvermeldenvlag)
        return;
    personen(juryleden(info), [&](int i) -> QString {
        if (info.rsch[size_t(i)].isEmpty())
            return {};
        if (is_dressuur(info))
            return vertaal(QStringLiteral("Schrijver bij")) + u' ' + info.rjp[size_t(i)] + QStringLiteral(": ") +
                   info.rsch[size_t(i)];
        return vertaal(QStringLiteral("Schrijver")) + QStringLiteral(": ") + info.rsch[size_t(i)];
    });
}

void printer_toezichthouder(const tROOSTERINFO& info)
{
    // The steward follows the judges' flag and only slot 1 of rtoen is read.
    if (!publicatie_instellingen.juryledenvermeldenvlag)
        return;
    personen(1, [&](int) -> QString {
        if (info.rtoen[1].isEmpty())
            return {};
        return vertaal(QStringLiteral("Toezichthouder")) + QStringLiteral(": ") + info.rtoen[1];
    });
}

void printer_lijstkop(const tOPMAAK& opmaak, const QString& titel, bool wedstrijdtekst, const QString& kop)
{
    printer_naar_bovenmarge();
    printer_logo(opmaak.logo, opmaak.logohoogte, opmaak.logopositie);
    printer_titel(titel, QStringLiteral("center"), publicatie_instellingen.algemeen_pubdatumtijd);
    printer_wedstrijdtekst(wedstrijdtekst);
    // The schedule's logo comes after the competition text and before the heading block.
    printer_logo(roosterinfo.rlogo, roosterinfo.rlogohoogte, roosterinfo.rlogopositie);
    printer_datum_aanvang(kop, roosterinfo);
    printer_jury(roosterinfo);
    printer_schrijvers(roosterinfo);
    printer_toezichthouder(roosterinfo);
}

void printer_ondertekening()
{
    const QString vandaag = nu().toString(QStringLiteral("dd-MM-yyyy"));
    const QString streep = QStringLiteral("_____________________");
    // One signature line per judge slot, even when the name is empty; the underscores then leave
    // room to write it in.
    for (int i = 1; i <= juryleden(roosterinfo); ++i) {
        lege_regel();
        QString regel = QStringLiteral("Vastgesteld door de jury");
        const QString naam = roosterinfo.rjn[size_t(i)].trimmed();
        // The emptiness check uses the trimmed name, but the name is printed as stored.
        regel += QStringLiteral("  ") + (naam.isEmpty() ? streep : roosterinfo.rjn[size_t(i)]);
        if (roosterinfo.rjc[size_t(i)].trimmed().isEmpty())
            regel += QStringLiteral("  (_________)");
        else
            regel += QStringLiteral("  (") + roosterinfo.rjc[size_t(i)] + u')';
        regel += QStringLiteral("  op  ") + vandaag + QStringLiteral("  ") + streep;
        regel_op(printer_marge_links, regel);
    }
}

void printer_paginavoet(const tROOSTERINFO& info, const QString& titel, const QString& pagina,
                        const QString& aantal_paginas)
{
    Printer& p = printer();
    grootte(lettergrootte_kleinst);
    // The footer is one line of the smallest size, 30 twips above the bottom of the scale area.
    p.CurrentY = p.ScaleHeight() - 30 - p.TextHeight();

    QString links;
    // Every piece gets a ", " before it, and mid(2) drops the first one: numbers 12 and 14 with a
    // place give "12, 14, place".
    for (int k = 1; k <= MAX_WEDSTRIJDEN; ++k) {
        const auto& w = wedstrijden[size_t(k)];
        if (!w.nummer.trimmed().isEmpty()) {
            links += QStringLiteral(", ") + w.nummer;
            if (!w.nummersub.trimmed().isEmpty())
                links += QStringLiteral(" (") + w.nummersub + u')';
        }
    }
    if (!wedstrijdinfo.wedstrijdplaats.trimmed().isEmpty())
        links += QStringLiteral(", ") + wedstrijdinfo.wedstrijdplaats;
    const QString datum = datum_of_wedstrijddatum(info.rdatum);
    if (!datum.trimmed().isEmpty())
        links += QStringLiteral(", ") + datum;
    links = links.mid(2);
    // The right part is printed back on this y, so both parts share one line.
    const double regel_y = p.CurrentY;
    if (!links.isEmpty()) {
        p.CurrentX = printer_marge_links;
        p.Print(links, false);
    }

    QString rechts = (titel + u' ' + info.roms).trimmed();
    if (!pagina.isEmpty()) {
        if (!rechts.isEmpty())
            rechts += QStringLiteral("    -    ");
        rechts += QStringLiteral("pagina ") + pagina;
        if (!aantal_paginas.isEmpty())
            rechts += u'/' + aantal_paginas;
    }
    if (!rechts.isEmpty()) {
        p.CurrentY = regel_y;
        p.CurrentX = p.ScaleWidth() - printer_marge_rechts - p.TextWidth(rechts);
        p.Print(rechts, false);
    }
    // The body size is set again for whatever prints next.
    grootte(lettergrootte_tekst);
}

void lettergroottes_controleren(const QString& basisgrootte)
{
    // The body size is clamped: "20" gives 16, so title 28.8, small 14.4 and smallest 11.2; "10"
    // gives the defaults 18, 9 and 7.
    const double b = std::clamp(conv::leading_number(basisgrootte), 8.0, 16.0);
    lettergrootte_tekst = conv::number_text(b);
    lettergrootte_titel = conv::number_text(b / 10 * 18);
    lettergrootte_klein = conv::number_text(b / 10 * 9);
    lettergrootte_kleinst = conv::number_text(b / 10 * 7);
}

void lettergroottes_standaard()
{
    lettergrootte_titel = QStringLiteral("18");
    lettergrootte_tekst = QStringLiteral("10");
    lettergrootte_klein = QStringLiteral("9");
    lettergrootte_kleinst = QStringLiteral("7");
}

} // namespace codeAfdrukpagina
