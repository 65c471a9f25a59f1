/*
 * Walks the result of the open schedule for any output that implements Uitslaguitvoer. In ranked
 * form, bepaalvolgorde ranks each group into the sort table. The rows then reach the output
 * between blok_begin and blok_einde, cut short by the selector's stop rules or skip rules. In
 * start order, the schedule grid is read once for each result method. The judges' scores are
 * formatted by juryscore_tekst. It caches tests in proeven while any Proevenbeurt is held, and the
 * shared counter proevenbeurten clears that cache when the last holder ends.
 */
#include "output/codeUitslag.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarJurytotaal.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/codePuntenkolommen.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "ranking/codeBepaalRangorde.h"
#include "ranking/codeRangPerJury.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace codeUitslag {

using namespace codeHippodar;

namespace {

int16_t inr_van_roosterrij(int rij)
{
    return conv::text_to_int16(grdRooster().TextMatrix(rij, kolommen.inr));
}

// The selector's stops, in this order: prize winners only; at most three prize winners; the
// first only (ties included, whatever the prize places).
bool lijst_stopt(int16_t keuze, const QString& rang, bool winnaar)
{
    // Example: with selector 2, rank "4" gives 4 > 3 and stops the list. With selector 4, rank "1"
    // goes on and rank "2" stops.
    const double waarde = conv::leading_number(rang);
    if (keuze == 1 && !winnaar)
        return true;
    if (keuze == 2 && (!winnaar || rang == u"x" || waarde > 3))
        return true;
    return keuze == 4 && (rang == u"x" || waarde > 1);
}

// Unlike lijst_stopt, this leaves only this entry out, and the walk goes on with the next row.
bool overgeslagen(int16_t keuze, int16_t inr)
{
    const auto& v = publicatie_instellingen;
    if (is_hc(roosterinfo, inr) && !v.deelnemersmethc)
        return true;
    if (keuze == 3 && !is_geselecteerd(roosterinfo, inr))
        return true;
    return keuze == 6 && !is_coupe(roosterinfo, inr);
}

void gerangschikt(Uitslaguitvoer& uitvoer, bool waarschuwen)
{
    const auto& v = publicatie_instellingen;
    const int16_t keuze = v.uitslag_combinatiesvlag;
    // Held for the whole walk, so every group shares one ranking session.
    const codeBepaalRangorde::Rangordebeurt beurt;
    // When there are no groups, bepaal_uitslaggroepen returns -1 and the loop runs zero times. A
    // larger count is capped at MAX_GROEPEN.
    const int16_t laatste = std::min<int16_t>(bepaal_uitslaggroepen(), MAX_GROEPEN);
    const Sorteertabel& tabel = grdBepaalVolgorde();
    for (int16_t g = 0; g <= laatste; ++g) {
        Uitslagblok blok;
        blok.groep = g;
        blok.laatste_groep = laatste;
        blok.groepsleutel = groepen[size_t(g)];
        if (!codeBepaalRangorde::bepaalvolgorde(blok.groepsleutel, blok.aantal_gestart, blok.aantal_te_gaan,
                                                blok.aantal_prijzen, 0, v.deelnemersmethc, 1, waarschuwen))
            continue; // another run is filling the table: it holds nothing of this group
        if (uitvoer.rangen_per_jury())
            codeRangPerJury::bepaal_RangPerJury(QStringLiteral("Public Sub uitslag_naar_RTF"));
        // A group with an empty table gets neither blok_begin nor blok_einde.
        if (tabel.Rows() == 0)
            continue;
        // The method and mex of the whole block come from the first ranked entry's row.
        const int16_t eerste = inr_van_roosterrij(conv::text_to_int32(tabel.TextMatrix(0, 0)));
        blok.methode = codeRoosterregels::manier_van_regel(roosterinfo.rcom, eerste);
        blok.mex = codeRoosterregels::mex_van_regel(roosterinfo.rmex, eerste);
        blok.max_decimalen = codePuntenkolommen::bepaal_max_decimalen_volgorde();
        uitvoer.blok_begin(blok);

        // Once a row outside the prize places is met, winnaars stays false, so no later row of the
        // group is marked as a prize winner.
        bool winnaars = true;
        bool gescheiden = false;
        for (int j = 0; j < tabel.Rows(); ++j) {
            Uitslagregel regel;
            regel.rij = conv::text_to_int16(tabel.TextMatrix(j, 0));
            regel.rang = tabel.TextMatrix(j, 1);
            regel.prijs = tabel.TextMatrix(j, 2);
            regel.inr = inr_van_roosterrij(regel.rij);
            regel.mex = blok.mex;
            const bool winnaar = is_prijswinnaar(regel.rang, blok.aantal_prijzen);
            if (lijst_stopt(keuze, regel.rang, winnaar))
                break;
            if (!winnaar) {
                if (blok.aantal_prijzen > 0 && !gescheiden) {
                    uitvoer.scheiding();
                    gescheiden = true;
                }
                winnaars = false;
            }
            if (overgeslagen(keuze, regel.inr))
                continue;
            regel.hc = is_hc(roosterinfo, regel.inr);
            regel.prijswinnaar = winnaars;
            uitvoer.regel(blok, regel);
        }
        uitvoer.blok_einde(blok);
    }
}

// The block's mex comes from the first row with a nonzero inr. Each row's method and mex are
// worked out once, before the blocks are built.
void startvolgorde(Uitslaguitvoer& uitvoer)
{
    const FlexGrid& grid = grdRooster();
    QStringList manieren;
    verzamel_manieren(roosterinfo, grid, manieren);
    Uitslagblok blok;
    blok.max_decimalen = codePuntenkolommen::bepaal_max_decimalen_rooster();
    blok.mex = roosterinfo.rmex;
    for (int r = 1; r < grid.Rows(); ++r) {
        const int16_t inr = inr_van_roosterrij(r);
        if (inr != 0) {
            blok.mex = codeRoosterregels::mex_van_regel(roosterinfo.rmex, inr);
            break;
        }
    }
    // Each row's method, once for all blocks.
    std::vector<std::pair<int16_t, int16_t>> methoden(size_t(std::max(grid.Rows(), 1)), {0, 0});
    for (int r = 1; r < grid.Rows(); ++r) {
        const int16_t inr = inr_van_roosterrij(r);
        if (inr != 0)
            methoden[size_t(r)] = {codeRoosterregels::manier_van_regel(roosterinfo.rcom, inr),
                                   codeRoosterregels::mex_van_regel(roosterinfo.rmex, inr)};
    }
    // Each method in manieren gets its begin and end calls, even when all of its rows are left
    // out.
    for (const QString& m : manieren) {
        blok.methode = conv::text_to_int16(m);
        uitvoer.blok_begin(blok);
        for (int r = 1; r < grid.Rows(); ++r) {
            Uitslagregel regel;
            regel.rij = int16_t(r);
            regel.inr = inr_van_roosterrij(r);
            if (regel.inr == 0 || methoden[size_t(r)].first != blok.methode)
                continue;
            regel.hc = is_hc(roosterinfo, regel.inr);
            if (regel.hc && !publicatie_instellingen.deelnemersmethc)
                continue;
            regel.mex = methoden[size_t(r)].second;
            regel.rang = grid.TextMatrix(r, kolommen.nr);
            uitvoer.regel(blok, regel);
        }
        uitvoer.blok_einde(blok);
    }
}

// The tests fetched while a Proevenbeurt is held.
int proevenbeurten = 0;
QHash<int16_t, tPROEF> proeven;

// The result is the shared huidige_proef, which the next call overwrites. Without a held
// Proevenbeurt, every call fetches the test again.
const tPROEF& proef_van(int16_t inr)
{
    if (proevenbeurten > 0) {
        auto gevonden = proeven.constFind(inr);
        if (gevonden == proeven.constEnd())
            gevonden = proeven.insert(inr, get_tPROEF(inr, roosterinfo));
        huidige_proef = *gevonden;
    } else {
        huidige_proef = get_tPROEF(inr, roosterinfo);
    }
    return huidige_proef;
}

bool is_vrije_proef(const QString& soort)
{
    const QString s = soort.toUpper();
    return s == u"V" || s == u"K" || s == u"K2" || s == u"MK" || s == u"MK2" || s == u"7";
}

} // namespace

