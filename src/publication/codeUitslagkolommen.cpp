/*
 * Builds the column table of a published result from the publication settings and the schedule
 * header, then turns it into captions, percent widths and cell texts. A caller takes
 * huidige_kolomkeuze once, gets the ordered columns from uitslagkolommen and their widths from
 * kolombreedtes, then reads each grid row with lees_uitslagregel and passes it with every column
 * to kolomkop and celtekst, or to kolomkop2 and celtekst2 for the second line of double rows. Cell
 * texts come either from the schedule grid, by the column numbers held in `kolommen`, or from the
 * entry's tab-separated record, looked up by key. lees_uitslagregel fills only the row, the entry
 * number and the record; rank, prize, HC, hiding and decimals keep their defaults until the caller
 * sets them.
 */
#include "publication/codeUitslagkolommen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarHoofdstelnummer.h"
#include "core/codeHippodarJurytotaal.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeCelteksten.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarProcentscore.h"
#include "model/codeHippodarResultaathulpen.h"
#include "model/codeHippodarSpoorbreedte.h"
#include "model/codeRoosterregels.h"
#include "model/tROOSTERINFO.h"
#include "output/Landen.h"
#include "output/codeUitslag.h"
#include "ranking/codeRangPerJury.h"
#include "model/tPROEF.h"
#include "platform/FlexGrid.h"

#include <QDate>
#include <cmath>

