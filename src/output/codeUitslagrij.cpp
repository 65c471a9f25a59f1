/*
 * Prints one row of the result table. kolommen_van_de_rij builds the column layout for the row's
 * result method from the publication settings, measuring sample texts at the text size in bold.
 * naarPRINTER_uitslagrij draws backgrounds and frames, then prints either the caption through kop
 * (grid row 0) or the entry's cells through inhoud. For an entry, the record comes from
 * regelrecords, and with double lines a smaller second line follows with owner/breeder and animal
 * texts. Rijgegevens carries the row's inputs to both kop and inhoud, and the layout is rebuilt on
 * every call.
 */
#include "output/codeUitslagrij.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeCelteksten.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarProcentscore.h"
#include "model/codeHippodarResultaathulpen.h"
#include "model/codeRoosterregels.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/Deelnemerkolommen.h"
#include "output/codeAfdrukkolommen.h"
#include "output/codeStartlijstrij.h"
#include "output/codeUitslag.h"
#include "platform/Printer.h"

#include <algorithm>
#include <vector>

namespace codeUitslagrij {

using namespace codeHippodar;

namespace {

using codeAfdrukkolommen::Celdef;
using codeAfdrukkolommen::Celtekst;
using codeAfdrukkolommen::Kolom;
using codeAfdrukkolommen::veld;

bool is_dressuurmethode(int16_t methode)
{
    // These methods get the dressage layout: a final score, optional per-judge columns, then
    // scores 2 to 6. All other methods interleave scores and totals.
    return methode == 0 || methode == 7 || methode == 12 || methode == 13 || methode == 15;
}

std::vector<Celdef> kolommen_van_de_rij(int16_t methode)
{
    const auto& v = publicatie_instellingen;
    codeAfdrukkolommen::Kolomindeling indeling;
    // Columns are added in the order they appear: rank, then the participant columns from
    // Deelnemerkolommen, then scores, then the prize. Each sample text sets a column's width.
    indeling.vast(true, Kolom::Rang, "Rang  ");
    const QString discipline = discipline_van_ringtype(methode);
    // The disciplines MD and MV make the participant columns be laid out for a driver.
    const bool menner = discipline == u"MD" || discipline == u"MV";
    Deelnemerkolommen::deel_in(indeling, true, {}, menner);

    const QString score = QStringLiteral("100.00  ");
    if (is_dressuurmethode(methode)) {
        // The final score occupies score cell 1, so scores 2 to 6 follow. Judge columns j run from
        // 1 to rajl clamped to 5, and only when toon_juryscores allows them.
        indeling.vast(true, Kolom::Eindscore, score, 1);
        if (toon_juryscores(roosterinfo))
            for (int j = 1; j <= std::clamp<int>(roosterinfo.rajl, 0, 5); ++j)
                indeling.vast(true, Kolom::Jury, score, j);
        for (int k = 2; k <= 6; ++k)
            indeling.vast(v.puntenkolomvlag[size_t(k)], Kolom::Score, score, k);
    } else {
        // Score 1, score 2, total 1, total 2, score 3, ...: each round's totals after its scores.
        for (int k = 1; k <= 6; ++k) {
            // Traced order: k=1 score 1; k=2 score 2, total 1, total 2; k=3 score 3; k=4 score 4,
            // total 3, total 4; and likewise for 5 and 6. Each column has its own flag.
            indeling.vast(v.puntenkolomvlag[size_t(k)], Kolom::Score, score, k);
            if (k % 2 == 0) {
                indeling.vast(v.totaalkolomvlag[size_t(k - 1)], Kolom::Totaal, score, k - 1);
                indeling.vast(v.totaalkolomvlag[size_t(k)], Kolom::Totaal, score, k);
            }
        }
    }
    // The prize sample includes the currency text, so the width allows for the currency and a
    // four-digit amount.
    indeling.vast(v.prijzengeldkolomvlag, Kolom::Prijs, QStringLiteral("  ") + valuta + QStringLiteral(" 1000,-  "));

    // Samples are measured in the text size, bold.
    Printer& p = printer();
    // The caller's size is restored afterwards, but bold always ends up off.
    const double s0 = p.FontSize;
    p.FontSize = conv::leading_number(lettergrootte_tekst);
    p.FontBold = true;
    std::vector<Celdef> cellen = indeling.verdeeld();
    p.FontSize = s0;
    p.FontBold = false;
    return cellen;
}

// Holds the grid by reference, so it is valid only during one naarPRINTER_uitslagrij call. For the
// caption row, inr and record keep 0 and empty.
struct Rijgegevens {
    const FlexGrid& grid;
    QString rang;
    int16_t methode = 0;
    int16_t mex = 0;
    int16_t rij = 0;
    bool hc = false;
    QString prijzengeld;
    int16_t max_decimalen = 0;
    int32_t inr = 0;
    QString record;
    QString cel(int16_t kolom) const { return grid.TextMatrix(rij, kolom); }
};

// Caption texts with their alignment ("R" right, "C" centre); columns not handled here take the
// shared fixed caption.
Celtekst kop(const Celdef& c, const Rijgegevens& r)
{
    switch (c.soort) {
    case Kolom::Rang: return {r.rang, "R"};
    case Kolom::Paard:
        // With double lines, the horse caption also covers the studbook; otherwise it is the
        // grid's horse heading, translated.
        return {publicatie_instellingen.algemeen_dubbeleregels ? codeCelteksten::celtekst_paard_stamboek_kop(false)
                                                               : vertaal(r.grid.TextMatrix(0, kolommen.paard))};
    case Kolom::Eindscore:
    // Final score and score share one caption source and differ only in the column's k.
    case Kolom::Score: return {scorekolomkop(roosterinfo, r.methode, r.mex, int16_t(c.k)), "C"};
    // A judge column's caption is entry k of roosterinfo.rjp.
    case Kolom::Jury: return {roosterinfo.rjp[size_t(c.k)], "C"};
    case Kolom::Totaal: return {totaalkolomkop(roosterinfo, r.methode, r.mex, int16_t(c.k)), "C"};
    case Kolom::Prijs: return {vertaal(QStringLiteral("Prijs")), "C"};
    default: return codeAfdrukkolommen::vaste_kop(c.soort);
    }
}

Celtekst inhoud(const Celdef& c, const Rijgegevens& r)
{
    const auto& k = kolommen;
    switch (c.soort) {
    case Kolom::Rang: return {r.rang, "R"};
    case Kolom::Rug: return {veld("rugnr", r.record), "R"};
    // An HC entry's rider name gets the "(HC) " prefix.
    case Kolom::Ruiter: return {(r.hc ? QStringLiteral("(HC) ") : QString()) + r.cel(k.ruiter)};
    case Kolom::Paard:
        if (publicatie_instellingen.algemeen_dubbeleregels)
            return {codeCelteksten::celtekst_paard_stamboek(r.record, false)};
        return {veld("pa", r.record)};
    case Kolom::Geslacht: return {veld("di_gs", r.record).trimmed(), "C"};
    case Kolom::RubriekID: return {veld("rub", r.record).trimmed()};
    case Kolom::Proef: {
        const QString d = discipline_van_ringtype(r.methode);
        if (d == u"D" || d == u"AD" || d == u"MD")
            return {proefid_van_regel(int16_t(r.inr))};
        return {codeRoosterregels::proefid_rubriek_of_rooster(int16_t(r.inr))};
    }
    case Kolom::Eindscore: {
        const QString score = r.cel(k.a[1]);
        // An HC entry with a real score shows "HC" instead of the score; an empty or not-started
        // score is shown as it is.
        return {r.hc && !score.isEmpty() && !is_niet_gestart(score) ? QStringLiteral("HC") : score, "R"};
    }
    case Kolom::Jury:
        return {r.hc ? QString() : codeUitslag::juryscore_tekst(int16_t(r.inr), int16_t(c.k), r.max_decimalen), "R"};
    case Kolom::Score: {
        QString score = r.cel(k.a[size_t(c.k)]);
        // In the dressage layout, an HC entry's further scores are left blank.
        if (is_dressuurmethode(r.methode))
            return {r.hc ? QString() : score, "R"};
        // Outside dressage, an HC entry with a real score shows "HC" in score 1 and nothing in the
        // others, and the result then goes through score_naar_procent. Example: "65.2" becomes
        // "HC" at k=1 and "" at k=2.
        if (r.hc && !score.isEmpty() && !is_niet_gestart(score))
            score = c.k == 1 ? QStringLiteral("HC") : QString();
        return {score_naar_procent(score, r.methode, int16_t(r.inr), int16_t(c.k)), "R"};
    }
    // Totals come from the b columns and are blank for HC entries.
    case Kolom::Totaal: return {r.hc ? QString() : r.cel(k.b[size_t(c.k)]), "R"};
    case Kolom::Prijs: return {r.prijzengeld, "R"};
    default: return codeAfdrukkolommen::gedeelde_tekst(c.soort, r.grid, r.rij, r.inr, r.record);
    }
}

} // namespace

void naarPRINTER_uitslagrij(const FlexGrid& grid, const QString& rang, int16_t methode, int16_t mex, int16_t rij,
                            bool hc, const QString& prijzengeld, bool prijswinnaar, int16_t max_decimalen)
{
    Printer& p = printer();
    const auto& v = publicatie_instellingen;
    const bool twee = v.algemeen_dubbeleregels;
    const double s0 = p.FontSize;
    // The second line is three quarters of the row's size; for example, 10 pt gives 7.5 pt.
    const double s2 = 0.75 * s0;
    const std::vector<Celdef> cellen = kolommen_van_de_rij(methode);

    p.FontSize = s0;
    p.FontBold = false;
    // Row 0 selects the caption style for backgrounds and frames.
    codeAfdrukkolommen::print_achtergrond_en_kaders(cellen, rij == 0);

    // Fields are given in declaration order; inr and record are filled below for entry rows only.
    Rijgegevens r{grid, rang, methode, mex, rij, hc, prijzengeld, max_decimalen, 0, {}};
    if (rij == 0) {
        codeStartlijstrij::print_koprij(cellen, [&r](const Celdef& c) { return kop(c, r); }, s0);
        return;
    }

    r.inr = conv::text_to_int32(grid.TextMatrix(rij, kolommen.inr));
    // The record is read only for an inr within 0..MAX_INSCHRIJVINGEN. Otherwise it stays empty
    // and the record-based cells print empty texts.
    if (r.inr >= 0 && r.inr <= MAX_INSCHRIJVINGEN)
        r.record = regelrecords[size_t(r.inr)];
    // The first line is bold for a prize winner, or with double lines when the settings ask for a
    // bold first line.
    p.FontBold = (twee && v.algemeen_eersteregelbold) || prijswinnaar;
    for (const auto& c : cellen) {
        // Flag cells are drawn as images from the record, not as aligned text.
        if (c.soort == Kolom::Vlag) {
            codeStartlijstrij::print_vlagcel(c.breedte, r.record);
            continue;
        }
        const Celtekst t = inhoud(c, r);
        print_uitgelijnd(printer_cel_x, c.breedte, t.tekst, QString::fromLatin1(t.uitlijning), false);
    }
    codeAfdrukkolommen::regel_einde(s0);
    if (twee) {
        // On the second line, bold follows only the prize winner.
        p.FontBold = prijswinnaar;
        p.FontSize = s2;
        codeAfdrukkolommen::print_tweede_regel(cellen, codeCelteksten::celtekst_eigenaar_fokker(r.record, false),
                                               codeCelteksten::celtekst_dier(r.record, false));
        codeAfdrukkolommen::regel_einde(s0);
    }
}

} // namespace codeUitslagrij
