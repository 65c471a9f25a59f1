/*
 * Implements one judge's freestyle arithmetic on strings. proef_van reduces a test record to
 * weights, part sums and penalty types. herstel_item maps stored items into a Juryvakken.
 * bereken_subtotalen and bereken_percentage turn marks and penalties into points and a percentage.
 * jurywaarden chains these steps without a window: it builds the Proef, converts an older 2022
 * sheet through omgezet_detail, and restores the judges with jurykader::herstel and herstel_item.
 * For each judge it then recomputes the subtotals unless totals are entered by hand, always
 * recomputes the percentage, and finally sets the decision values. Numbers travel as text
 * throughout: waarde reads them, and f1 and f3 write them.
 */
#include "calculators/freestyle/Kurjury.h"

#include "calculators/dressage/Jurykader.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "core/Conversions.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/tPROEF.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace kurjury {

namespace {

// The 2022 freestyle tests whose older sheets hold the two part penalties among the marks.
struct Conversie2022 {
    // The test code is compared upper-case. The two numbers are the 1-based mark columns that hold
    // the technical and artistic penalties on the older sheet.
    const char16_t* code;
    int16_t techstraf, artstraf;
};
constexpr std::array<Conversie2022, 6> conversies_2022{{{u"GPF-22", 17, 23},
                                                        {u"INT-1F-22", 16, 22},
                                                        {u"INT-FAB-22", 17, 23},
                                                        {u"JUN-F-22", 17, 23},
                                                        {u"PON-F-22", 16, 22},
                                                        {u"ZZZ-K-22", 16, 22}}};

// Key and value of an item, and for a judge's item the judge and the name after "_".
struct Item {
    QString sleutel, waarde, naam;
    int jurylid = 0;
    bool van_jury = false;
};

// For a key such as "1_t", the text before "_" gives judge 1, and the name is the key from its
// third character on, here "t". A key without "_" is not a judge's item.
Item splits(const QString& tekst)
{
    Item item;
    item.sleutel = codeHippodar::sleutel_van_regel(tekst);
    item.waarde = codeHippodar::waarde_van_regel(tekst);
    const qsizetype streep = item.sleutel.indexOf(u'_');
    if (streep >= 0) {
        item.van_jury = true;
        item.jurylid = conv::text_to_int16(item.sleutel.left(streep).trimmed());
        item.naam = item.sleutel.mid(2);
    }
    return item;
}

} // namespace

double waarde(const QString& tekst)
{
    // A value with a comma is read with a dot instead, so "7,5" gives 7.5.
    if (!tekst.contains(u','))
        return rekenmachinekader::getal(tekst);
    QString t = tekst;
    return conv::leading_number(t.replace(u',', u'.'));
}

QString f1(double v)
{
    // A zero prints as empty, so a zero subtotal shows as a blank box.
    return v == 0 ? QString() : rekenmachinekader::vast(v, 1);
}

QString f3(double v)
{
    return rekenmachinekader::vast(v, 3);
}

Proef proef_van(const tPROEF& proef, Uitvoering uitvoering)
{
    const bool kur2 = uitvoering == Uitvoering::Kur2;
    Proef p;
    p.uitvoering = uitvoering;
    // The penalty types come only from a Kur2 test. For Kur1 all three stay empty, so no penalty
    // box applies.
    p.strafsoort_tech = kur2 ? proef.groep1_totaal.trimmed() : QString();
    p.strafsoort_art = kur2 ? proef.groep2_totaal.trimmed() : QString();
    p.strafsoort_totaal = kur2 ? proef.straf_soort.trimmed().toLower() : QString();
    // The technical part is columns 0 to aantal_groep1 - 1, zero-based. The weight record is read
    // from index 1, which is why c + 1 is used.
    p.laatste_techkolom = int16_t(proef.aantal_groep1 - 1);
    const int n = std::min(rekenmachinekader::aantal_kolommen(proef), MAX_KOLOMMEN);
    p.gewichten.assign(size_t(n), QString());
    p.gewichtwaarden.assign(size_t(n), 0);
    p.procentkolom.assign(size_t(n), false);
    for (int c = 0; c < n; ++c) {
        const QString& gewicht = proef.gewicht[size_t(c + 1)];
        const double w = waarde(gewicht);
        p.gewichten[size_t(c)] = gewicht;
        p.gewichtwaarden[size_t(c)] = w;
        p.procentkolom[size_t(c)] = gewicht == u"-%";
        if (is_strafkolom(p, c))
            continue;
        // The sums are whole numbers after every addition, halves to even.
        int16_t& som = c <= p.laatste_techkolom ? p.techgewicht : p.artgewicht;
        int16_t nieuw = som;
        if (conv::to_int16(conv::round_half_even(som + w), nieuw))
            som = nieuw;
    }
    return p;
}