namespace codeUitslagkolommen {

namespace {

using namespace codeHippodar;
namespace sb = codeStringbewerkingen;
using K = Kolomsoort;

// The separator between the key/value fields of an entry record, handed to haal_veld.
const QString tab(QStringLiteral("\t"));

// Dressage means ring types of discipline D, AD or MD. It decides whether judge columns follow
// score 1 and where the test number comes from.
bool is_dressuur(int16_t manier)
{
    const QString d = discipline_van_ringtype(manier);
    return d == u"D" || d == u"AD" || d == u"MD";
}

// Reads the field named by `sleutel` from a tab-separated entry record.
QString veld(const QString& sleutel, const QString& record)
{
    return haal_veld(sleutel, record, tab);
}

// The text of the schedule grid's cell at that row and column.
QString grid(int32_t rij, int16_t kolom)
{
    return grdRooster().TextMatrix(rij, kolom);
}

} // namespace

// The double-line choice is read from the general publication setting at the time of this call. A
// table built from one Kolomkeuze therefore keeps one layout, even if the setting changes while it
// is being written.
Kolomkeuze huidige_kolomkeuze(int16_t manier, int16_t mex)
{
    return {manier, mex, publicatie_instellingen.algemeen_dubbeleregels};
}

// Leading columns come first, each kept only when its flag holds. Then comes the score block: for
// k from 1 to 6, score k when flagged; the judge columns right after score 1; and after each even
// k, the totals k-1 and k. Example: scores 1 and 2 and total 2 flagged, dressage, rajl 3: score 1,
// jury 1, jury 2, jury 3, score 2, total 2. Prize and the two free fields close the row.
std::vector<Uitslagkolom> uitslagkolommen(const Kolomkeuze& keuze)
{
    const tPublicatieInstellingen& p = publicatie_instellingen;
    // With double lines, rider and horse get weight 5 instead of 4, and sex, age and sire drop out
    // whatever their flags.
    const bool d = keuze.dubbel;
    // The columns before the score block: kind, shown, weight, alignment.
    struct Vast {
        K soort;
        bool getoond;
        int16_t gewicht;
        char16_t uitlijning;
    };
    // The order of this array is the output order of the leading columns. Rank has no flag, so
    // every table shows it. L-category and height also need the schedule to say they apply.
    const Vast vast[] = {
        {K::rang, true, 1, u'r'},
        {K::hnr, p.hoofdstelkolomvlag, 1, u'r'},
        {K::rug, p.rugnummerkolomvlag, 1, u'r'},
        {K::inr, p.inschrijfkolomvlag, 1, u'r'},
        {K::combinatie, p.combinatiekolomvlag, 2, u'l'},
        {K::ruiter, p.ruiternaamkolomvlag, int16_t(d ? 5 : 4), u'l'},
        {K::paard, p.diernaamkolomvlag, int16_t(d ? 5 : 4), u'l'},
        {K::geslacht, p.diergeslachtkolomvlag && !d, 1, u'l'},
        {K::leeftijd, p.dierleeftijdkolomvlag && !d, 1, u'l'},
        {K::vader, p.diervaderkolomvlag && !d, 4, u'l'},
        {K::klasse, p.klassekolomvlag, 1, u'l'},
        {K::categorie, p.categoriekolomvlag, 1, u'c'},
        {K::lcat, p.lcategoriekolomvlag && kolom_lcat_van_toepassing(), 1, u'c'},
        {K::hoogte, p.hoogtekolomvlag && kolom_hoogte_van_toepassing(), 1, u'c'},
        {K::rubriekid, p.rubriekidkolomvlag, 2, u'c'},
        {K::factuur, p.factuurvoldaankolomvlag, 1, u'c'},
        {K::spoorbreedte, p.spoorbreedtekolomvlag, 2, u'l'},
        {K::proefnummer, p.proefnummerkolomvlag, 1, u'l'},
        {K::vereniging, p.verenigingkolomvlag, 4, u'l'},
        {K::kring, p.kringkolomvlag, 4, u'l'},
        {K::verplaats, p.verplaatskolomvlag, 4, u'l'},
        {K::woonplaats, p.woonplaatskolomvlag, 3, u'l'},
        {K::landafkorting, p.landafkortingkolomvlag, 1, u'l'},
        {K::landvoluit, p.landvoluitkolomvlag, 3, u'l'},
        {K::vlag, p.landvlagkolomvlag, 1, u'l'},
    };
    // Columns outside the score block carry index 0.
    std::vector<Uitslagkolom> kolommen;
    for (const Vast& v : vast)
        if (v.getoond)
            kolommen.push_back({v.soort, 0, v.gewicht, QChar(v.uitlijning)});

    // Judge columns appear only for a dressage method whose schedule asks for judge scores. They
    // also need score column 1 to be shown, because they are inserted only after it.
    const bool juryleden = is_dressuur(keuze.manier) && toon_juryscores(roosterinfo);
    for (int16_t k = 1; k <= 6; ++k) {
        if (p.puntenkolomvlag[size_t(k)]) {
            kolommen.push_back({K::score, k, 1, u'r'});
            // At most five judge columns are added, even when rajl is larger; a rajl of 0 or below
            // adds none.
            if (k == 1 && juryleden)
                for (int16_t j = 1; j <= std::min<int16_t>(roosterinfo.rajl, 5); ++j)
                    kolommen.push_back({K::jury, j, 1, u'r'});
        }
        // Totals are placed after every pair: totals 1 and 2 after score 2, totals 3 and 4 after
        // score 4, totals 5 and 6 after score 6. So total 1 never stands directly after score 1.
        if (k % 2 == 0)
            for (int16_t t = int16_t(k - 1); t <= k; ++t)
                if (p.totaalkolomvlag[size_t(t)])
                    kolommen.push_back({K::totaal, t, 1, u'r'});
    }
    if (p.prijzengeldkolomvlag)
        kolommen.push_back({K::prijs, 0, 2, u'r'});
    for (int16_t v = 1; v <= 2; ++v)
        if (p.vrijveldkolomvlag[size_t(v)])
            kolommen.push_back({K::vrijveld, v, 3, u'l'});
    return kolommen;
}

// Widths are weight × 100 / sum of weights, rounded down. Example: weights 1, 1, 4, 4 sum to 10,
// giving 10, 10, 40, 40. Weights 1 and 2 sum to 3, giving 33 and 66, which leaves 1 percent
// unassigned. An empty list gives an empty vector.
std::vector<int> kolombreedtes(const std::vector<Uitslagkolom>& kolommen)
{
    int som = 0;
    for (const Uitslagkolom& k : kolommen)
        som += k.gewicht;
    std::vector<int> breedtes;
    breedtes.reserve(kolommen.size());
    // A factor of 0 when the sum is 0 avoids dividing by zero when there are no columns.
    const double factor = som > 0 ? 100.0 / som : 0.0;
    for (const Uitslagkolom& k : kolommen)
        breedtes.push_back(int(std::floor(k.gewicht * factor)));
    return breedtes;
}

// The entry number is read from the grid's entry-number column. The record is looked up only for
// 1..MAX_INSCHRIJVINGEN, so regelrecords is never indexed outside that range; any other number
// leaves the record empty.
Uitslagregel lees_uitslagregel(int32_t rij)
{
    Uitslagregel regel;
    regel.rij = rij;
    regel.inr = conv::text_to_int16(grid(rij, kolommen.inr));
    if (regel.inr >= 1 && regel.inr <= MAX_INSCHRIJVINGEN)
        regel.record = regelrecords[size_t(regel.inr)];
    return regel;
}

// Most captions are fixed words passed through vertaal. Horse and sire take the caption from grid
// row 0 at their column. Rank shows the caller's text. Score, total and judge captions come from
// the schedule info.
QString kolomkop(const Uitslagkolom& kolom, const Kolomkeuze& keuze, const QString& rang)
{
    const FlexGrid& g = grdRooster();
    switch (kolom.soort) {
    case K::rang: return rang;
    case K::hnr: return vertaal(QStringLiteral("Hnr"));
    case K::rug: return vertaal(QStringLiteral("Rug"));
    case K::inr: return vertaal(QStringLiteral("Inr"));
    case K::combinatie: return vertaal(QStringLiteral("Comb.nr."));
    case K::ruiter: return vertaal(QStringLiteral("Ruiter"));
    case K::paard:
        // In double-line mode the horse caption comes from celtekst_paard_stamboek_kop instead of
        // the grid header.
        return keuze.dubbel ? codeCelteksten::celtekst_paard_stamboek_kop(false) : vertaal(g.TextMatrix(0, kolommen.paard));
    case K::geslacht: return vertaal(QStringLiteral("gs"));
    case K::leeftijd: return vertaal(QStringLiteral("lt"));
    case K::vader: return vertaal(g.TextMatrix(0, kolommen.vader));
    case K::klasse: return vertaal(QStringLiteral("Kl."));
    case K::categorie: return vertaal(QStringLiteral("Cat."));
    case K::lcat: return vertaal(QStringLiteral("L-Cat."));
    case K::hoogte: return vertaal(QStringLiteral("Hoogte"));
    case K::rubriekid: return vertaal(QStringLiteral("RubriekID"));
    case K::factuur: return vertaal(QStringLiteral("Fac."));
    case K::spoorbreedte: return vertaal(QStringLiteral("hin/spr"));
    case K::proefnummer: return vertaal(QStringLiteral("P.nr."));
    case K::vereniging: return vertaal(QStringLiteral("Vereniging"));
    case K::kring: return vertaal(QStringLiteral("Kring"));
    case K::verplaats: return vertaal(QStringLiteral("Ver.plaats"));
    case K::woonplaats: return vertaal(QStringLiteral("Woonplaats"));
    case K::landafkorting: return vertaal(QStringLiteral("Nat."));
    case K::landvoluit: return vertaal(QStringLiteral("Land v. herkomst"));
    // The flag column has no caption.
    case K::vlag: return {};
    case K::score: return scorekolomkop(roosterinfo, keuze.manier, keuze.mex, kolom.index);
    case K::jury: return roosterinfo.rjp[size_t(kolom.index)];
    case K::totaal: return totaalkolomkop(roosterinfo, keuze.manier, keuze.mex, kolom.index);
    case K::prijs: return vertaal(QStringLiteral("Prijs"));
    case K::vrijveld: return vrijveld_omschrijving[size_t(kolom.index)];
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

// Only rider and horse have a second-line caption; every other column gets an empty one.
QString kolomkop2(const Uitslagkolom& kolom)
{
    if (kolom.soort == K::ruiter)
        return codeCelteksten::celtekst_eigenaar_fokker_kop(false);
    if (kolom.soort == K::paard)
        return codeCelteksten::celtekst_dier_kop(false);
    return {};
}

QString jurytotaal(int16_t inr, int16_t jurylid, int16_t decimalen)
{
    return codeUitslag::juryscore_tekst(inr, jurylid, decimalen);
}

// When the rank flag is off, codeRangPerJury is not asked at all.
QString juryrang(int16_t inr, int16_t jurylid)
{
    if (!publicatie_instellingen.toonjuryrangordeskolomvlag)
        return {};
    return codeRangPerJury::haal_RangPerJury(inr, jurylid);
}

// Score, total and judge cells run through `komma` first and `verborgen` last. `verborgen` turns
// only a non-empty text into "?", so an empty cell stays empty even for a hidden entry.
QString celtekst(const Uitslagkolom& kolom, const Kolomkeuze& keuze, const Uitslagregel& regel, bool lokaal)
{
    const int32_t r = regel.rij;
    const tKOLOMMEN& k = kolommen;
    const QString& rec = regel.record;
    // The locale decimal sign is applied only when `lokaal` is set; otherwise the text keeps its
    // points.
    const auto komma = [lokaal](const QString& t) { return lokaal ? sb::lokaal_decimaalteken(t) : t; };
    const auto verborgen = [&regel](const QString& t) { return regel.verbergen && !t.isEmpty() ? QStringLiteral("?") : t; };
    switch (kolom.soort) {
    case K::rang: return regel.rang;
    case K::hnr: return bepaal_hoofdstelnummer(regel.inr);
    case K::rug: return veld(QStringLiteral("rugnr"), rec);
    case K::inr: return QString::number(regel.inr);
    case K::combinatie: return veld(QStringLiteral("co"), rec).toUpper();
    // HC entries get "(HC) " before the rider's name.
    case K::ruiter: return regel.hc ? QStringLiteral("(HC) ") + grid(r, k.ruiter) : grid(r, k.ruiter);
    case K::paard:
        return keuze.dubbel ? codeCelteksten::celtekst_paard_stamboek(rec, false) : veld(QStringLiteral("pa"), rec);
    case K::geslacht: return veld(QStringLiteral("di_gs"), rec).trimmed();
    // Age is counted against today's date, passed as text in d-M-yyyy form, so it depends on the
    // day of publication.
    case K::leeftijd:
        return leeftijd_per_kalenderjaar(veld(QStringLiteral("di_gb"), rec),
                                         QDate::currentDate().toString(QStringLiteral("d-M-yyyy")));
    case K::vader: return grid(r, k.vader);
    case K::klasse: return grid(r, k.klasse);
    case K::categorie: return grid(r, k.categorie);
    case K::lcat: return grid(r, k.lcat);
    case K::hoogte: return grid(r, k.hoogte);
    case K::rubriekid: return veld(QStringLiteral("rub"), rec).trimmed();
    // The paid column shows the grid's remaining-amount cell.
    case K::factuur: return grid(r, k.restbedrag);
    case K::spoorbreedte: return spoorbreedte_tekst(regel.inr);
    case K::proefnummer:
        // Dressage takes the test number of the entry's line; other disciplines take it from the
        // rubric or the schedule.
        return is_dressuur(keuze.manier) ? proefid_van_regel(regel.inr) : codeRoosterregels::proefid_rubriek_of_rooster(regel.inr);
    case K::vereniging: return grid(r, k.vereniging);
    case K::kring: return veld(QStringLiteral("kr"), rec);
    case K::verplaats: return veld(QStringLiteral("ve_pl"), rec).trimmed();
    case K::woonplaats: return veld(QStringLiteral("wp"), rec);
    case K::landafkorting: return Landen::land_afkorting(veld(QStringLiteral("ld"), rec));
    case K::landvoluit: return Landen::land_voluit(veld(QStringLiteral("ld"), rec));
    case K::vlag: return Landen::land_afkorting(veld(QStringLiteral("ld"), rec));
    // For HC entries, a filled score that is not a not-started code becomes "HC" in column 1 and
    // empty in the other columns. Example: "65.5" gives "HC" at index 1 and "" at index 2.
    // score_naar_procent gets the text after that, and the comma and hiding come last.
    case K::score: {
        QString tekst = grid(r, k.a[size_t(kolom.index)]);
        if (regel.hc && !tekst.isEmpty() && !is_niet_gestart(tekst))
            tekst = kolom.index == 1 ? QStringLiteral("HC") : QString();
        // Methods 1 and 14 give an even-index score without a point the suffix ".0": "68" becomes
        // "68.0". The test looks for '.', so it has to run before the locale comma.
        if (kolom.index % 2 == 0 && (keuze.manier == 1 || keuze.manier == 14) && !tekst.isEmpty() &&
            !tekst.contains(u'.'))
            tekst += QStringLiteral(".0");
        score_naar_procent(tekst, keuze.manier, regel.inr, kolom.index);
        return verborgen(komma(tekst));
    }
    // HC entries show no judge score. In single-line mode the judge's rank follows the total, as
    // in "67,5 (3)"; with double lines the rank goes to the second line through celtekst2.
    case K::jury: {
        if (regel.hc)
            return {};
        QString tekst = komma(jurytotaal(regel.inr, kolom.index, regel.decimalen));
        if (!keuze.dubbel) {
            const QString rang = juryrang(regel.inr, kolom.index);
            if (!rang.isEmpty())
                tekst += QStringLiteral(" (") + rang + u')';
        }
        return verborgen(tekst);
    }
    case K::totaal:
        // HC entries show no totals.
        return regel.hc ? QString() : verborgen(komma(grid(r, k.b[size_t(kolom.index)])));
    // The prize text is the caller's and is not hidden here.
    case K::prijs: return regel.prijs;
    // Index 1 reads field vv1; any other index reads vv2.
    case K::vrijveld: return veld(kolom.index == 1 ? QStringLiteral("vv1") : QStringLiteral("vv2"), rec);
    }
    return {};
}

// Rider and horse second lines come from the record. The judge cell shows the rank in parentheses,
// "?" when the entry is hidden, and nothing for HC or an unknown rank. Every other column is
// empty.
QString celtekst2(const Uitslagkolom& kolom, const Uitslagregel& regel)
{
    switch (kolom.soort) {
    case K::ruiter: return codeCelteksten::celtekst_eigenaar_fokker(regel.record, false);
    case K::paard: return codeCelteksten::celtekst_dier(regel.record, false);
    case K::jury: {
        if (regel.hc)
            return {};
        const QString rang = juryrang(regel.inr, kolom.index);
        const QString tekst = rang.isEmpty() ? QString() : u'(' + rang + u')';
        return regel.verbergen && !tekst.isEmpty() ? QStringLiteral("?") : tekst;
    }
    default: return {};
    }
}

} // namespace codeUitslagkolommen
