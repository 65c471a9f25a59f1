#include "output/codeStartlijstrij.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarCategorieteksten.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarHoofdstelnummer.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeCelteksten.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarSpoorbreedte.h"
#include "model/codeRoosterregels.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/Afbeeldingen.h"
#include "output/Landen.h"
#include "platform/Printer.h"
#include "platform/VbColor.h"

#include <QHash>
#include <cmath>
#include <optional>
#include <vector>

namespace codeStartlijstrij {

using namespace codeHippodar;

namespace {

enum class Kolom {
    Start, Hnr, Inr, Comb, Ruiter, Paard, Geslacht, Leeftijd, Vader, Klasse, Categorie, Lcat, Hoogte,
    RubriekID, Factuur, Spoor, Proef, Vereniging, Kring, Verplaats, Woonplaats, Landcode, Landnaam, Vlag, Punten
};

struct Celdef {
    Kolom soort;
    int k = 0;        // score column 1..6
    QString voorbeeld; // fixed width from this sample, or
    int aandeel = 0;   // a share of the proportional part
    int32_t breedte = 0;
};

// A row measures some twenty samples; within a run the same font gives the same widths.
QHash<QString, double> gemeten;

struct Vlagbeeld {
    QImage afbeelding;
    int32_t breedte = 0;
    int32_t hoogte = 0;
};
QHash<QString, std::optional<Vlagbeeld>> vlaggen;

} // namespace

double gemeten_breedte(const QString& voorbeeld)
{
    Printer& p = printer();
    const QString sleutel = p.FontName + u'\x1f' + QString::number(p.FontSize) + u'\x1f' +
                            QString::number(int(p.FontBold)) + u'\x1f' + voorbeeld;
    const auto gevonden = gemeten.constFind(sleutel);
    if (gevonden != gemeten.constEnd())
        return *gevonden;
    const double b = p.TextWidth(voorbeeld);
    gemeten.insert(sleutel, b);
    return b;
}

namespace {

std::vector<Celdef> kolommen_van_de_rij()
{
    const auto& v = publicatie_instellingen;
    const bool twee = v.algemeen_dubbeleregels;
    std::vector<Celdef> cellen;
    const auto vast = [&](bool aan, Kolom soort, const char* voorbeeld) {
        if (aan)
            cellen.push_back({soort, 0, QString::fromLatin1(voorbeeld), 0, 0});
    };
    const auto deel = [&](bool aan, Kolom soort, int aandeel) {
        if (aan)
            cellen.push_back({soort, 0, {}, aandeel, 0});
    };
    vast(true, Kolom::Start, "99--12:00  ");
    vast(v.hoofdstelkolomvlag, Kolom::Hnr, "2000  ");
    vast(v.inschrijfkolomvlag, Kolom::Inr, "2000  ");
    vast(v.combinatiekolomvlag, Kolom::Comb, "1212121212KW  ");
    deel(v.ruiternaamkolomvlag, Kolom::Ruiter, twee ? 22 : 23);
    deel(v.diernaamkolomvlag, Kolom::Paard, twee ? 22 : 21);
    vast(v.diergeslachtkolomvlag && !twee, Kolom::Geslacht, "M  ");
    vast(v.dierleeftijdkolomvlag && !twee, Kolom::Leeftijd, "99  ");
    deel(v.diervaderkolomvlag && !twee, Kolom::Vader, 21);
    vast(v.klassekolomvlag, Kolom::Klasse, "Klasse  ");
    const bool menner = roosterinfo.rdis == u"MD" || roosterinfo.rdis == u"MV";
    vast(v.categoriekolomvlag, Kolom::Categorie, menner ? "2-span  " : "Cat.  ");
    vast(v.lcategoriekolomvlag && kolom_lcat_van_toepassing(), Kolom::Lcat, "L-Cat.  ");
    vast(v.hoogtekolomvlag && kolom_hoogte_van_toepassing(), Kolom::Hoogte, "Hoogte  ");
    vast(v.rubriekidkolomvlag, Kolom::RubriekID, "RubriekID  ");
    vast(v.factuurvoldaankolomvlag, Kolom::Factuur, "Fac.  ");
    vast(v.spoorbreedtekolomvlag, Kolom::Spoor, "159/134  ");
    vast(v.proefnummerkolomvlag, Kolom::Proef, "P.nr.  ");
    deel(v.verenigingkolomvlag, Kolom::Vereniging, 17);
    deel(v.kringkolomvlag, Kolom::Kring, 17);
    deel(v.verplaatskolomvlag, Kolom::Verplaats, 17);
    deel(v.woonplaatskolomvlag, Kolom::Woonplaats, 17);
    vast(v.landafkortingkolomvlag, Kolom::Landcode, "NED  ");
    deel(v.landvoluitkolomvlag, Kolom::Landnaam, 17);
    vast(v.landvlagkolomvlag, Kolom::Vlag, "NED  ");
    for (int k = 1; k <= 6; ++k)
        if (v.puntenkolomvlag[size_t(k)])
            cellen.push_back({Kolom::Punten, k, QStringLiteral("124.00  "), 0, 0});

    double vaste_som = 0;
    int aandelen = 0;
    for (auto& c : cellen) {
        if (c.aandeel == 0) {
            c.breedte = int32_t(conv::round_half_even(gemeten_breedte(c.voorbeeld)));
            vaste_som += c.breedte;
        } else {
            aandelen += c.aandeel;
        }
    }
    if (aandelen > 0) {
        // When the fixed columns fill the page the shared ones get nothing rather than a negative width.
        const double eenheid =
            std::max(0.0, (printer().ScaleWidth() - printer_marge_links - printer_marge_rechts - vaste_som) / aandelen);
        for (auto& c : cellen)
            if (c.aandeel > 0)
                c.breedte = int32_t(conv::round_half_even(eenheid * c.aandeel));
    }
    return cellen;
}

QString cel(const FlexGrid& grid, int rij, int16_t kolom)
{
    return grid.TextMatrix(rij, kolom);
}

struct Celtekst {
    QString tekst;
    const char* uitlijning = "L";
    bool blanco_baar = true;
};

QString veld(const char* sleutel, const QString& record)
{
    return haal_veld(QString::fromLatin1(sleutel), record, TAB);
}

QString vandaag()
{
    return nu().date().toString(QStringLiteral("d-M-yyyy"));
}

Celtekst kop(const Celdef& c, const FlexGrid& grid)
{
    const auto& k = kolommen;
    const auto t = [](const char* term) { return vertaal(QString::fromLatin1(term)); };
    switch (c.soort) {
    case Kolom::Start: return {cel(grid, 0, k.nr), "R"};
    case Kolom::Hnr: return {t("Hnr"), "R"};
    case Kolom::Inr: return {t("Inr"), "R"};
    case Kolom::Comb: return {t("Comb.nr.")};
    case Kolom::Ruiter: return {t("Ruiter")};
    case Kolom::Paard:
        return {publicatie_instellingen.algemeen_dubbeleregels ? codeCelteksten::celtekst_paard_stamboek_kop(false)
                                                               : cel(grid, 0, k.paard)};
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
    case Kolom::Punten: return {cel(grid, 0, k.a[size_t(c.k)]), "R"};
    }
    return {};
}

struct Invoer {
    int rij = 0;
    int32_t inr = 0;
    QString record;
    bool pauze = false;
    bool hc = false;
};

Celtekst inhoud(const Celdef& c, const FlexGrid& grid, const Invoer& in)
{
    const auto& k = kolommen;
    const auto g = [&](int16_t kolom) { return cel(grid, in.rij, kolom); };
    switch (c.soort) {
    case Kolom::Start: return {g(k.nr), "R", false};
    case Kolom::Hnr: return {bepaal_hoofdstelnummer(in.inr), "R"};
    case Kolom::Inr: return {QString::number(in.inr), "R"};
    case Kolom::Comb: return {veld("co", in.record).toUpper()};
    case Kolom::Ruiter: return {in.pauze ? g(k.ruiter) : (in.hc ? QStringLiteral("(HC) ") : QString()) + g(k.ruiter)};
    case Kolom::Paard:
        if (in.pauze)
            return {};
        return {publicatie_instellingen.algemeen_dubbeleregels
                    ? codeCelteksten::celtekst_paard_stamboek(in.record, false)
                    : veld("pa", in.record)};
    case Kolom::Geslacht: return {veld("di_gs", in.record).toUpper(), "C"};
    case Kolom::Leeftijd:
        return {leeftijd_per_kalenderjaar(veld("di_gb", in.record).trimmed(), vandaag()), "R"};
    case Kolom::Vader: return {g(k.vader)};
    case Kolom::Klasse: return {g(k.klasse)};
    case Kolom::Categorie: return {g(k.categorie)};
    case Kolom::Lcat: return {g(k.lcat)};
    case Kolom::Hoogte: return {g(k.hoogte)};
    case Kolom::RubriekID: return {veld("rub", in.record), "L", false};
    case Kolom::Factuur:
        return {in.inr >= 1 && g(k.restbedrag).isEmpty() ? QStringLiteral("V") : QString()};
    case Kolom::Spoor: return {spoorbreedte_tekst(in.inr)};
    case Kolom::Proef: {
        const QString& d = roosterinfo.rdis;
        if (d == u"D" || d == u"AD" || d == u"MD")
            return {proefid_van_regel(int16_t(in.inr))};
        if (d == u"S" || d == u"MV")
            return {codeRoosterregels::proefid_rubriek_of_rooster(int16_t(in.inr))};
        return {};
    }
    case Kolom::Vereniging:
        return {publicatie_instellingen.verplaatskolomvlag ? zonder_haakjes(g(k.vereniging)) : g(k.vereniging)};
    case Kolom::Kring: return {veld("kr", in.record)};
    case Kolom::Verplaats: return {veld("ve_pl", in.record).trimmed()};
    case Kolom::Woonplaats: return {veld("wp", in.record)};
    case Kolom::Landcode: return {Landen::land_afkorting(veld("ld", in.record))};
    case Kolom::Landnaam: return {Landen::land_voluit(veld("ld", in.record))};
    case Kolom::Vlag: return {};
    case Kolom::Punten: return {g(k.a[size_t(c.k)]), "R", false};
    }
    return {};
}

const std::optional<Vlagbeeld>& vlag_van(const QString& code)
{
    auto gevonden = vlaggen.find(code);
    if (gevonden != vlaggen.end())
        return *gevonden;
    std::optional<Vlagbeeld> beeld;
    const QString bestand = Landen::land_vlagbestand(code);
    int32_t b = -1;
    int32_t h = -1;
    if (!bestand.isEmpty() &&
        Afbeeldingen::laad_afbeelding(Afbeeldingen::picFlag, bestand, b, h, 0xFFFFFF) &&
        !Afbeeldingen::picFlag.leeg())
        beeld = Vlagbeeld{Afbeeldingen::picFlag.afbeelding, Afbeeldingen::picFlag.breedte_twips(),
                          Afbeeldingen::picFlag.hoogte_twips()};
    return *vlaggen.insert(code, beeld);
}

void print_vlag(const Celdef& c, const Invoer& in, bool blanco)
{
    if (blanco)
        printer_cel_x += c.breedte;
    else
        print_vlagcel(c.breedte, in.record);
}

void nieuwe_regel(double fs)
{
    Printer& p = printer();
    p.FontSize = fs;
    p.FontBold = false;
    p.CurrentX = 0;
    p.Print(QString());
}

// Moves past the number cells, which stay empty on the second line.
void voorbij_nummers(const std::vector<Celdef>& cellen)
{
    for (const auto& c : cellen)
        if (c.soort == Kolom::Start || c.soort == Kolom::Hnr || c.soort == Kolom::Inr || c.soort == Kolom::Comb)
            printer_cel_x += c.breedte;
}

void tweede_regel(const std::vector<Celdef>& cellen, const QString& ruiter, const QString& paard)
{
    printer_cel_x = printer_marge_links;
    voorbij_nummers(cellen);
    for (const auto& c : cellen) {
        if (c.soort == Kolom::Ruiter)
            print_uitgelijnd(printer_cel_x, c.breedte, ruiter, QStringLiteral("L"), false);
        else if (c.soort == Kolom::Paard)
            print_uitgelijnd(printer_cel_x, c.breedte, paard, QStringLiteral("L"), false);
    }
}

} // namespace

void print_vlagcel(int32_t celbreedte, const QString& record)
{
    const auto& beeld = vlag_van(Landen::land_afkorting(veld("ld", record)));
    if (beeld) {
        Printer& p = printer();
        const double factor = publicatie_instellingen.algemeen_dubbeleregels ? 0.8 : 0.6;
        const double b = std::floor(beeld->breedte * factor);
        const double h = std::floor(beeld->hoogte * factor);
        const double x = conv::round_half_even(printer_cel_x + (celbreedte - b) / 2);
        const double y = conv::round_half_even(p.CurrentY + (p.TextHeight() - h) / 2);
        p.PaintPicture(beeld->afbeelding, x, y, b, h);
    }
    printer_cel_x += celbreedte;
}

void vergeet_maten()
{
    gemeten.clear();
    vlaggen.clear();
}

void printer_celkader(int32_t& celx, int32_t celbreedte, int16_t regel)
{
    Printer& p = printer();
    const double x0 = celx;
    const double y0 = std::floor(p.CurrentY);
    const double x1 = x0 + celbreedte;
    const double y1 = std::floor(y0 + p.TextHeight());
    const QColor oud = p.ForeColor;
    p.ForeColor = Qt::black;
    const bool twee = publicatie_instellingen.algemeen_dubbeleregels;
    if (!twee || regel == 1)
        p.Line(x0, y0, x1, y0);
    p.Line(x1, y0, x1, y1);
    if (!twee || regel == 2)
        p.Line(x1, y1, x0, y1);
    p.Line(x0, y1, x0, y0);
    p.ForeColor = oud;
    p.CurrentY = y0;
    celx = int32_t(x1);
}

void naarPRINTER_startlijstrij(int16_t rij, const FlexGrid& grid, bool hc)
{
    Printer& p = printer();
    const auto& v = publicatie_instellingen;
    const bool twee = v.algemeen_dubbeleregels;
    const double fs = p.FontSize;
    p.FontBold = false;
    const std::vector<Celdef> cellen = kolommen_van_de_rij();

    printer_cel_x = printer_marge_links;
    p.DrawWidth = 4;
    const double boven = std::floor(p.CurrentY);

    if (rij == 0 && v.algemeen_koprijkleuren) {
        const double h = p.TextHeight() * (twee ? 2 : 1);
        const QColor oud = p.ForeColor;
        p.ForeColor = vbcolor::to_qcolor(v.algemeen_koprijkleur);
        p.Box(printer_marge_links, boven, p.ScaleWidth() - printer_marge_rechts, boven + h, true);
        p.ForeColor = oud;
    }
    p.CurrentY = boven;

    if (v.algemeen_tabellijnen) {
        for (int16_t regel = 1; regel <= (twee ? 2 : 1); ++regel) {
            printer_cel_x = printer_marge_links;
            for (const auto& c : cellen)
                printer_celkader(printer_cel_x, c.breedte, regel);
            nieuwe_regel(fs);
        }
        p.CurrentY = boven;
    }
    printer_cel_x = printer_marge_links;

    if (rij == 0) {
        p.FontBold = true;
        for (const auto& c : cellen) {
            const Celtekst t = kop(c, grid);
            print_uitgelijnd(printer_cel_x, c.breedte, t.tekst, QString::fromLatin1(t.uitlijning), false);
        }
        nieuwe_regel(fs);
        if (twee) {
            p.FontBold = !v.algemeen_eersteregelbold;
            p.FontSize = fs * 0.75;
            tweede_regel(cellen, codeCelteksten::celtekst_eigenaar_fokker_kop(false),
                         codeCelteksten::celtekst_dier_kop(false));
            nieuwe_regel(fs);
        }
        return;
    }

    Invoer in;
    in.rij = rij;
    in.hc = hc;
    const QString inr_cel = cel(grid, rij, kolommen.inr);
    in.pauze = inr_cel == u"P";
    in.inr = conv::text_to_int32(inr_cel);
    if (in.inr >= 0 && in.inr <= MAX_INSCHRIJVINGEN)
        in.record = regelrecords[size_t(in.inr)];
    const bool blanco = cel(grid, rij, kolommen.ruiter).startsWith(u'*') && !v.deelnemerszonderstartkaart;

    p.FontBold = twee && v.algemeen_eersteregelbold;
    for (const auto& c : cellen) {
        if (c.soort == Kolom::Vlag) {
            print_vlag(c, in, blanco);
            continue;
        }
        const Celtekst t = inhoud(c, grid, in);
        print_uitgelijnd(printer_cel_x, c.breedte, t.tekst, QString::fromLatin1(t.uitlijning),
                         blanco && t.blanco_baar);
    }
    nieuwe_regel(fs);
    if (twee) {
        p.FontBold = false;
        p.FontSize = fs * 0.75;
        tweede_regel(cellen, blanco ? QString() : codeCelteksten::celtekst_eigenaar_fokker(in.record, false),
                     blanco ? QString() : codeCelteksten::celtekst_dier(in.record, false));
        nieuwe_regel(fs);
    }
}

} // namespace codeStartlijstrij
