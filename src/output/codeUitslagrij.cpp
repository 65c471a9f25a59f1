#include "output/codeUitslagrij.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarCategorieteksten.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarHoofdstelnummer.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeCelteksten.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarProcentscore.h"
#include "model/codeHippodarResultaathulpen.h"
#include "model/codeHippodarSpoorbreedte.h"
#include "model/codeRoosterregels.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/Landen.h"
#include "output/codeStartlijstrij.h"
#include "output/codeUitslag.h"
#include "platform/Printer.h"
#include "platform/VbColor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace codeUitslagrij {

using namespace codeHippodar;

namespace {

enum class Kolom {
    Rang, Hnr, Rug, Inr, Comb, Ruiter, Paard, Geslacht, Leeftijd, Vader, Klasse, Categorie, Lcat, Hoogte,
    RubriekID, Factuur, Spoor, Proef, Vereniging, Kring, Verplaats, Woonplaats, Landcode, Landnaam, Vlag,
    Eindscore, Jury, Score, Totaal, Prijs
};

struct Celdef {
    Kolom soort;
    int k = 0;         // judge, score or total column number
    QString voorbeeld; // fixed width from this sample, or
    int aandeel = 0;   // weight units of the width the fixed columns leave
    int32_t breedte = 0;
};

bool is_dressuurmethode(int16_t methode)
{
    return methode == 0 || methode == 7 || methode == 12 || methode == 13 || methode == 15;
}

std::vector<Celdef> kolommen_van_de_rij(int16_t methode)
{
    const auto& v = publicatie_instellingen;
    const bool twee = v.algemeen_dubbeleregels;
    std::vector<Celdef> cellen;
    const auto vast = [&](bool aan, Kolom soort, const QString& voorbeeld, int k = 0) {
        if (aan)
            cellen.push_back({soort, k, voorbeeld, 0, 0});
    };
    const auto deel = [&](bool aan, Kolom soort, int aandeel) {
        if (aan)
            cellen.push_back({soort, 0, {}, aandeel, 0});
    };
    const auto L = [](const char* t) { return QString::fromLatin1(t); };
    vast(true, Kolom::Rang, L("Rang  "));
    vast(v.hoofdstelkolomvlag, Kolom::Hnr, L("2000  "));
    vast(v.rugnummerkolomvlag, Kolom::Rug, L("2000  "));
    vast(v.inschrijfkolomvlag, Kolom::Inr, L("2000  "));
    vast(v.combinatiekolomvlag, Kolom::Comb, L("1212121212KW  "));
    deel(v.ruiternaamkolomvlag, Kolom::Ruiter, 23);
    deel(v.diernaamkolomvlag, Kolom::Paard, 21);
    vast(v.diergeslachtkolomvlag && !twee, Kolom::Geslacht, L("M  "));
    vast(v.dierleeftijdkolomvlag && !twee, Kolom::Leeftijd, L("99  "));
    deel(v.diervaderkolomvlag && !twee, Kolom::Vader, 21);
    vast(v.klassekolomvlag, Kolom::Klasse, L("Klasse  "));
    const QString discipline = discipline_van_ringtype(methode);
    const bool menner = discipline == u"MD" || discipline == u"MV";
    vast(v.categoriekolomvlag, Kolom::Categorie, menner ? L("2-span  ") : L("Cat.  "));
    vast(v.lcategoriekolomvlag && kolom_lcat_van_toepassing(), Kolom::Lcat, L("L-Cat.  "));
    vast(v.hoogtekolomvlag && kolom_hoogte_van_toepassing(), Kolom::Hoogte, L("Hoogte  "));
    vast(v.rubriekidkolomvlag, Kolom::RubriekID, L("RubriekID  "));
    vast(v.factuurvoldaankolomvlag, Kolom::Factuur, L("Fac.  "));
    vast(v.spoorbreedtekolomvlag, Kolom::Spoor, L("159/134  "));
    vast(v.proefnummerkolomvlag, Kolom::Proef, L("P.nr.  "));
    deel(v.verenigingkolomvlag, Kolom::Vereniging, 17);
    deel(v.kringkolomvlag, Kolom::Kring, 17);
    deel(v.verplaatskolomvlag, Kolom::Verplaats, 17);
    deel(v.woonplaatskolomvlag, Kolom::Woonplaats, 17);
    vast(v.landafkortingkolomvlag, Kolom::Landcode, L("NED  "));
    deel(v.landvoluitkolomvlag, Kolom::Landnaam, 17);
    vast(v.landvlagkolomvlag, Kolom::Vlag, L("NED  "));

    const QString score = L("100.00  ");
    if (is_dressuurmethode(methode)) {
        vast(true, Kolom::Eindscore, score, 1);
        if (toon_juryscores(roosterinfo))
            for (int j = 1; j <= std::clamp<int>(roosterinfo.rajl, 0, 5); ++j)
                vast(true, Kolom::Jury, score, j);
        for (int k = 2; k <= 6; ++k)
            vast(v.puntenkolomvlag[size_t(k)], Kolom::Score, score, k);
    } else {
        // Score 1, score 2, total 1, total 2, score 3, ...: each round's totals after its scores.
        for (int k = 1; k <= 6; ++k) {
            vast(v.puntenkolomvlag[size_t(k)], Kolom::Score, score, k);
            if (k % 2 == 0) {
                vast(v.totaalkolomvlag[size_t(k - 1)], Kolom::Totaal, score, k - 1);
                vast(v.totaalkolomvlag[size_t(k)], Kolom::Totaal, score, k);
            }
        }
    }
    vast(v.prijzengeldkolomvlag, Kolom::Prijs, QStringLiteral("  ") + valuta + QStringLiteral(" 1000,-  "));

    Printer& p = printer();
    const double s0 = p.FontSize;
    p.FontSize = conv::leading_number(lettergrootte_tekst);
    p.FontBold = true;
    double vaste_som = 0;
    int aandelen = 0;
    for (auto& c : cellen) {
        if (c.aandeel == 0) {
            c.breedte = int32_t(conv::round_half_even(codeStartlijstrij::gemeten_breedte(c.voorbeeld)));
            vaste_som += c.breedte;
        } else {
            aandelen += c.aandeel;
        }
    }
    p.FontSize = s0;
    p.FontBold = false;
    if (aandelen > 0) {
        // Fixed columns wider than the page leave the shared ones nothing rather than a negative width.
        const double eenheid =
            std::max(0.0, (p.ScaleWidth() - printer_marge_links - printer_marge_rechts - vaste_som) / aandelen);
        for (auto& c : cellen)
            if (c.aandeel > 0)
                c.breedte = int32_t(conv::round_half_even(eenheid * c.aandeel));
    }
    return cellen;
}

struct Celtekst {
    QString tekst;
    const char* uitlijning = "L";
};

QString veld(const char* sleutel, const QString& record)
{
    return haal_veld(QString::fromLatin1(sleutel), record, TAB);
}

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

Celtekst kop(const Celdef& c, const Rijgegevens& r)
{
    const auto& k = kolommen;
    const auto t = [](const char* term) { return vertaal(QString::fromLatin1(term)); };
    switch (c.soort) {
    case Kolom::Rang: return {r.rang, "R"};
    case Kolom::Hnr: return {t("Hnr"), "R"};
    case Kolom::Rug: return {t("Rug"), "R"};
    case Kolom::Inr: return {t("Inr"), "R"};
    case Kolom::Comb: return {t("Comb.nr.")};
    case Kolom::Ruiter: return {t("Ruiter")};
    case Kolom::Paard:
        return {publicatie_instellingen.algemeen_dubbeleregels ? codeCelteksten::celtekst_paard_stamboek_kop(false)
                                                               : vertaal(r.grid.TextMatrix(0, k.paard))};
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
    case Kolom::Vlag: return {};
    case Kolom::Eindscore:
    case Kolom::Score: return {scorekolomkop(roosterinfo, r.methode, r.mex, int16_t(c.k)), "C"};
    case Kolom::Jury: return {roosterinfo.rjp[size_t(c.k)], "C"};
    case Kolom::Totaal: return {totaalkolomkop(roosterinfo, r.methode, r.mex, int16_t(c.k)), "C"};
    case Kolom::Prijs: return {t("Prijs"), "C"};
    }
    return {};
}

Celtekst inhoud(const Celdef& c, const Rijgegevens& r)
{
    const auto& k = kolommen;
    switch (c.soort) {
    case Kolom::Rang: return {r.rang, "R"};
    case Kolom::Hnr: return {bepaal_hoofdstelnummer(r.inr), "R"};
    case Kolom::Rug: return {veld("rugnr", r.record), "R"};
    case Kolom::Inr: return {QString::number(r.inr), "R"};
    case Kolom::Comb: return {veld("co", r.record).toUpper()};
    case Kolom::Ruiter: return {(r.hc ? QStringLiteral("(HC) ") : QString()) + r.cel(k.ruiter)};
    case Kolom::Paard:
        return {publicatie_instellingen.algemeen_dubbeleregels ? codeCelteksten::celtekst_paard_stamboek(r.record, false)
                                                               : veld("pa", r.record)};
    case Kolom::Geslacht: return {veld("di_gs", r.record).trimmed(), "C"};
    case Kolom::Leeftijd:
        return {leeftijd_per_kalenderjaar(veld("di_gb", r.record), nu().date().toString(QStringLiteral("d-M-yyyy"))),
                "R"};
    case Kolom::Vader: return {r.cel(k.vader)};
    case Kolom::Klasse: return {r.cel(k.klasse)};
    case Kolom::Categorie: return {r.cel(k.categorie)};
    case Kolom::Lcat: return {r.cel(k.lcat)};
    case Kolom::Hoogte: return {r.cel(k.hoogte)};
    case Kolom::RubriekID: return {veld("rub", r.record).trimmed()};
    case Kolom::Factuur: return {r.inr >= 1 && r.cel(k.restbedrag).isEmpty() ? QStringLiteral("V") : QString()};
    case Kolom::Spoor: return {spoorbreedte_tekst(r.inr)};
    case Kolom::Proef: {
        const QString d = discipline_van_ringtype(r.methode);
        if (d == u"D" || d == u"AD" || d == u"MD")
            return {proefid_van_regel(int16_t(r.inr))};
        return {codeRoosterregels::proefid_rubriek_of_rooster(int16_t(r.inr))};
    }
    case Kolom::Vereniging:
        return {publicatie_instellingen.verplaatskolomvlag ? zonder_haakjes(r.cel(k.vereniging)) : r.cel(k.vereniging)};
    case Kolom::Kring: return {veld("kr", r.record)};
    case Kolom::Verplaats: return {veld("ve_pl", r.record).trimmed()};
    case Kolom::Woonplaats: return {veld("wp", r.record)};
    case Kolom::Landcode: return {Landen::land_afkorting(veld("ld", r.record))};
    case Kolom::Landnaam: return {Landen::land_voluit(veld("ld", r.record))};
    case Kolom::Vlag: return {};
    case Kolom::Eindscore: {
        const QString score = r.cel(k.a[1]);
        return {r.hc && !score.isEmpty() && !is_niet_gestart(score) ? QStringLiteral("HC") : score, "R"};
    }
    case Kolom::Jury:
        return {r.hc ? QString() : codeUitslag::juryscore_tekst(int16_t(r.inr), int16_t(c.k), r.max_decimalen), "R"};
    case Kolom::Score: {
        QString score = r.cel(k.a[size_t(c.k)]);
        if (is_dressuurmethode(r.methode))
            return {r.hc ? QString() : score, "R"};
        if (r.hc && !score.isEmpty() && !is_niet_gestart(score))
            score = c.k == 1 ? QStringLiteral("HC") : QString();
        return {score_naar_procent(score, r.methode, int16_t(r.inr), int16_t(c.k)), "R"};
    }
    case Kolom::Totaal: return {r.hc ? QString() : r.cel(k.b[size_t(c.k)]), "R"};
    case Kolom::Prijs: return {r.prijzengeld, "R"};
    }
    return {};
}

void regel_einde(double s0)
{
    Printer& p = printer();
    p.FontSize = s0;
    p.FontBold = false;
    p.CurrentX = 0;
    p.Print(QString());
}

// The second line: under the rider and the horse, past the number columns, which stay empty.
void tweede_regel(const std::vector<Celdef>& cellen, const QString& ruiter, const QString& paard)
{
    printer_cel_x = printer_marge_links;
    for (const auto& c : cellen)
        if (c.soort == Kolom::Rang || c.soort == Kolom::Hnr || c.soort == Kolom::Rug || c.soort == Kolom::Inr ||
            c.soort == Kolom::Comb)
            printer_cel_x += c.breedte;
    for (const auto& c : cellen) {
        if (c.soort == Kolom::Ruiter)
            print_uitgelijnd(printer_cel_x, c.breedte, ruiter, QStringLiteral("L"), false);
        else if (c.soort == Kolom::Paard)
            print_uitgelijnd(printer_cel_x, c.breedte, paard, QStringLiteral("L"), false);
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
    const double s2 = 0.75 * s0;
    const std::vector<Celdef> cellen = kolommen_van_de_rij(methode);

    printer_cel_x = printer_marge_links;
    p.FontSize = s0;
    p.FontBold = false;
    p.DrawWidth = 4;

    if (rij == 0 && v.algemeen_koprijkleuren) {
        const double y0 = std::floor(p.CurrentY);
        const double h = p.TextHeight() * (twee ? 2 : 1);
        const QColor oud = p.ForeColor;
        p.ForeColor = vbcolor::to_qcolor(v.algemeen_koprijkleur);
        p.Box(printer_marge_links, y0, p.ScaleWidth() - printer_marge_rechts, y0 + h, true);
        p.ForeColor = oud;
        p.CurrentY = y0;
    }
    if (v.algemeen_tabellijnen) {
        const double y0 = std::floor(p.CurrentY);
        for (int16_t regel = 1; regel <= (twee ? 2 : 1); ++regel) {
            printer_cel_x = printer_marge_links;
            for (const auto& c : cellen)
                codeStartlijstrij::printer_celkader(printer_cel_x, c.breedte, regel);
            regel_einde(s0);
        }
        p.CurrentY = y0;
    }
    printer_cel_x = printer_marge_links;

    Rijgegevens r{grid, rang, methode, mex, rij, hc, prijzengeld, max_decimalen, 0, {}};
    if (rij == 0) {
        p.FontBold = true;
        for (const auto& c : cellen) {
            const Celtekst t = kop(c, r);
            print_uitgelijnd(printer_cel_x, c.breedte, t.tekst, QString::fromLatin1(t.uitlijning), false);
        }
        regel_einde(s0);
        if (twee) {
            p.FontBold = !v.algemeen_eersteregelbold;
            p.FontSize = s2;
            tweede_regel(cellen, codeCelteksten::celtekst_eigenaar_fokker_kop(false),
                         codeCelteksten::celtekst_dier_kop(false));
            regel_einde(s0);
        }
        return;
    }

    r.inr = conv::text_to_int32(grid.TextMatrix(rij, kolommen.inr));
    if (r.inr >= 0 && r.inr <= MAX_INSCHRIJVINGEN)
        r.record = regelrecords[size_t(r.inr)];
    p.FontBold = (twee && v.algemeen_eersteregelbold) || prijswinnaar;
    for (const auto& c : cellen) {
        if (c.soort == Kolom::Vlag) {
            codeStartlijstrij::print_vlagcel(c.breedte, r.record);
            continue;
        }
        const Celtekst t = inhoud(c, r);
        print_uitgelijnd(printer_cel_x, c.breedte, t.tekst, QString::fromLatin1(t.uitlijning), false);
    }
    regel_einde(s0);
    if (twee) {
        p.FontBold = prijswinnaar;
        p.FontSize = s2;
        tweede_regel(cellen, codeCelteksten::celtekst_eigenaar_fokker(r.record, false),
                     codeCelteksten::celtekst_dier(r.record, false));
        regel_einde(s0);
    }
}

} // namespace codeUitslagrij