bool is_strafkolom(const Proef& proef, int kolom)
{
    if (kolom < 0 || size_t(kolom) >= proef.gewichten.size())
        return false;
    // This relies on procentkolom and gewichtwaarden having the same length as gewichten, which
    // proef_van ensures.
    return proef.procentkolom[size_t(kolom)] || proef.gewichtwaarden[size_t(kolom)] < 0;
}

bool herstel_item(Juryvakken& vakken, Uitvoering uitvoering, const QString& naam, const QString& w)
{
    const bool kur2 = uitvoering == Uitvoering::Kur2;
    // "m" holds the overall penalty in Kur2 and the deduction in Kur1. "ts" and "as" are kept only
    // in Kur2. Any other name returns false.
    if (naam == u"t")
        vakken.techsubtotaal = w;
    else if (naam == u"a")
        vakken.artsubtotaal = w;
    else if (naam == u"s")
        vakken.percentage = w;
    else if (naam == u"m")
        (kur2 ? vakken.straf : vakken.aftrek) = w;
    else if (naam == u"o") {
        // For Kur1 any nonzero value counts as a time fault. For Kur2 only exactly 1 sets the
        // artistic penalty to "0.5".
        const int aan = waarde(w) == 1 ? 1 : 0;
        if (!kur2)
            vakken.tijdsoverschrijding = waarde(w) != 0 ? 1 : 0;
        else if (aan)
            vakken.artstraf = QStringLiteral("0.5");
    } else if (kur2 && naam == u"ts")
        vakken.techstraf = w;
    else if (kur2 && naam == u"as")
        vakken.artstraf = w;
    else
        return false;
    return true;
}

void bereken_subtotalen(Juryvakken& vakken, const Proef& proef, const std::vector<QString>& cijfers, bool cijfer_getypt)
{
    const bool kur1 = proef.uitvoering == Uitvoering::Kur1;
    bool gevuld = false;
    double t = 0, a = 0;
    // Only columns present in both the marks and the weights count, and empty cells are skipped.
    for (size_t c = 0; c < cijfers.size() && c < proef.gewichten.size(); ++c) {
        const QString& cel = cijfers[c];
        if (cel.isEmpty())
            continue;
        gevuld = true;
        const double m = waarde(cel);
        const bool tech = int(c) <= proef.laatste_techkolom;
        double& som = tech ? t : a;
        if (proef.procentkolom[c]) {
            // Kur1: the mark is a percentage off the part; Kur2: the column adds nothing.
            if (kur1)
                som -= m * (tech ? proef.techgewicht : proef.artgewicht) / 10.0;
        } else {
            som += m * proef.gewichtwaarden[c];
        }
    }
    // A judge with no mark and no typed entry keeps the stored subtotals untouched.
    if (!gevuld && !cijfer_getypt)
        return;
    if (kur1) {
        if (vakken.tijdsoverschrijding == 1)
            a -= 0.5 * proef.artgewicht / 10.0;
    } else {
        // An "@" penalty is taken off as it stands, and a "%" penalty as a percentage of the
        // part's weight sum. With 2 and techgewicht 100, "%" takes off 20 points. Any other type
        // takes nothing off.
        const auto straf = [](double& som, const QString& soort, const QString& vak, int16_t gewichtsom) {
            const double p = waarde(vak);
            if (soort == u"@")
                som -= p;
            else if (soort == u"%")
                som -= p * gewichtsom / 10.0;
        };
        straf(t, proef.strafsoort_tech, vakken.techstraf, proef.techgewicht);
        straf(a, proef.strafsoort_art, vakken.artstraf, proef.artgewicht);
    }
    vakken.techsubtotaal = f1(t);
    vakken.artsubtotaal = f1(a);
}

void bereken_percentage(Juryvakken& vakken, const Proef& proef)
{
    // Without weights in a part there is no percentage.
    if (proef.techgewicht == 0 || proef.artgewicht == 0) {
        vakken.percentage.clear();
        return;
    }
    // This is the mean of the two part percentages. Technical 700 / 100 and artistic 480 / 60 give
    // (7 + 8) / 2 * 10 = 75.
    double q = (waarde(vakken.techsubtotaal) / proef.techgewicht + waarde(vakken.artsubtotaal) / proef.artgewicht) / 2 * 10;
    // Kur1 takes off the deduction box. Kur2 takes off the overall penalty here only when its type
    // is "p".
    if (proef.uitvoering == Uitvoering::Kur1)
        q -= waarde(vakken.aftrek);
    else if (proef.strafsoort_totaal == u"p")
        q -= waarde(vakken.straf);
    vakken.percentage = q == 0 ? QString() : f3(q);
}

