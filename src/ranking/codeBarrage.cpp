/*
 * Works out, group by group, which entries of the current schedule grid go to a second round, a
 * group decision or a barrage. It writes the counts and tooltips into shared labels and colours
 * the score cells of the grid. Data flows through lees_rijen, which turns grid rows into Rij
 * values, then bouw_groepen, which splits the group texts, then deel_in, which assigns rows to
 * groups, then pas_regel_toe, which applies each group's rule, and finally toon, which fills a
 * label and returns a tab-separated list of entry numbers that markeer_rij uses. For jumping
 * schedules, bepaal_barrage keeps the last full pass in `vorige`. After na_toets, it rereads only
 * the rows whose cells changed, and falls back to a full pass when anything else differs.
 */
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
#include <utility>
#include <vector>

using namespace codeHippodar;
using codeStringbewerkingen::meervoudsvorm;
using vbcolor::vbButtonFace;

namespace codeBarrage {

namespace {

// Shared with callers through labels(). toon and toon_aantal_combinaties write here, and
// reset_labels empties it.
Labels huidige_labels;

enum class Soort { tweede_manche, groepen, barrage };

// What a determination needs of one grid row, read once per call.
struct Rij {
    // Clamped to -1..1e9 when read. Numbers from 1 to MAX_INSCHRIJVINGEN index the stores.
    int32_t inr = 0;
    bool inschrijving = false;
    bool wachtlijst = false;
    int16_t manier = 0;
    int16_t modus = 0;
    bool hc = false;
    QString klassesleutel; // "-class/category-" outside class-based schedules
    QString rubi, jeugd;   // ",id," and ",category," in class-based schedules
    // Index 0 is unused so that indexes 1 to 4 match the column numbering. Empty cells and status
    // codes hold nullopt.
    std::array<std::optional<double>, 5> a{}; // first cells of rounds 1 and 2: a(1)..a(4)
};

std::optional<double> celwaarde(const QString& tekst)
{
    // A status code counts as having no score, so rules that need a value skip that row.
    if (tekst.trimmed().isEmpty() || is_statuscode(tekst))
        return std::nullopt;
    return conv::leading_number(tekst);
}

// What the rows are read with, the same for every row of a pass.
struct Leesomstandigheden {
    // Computed once per pass at construction, so all rows of one pass agree even if
    // jeugdcategorieen_gevraagd is expensive or changes.
    bool rubriekgebonden = singlesignin == 1;
    bool jeugdcategorieen = rubriekgebonden && jeugdcategorieen_gevraagd();
};

Rij lees_rij(const FlexGrid& grid, int r, const Leesomstandigheden& o)
{
    const auto& k = kolommen;
    Rij rij;
    // The entry number is rounded half-even, then clamped before the cast so that any text,
    // however large or negative, gives a valid int32_t. The entry test uses the unclamped value.
    const double nummer = conv::round_half_even(conv::leading_number(grid.TextMatrix(r, k.inr)));
    rij.inr = int32_t(std::clamp(nummer, -1.0, 1e9));
    rij.inschrijving = nummer >= 1;
    if (rij.inschrijving && rij.inr <= MAX_INSCHRIJVINGEN) {
        const QString& record = regelrecords[size_t(rij.inr)];
        rij.wachtlijst = op_wachtlijst(rij.inr);
        rij.manier = codeRoosterregels::manier_van_regel(roosterinfo.rcom, int16_t(rij.inr));
        rij.modus = codeRoosterregels::barragemodus_van_regel(roosterinfo.rbarr, int16_t(rij.inr));
        if (o.rubriekgebonden) {
            // The commas on both sides let in_groep match whole items. For example, ",B," is found
            // in ",A,B," but not in ",AB,".
            rij.rubi = u',' + haal_veld(QStringLiteral("rubi"), record, TAB) + u',';
            rij.jeugd = u',' + bepaal_jeugdcategorie(rij.inr, o.jeugdcategorieen) + u',';
        } else {
            rij.klassesleutel = u'-' + grid.TextMatrix(r, k.klasse) + u'/' + haal_veld(QStringLiteral("ca"), record, TAB) + u'-';
        }
    } else {
        // An entry number beyond the stores has no record: header defaults apply.
        rij.manier = roosterinfo.rcom;
        rij.modus = roosterinfo.rbarr;
        if (!o.rubriekgebonden)
            rij.klassesleutel = u'-' + grid.TextMatrix(r, k.klasse) + QStringLiteral("/-");
    }
    // A rider marked "(HC)" is never a candidate unless the second-round method applies.
    rij.hc = grid.TextMatrix(r, k.ruiter).contains(QStringLiteral("(HC)"));
    for (int i = 1; i <= 4; ++i)
        rij.a[size_t(i)] = celwaarde(grid.TextMatrix(r, k.a[size_t(i)]));
    return rij;
}

std::vector<Rij> lees_rijen()
{
    const FlexGrid& grid = grdRooster();
    const Leesomstandigheden omstandigheden;
    std::vector<Rij> rijen;
    // max(0, ...) keeps reserve from getting a huge size when there are fewer rows than fixed
    // rows.
    rijen.reserve(size_t(std::max(0, grid.Rows() - grid.FixedRows())));
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        rijen.push_back(lees_rij(grid, r, omstandigheden));
    return rijen;
}

// Whether two readings of a row put it in the same groups with the same rules: then only its
// score cells can have changed.
bool zelfde_plaats(const Rij& x, const Rij& y)
{
    // The score cells a(1)..a(4) are left out on purpose: they are the only fields an incremental
    // pass may change in place.
    return x.inr == y.inr && x.inschrijving == y.inschrijving && x.wachtlijst == y.wachtlijst && x.manier == y.manier
           && x.modus == y.modus && x.hc == y.hc && x.klassesleutel == y.klassesleutel && x.rubi == y.rubi
           && x.jeugd == y.jeugd;
}

// A group of a class-based schedule, split once: ",classes," and ",categories," (empty parts stay
// empty and filter nothing).
struct Groep {
    QString tekst, klassen, categorieen;
};

std::vector<Groep> bouw_groepen()
{
    // vul_groepen returns -1 when there are no groups, and then the loop below does not run.
    const int16_t hoogste = vul_groepen();
    const Groepenlijst& lijst = groepen;
    std::vector<Groep> groepen_;
    for (int g = 0; g <= std::min<int>(hoogste, MAX_GROEPEN); ++g) {
        Groep groep;
        groep.tekst = lijst[size_t(g)];
        if (singlesignin == 1) {
            // In class-based schedules a group text is "classes en categories". For example, "A,B
            // en J" gives klassen ",A,B," and categorieen ",J,". A text without " en " is all
            // classes.
            const qsizetype en = groep.tekst.indexOf(QStringLiteral(" en "));
            const QString klassen = en < 0 ? groep.tekst : groep.tekst.left(en);
            const QString categorieen = en < 0 ? QString() : groep.tekst.mid(en + 4);
            groep.klassen = klassen.isEmpty() ? QString() : u',' + klassen + u',';
            groep.categorieen = categorieen.isEmpty() ? QString() : u',' + categorieen + u',';
        } else {
            // Other schedules compare against row keys of the form "-class/category-", so the
            // whole text is wrapped in dashes the same way.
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
        // An empty part filters nothing, so a group with neither part holds every entry row.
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
    // In the second-round kind, a row whose method is one of the second-round methods always
    // counts. Otherwise a row counts only if its modus is not 1 and it is not HC.
    return (soort == Soort::tweede_manche && tweede_manche_methode(rij.manier)) || (rij.modus != 1 && !rij.hc);
}

// The entry rows of each group, in grid order, and the groups of each row. Rows of the same class
// (and category) share their groups, so each distinct key is looked up in the group texts once.
struct Indeling {
    std::vector<std::vector<const Rij*>> leden;    // by group
    std::vector<std::vector<int>> groepen_van_rij; // by index into the rows
};

Indeling deel_in(const std::vector<Rij>& rijen, const std::vector<Groep>& groepen_)
{
    Indeling indeling;
    indeling.leden.resize(groepen_.size());
    indeling.groepen_van_rij.resize(rijen.size());
    // Rows with the same class, rubric and category key reuse the group list already found, so
    // each group text is scanned only once per distinct key.
    QHash<QString, std::vector<int>> bekend;
    for (size_t i = 0; i < rijen.size(); ++i) {
        const Rij& rij = rijen[i];
        if (!rij.inschrijving)
            continue;
        // The '|' separators keep different splits of the three parts from giving the same key.
        const QString sleutel = rij.klassesleutel + u'|' + rij.rubi + u'|' + rij.jeugd;
        auto gevonden = bekend.find(sleutel);
        if (gevonden == bekend.end()) {
            std::vector<int> lijst;
            for (size_t g = 0; g < groepen_.size(); ++g)
                if (in_groep(rij, groepen_[g]))
                    lijst.push_back(int(g));
            gevonden = bekend.insert(sleutel, lijst);
        }
        indeling.groepen_van_rij[i] = *gevonden;
        for (int g : *gevonden)
            indeling.leden[size_t(g)].push_back(&rij);
    }
    return indeling;
}

// The number of a group text: shortest form, the system's decimal sign.
QString getaltekst(double waarde)
{
    // number_text writes a dot, which is swapped for the system's sign. For example, 1.5 shows as
    // "1,5" where the decimal sign is a comma.
    return conv::number_text(waarde).replace(u'.', QLocale::system().decimalPoint());
}

struct Uitkomst {
    std::vector<const Rij*> gekozen;
    QString tekst; // empty: the group contributes nothing
};

Uitkomst met_tekst(std::vector<const Rij*> gekozen, bool voorwaarde, double getal, const QString& eenheid)
{
    // A failed condition returns an empty text, which toon treats as "this group contributes
    // nothing", even if rows were chosen.
    if (!voorwaarde)
        return {};
    const auto n = int16_t(gekozen.size());
    return {std::move(gekozen), meervoudsvorm(n, QStringLiteral("#n# $combinatie$")) + QStringLiteral(" met ") + getaltekst(getal) + eenheid};
}

// Rows tied on the extreme of `waarde` among those for which it has a value.
template <typename Waarde, typename Beter>
std::pair<std::vector<const Rij*>, double> uitersten(const std::vector<const Rij*>& rijen, Waarde waarde, Beter beter)
{
    // `best` is overwritten by the first row that has a value, so its starting 0 is never
    // compared.
    std::vector<const Rij*> gekozen;
    double best = 0;
    for (const Rij* rij : rijen) {
        const std::optional<double> w = waarde(*rij);
        if (!w)
            continue;
        // Example with `lager` and a(1) values 4, 0, 0 and empty: 4 starts the list, 0 is better
        // and restarts it, the second 0 ties and is added, and the empty one is skipped. The
        // result is two rows with best 0.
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
    // The first candidate's method and modus decide the rule for the whole group.
    const int16_t m = rijen.front()->manier;
    const int16_t modus = rijen.front()->modus;
    const int16_t mex = roosterinfo.rmex;
    // The first-round rules apply to the second-round and barrage kinds. The sum rules apply to
    // the groups and barrage kinds. A method matching no branch gives no outcome.
    const bool eerste_regels = soort != Soort::groepen;
    const bool somregels = soort != Soort::tweede_manche;
    const auto a1 = [](const Rij& r) { return r.a[1]; };
    const auto hoger = [](double x, double y) { return x > y; };
    const auto lager = [](double x, double y) { return x < y; };

    if (eerste_regels && (m == 3 || m == 17 || m == 23)) {
        auto [gekozen, best] = uitersten(rijen, a1, hoger);
        // The rule fires only when at least two rows are tied on the highest a(1).
        const bool ok = gekozen.size() >= 2;
        return met_tekst(std::move(gekozen), ok, best, QStringLiteral(" punten"));
    }
    if (eerste_regels && (m == 2 || m == 8 || m == 20)) {
        auto [gekozen, best] = uitersten(rijen, a1, lager);
        // With modus 3, one row with 0 is enough. Otherwise at least two rows must tie on the
        // lowest a(1), whatever its value.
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
        // For the other methods of this branch the text always names 0.
        return met_tekst(std::move(gekozen), ok, alle ? laagste : 0, QStringLiteral(" fouten"));
    }
    // The barrage kind never reaches this branch, so its second-round methods fall through to the
    // sum rules below.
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
        // With rmex 2 or 3, methods 6, 9, 11 and 14 give no outcome for groups or barrage.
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

Uitkomst groepsuitkomst(Soort soort, const std::vector<const Rij*>& leden)
{
    // Non-candidates are dropped before any rule runs, so pas_regel_toe always gets at least one
    // row and may read front().
    std::vector<const Rij*> kandidaten;
    for (const Rij* rij : leden)
        if (kandidaat(*rij, soort))
            kandidaten.push_back(rij);
    if (kandidaten.empty())
        return {};
    return pas_regel_toe(soort, kandidaten);
}

std::vector<Uitkomst> uitkomsten(Soort soort, const std::vector<std::vector<const Rij*>>& leden)
{
    // The result keeps one entry per group, including empty outcomes, so index g stays group g for
    // the later in-place updates.
    std::vector<Uitkomst> per_groep;
    per_groep.reserve(leden.size());
    for (const auto& groep : leden)
        per_groep.push_back(groepsuitkomst(soort, groep));
    return per_groep;
}

// The count and explanation of the outcomes into their label; the candidate list.
QString toon(Soort soort, bool tip_tonen, const std::vector<Uitkomst>& per_groep)
{
    int totaal = 0;
    // The list starts and ends with a tab, for example TAB "12" TAB "15" TAB. An entry chosen in
    // two groups appears twice.
    QString lijst = TAB;
    QString uitleg;
    for (size_t g = 0; g < per_groep.size(); ++g) {
        const Uitkomst& uit = per_groep[g];
        if (uit.tekst.isEmpty())
            continue;
        totaal += int(uit.gekozen.size());
        for (const Rij* r : uit.gekozen)
            lijst += QString::number(r->inr) + TAB;
        // Groups are numbered from 1 in the tooltip, in the order of the group list.
        uitleg += QStringLiteral("\r\nGroep %1: ").arg(g + 1) + uit.tekst;
    }

    // The second-round kind writes to the round-2 label and the groups kind to the round-3 label.
    Label& label = soort == Soort::barrage ? huidige_labels.lblAantalBarrage
                                            : huidige_labels.lblActieveOmloop[soort == Soort::tweede_manche ? 2 : 3];
    label.caption = QString::number(totaal);
    // When tip_tonen is false, only the count changes and the previous tooltip and pointer are
    // kept.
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
    // A stand-alone pass of one kind. It neither reads nor updates `vorige`.
    return toon(soort, tip_tonen, uitkomsten(soort, deel_in(rijen, bouw_groepen()).leden));
}

bool springen(const QString& dis) { return dis == u"S" || dis == u"MV"; }

void kleur(FlexGrid& grid, int rij, int kolom1, int kolom2, int32_t kleurwaarde)
{
    for (int c = kolom1; c <= kolom2; ++c) {
        // Only the back colour is changed, so the rest of each cell's format is kept.
        flex::CellFormat f = grid.cell_format(rij, c);
        f.back_color = kleurwaarde;
        grid.set_cell_format(rij, c, f);
    }
}

// The entry numbers of a candidate list, read once so that each row is a set lookup.
QSet<int32_t> nummers_van(const QString& lijst)
{
    QSet<int32_t> nummers;
    // Empty parts from the leading and trailing tabs are skipped. Repeated numbers collapse into
    // one.
    for (const QString& deel : lijst.split(TAB, Qt::SkipEmptyParts))
        nummers.insert(deel.toInt());
    return nummers;
}

// Greys the score cells row r does not need; the later rounds of a candidate get the marking colour.
void markeer_rij(FlexGrid& grid, int r, const QSet<int32_t>& in_tweede, const QSet<int32_t>& in_groepen)
{
    const auto& k = kolommen;
    const QString& dis = roosterinfo.rdis;
    // When rbgcs is empty, the grid's own background colour is used, so candidate cells look
    // unmarked.
    const int32_t markering = roosterinfo.rbgcs.isEmpty() ? grid_achtergrondkleurwaarde : roosterinfo.rbgcv;
    const double nummer = conv::round_half_even(conv::leading_number(grid.TextMatrix(r, k.inr)));
    // The clamp to MAX_INSCHRIJVINGEN + 1 means op_wachtlijst is only asked about numbers that
    // exist in the stores.
    const auto inr = int32_t(std::clamp(nummer, -1.0, double(MAX_INSCHRIJVINGEN + 1)));
    const bool wacht = inr >= 1 && inr <= MAX_INSCHRIJVINGEN && op_wachtlijst(inr);
    if (springen(dis)) {
        // In jumping schedules the b columns are always greyed. The a(3)–a(4) and a(5)–a(6) cells
        // are coloured only for entries in the matching list, and rows with number 0 or on the
        // waiting list get a(1)–a(2) greyed instead.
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
        // Other disciplines always grey a(5)–a(6), and also grey a(1)–a(4) for non-entry and
        // waiting-list rows.
        kleur(grid, r, k.a[5], k.a[6], vbButtonFace);
        if (nummer < 1 || wacht)
            kleur(grid, r, k.a[1], k.a[4], vbButtonFace);
    }
}

bool markeert(const QString& dis)
{
    return springen(dis) || dis == u"D" || dis == u"AD" || dis == u"MD";
}

// The grid texts a row is read from: entry number, class, rider, a(1)..a(4).
using Celteksten = std::array<QString, 7>;

// These are exactly the cells lees_rij reads. Comparing them tells whether a changed row revision
// can matter.
Celteksten celteksten(const FlexGrid& grid, int r)
{
    const auto& k = kolommen;
    return {grid.TextMatrix(r, k.inr),  grid.TextMatrix(r, k.klasse), grid.TextMatrix(r, k.ruiter),
            grid.TextMatrix(r, k.a[1]), grid.TextMatrix(r, k.a[2]),   grid.TextMatrix(r, k.a[3]),
            grid.TextMatrix(r, k.a[4])};
}

// What the last full determination with marking read and found. Typing changes score cells only;
// the determination after a key then reads again only the rows whose cells differ, redoes their
// groups and marks only rows whose marking can change: the outcome of a full pass at a fraction of
// its cost.
struct Bepaling {
    // Set only after a pass that also marked the grid. Any other path clears it, so the next key
    // forces a full pass.
    bool geldig = false;
    // The header values the pass was made with. zelfde_kop compares them with the current ones.
    int16_t singlesignin = 0, rcom = 0, rbarr = 0, rmex = 0;
    QString rdis;
    std::vector<uint64_t> revisies;  // by index into the rows: the grid's text revision of the row
    std::vector<Celteksten> teksten;
    std::vector<Rij> rijen;
    std::vector<Groep> groepen;
    Indeling indeling;
    std::array<std::vector<Uitkomst>, 3> uitkomsten; // by Soort
    // The candidate sets that the grid was last marked with, used to find entries that joined or
    // left a list.
    QSet<int32_t> in_tweede, in_groepen;
};

// Holds the last full pass between calls. Its indeling points into its own rijen.
Bepaling vorige;
bool na_toets_ = false; // set by na_toets until the next determination
bool alles_gelezen = false;

constexpr std::array<Soort, 3> soorten{Soort::tweede_manche, Soort::groepen, Soort::barrage};

// Beyond this many changed rows a full pass is as quick.
constexpr size_t MAX_GEWIJZIGDE_RIJEN = 64;

bool zelfde_groepen(const std::vector<Groep>& x, const std::vector<Groep>& y)
{
    // The four-iterator std::equal also returns false when the two lists differ in length.
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const Groep& a, const Groep& b) {
        return a.tekst == b.tekst && a.klassen == b.klassen && a.categorieen == b.categorieen;
    });
}

bool zelfde_kop(const Bepaling& b)
{
    return b.singlesignin == singlesignin && b.rcom == roosterinfo.rcom && b.rbarr == roosterinfo.rbarr
           && b.rmex == roosterinfo.rmex && b.rdis == roosterinfo.rdis;
}

// The full determination of a jumping schedule, kept for the next key.
void bepaal_alles()
{
    const FlexGrid& grid = grdRooster();
    Bepaling& b = vorige;
    // Resetting also clears geldig. bepaal_barrage sets it again only after marking.
    b = Bepaling{};
    b.singlesignin = singlesignin;
    b.rcom = roosterinfo.rcom;
    b.rbarr = roosterinfo.rbarr;
    b.rmex = roosterinfo.rmex;
    b.rdis = roosterinfo.rdis;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        b.revisies.push_back(grid.row_text_revision(r));
        b.teksten.push_back(celteksten(grid, r));
    }
    // rijen is filled before deel_in, so the pointers in indeling refer to this vector.
    b.rijen = lees_rijen();
    b.groepen = bouw_groepen();
    b.indeling = deel_in(b.rijen, b.groepen);
    for (size_t s = 0; s < soorten.size(); ++s)
        b.uitkomsten[s] = uitkomsten(soorten[s], b.indeling.leden);
}

// Reads again the rows whose score cells changed since the last determination and redoes their
// groups; the indexes of those rows, or nothing when more than score cells changed.
std::optional<std::vector<int>> bepaal_gewijzigde_rijen()
{
    Bepaling& b = vorige;
    const FlexGrid& grid = grdRooster();
    // A full pass is needed if the last one did not mark, if a header value changed, or if rows
    // were added or removed.
    if (!b.geldig || !zelfde_kop(b) || grid.Rows() - grid.FixedRows() != int(b.rijen.size()))
        return std::nullopt;
    std::vector<int> gewijzigd;
    for (size_t i = 0; i < b.teksten.size(); ++i) {
        const int r = grid.FixedRows() + int(i);
        // An unchanged row revision skips even the text comparison. A changed revision whose seven
        // texts are equal is only recorded.
        if (grid.row_text_revision(r) == b.revisies[i])
            continue;
        b.revisies[i] = grid.row_text_revision(r);
        Celteksten nu = celteksten(grid, r);
        if (nu == b.teksten[i])
            continue;
        // A new entry number can move the row to other groups, so it forces a full pass. So does
        // reaching 65 changed rows.
        if (nu[0] != b.teksten[i][0] || gewijzigd.size() == MAX_GEWIJZIGDE_RIJEN)
            return std::nullopt;
        // Revisions and texts are updated before every check has passed. When nullopt is returned,
        // the caller rebuilds `vorige` from scratch, so these partial updates do not matter.
        b.teksten[i] = std::move(nu);
        gewijzigd.push_back(int(i));
    }
    if (!zelfde_groepen(bouw_groepen(), b.groepen))
        return std::nullopt;
    const Leesomstandigheden omstandigheden;
    std::vector<int> groepen_;
    for (int i : gewijzigd) {
        const Rij nu = lees_rij(grid, grid.FixedRows() + i, omstandigheden);
        Rij& rij = b.rijen[size_t(i)];
        // A row that would now sit in other groups or follow other rules forces a full pass.
        // Otherwise only its scores are copied, in place, so the group member pointers see them.
        if (!zelfde_plaats(nu, rij))
            return std::nullopt;
        rij.a = nu.a;
        const std::vector<int>& van_rij = b.indeling.groepen_van_rij[size_t(i)];
        groepen_.insert(groepen_.end(), van_rij.begin(), van_rij.end());
    }
    // Sorting and removing duplicates means each affected group is recomputed once, even when
    // several changed rows share it.
    std::sort(groepen_.begin(), groepen_.end());
    groepen_.erase(std::unique(groepen_.begin(), groepen_.end()), groepen_.end());
    for (size_t s = 0; s < soorten.size(); ++s)
        for (int g : groepen_)
            b.uitkomsten[s][size_t(g)] = groepsuitkomst(soorten[s], b.indeling.leden[size_t(g)]);
    return gewijzigd;
}

// Marks the rows whose marking the changed rows can have touched: the rows of their groups and
// every row of an entry that joined or left a candidate list.
void markeer_na_wijziging(const std::vector<int>& gewijzigd, const QSet<int32_t>& in_tweede, const QSet<int32_t>& in_groepen)
{
    FlexGrid& grid = grdRooster();
    const Bepaling& b = vorige;
    std::vector<int> te_markeren = gewijzigd;
    for (int i : gewijzigd)
        for (int g : b.indeling.groepen_van_rij[size_t(i)])
            for (const Rij* lid : b.indeling.leden[size_t(g)])
                te_markeren.push_back(int(lid - b.rijen.data()));
    QSet<int32_t> anders;
    const auto verschil = [&anders](const QSet<int32_t>& x, const QSet<int32_t>& y) {
        for (int32_t inr : x)
            if (!y.contains(inr))
                anders.insert(inr);
    };
    // The symmetric difference between the old and new sets, in both directions, finds entries
    // that joined or left either list. Their rows can be outside the changed groups.
    verschil(in_tweede, b.in_tweede);
    verschil(b.in_tweede, in_tweede);
    verschil(in_groepen, b.in_groepen);
    verschil(b.in_groepen, in_groepen);
    if (!anders.isEmpty())
        for (size_t i = 0; i < b.rijen.size(); ++i)
            if (anders.contains(b.rijen[i].inr))
                te_markeren.push_back(int(i));
    std::sort(te_markeren.begin(), te_markeren.end());
    te_markeren.erase(std::unique(te_markeren.begin(), te_markeren.end()), te_markeren.end());
    // Drawing is switched off during the colour changes and then restored to its previous state,
    // not simply turned back on.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    for (int i : te_markeren)
        markeer_rij(grid, grid.FixedRows() + i, in_tweede, in_groepen);
    grid.setRedraw(redraw);
}

} // namespace

int16_t vul_groepen()
{
    int16_t hoogste = -1;
    if (singlesignin == 1) {
        // In class-based schedules the groups are the rubric titles. Otherwise they combine the
        // class and category divisions.
        codeRubrieken::rubriek_titels(roosterinfo, groepen, hoogste);
    } else {
        int16_t hk = -1, hc = -1;
        bepaal_klassen_indeling(roosterinfo, klassen_indeling, hk);
        bepaal_categorie_indeling(roosterinfo, categorie_indeling, hc);
        hoogste = combineer_indelingen(roosterinfo, klassen_indeling, categorie_indeling, groepen);
    }
    // The returned index is capped at MAX_GROEPEN. It stays -1 when there are no groups.
    return std::min<int16_t>(hoogste, MAX_GROEPEN);
}

Labels& labels() { return huidige_labels; }
void reset_labels() { huidige_labels = Labels{}; }

// True when the last bepaal_barrage on a jumping schedule with extended functions made a full pass
// rather than an incremental one.
bool alle_rijen_gelezen() { return alles_gelezen; }

// Drops the kept pass and any pending key, so the next bepaal_barrage reads everything.
void reset_bepaling()
{
    vorige = Bepaling{};
    na_toets_ = false;
}

void toon_aantal_combinaties()
{
    const FlexGrid& grid = grdRooster();
    int aantal = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const double nummer = conv::round_half_even(conv::leading_number(grid.TextMatrix(r, kolommen.inr)));
        // Counts rows with an entry number of at least 1 that are not on the waiting list. Numbers
        // above MAX_INSCHRIJVINGEN count without the waiting-list check.
        if (nummer >= 1 && !(nummer <= MAX_INSCHRIJVINGEN && op_wachtlijst(int32_t(nummer))))
            ++aantal;
    }
    huidige_labels.lblAantalCombinaties.caption = QString::number(aantal);
    huidige_labels.lblActieveOmloop[1].caption = QString::number(aantal);
}

// Only sets a flag. The next bepaal_barrage consumes it and may then try an incremental pass.
void na_toets() { na_toets_ = true; }

void bepaal_barrage(bool tonen)
{
    // The flag is cleared on every call, so a key only counts for the determination that directly
    // follows it.
    const bool na_een_toets = std::exchange(na_toets_, false);
    const bool springen_ = springen(roosterinfo.rdis);
    // Without extended functions, only the barrage count is refreshed, and only for jumping
    // schedules. Nothing is marked.
    if (!wedstrijdinfo.useextendedbarragefunctions) {
        vorige.geldig = false;
        if (springen_)
            tekst_barrage(true);
        return;
    }
    if (!springen_) {
        vorige.geldig = false;
        // Non-jumping schedules get the greying of markeer_rij with empty candidate lists.
        if (tonen)
            markeer_barrage_rijen(TAB, TAB);
        return;
    }

    // The incremental path is tried only after a key and only when the grid will be marked,
    // because it relies on the marking of the last pass.
    const std::optional<std::vector<int>> gewijzigd = na_een_toets && tonen ? bepaal_gewijzigde_rijen() : std::nullopt;
    alles_gelezen = !gewijzigd;
    if (!gewijzigd)
        bepaal_alles();
    // The label texts are written again from the stored outcomes on both paths. The barrage kind's
    // candidate list is not needed for marking.
    const QString tweede = toon(Soort::tweede_manche, true, vorige.uitkomsten[0]);
    const QString groepen_ = toon(Soort::groepen, true, vorige.uitkomsten[1]);
    toon(Soort::barrage, true, vorige.uitkomsten[2]);
    if (!tonen) {
        // The stored outcomes may not match the grid's colours, so the next key must not build on
        // them.
        vorige.geldig = false; // the grid was not marked
        return;
    }
    QSet<int32_t> in_tweede = nummers_van(tweede), in_groepen = nummers_van(groepen_);
    if (gewijzigd)
        markeer_na_wijziging(*gewijzigd, in_tweede, in_groepen);
    else
        markeer_barrage_rijen(tweede, groepen_);
    // Saved after marking so that the next incremental pass can compare against what the grid now
    // shows.
    vorige.in_tweede = std::move(in_tweede);
    vorige.in_groepen = std::move(in_groepen);
    vorige.geldig = true;
}

// These stand-alone determinations do not touch `vorige`.
QString tekst_tweede_manche(bool tip_tonen) { return bepaal(Soort::tweede_manche, tip_tonen); }
QString tekst_groepen(bool tip_tonen) { return bepaal(Soort::groepen, tip_tonen); }
QString tekst_barrage(bool tip_tonen) { return bepaal(Soort::barrage, tip_tonen); }

void markeer_barrage_rijen(const QString& tweede, const QString& groepen_)
{
    FlexGrid& grid = grdRooster();
    // Disciplines for which markeert is false keep their cell colours unchanged.
    if (!markeert(roosterinfo.rdis))
        return;
    // Cell formats are set without moving the current cell, so position and selection stay.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const QSet<int32_t> in_tweede = nummers_van(tweede), in_groepen = nummers_van(groepen_);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        markeer_rij(grid, r, in_tweede, in_groepen);
    grid.setRedraw(redraw);
}

} // namespace codeBarrage
