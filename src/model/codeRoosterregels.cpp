/*
 * Answers, for one row of the open schedule, which result method, jump-off mode, mex, jury part
 * and test apply. In a rubric-based schedule (singlesignin 1), the row's entry number leads to its
 * class number and then to the class record. A value the class holds wins over the header's, with
 * -1 or an empty text meaning the class has none. The rest reads the header line and the schedule
 * grid for the print range, the number of rounds and the legend of elimination codes.
 */
#include "model/codeRoosterregels.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeRubrieken.h"
#include "model/codeUitgeslotenRedenen.h"
#include "model/tROOSTERINFO.h"

#include <QSet>
#include <algorithm>

namespace codeRoosterregels {
namespace {

using codeHippodar::haal_veld;
using codeHippodar::TAB;

// The class record in a rubric-based schedule, or nothing.
const tRUBRIEK* rubriek_record(int16_t rubriek)
{
    // Only a rubric-based schedule has class records. A number outside 1..MAX_RUBRIEKEN gives
    // nullptr, so callers never index outside the table.
    if (codeHippodar::singlesignin != 1 || rubriek < 1 || rubriek > codeRubrieken::MAX_RUBRIEKEN)
        return nullptr;
    return &codeRubrieken::rubrieken[rubriek];
}

// The row's class record in a rubric-based schedule, or nothing.
const tRUBRIEK* rubriek_van(int16_t inr)
{
    // Entry numbers below 1 have no class, even in a rubric-based schedule.
    if (codeHippodar::singlesignin != 1 || inr < 1)
        return nullptr;
    return rubriek_record(codeHippodar::rubrieknummer_van_inschrijving(inr));
}

int16_t manier_van(const tRUBRIEK* r)
{
    // A class's method counts only for a jumping class (discode exactly "S") with a cpc filled in.
    // Otherwise -1 lets the header's method apply.
    if (!r || r->discode != u"S" || r->cpc.isEmpty())
        return -1;
    return conv::text_to_int16(r->cpc, -1);
}

int16_t mex_van(const tRUBRIEK* r)
{
    if (!r || r->mnc.isEmpty())
        return -1;
    return conv::text_to_int16(r->mnc, -1);
}

// What applies to a row: the value of its class where the class has one (a number 0 or more, a
// text not empty), else the schedule's.
int16_t rubriek_of_rooster(int16_t van_rubriek, int16_t van_rooster)
{
    return van_rubriek >= 0 ? van_rubriek : van_rooster;
}

QString rubriek_of_rooster(const QString& van_rubriek, const QString& van_rooster)
{
    return van_rubriek.isEmpty() ? van_rooster : van_rubriek;
}

} // namespace

int16_t rubriekmanier_van_regel(int16_t inr)
{
    return manier_van(rubriek_van(inr));
}

int16_t rubriekbarrage_van_regel(int16_t inr)
{
    const tRUBRIEK* r = rubriek_van(inr);
    if (!r)
        return 2;
    // A nonzero barr on the class wins. Otherwise a description containing "zonder barrage", in
    // any case, gives 1, and anything else gives 2.
    if (r->barr != 0)
        return r->barr;
    return r->oms.toLower().contains(u"zonder barrage") ? 1 : 2;
}

int16_t rubriekmex_van_regel(int16_t inr)
{
    return mex_van(rubriek_van(inr));
}

QString rubriekjurypart_van_regel(int16_t inr)
{
    const tRUBRIEK* r = rubriek_van(inr);
    return r ? r->jurydelen : QString();
}

int16_t manier_van_regel(int16_t manier, int16_t inr)
{
    return rubriek_of_rooster(rubriekmanier_van_regel(inr), manier);
}

int16_t manier_van_rubriek(int16_t manier, int16_t rubriek)
{
    return rubriek_of_rooster(manier_van(rubriek_record(rubriek)), manier);
}

int16_t barragemodus_van_regel(int16_t barragemodus, int16_t inr)
{
    // Here the schedule's mode comes first; without a class record the class's answer is 2.
    return barragemodus != 0 ? barragemodus : rubriekbarrage_van_regel(inr);
}

int16_t mex_van_regel(int16_t mex, int16_t inr)
{
    return rubriek_of_rooster(rubriekmex_van_regel(inr), mex);
}

int16_t mex_van_rubriek(int16_t mex, int16_t rubriek)
{
    return rubriek_of_rooster(mex_van(rubriek_record(rubriek)), mex);
}

QString jurypart_van_regel(const QString& jurypart, int16_t inr)
{
    return rubriek_of_rooster(rubriekjurypart_van_regel(inr), jurypart);
}

QString proefid_rubriek_of_rooster(int16_t inr)
{
    if (inr == 0)
        return {};
    // With entry 0 handled above, this branch returns "" when the entry has no class record; it
    // never falls back to the header's test number.
    if (codeHippodar::singlesignin == 1) {
        const tRUBRIEK* r = rubriek_van(inr);
        return r ? r->pid : QString();
    }
    return QString::number(codeHippodar::roosterinfo.rp12);
}

bool regel_in_selectie(int16_t rij)
{
    tPublicatieInstellingen& p = codeHippodar::publicatie_instellingen;
    // The swap is written back into the settings, so later calls see the range already in order.
    // Both ends count as inside.
    if (p.selectie_vanaf > p.selectie_tot)
        std::swap(p.selectie_vanaf, p.selectie_tot);
    return p.selectie_vanaf <= rij && rij <= p.selectie_tot;
}

int16_t aantal_omlopen()
{
    const QString& regel = codeHippodar::roosterinfo_regel;
    const QString d = haal_veld(QStringLiteral("rdis"), regel, TAB);
    if (d == u"S") {
        const QString r = haal_veld(QStringLiteral("rrubi"), regel, TAB);
        // With a class list, the schedule has as many rounds as its largest class. Each class's
        // method gives its rounds, one less when its description says "zonder barrage". Classes
        // outside 1..MAX_RUBRIEKEN are skipped, and a list with none left gives 0.
        if (codeRubrieken::lijst_heeft_inhoud(r)) {
            int16_t grootste = 0;
            for (const QString& deel : codeRubrieken::lijst_normaliseren(r).split(u',')) {
                const int16_t n = conv::text_to_int16(deel, 0);
                if (n < 1 || n > codeRubrieken::MAX_RUBRIEKEN)
                    continue;
                const tRUBRIEK& rubriek = codeRubrieken::rubrieken[n];
                int16_t k = codeRubrieken::aantal_omlopen_van_manier(conv::text_to_int16(rubriek.cpc, 0));
                if (rubriek.oms.toLower().contains(u"zonder barrage"))
                    --k;
                grootste = std::max(grootste, k);
            }
            return grootste;
        }
        return codeRubrieken::aantal_omlopen_van_manier(conv::text_to_int16(haal_veld(QStringLiteral("rcom"), regel, TAB), 0));
    }
    // Driving takes the rounds from the header's method alone; every other discipline has 0.
    if (d == u"MV")
        return codeRubrieken::aantal_omlopen_van_manier(conv::text_to_int16(haal_veld(QStringLiteral("rcom"), regel, TAB), 0));
    return 0;
}

QString uitsluitingsredenen_tekst(int16_t ringtype)
{
    const QString dis = codeHippodar::discipline_van_ringtype(ringtype);
    const FlexGrid& grid = codeHippodar::grdRooster();
    const auto& k = codeHippodar::kolommen;
    QSet<QString> codes;
    // Row 0 is skipped, and only the six score columns a(1..6) are searched. Any cell starting
    // with "UIT", in any case, is kept in upper case.
    for (int rij = 1; rij < grid.Rows(); ++rij) {
        for (int a = 1; a <= 6; ++a) {
            const QString cel = grid.TextMatrix(rij, k.a[a]);
            if (cel.left(3).toUpper() == u"UIT")
                codes.insert(cel.toUpper());
        }
    }
    if (dis.isEmpty() || codes.isEmpty())
        return {};
    QString lijst;
    // Codes are listed in numeric order 1..19 and only as exact texts. So a cell "UIT03" or
    // "UIT20" is not listed, nor is a code whose reason is empty for the discipline.
    for (int16_t n = 1; n <= 19; ++n) {
        if (!codes.contains(QStringLiteral("UIT") + QString::number(n)))
            continue;
        const QString reden = codeUitgesloten::uitsluiting_reden(n, dis);
        if (!reden.isEmpty())
            lijst += QStringLiteral(", Uit") + QString::number(n) + QStringLiteral(" = ") + reden;
    }
    // Drops the ", " before the first item. Example: cells "uit3" and "Uit12" give
    // "Uitsluitingsredenen: Uit3 = …, Uit12 = …".
    lijst = lijst.mid(2);
    return lijst.isEmpty() ? QString() : QStringLiteral("Uitsluitingsredenen: ") + lijst;
}

} // namespace codeRoosterregels