QString omgezet_detail(const QString& detail, const tPROEF& proef, Uitvoering uitvoering, int juryleden)
{
    // Only a non-empty Kur2 sheet whose test code is in the table is rewritten. Every other detail
    // string is returned unchanged.
    if (detail.isEmpty() || uitvoering != Uitvoering::Kur2)
        return detail;
    QString s = detail;
    const QString code = proef.proefid.toUpper();
    for (const Conversie2022& c : conversies_2022)
        if (code == QString::fromUtf16(c.code))
            s = converteer_scores_2022(s, c.techstraf, c.artstraf, proef.aantal_groep1 + proef.aantal_groep2, juryleden);
    return s;
}

QString converteer_scores_2022(const QString& scores, int16_t techstraf_onderdeel, int16_t artstraf_onderdeel,
                               int aantal_onderdelen, int rajl)
{
    QString tekst = scores;
    const QStringList regels = tekst.split(u'\t');
    // A sheet is already in the present layout when judge 1 has exactly one mark per movement of
    // both parts. In that case it is returned as it was.
    int cijfers_jury1 = 0;
    int kolom = 0;
    for (const QString& regel : regels) {
        const Item item = splits(regel);
        if (item.van_jury && item.jurylid == 1 && dressuurdetail::kolom_van(item.naam, kolom))
            ++cijfers_jury1;
    }
    if (cijfers_jury1 == aantal_onderdelen)
        return scores;

    const int t = techstraf_onderdeel, a = artstraf_onderdeel;
    QString nieuw;
    for (const QString& regel : regels) {
        const Item item = splits(regel);
        if (item.sleutel.isEmpty())
            continue;
        // Notes and the items t, a, m and s are carried over unchanged. Keys outside judges
        // 1..rajl and judge names that are not mark columns are dropped.
        if (item.sleutel == u"not") {
            nieuw += u'\t' + regel;
            continue;
        }
        if (!item.van_jury || item.jurylid < 1 || item.jurylid > rajl)
            continue;
        if (item.naam == u"t" || item.naam == u"a" || item.naam == u"m" || item.naam == u"s") {
            nieuw += u'\t' + regel;
            continue;
        }
        if (!dressuurdetail::kolom_van(item.naam, kolom))
            continue;
        QString naam;
        // With GPF-22 (17 and 23), column 16 becomes "ts" and columns 17 to 21 move down one.
        // Column 22 becomes "as", and every later column moves down two.
        if (kolom < t - 1)
            naam = item.naam;
        else if (kolom == t - 1)
            naam = QStringLiteral("ts");
        else if (kolom < a - 1)
            naam = QString::number(kolom - 1);
        else if (kolom == a - 1)
            naam = QStringLiteral("as");
        else
            naam = QString::number(kolom - 2);
        nieuw += u'\t' + QString::number(item.jurylid) + u'_' + naam + u':' + item.waarde;
    }
    // Every kept item was written with a leading tab, so the first one is cut off.
    return nieuw.mid(1);
}

DressuurJurytabel jurywaarden(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving,
                              Uitvoering uitvoering)
{
    const Proef p = proef_van(proef, uitvoering);
    // The judge count is clamped to 0..5 before the sheet is converted.
    const int juryleden = std::clamp(omgeving.juryleden, 0, 5);
    auto jury = jurykader::herstel<Juryvakken>(omgezet_detail(detail, proef, uitvoering, juryleden), omgeving,
                                           int(p.gewichten.size()),
                                           [uitvoering](Juryvakken& vakken, const QString& naam, const QString& waarde) {
                                               return herstel_item(vakken, uitvoering, naam, waarde);
                                           });
    DressuurJurytabel tabel;
    for (int j = 1; j <= jury.aantal; ++j) {
        Juryvakken& vakken = jury.vakken[size_t(j)];
        // When totals are entered by hand, the stored subtotals stand. The percentage is still
        // recomputed from them.
        if (!omgeving.totalen_invoeren)
            bereken_subtotalen(vakken, p, jury.cijfers[size_t(j)], false);
        bereken_percentage(vakken, p);
        tabel[size_t(j)].percentage = vakken.percentage;
        tabel[size_t(j)].art_subtotaal = vakken.artsubtotaal;
    }
    jurykader::zet_beslismomenten(tabel, jury, proef);
    return tabel;
}

} // namespace kurjury
