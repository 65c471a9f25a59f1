/*
 * Computes one judge's points and percentage for the 2022 tests, and rebuilds judges' values from
 * a stored detail string without a window. proef_van turns the test record into per-column
 * weights, penalty flags and the two parts' weight sums. bereken_subtotalen applies these to a
 * judge's marks, and bereken_percentage then works from the resulting subtotals, so it must run
 * after them. jurywaarden chains the steps: it first converts an older layout with omgezet_detail,
 * then restores boxes and marks through jurykader::herstel and herstel_item, and finally fills
 * each judge's percentage and tie-break marks.
 */
#include "calculators/dressage/Jury2022.h"

#include "calculators/dressage/Jurykader.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "core/Conversions.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/tPROEF.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace jury2022 {

namespace {

// As tekst.trimmed().isEmpty(), without the copy.
bool alleen_blanks(const QString& tekst)
{
    for (const QChar c : tekst)
        if (!c.isSpace())
            return false;
    return true;
}

// The tests of 2022 whose older detail strings kept the technical penalty as a mark, and its
// 1-based position there.
int oude_strafpositie(const QString& proefid)
{
    // Each entry pairs a test id with the 1-based mark position of the penalty. The id is compared
    // in upper case, so "ch-i-22" matches as well. Any other test returns 0, which omgezet_detail
    // reads as no conversion.
    static const std::pair<const char16_t*, int> tabel[] = {
        {u"CH-I-22", 21}, {u"CH-PA-22", 18}, {u"CH-PB-22", 23}, {u"CH-T-22", 20}, {u"YH7-F-22", 32}, {u"YH7-P-22", 26},
    };
    const QString id = proefid.toUpper();
    for (const auto& [naam, p] : tabel)
        if (id == QString::fromUtf16(naam))
            return p;
    return 0;
}

double getal(const QString& tekst)
{
    return rekenmachinekader::getal(tekst);
}

// Points with two decimals, 0 empty.
QString punten(double waarde)
{
    return waarde == 0 ? QString() : rekenmachinekader::patroon(waarde, 2);
}

} // namespace

QString procent(double waarde)
{
    return rekenmachinekader::patroon(waarde, 3);
}

bool is_strafgewicht(const QString& gewicht)
{
    return gewicht == u"-%";
}

Proef proef_van(const tPROEF& proef)
{
    Proef p;
    const int n = rekenmachinekader::aantal_kolommen(proef);
    // Columns 0 to aantal_groep1 - 1 form the technical part and the rest the quality part. With
    // no first group this is -1, so every column counts as quality.
    p.laatste_techkolom = proef.aantal_groep1 - 1;
    p.gewicht.assign(size_t(n), 0);
    p.straf.assign(size_t(n), 0);
    for (int c = 0; c < n; ++c) {
        const QString gewicht = rekenmachinekader::gewicht(proef, c);
        const double w = getal(gewicht);
        p.gewicht[size_t(c)] = w;
        p.straf[size_t(c)] = is_strafgewicht(gewicht);
        // Only a numeric, non-negative weight that is not "-%" adds to its part's sum. A penalty
        // or text weight still lands in gewicht as parsed.
        if (!is_strafgewicht(gewicht) && w >= 0 && conv::is_number(gewicht))
            rekenmachinekader::tel_gewicht_op(c <= p.laatste_techkolom ? p.gewichtsom_tech : p.gewichtsom_kwal, w);
    }
    return p;
}

bool herstel_item(Juryvakken& vakken, const QString& naam, const QString& waarde)
{
    if (naam == u"ts")
        vakken.techstraf = waarde;
    else if (naam == u"t")
        vakken.techsubtotaal = waarde;
    else if (naam == u"a")
        vakken.artsubtotaal = waarde;
    else if (naam == u"m")
        vakken.aftrekperc = waarde;
    else if (naam == u"s")
        vakken.percentage = waarde;
    else
        return false;
    return true;
}

void bereken_subtotalen(Juryvakken& vakken, const Proef& proef, const std::vector<QString>& cijfers, bool volgt_cijfers)
{
    bool gevuld = false;
    double t = 0, q = 0;
    for (size_t c = 0; c < cijfers.size(); ++c) {
        const QString& cel = cijfers[c];
        gevuld = gevuld || !alleen_blanks(cel);
        const double m = getal(cel);
        const bool tech = int(c) <= proef.laatste_techkolom;
        double& som = tech ? t : q;
        // A "-%" column subtracts its mark as a percentage of its part: the mark times the part's
        // weight sum over 10. With a technical weight sum of 200, a mark of 2 takes off 40 points,
        // which bereken_percentage turns back into 2 percent.
        if (c < proef.straf.size() && proef.straf[c])
            som -= m * (tech ? proef.gewichtsom_tech : proef.gewichtsom_kwal) / 10.0;
        else
            som += m * (c < proef.gewicht.size() ? proef.gewicht[c] : 0);
    }
    // Points typed in totals-only mode, or restored, stay until the judge's marks are typed.
    if (!gevuld && !volgt_cijfers)
        return;
    // The technical penalty box is read the same way, as a percentage of the technical weight sum,
    // and it lowers only the technical points.
    t -= getal(vakken.techstraf) * proef.gewichtsom_tech / 10.0;
    vakken.techsubtotaal = punten(t);
    vakken.artsubtotaal = punten(q);
}

