/*
 * Turns the sorted sort table into rank labels in column 1 and prizes in column 2. bepaal_rang
 * gives each row the label of its position unless its compared key columns equal those of the row
 * above. It then marks rows that are out of competition or have no result as "x", takes prizes by
 * position through prijs_van_plaats, averages the prizes of rows sharing a label, and can blank
 * repeated labels. geen_resultaat recognises the values that met_code and the key builders write
 * for statuses and missing rounds.
 */
#include "ranking/codeBepaalRangordeBepaalRang.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"

#include <QSet>
#include <array>
#include <vector>

namespace codeBepaalRangorde {
namespace {

using codeHippodar::Sorteertabel;

// The label (and prize number) of a position counted from 0.
int label_van_positie(int positie)
{
    // With rdubprijs 1 two positions share a label, and with 2 three do: positions 0 to 5 give
    // 1,1,2,2,3,3 or 1,1,1,2,2,2.
    switch (codeHippodar::roosterinfo.rdubprijs) {
    case 1:
        return positie / 2 + 1;
    case 2:
        return positie / 3 + 1;
    default:
        return positie + 1;
    }
}

bool leeg(const Sorteertabel& t, int rij, std::initializer_list<int> kolommen)
{
    for (const int k : kolommen)
        if (!t.leeg(rij, k))
            return false;
    return true;
}

struct Kolommen {
    std::array<int, 7> kolom{};
    int aantal = 0;
    Kolommen(std::initializer_list<int> k)
    {
        for (const int c : k)
            kolom[static_cast<size_t>(aantal++)] = c;
    }
};

// The columns whose numbers decide whether row r ties with the row above. Where a method's later
// round is filled, the main key (column 4) is not compared. Method 21 ranks on round 3 first, so
// a row with a round-3 key ties only on that round.
Kolommen vergeleken_kolommen(int16_t methode, const Sorteertabel& t, int r)
{
    switch (methode) {
    case 0: case 7: case 12: case 13: case 15:
        return {3, 4, 5, 6, 7};
    case 1: case 14: case 16:
        // Example for method 1: a row with any of columns 7 to 9 filled compares only 3, 7, 8 and
        // 9, so two such rows tie on those columns whatever column 4 holds.
        return leeg(t, r, {7, 8, 9}) ? Kolommen{3, 4, 5, 6, 7, 8, 9} : Kolommen{3, 7, 8, 9};
    case 11:
        return leeg(t, r, {6, 7, 8}) ? Kolommen{3, 4, 5, 6, 7, 8} : Kolommen{3, 6, 7, 8};
    case 19:
        return leeg(t, r, {5, 6}) ? Kolommen{3, 4, 5, 6} : Kolommen{3, 5, 6};
    case 21:
        if (!leeg(t, r, {8, 9}))
            return {3, 8, 9};
        return leeg(t, r, {6, 7}) ? Kolommen{3, 4, 5, 6, 7, 8, 9} : Kolommen{3, 6, 7, 8, 9};
    default:
        return leeg(t, r, {6, 7}) ? Kolommen{3, 4, 5, 6, 7} : Kolommen{3, 6, 7};
    }
}

// Compares the numeric values (getal) of row r and row r-1 in the columns chosen by row r's own
// empty cells. Needs r of at least 1.
bool gelijk_aan_vorige(int16_t methode, const Sorteertabel& t, int r)
{
    const Kolommen k = vergeleken_kolommen(methode, t, r);
    for (int i = 0; i < k.aantal; ++i)
        if (t.getal(r, k.kolom[static_cast<size_t>(i)]) != t.getal(r - 1, k.kolom[static_cast<size_t>(i)]))
            return false;
    return true;
}

// The texts that stand for no result in the main key: a status code, a missing round, or the sum
// of two of those in a key that adds two rounds.
bool geen_resultaat(const QString& hoofdsleutel)
{
    // Built once: the empty text, -1 to -4, 10000 to 10004, -10000 to -10003, and 20000 to 20008,
    // which are 10000 to 10004 added in pairs.
    static const QSet<QString> codes = [] {
        QSet<QString> c = {QString(), QStringLiteral("-1"), QStringLiteral("-2"), QStringLiteral("-3"), QStringLiteral("-4"),
                         QStringLiteral("10004")};
        for (int i = 0; i <= 3; ++i)
            c << QString::number(10000 + i) << QString::number(-10000 - i);
        for (int i = 0; i <= 8; ++i)
            c << QString::number(20000 + i);
        return c;
    }();
    return codes.contains(hoofdsleutel);
}

} // namespace

int16_t prijstabel_van_rij(int rij)
{
    // Only a schedule with singlesignin 1 uses the second table. Any other setting, or a class
    // number out of range, keeps table 1.
    if (codeHippodar::singlesignin != 1)
        return 1;
    const int32_t grid_rij = conv::text_to_int32(codeHippodar::grdBepaalVolgorde().TextMatrix(rij, 0));
    const FlexGrid& rooster = codeHippodar::grdRooster();
    const int32_t inr = conv::text_to_int32(rooster.TextMatrix(grid_rij, codeHippodar::kolommen.inr));
    const int16_t rubriek = codeHippodar::rubrieknummer_van_inschrijving(inr);
    if (rubriek < 1 || rubriek > codeRubrieken::MAX_RUBRIEKEN)
        return 1;
    return codeRubrieken::rubrieken[static_cast<size_t>(rubriek)].prgr == u"2" ? 2 : 1;
}

QString prijs_van_plaats(int16_t prijsnummer, int16_t tabel)
{
    const std::array<QString, 16>* prijzen = tabel == 1   ? &codeHippodar::roosterinfo.rprijs
                                             : tabel == 2 ? &codeHippodar::roosterinfo.r2prijs
                                                          : nullptr;
    if (!prijzen)
        return {};
    QString prijs;
    if (prijsnummer >= 0 && prijsnummer <= 15)
        prijs = (*prijzen)[static_cast<size_t>(prijsnummer)];
    // When the chosen entry is empty, or the number lies outside 0 to 15, the search runs from
    // entry 15 down to entry 1 and takes the first filled one; entry 0 is never a fallback.
    // Example: with entry 3 and entries 6 to 15 empty, entry 5 is used.
    for (size_t i = 15; prijs.isEmpty() && i >= 1; --i)
        prijs = (*prijzen)[i];
    if (conv::is_number(QString(prijs).replace(u',', u'.')))
        return codeStringbewerkingen::formatteer_decimalen(prijs, 2);
    return prijs;
}

void bepaal_rang(int16_t methode, int16_t aantal_prijzen, bool blanco_herhalingen)
{
    bepaal_rang(methode, aantal_prijzen, blanco_herhalingen, prijstabel_van_rij);
}

void bepaal_rang(int16_t methode, int16_t aantal_prijzen, bool blanco_herhalingen,
                 const std::function<int16_t(int rij)>& prijstabel_van_rij)
{
    Sorteertabel& t = codeHippodar::grdBepaalVolgorde();
    const int n = t.Rows();
    if (n == 0)
        return;

    // Labels with ties; 0 stands for "x".
    std::vector<int> labels(static_cast<size_t>(n));
    // A row keeps the running label while it ties with the row above, else it takes its own
    // position's label: with rdubprijs 0 and rows 1 and 2 tied, the labels run 1, 2, 2, 4.
    int label = label_van_positie(0);
    for (int r = 0; r < n; ++r) {
        if (r > 0 && !gelijk_aan_vorige(methode, t, r))
            label = label_van_positie(r);
        labels[static_cast<size_t>(r)] = label;
    }
    // This runs after the tie pass, so a row turned "x" has already passed its number label on to
    // the rows tied with it.
    for (int r = 0; r < n; ++r)
        if (t.TextMatrix(r, 3) == u"1" || geen_resultaat(t.TextMatrix(r, 4)))
            labels[static_cast<size_t>(r)] = 0;
    for (int r = 0; r < n; ++r) {
        const int l = labels[static_cast<size_t>(r)];
        t.setTextMatrix(r, 1, l == 0 ? QStringLiteral("x") : QString::number(l));
    }

    // The prize number follows the position, not the label: with rdubprijs 1, positions 0 to 3
    // take prize numbers 1, 1, 2, 2. Only labelled rows whose number is within aantal_prijzen get
    // a prize; all other rows get an empty column 2.
    for (int r = 0; r < n; ++r) {
        const int prijsnummer = label_van_positie(r);
        QString prijs;
        if (labels[static_cast<size_t>(r)] != 0 && prijsnummer <= aantal_prijzen)
            prijs = prijs_van_plaats(static_cast<int16_t>(prijsnummer), prijstabel_van_rij(r));
        t.setTextMatrix(r, 2, prijs);
    }

    // Rows of one label share their prizes. Labels never fall down the table, so the rows of a
    // label follow one another once the "x" rows are passed over.
    std::vector<int> groep;
    // Averages the leading numbers of one label's prizes and writes the result with two decimals,
    // so 100 and 60 become 80.00 each. A lone row, or an average of zero or less, leaves the texts
    // as they are.
    auto deel = [&] {
        if (groep.size() < 2)
            return;
        double som = 0;
        for (const int r : groep)
            som += conv::leading_number(t.TextMatrix(r, 2));
        const double aandeel = som / static_cast<double>(groep.size());
        if (aandeel > 0)
            for (const int r : groep)
                t.setTextMatrix(r, 2, conv::format_pattern(aandeel, QStringLiteral("0.00")));
    };
    for (int r = 0; r < n; ++r) {
        const int l = labels[static_cast<size_t>(r)];
        if (l == 0)
            continue;
        if (!groep.empty() && labels[static_cast<size_t>(groep.front())] != l) {
            deel();
            groep.clear();
        }
        groep.push_back(r);
    }
    deel();

    if (!blanco_herhalingen)
        return;
    // Each label is compared with the last label left standing, so a run of 1, 1, 3, x, x becomes
    // 1, empty, 3, x, empty.
    QString vorige = t.TextMatrix(0, 1);
    for (int r = 1; r < n; ++r) {
        const QString huidig = t.TextMatrix(r, 1);
        if (huidig == vorige)
            t.setTextMatrix(r, 1, QString());
        else
            vorige = huidig;
    }
}

} // namespace codeBepaalRangorde
