#include "ranking/codeBarrage.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarJeugdcategorie.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tCOMBINATIE.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

using namespace codeHippodar;
using codeStringbewerkingen::meervoudsvorm;
using vbcolor::vbButtonFace;

namespace codeBarrage {

namespace {

Labels huidige_labels;

enum class Soort { tweede_manche, groepen, barrage };

// What a determination needs of one grid row, read once per call.
struct Rij {
    int32_t inr = 0;
    bool inschrijving = false;
    bool wachtlijst = false;
    int16_t manier = 0;
    int16_t modus = 0;
    bool hc = false;
    QString klassesleutel; // "-class/category-" outside class-based schedules
    QString rubi, jeugd;   // ",id," and ",category," in class-based schedules
    std::array<std::optional<double>, 5> a{}; // first cells of rounds 1 and 2: a(1)..a(4)
};

std::optional<double> celwaarde(const QString& tekst)
{
    if (tekst.trimmed().isEmpty() || is_statuscode(tekst))
        return std::nullopt;
    return conv::leading_number(tekst);
}

std::vector<Rij> lees_rijen()
{
    const FlexGrid& grid = grdRooster();
    const auto& k = kolommen;
    const bool rubriekgebonden = singlesignin == 1;
    const bool jeugdcategorieen = rubriekgebonden && jeugdcategorieen_gevraagd();
    std::vector<Rij> rijen;
    rijen.reserve(size_t(std::max(0, grid.Rows() - grid.FixedRows())));
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        Rij rij;
        const double nummer = conv::round_half_even(conv::leading_number(grid.TextMatrix(r, k.inr)));
        rij.inr = int32_t(std::clamp(nummer, -1.0, 1e9));
        rij.inschrijving = nummer >= 1;
        if (rij.inschrijving && rij.inr <= MAX_INSCHRIJVINGEN) {
            const QString& record = regelrecords[size_t(rij.inr)];
            rij.wachtlijst = op_wachtlijst(rij.inr);
            rij.manier = codeRoosterregels::manier_van_regel(roosterinfo.rcom, int16_t(rij.inr));
            rij.modus = codeRoosterregels::barragemodus_van_regel(roosterinfo.rbarr, int16_t(rij.inr));
            if (rubriekgebonden) {
                rij.rubi = u',' + haal_veld(QStringLiteral("rubi"), record, TAB) + u',';
                rij.jeugd = u',' + bepaal_jeugdcategorie(rij.inr, jeugdcategorieen) + u',';
            } else {
                rij.klassesleutel = u'-' + grid.TextMatrix(r, k.klasse) + u'/' + haal_veld(QStringLiteral("ca"), record, TAB) + u'-';
            }
        } else {
            // An entry number beyond the stores has no record: header defaults apply.
            rij.manier = roosterinfo.rcom;
            rij.modus = roosterinfo.rbarr;
            if (!rubriekgebonden)
                rij.klassesleutel = u'-' + grid.TextMatrix(r, k.klasse) + QStringLiteral("/-");
        }
        rij.hc = grid.TextMatrix(r, k.ruiter).contains(QStringLiteral("(HC)"));
        for (int i = 1; i <= 4; ++i)
            rij.a[size_t(i)] = celwaarde(grid.TextMatrix(r, k.a[size_t(i)]));
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

// A group of a class-based schedule, split once: ",classes," and ",categories," (empty parts stay
// empty and filter nothing).
struct Groep {
    QString tekst, klassen, categorieen;
};

std::vector<Groep> bouw_groepen()
{
    const int16_t hoogste = vul_groepen();
    const Groepenlijst& lijst = groepen;
    std::vector<Groep> groepen_;
    for (int g = 0; g <= std::min<int>(hoogste, MAX_GROEPEN); ++g) {
        Groep groep;
        groep.tekst = lijst[size_t(g)];
        if (singlesignin == 1) {
            const qsizetype en = groep.tekst.indexOf(QStringLiteral(" en "));
            const QString klassen = en < 0 ? groep.tekst : groep.tekst.left(en);
            const QString categorieen = en < 0 ? QString() : groep.tekst.mid(en + 4);
            groep.klassen = klassen.isEmpty() ? QString() : u',' + klassen + u',';
            groep.categorieen = categorieen.isEmpty() ? QString() : u',' + categorieen + u',';
        } else {
            groep.tekst = u'-' + groep.tekst + u'-';
        }
        groepen_.push_back(std::move(groep));
    }
    return groepen_;
}

bool tweede_manche_methode(int16_t m) { return m == 6 || m == 9 || m == 11 || m == 14 || m == 18 || m == 21; }

bool in_groep(const Rij& rij, const Groep& groep)
{
    if (singlesignin == 1) {
        if (!groep.klassen.isEmpty() && !groep.klassen.contains(rij.rubi))
            return false;
        return groep.categorieen.isEmpty() || groep.categorieen.contains(rij.jeugd);
    }
    return groep.tekst.contains(rij.klassesleutel);
}

bool kandidaat(const Rij& rij, Soort soort)
{
    if (!rij.inschrijving)
        return false;
    return (soort == Soort::tweede_manche && tweede_manche_methode(rij.manier)) || (rij.modus != 1 && !rij.hc);
}

// The entry rows of each group, in grid order. Rows of the same class (and category) share their
// groups, so each distinct key is looked up in the group texts once.
std::vector<std::vector<const Rij*>> leden_per_groep(const std::vector<Rij>& rijen, const std::vector<Groep>& groepen_)
{
    std::vector<std::vector<const Rij*>> leden(groepen_.size());
    QHash<QString, std::vector<int>> bekend;
    for (const Rij& rij : rijen) {
        if (!rij.inschrijving)
            continue;
        const QString sleutel = rij.klassesleutel + u'|' + rij.rubi + u'|' + rij.jeugd;
        auto gevonden = bekend.find(sleutel);
        if (gevonden == bekend.end()) {
            std::vector<int> lijst;
            for (size_t g = 0; g < groepen_.size(); ++g)
                if (in_groep(rij, groepen_[g]))
                    lijst.push_back(int(g));
            gevonden = bekend.insert(sleutel, lijst);
        }
        for (int g : *gevonden)
            leden[size_t(g)].push_back(&rij);
    }
    return leden;
}

// The number of a group text: shortest form, the system's decimal sign.
QString getaltekst(double waarde)
{
    return conv::number_text(waarde).replace(u'.', QLocale::system().decimalPoint());
}

struct Uitkomst {
    std::vector<const Rij*> gekozen;
    QString tekst; // empty: the group contributes nothing
};

Uitkomst met_tekst(std::vector<const Rij*> gekozen, bool voorwaarde, double getal, const QString& eenheid)
{
    if (!voorwaarde)
        return {};
    const auto n = int16_t(gekozen.size());
    return {std::move(gekozen), meervoudsvorm(n, QStringLiteral("#n# $combinatie$")) + QStringLiteral(" met ") + getaltekst(getal) + eenheid};
}

// Rows tied on the extreme of `waarde` among those for which it has a value.
template <typename Waarde, typename Beter>
std::pair<std::vector<const Rij*>, double> uitersten(const std::vector<const Rij*>& rijen, Waarde waarde, Beter beter)
{
    std::vector<const Rij*> gekozen;
    double best = 0;
    for (const Rij* rij : rijen) {
        const std::optional<double> w = waarde(*rij);
        if (!w)
            continue;
        if (gekozen.empty() || beter(*w, best)) {
            gekozen.clear();
            best = *w;
        }
        if (*w == best)
            gekozen.push_back(rij);
    }
    return {gekozen, best};
}

Uitkomst pas_regel_toe(Soort soort, const std::vector<const Rij*>& rijen)
{
    const int16_t m = rijen.front()->manier;
    const int16_t modus = rijen.front()->modus;
    const int16_t mex = roosterinfo.rmex;
    const bool eerste_regels = soort != Soort::groepen;
    const bool somregels = soort != Soort::tweede_manche;
    const auto a1 = [](const Rij& r) { return r.a[1]; };
    const auto hoger = [](double x, double y) { return x > y; };
    const auto lager = [](double x, double y) { return x < y; };

    if (eerste_regels && (m == 3 || m == 17 || m == 23)) {
        auto [gekozen, best] = uitersten(rijen, a1, hoger);
        const bool ok = gekozen.size() >= 2;
        return met_tekst(std::move(gekozen), ok, best, QStringLiteral(" punten"));
    }
    if (eerste_regels && (m == 2 || m == 8 || m == 20)) {
        auto [gekozen, best] = uitersten(rijen, a1, lager);
        const bool ok = modus == 3 ? (best == 0 && !gekozen.empty()) : gekozen.size() >= 2;
        return met_tekst(std::move(gekozen), ok, best, QStringLiteral(" fouten"));
    }
    if (eerste_regels && (m == 1 || m == 16 || m == 19)) {
        std::vector<const Rij*> gekozen;
        for (const Rij* r : rijen)
            if (r->a[1] && *r->a[1] == 0 && r->a[2] && *r->a[2] >= 60)
                gekozen.push_back(r);
        const bool ok = modus == 3 ? !gekozen.empty() : gekozen.size() >= 2;
        return met_tekst(std::move(gekozen), ok, 0, QStringLiteral(" fouten"));
    }
    if (eerste_regels && (m == 5 || m == 10)) {
        // Method 10 with rmex 3 takes every first-phase result; the text names the lowest of them.
        const bool alle = m == 10 && mex == 3;
        std::vector<const Rij*> gekozen;
        double laagste = 0;
        for (const Rij* r : rijen)
            if (r->a[1] && (alle || *r->a[1] == 0)) {
                laagste = gekozen.empty() ? *r->a[1] : std::min(laagste, *r->a[1]);
                gekozen.push_back(r);
            }
        const bool ok = !gekozen.empty();
        return met_tekst(std::move(gekozen), ok, alle ? laagste : 0, QStringLiteral(" fouten"));
    }
    if (soort == Soort::tweede_manche && tweede_manche_methode(m)) {
        Uitkomst uit;
        for (const Rij* r : rijen)
            if (r->a[1])
                uit.gekozen.push_back(r);
        if (!uit.gekozen.empty())
            uit.tekst = meervoudsvorm(int16_t(uit.gekozen.size()), QStringLiteral("2e manche voor #n# $combinatie$"));
        return uit;
    }
    if (somregels && (m == 6 || m == 9 || m == 11 || m == 14)) {
        if (mex == 2 || mex == 3)
            return {};
        auto [gekozen, best] = uitersten(
            rijen, [](const Rij& r) { return r.a[1] && r.a[3] ? std::optional<double>(*r.a[1] + *r.a[3]) : std::nullopt; }, lager);
        const bool ok = gekozen.size() >= 2;
        return met_tekst(std::move(gekozen), ok, best, QStringLiteral(" fouten"));
    }
    if (somregels && (m == 18 || m == 21)) {
        auto [gekozen, best] = uitersten(
            rijen, [](const Rij& r) { return r.a[2] && r.a[4] ? std::optional<double>(*r.a[2] + *r.a[4]) : std::nullopt; }, lager);
        const bool ok = gekozen.size() >= 2;
        return met_tekst(std::move(gekozen), ok, best, QStringLiteral(" fouten"));
    }
    return {};
}

QString bepaal(Soort soort, bool tip_tonen, const std::vector<std::vector<const Rij*>>& leden)
{
    int totaal = 0;
    QString lijst = TAB;
    QString uitleg;
    std::vector<const Rij*> kandidaten;
    for (size_t g = 0; g < leden.size(); ++g) {
        kandidaten.clear();
        for (const Rij* rij : leden[g])
            if (kandidaat(*rij, soort))
                kandidaten.push_back(rij);
        if (kandidaten.empty())
            continue;
        const Uitkomst uit = pas_regel_toe(soort, kandidaten);
        if (uit.tekst.isEmpty())
            continue;
        totaal += int(uit.gekozen.size());
        for (const Rij* r : uit.gekozen)
            lijst += QString::number(r->inr) + TAB;
        uitleg += QStringLiteral("\r\nGroep %1: ").arg(g + 1) + uit.tekst;
    }

    Label& label = soort == Soort::barrage ? huidige_labels.lblAantalBarrage
                                            : huidige_labels.lblActieveOmloop[soort == Soort::tweede_manche ? 2 : 3];
    label.caption = QString::number(totaal);
    if (tip_tonen) {
        if (totaal == 0) {
            label.tooltip.clear();
            label.pointer = POINTER_STANDAARD;
        } else {
            const QString voorvoegsel = soort == Soort::barrage
                                            ? QStringLiteral("Barrage")
                                            : omloopnaam(roosterinfo.rcom, soort == Soort::tweede_manche ? 2 : 3);
            label.tooltip = voorvoegsel + QStringLiteral(" voor:") + uitleg;
            label.pointer = POINTER_EIGEN;
        }
    }
    return lijst;
}

QString bepaal(Soort soort, bool tip_tonen)
{
    const std::vector<Rij> rijen = lees_rijen();
    return bepaal(soort, tip_tonen, leden_per_groep(rijen, bouw_groepen()));
}

bool springen(const QString& dis) { return dis == u"S" || dis == u"MV"; }

void kleur(FlexGrid& grid, int rij, int kolom1, int kolom2, int32_t kleurwaarde)
{
    for (int c = kolom1; c <= kolom2; ++c) {
        flex::CellFormat f = grid.cell_format(rij, c);
        f.back_color = kleurwaarde;
        grid.set_cell_format(rij, c, f);
    }
}

// The entry numbers of a candidate list, read once so that each row is a set lookup.
QSet<int32_t> nummers_van(const QString& lijst)
{
    QSet<int32_t> nummers;
    for (const QString& deel : lijst.split(TAB, Qt::SkipEmptyParts))
        nummers.insert(deel.toInt());
    return nummers;
}

} // namespace

int16_t vul_groepen()
{
    int16_t hoogste = -1;
    if (singlesignin == 1) {
        codeRubrieken::rubriek_titels(roosterinfo, groepen, hoogste);
    } else {
        int16_t hk = -1, hc = -1;
        bepaal_klassen_indeling(roosterinfo, klassen_indeling, hk);
        bepaal_categorie_indeling(roosterinfo, categorie_indeling, hc);
        hoogste = combineer_indelingen(roosterinfo, klassen_indeling, categorie_indeling, groepen);
    }
    return std::min<int16_t>(hoogste, MAX_GROEPEN);
}

Labels& labels() { return huidige_labels; }
void reset_labels() { huidige_labels = Labels{}; }

void toon_aantal_combinaties()
{
    const FlexGrid& grid = grdRooster();
    int aantal = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const double nummer = conv::round_half_even(conv::leading_number(grid.TextMatrix(r, kolommen.inr)));
        if (nummer >= 1 && !(nummer <= MAX_INSCHRIJVINGEN && op_wachtlijst(int32_t(nummer))))
            ++aantal;
    }
    huidige_labels.lblAantalCombinaties.caption = QString::number(aantal);
    huidige_labels.lblActieveOmloop[1].caption = QString::number(aantal);
}

void bepaal_barrage(bool tonen)
{
    const bool springen_ = springen(roosterinfo.rdis);
    if (!wedstrijdinfo.useextendedbarragefunctions) {
        if (springen_)
            tekst_barrage(true);
        return;
    }
    QString tweede = TAB, groepen_ = TAB;
    if (springen_) {
        const std::vector<Rij> rijen = lees_rijen();
        const auto leden = leden_per_groep(rijen, bouw_groepen());
        tweede = bepaal(Soort::tweede_manche, true, leden);
        groepen_ = bepaal(Soort::groepen, true, leden);
        bepaal(Soort::barrage, true, leden);
    }
    if (tonen)
        markeer_barrage_rijen(tweede, groepen_);
}

QString tekst_tweede_manche(bool tip_tonen) { return bepaal(Soort::tweede_manche, tip_tonen); }
QString tekst_groepen(bool tip_tonen) { return bepaal(Soort::groepen, tip_tonen); }
QString tekst_barrage(bool tip_tonen) { return bepaal(Soort::barrage, tip_tonen); }

void markeer_barrage_rijen(const QString& tweede, const QString& groepen_)
{
    FlexGrid& grid = grdRooster();
    const auto& k = kolommen;
    const QString& dis = roosterinfo.rdis;
    const bool dressuur = dis == u"D" || dis == u"AD" || dis == u"MD";
    if (!springen(dis) && !dressuur)
        return;
    // Cell formats are set without moving the current cell, so position and selection stay.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const QSet<int32_t> in_tweede = nummers_van(tweede), in_groepen = nummers_van(groepen_);
    const int32_t markering = roosterinfo.rbgcs.isEmpty() ? grid_achtergrondkleurwaarde : roosterinfo.rbgcv;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const double nummer = conv::round_half_even(conv::leading_number(grid.TextMatrix(r, k.inr)));
        const auto inr = int32_t(std::clamp(nummer, -1.0, double(MAX_INSCHRIJVINGEN + 1)));
        const bool wacht = inr >= 1 && inr <= MAX_INSCHRIJVINGEN && op_wachtlijst(inr);
        if (springen(dis)) {
            kleur(grid, r, k.b[1], k.b[6], vbButtonFace);
            if (inr != 0 && !wacht) {
                if (in_tweede.contains(inr))
                    kleur(grid, r, k.a[3], k.a[4], markering);
                if (in_groepen.contains(inr))
                    kleur(grid, r, k.a[5], k.a[6], markering);
            } else {
                kleur(grid, r, k.a[1], k.a[2], vbButtonFace);
            }
        } else {
            kleur(grid, r, k.a[5], k.a[6], vbButtonFace);
            if (nummer < 1 || wacht)
                kleur(grid, r, k.a[1], k.a[4], vbButtonFace);
        }
    }
    grid.setRedraw(redraw);
}

} // namespace codeBarrage