// With singlesignin 1, the groups are the rubric titles. Otherwise the class and category
// divisions are filled first, and combining them yields the groups and the last index.
int16_t bepaal_uitslaggroepen()
{
    int16_t laatste = -1;
    if (singlesignin == 1) {
        codeRubrieken::rubriek_titels(roosterinfo, groepen, laatste);
        return laatste;
    }
    int16_t klassen = -1, categorieen = -1;
    bepaal_klassen_indeling(roosterinfo, klassen_indeling, klassen);
    bepaal_categorie_indeling(roosterinfo, categorie_indeling, categorieen);
    return combineer_indelingen(roosterinfo, klassen_indeling, categorie_indeling, groepen);
}

// Example: with 3 prize places, "3" wins, "4" does not, and "x" never does. A label without a
// number counts as 0.
bool is_prijswinnaar(const QString& rang, int16_t aantal_prijzen)
{
    return rang != u"x" && conv::leading_number(rang) <= aantal_prijzen;
}

bool in_startvolgorde()
{
    return publicatie_instellingen.uitslag_combinatiesvlag == 5 || roosterinfo.rmeet == 1;
}

void uitslag_doorlopen(Uitslaguitvoer& uitvoer, bool waarschuwen)
{
    if (in_startvolgorde())
        startvolgorde(uitvoer);
    else
        gerangschikt(uitvoer, waarschuwen);
}

QString juryscore_tekst(int16_t inr, int16_t jurylid, int16_t max_decimalen)
{
    QString score = haal_puntentotaal_jury(inr, jurylid);
    // A judge without a total stays empty rather than printing a percentage of nothing.
    if (roosterinfo.rujno == 1 && !score.isEmpty()) {
        // Example: a total of 68.5 on a test worth 250 becomes 100 × 68.5 / 250, printed "27.400".
        const tPROEF& proef = proef_van(inr);
        if (!is_vrije_proef(proef.soort) && proef.max_punten > 0)
            score = conv::format_pattern(100 * conv::leading_number(score) / proef.max_punten, QStringLiteral("0.000"));
    }
    namespace sb = codeStringbewerkingen;
    return sb::lokaal_decimaalteken(sb::formatteer_decimalen(score, max_decimalen));
}

// Holders may nest; only the count matters.
Proevenbeurt::Proevenbeurt()
{
    ++proevenbeurten;
}

Proevenbeurt::~Proevenbeurt()
{
    // The cache is emptied only when the last holder ends.
    if (--proevenbeurten == 0)
        proeven.clear();
}

} // namespace codeUitslag