void bereken_percentage(Juryvakken& vakken, const Proef& proef)
{
    // A part whose weight sum is 0 has no percentage: it counts as absent.
    const bool t = !vakken.techsubtotaal.trimmed().isEmpty() && proef.gewichtsom_tech != 0;
    const bool q = !vakken.artsubtotaal.trimmed().isEmpty() && proef.gewichtsom_kwal != 0;
    const double straf = getal(vakken.aftrekperc);
    double r = 0;
    // Each part's percentage is its points divided by its weight sum, times 10; with both parts
    // present the result is their mean. Example: 1400 points on a sum of 200 gives 70, and 900 on
    // 100 gives 90, so the mean is 80 before aftrekperc is taken off.
    if (t && q)
        r = (getal(vakken.techsubtotaal) / proef.gewichtsom_tech + getal(vakken.artsubtotaal) / proef.gewichtsom_kwal) / 2 * 10 - straf;
    else if (t)
        r = getal(vakken.techsubtotaal) / proef.gewichtsom_tech * 10 - straf;
    else if (q)
        r = getal(vakken.artsubtotaal) / proef.gewichtsom_kwal * 10 - straf;
    vakken.percentage = (t || q) && r != 0 ? procent(r) : QString();
}

QString omgezet_detail(const QString& detail, const tPROEF& proef, int juryleden)
{
    // The movement count passed is both groups, not aantal_kolommen, so a test naming no groups is
    // compared against 0 rather than 30.
    if (const int p = oude_strafpositie(proef.proefid); !detail.isEmpty() && p > 0)
        return converteer_scorestring_2022(detail, p, proef.aantal_groep1 + proef.aantal_groep2, juryleden);
    return detail;
}

QString converteer_scorestring_2022(const QString& s, int p, int onderdelen, int juryleden)
{
    const QStringList items = s.split(u'\t');
    const auto sleutel_delen = [](const QString& sleutel, int& j, QString& achtervoegsel) {
        // The judge number is the text before "_". The suffix is taken from the third character
        // on, which fits a one-digit judge number.
        j = conv::text_to_int16(sleutel.left(sleutel.indexOf(u'_')).trimmed());
        achtervoegsel = sleutel.mid(2);
    };
    // First pass: the number of judge 1's column items tells the layouts apart. If it equals the
    // test's movement count, the string is already in the present layout and comes back unchanged.
    int aantal = 0;
    for (const QString& item : items) {
        const QString sleutel = codeHippodar::sleutel_van_regel(item);
        int j = 0, kolom = 0;
        QString achtervoegsel;
        sleutel_delen(sleutel, j, achtervoegsel);
        if (!sleutel.isEmpty() && sleutel != u"not" && j == 1 && dressuurdetail::kolom_van(achtervoegsel, kolom))
            ++aantal;
    }
    if (aantal == onderdelen)
        return s;

    QStringList nieuw;
    const int rajl = std::clamp(juryleden, 0, 5);
    for (const QString& item : items) {
        const QString sleutel = codeHippodar::sleutel_van_regel(item);
        if (sleutel.isEmpty())
            continue;
        if (sleutel == u"not") {
            nieuw.append(item);
            continue;
        }
        int j = 0, m = 0;
        QString achtervoegsel;
        sleutel_delen(sleutel, j, achtervoegsel);
        // Items of judges outside 1 to rajl are dropped, as are items without a key and named
        // items other than the four kept ones.
        if (j < 1 || j > rajl)
            continue;
        if (achtervoegsel == u"t" || achtervoegsel == u"a" || achtervoegsel == u"m" || achtervoegsel == u"s") {
            nieuw.append(item);
            continue;
        }
        if (!dressuurdetail::kolom_van(achtervoegsel, m))
            continue;
        const QString waarde = codeHippodar::waarde_van_regel(item);
        // With p = 21, columns 0 to 19 keep their number and column 20 becomes the penalty "ts".
        // Columns from 21 on move down one, so "1_22:6" is stored as "1_21:6".
        const QString nieuw_achtervoegsel =
            m < p - 1 ? QString::number(m) : m == p - 1 ? QStringLiteral("ts") : QString::number(m - 1);
        nieuw.append(QString::number(j) + u'_' + nieuw_achtervoegsel + u':' + waarde);
    }
    return nieuw.join(u'\t');
}

DressuurJurytabel jurywaarden(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving)
{
    const Proef p = proef_van(proef);
    auto jury = jurykader::herstel<Juryvakken>(omgezet_detail(detail, proef, omgeving.juryleden), omgeving,
                                              int(p.gewicht.size()), herstel_item);
    DressuurJurytabel tabel;
    for (int j = 1; j <= jury.aantal; ++j) {
        Juryvakken& vakken = jury.vakken[size_t(j)];
        // In totals-only mode the restored subtotals stand as typed. Otherwise they are recomputed
        // from the marks, though a judge with no marks keeps the restored ones.
        if (!omgeving.totalen_invoeren)
            bereken_subtotalen(vakken, p, jury.cijfers[size_t(j)], false);
        bereken_percentage(vakken, p);
        tabel[size_t(j)].percentage = vakken.percentage;
    }
    jurykader::zet_beslismomenten(tabel, jury, proef);
    return tabel;
}

} // namespace jury2022
