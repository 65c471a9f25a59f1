/*
 * Lays out the columns of a printed start list or result row and prints what both rows share. A
 * Kolomindeling collects cells in table order, and verdeeld gives them widths from the printer's
 * current font and page width. print_achtergrond_en_kaders then draws the background and frames
 * and leaves the position at the row's start. The texts come from vaste_kop and gedeelde_tekst,
 * and print_tweede_regel adds the rider and horse line. printer_cel_x is the shared x the cell
 * printers work from.
 */
#include "output/codeAfdrukkolommen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarCategorieteksten.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarHoofdstelnummer.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeHippodarSpoorbreedte.h"
#include "output/Landen.h"
#include "output/codeStartlijstrij.h"
#include "platform/Printer.h"
#include "platform/VbColor.h"

#include <algorithm>
#include <cmath>

namespace codeAfdrukkolommen {

using namespace codeHippodar;

// The sample is only measured in verdeeld, so the font in effect then decides the width, not the
// font at this call.
void Kolomindeling::vast(bool aan, Kolom soort, const QString& voorbeeld, int k)
{
    if (aan)
        cellen.push_back({soort, k, voorbeeld, 0, 0});
}

// A weight of 0 makes verdeeld treat the cell as a fixed column with an empty sample.
void Kolomindeling::deel(bool aan, Kolom soort, int aandeel)
{
    if (aan)
        cellen.push_back({soort, 0, {}, aandeel, 0});
}

std::vector<Celdef> Kolomindeling::verdeeld()
{
    Printer& p = printer();
    double vaste_som = 0;
    int aandelen = 0;
    for (auto& c : cellen) {
        if (c.aandeel == 0) {
            c.breedte = int32_t(conv::round_half_even(p.TextWidth(c.voorbeeld)));
            vaste_som += c.breedte;
        } else {
            aandelen += c.aandeel;
        }
    }
    if (aandelen > 0) {
        // With ScaleWidth 11000, margins of 500 each, fixed columns of 4000 and 3 weight units,
        // one unit is 2000 twips and a cell of weight 2 gets 4000; fixed columns wider than the
        // page give 0.
        const double eenheid =
            std::max(0.0, (p.ScaleWidth() - printer_marge_links - printer_marge_rechts - vaste_som) / aandelen);
        for (auto& c : cellen)
            if (c.aandeel > 0)
                c.breedte = int32_t(conv::round_half_even(eenheid * c.aandeel));
    }
    // The cells are moved out, so the indeling no longer holds them after this call.
    return std::move(cellen);
}

void regel_einde(double grootte)
{
    Printer& p = printer();
    p.FontSize = grootte;
    p.FontBold = false;
    p.CurrentX = 0;
    p.Print(QString());
}

void print_achtergrond_en_kaders(const std::vector<Celdef>& cellen, bool koprij)
{
    Printer& p = printer();
    const auto& v = publicatie_instellingen;
    // With double lines, the background is two text lines high and each cell gets two frame lines.
    const bool twee = v.algemeen_dubbeleregels;
    const double grootte = p.FontSize;
    p.DrawWidth = 4;
    // Whole twips, so the background, frames and texts all start from the same top.
    const double boven = std::floor(p.CurrentY);
    if (koprij && v.algemeen_koprijkleuren) {
        const double h = p.TextHeight() * (twee ? 2 : 1);
        // The box is drawn in ForeColor, so the text colour is saved and put back afterwards.
        const QColor oud = p.ForeColor;
        p.ForeColor = vbcolor::to_qcolor(v.algemeen_koprijkleur);
        p.Box(printer_marge_links, boven, p.ScaleWidth() - printer_marge_rechts, boven + h, true);
        p.ForeColor = oud;
    }
    // Back to the row's top, so the frames start where the background did.
    p.CurrentY = boven;
    if (v.algemeen_tabellijnen) {
        for (int16_t regel = 1; regel <= (twee ? 2 : 1); ++regel) {
            printer_cel_x = printer_marge_links;
            for (const auto& c : cellen)
                codeStartlijstrij::printer_celkader(printer_cel_x, c.breedte, regel);
            // Each frame line ends in the font size read on entry, so every frame line is one text
            // line high.
            regel_einde(grootte);
        }
        // The texts print over the frames, from the row's top again.
        p.CurrentY = boven;
    }
    printer_cel_x = printer_marge_links;
}

void print_tweede_regel(const std::vector<Celdef>& cellen, const QString& ruiter, const QString& paard)
{
    printer_cel_x = printer_marge_links;
    // Only the widths of the number columns are summed; no text is printed in them on this line.
    for (const auto& c : cellen)
        if (c.soort == Kolom::Start || c.soort == Kolom::Rang || c.soort == Kolom::Hnr || c.soort == Kolom::Rug ||
            c.soort == Kolom::Inr || c.soort == Kolom::Comb)
            printer_cel_x += c.breedte;
    for (const auto& c : cellen) {
        if (c.soort == Kolom::Ruiter)
            print_uitgelijnd(printer_cel_x, c.breedte, ruiter, QStringLiteral("L"), false);
        else if (c.soort == Kolom::Paard)
            print_uitgelijnd(printer_cel_x, c.breedte, paard, QStringLiteral("L"), false);
    }
}

QString veld(const char* sleutel, const QString& record)
{
    // The record's fields are separated by TAB.
    return haal_veld(QString::fromLatin1(sleutel), record, TAB);
}

Celtekst vaste_kop(Kolom kolom)
{
    // Every caption goes through vertaal; numbers are right-aligned and the gender caption
    // centred.
    const auto t = [](const char* term) { return vertaal(QString::fromLatin1(term)); };
    switch (kolom) {
    case Kolom::Hnr: return {t("Hnr"), "R"};
    case Kolom::Rug: return {t("Rug"), "R"};
    case Kolom::Inr: return {t("Inr"), "R"};
    case Kolom::Comb: return {t("Comb.nr.")};
    case Kolom::Ruiter: return {t("Ruiter")};
    case Kolom::Geslacht: return {t("gs"), "C"};
    case Kolom::Leeftijd: return {t("lt"), "R"};
    case Kolom::Vader: return {t("Vader")};
    case Kolom::Klasse: return {t("Kl.")};
    case Kolom::Categorie: return {t("Cat.")};
    case Kolom::Lcat: return {t("L-Cat.")};
    case Kolom::Hoogte: return {t("Hoogte")};
    case Kolom::RubriekID: return {t("RubriekID")};
    case Kolom::Factuur: return {t("Fac.")};
    case Kolom::Spoor: return {t("hin/spr")};
    case Kolom::Proef: return {t("P.nr.")};
    case Kolom::Vereniging: return {t("Vereniging")};
    case Kolom::Kring: return {t("Kring")};
    case Kolom::Verplaats: return {t("Ver.plaats")};
    case Kolom::Woonplaats: return {t("Woonplaats")};
    case Kolom::Landcode: return {t("Nat.")};
    case Kolom::Landnaam: return {t("Land v. herkomst")};
    // Start, Rang, Paard, Vlag and the score columns get an empty, left-aligned caption here.
    default: return {};
    }
}

Celtekst gedeelde_tekst(Kolom kolom, const FlexGrid& grid, int rij, int32_t inr, const QString& record)
{
    const auto& k = kolommen;
    // g reads the grid row's cell at the column number kept in kolommen.
    const auto g = [&](int16_t c) { return grid.TextMatrix(rij, c); };
    switch (kolom) {
    case Kolom::Hnr: return {bepaal_hoofdstelnummer(inr), "R"};
    case Kolom::Inr: return {QString::number(inr), "R"};
    case Kolom::Comb: return {veld("co", record).toUpper()};
    case Kolom::Leeftijd: {
        // The age is worked out from the record's trimmed di_gb against today's date, given as
        // d-M-yyyy.
        const QString vandaag = nu().date().toString(QStringLiteral("d-M-yyyy"));
        return {leeftijd_per_kalenderjaar(veld("di_gb", record).trimmed(), vandaag), "R"};
    }
    case Kolom::Vader: return {g(k.vader)};
    case Kolom::Klasse: return {g(k.klasse)};
    case Kolom::Categorie: return {g(k.categorie)};
    case Kolom::Lcat: return {g(k.lcat)};
    case Kolom::Hoogte: return {g(k.hoogte)};
    // "V" only for a real entry number (1 or more) whose restbedrag cell is empty; an inr of 0
    // always prints nothing.
    case Kolom::Factuur: return {inr >= 1 && g(k.restbedrag).isEmpty() ? QStringLiteral("V") : QString()};
    case Kolom::Spoor: return {spoorbreedte_tekst(inr)};
    case Kolom::Vereniging:
        // verplaatskolomvlag chooses whether the grid text goes through zonder_haakjes.
        return {publicatie_instellingen.verplaatskolomvlag ? zonder_haakjes(g(k.vereniging)) : g(k.vereniging)};
    case Kolom::Kring: return {veld("kr", record)};
    case Kolom::Verplaats: return {veld("ve_pl", record).trimmed()};
    case Kolom::Woonplaats: return {veld("wp", record)};
    // Both country columns come from the same ld field: one as an abbreviation, the other written
    // out.
    case Kolom::Landcode: return {Landen::land_afkorting(veld("ld", record))};
    case Kolom::Landnaam: return {Landen::land_voluit(veld("ld", record))};
    // Rug, Ruiter, Paard, Geslacht, RubriekID, Proef and the score columns give an empty,
    // left-aligned, blankable text here.
    default: return {};
    }
}

} // namespace codeAfdrukkolommen
