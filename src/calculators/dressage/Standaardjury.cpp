/*
 * Computes one judge's amounts for the calculator of the standard tests and restores the judges of
 * a stored detail string. proef_van reads the weight of each movement column and whether the test
 * has a percent deduction. reken sums the weighted marks, subtracts the absolute deduction to give
 * the subtotal, then subtracts the percent deduction as a share of the maximum to give the total.
 * zet_totaal derives the percentage from that total. jurywaarden restores each judge with
 * herstel_item as the callback, runs reken unforced for judges 1 to the restored count, and fills
 * the table's percentages and decision moments.
 */
#include "calculators/dressage/Standaardjury.h"

#include "calculators/dressage/Jurykader.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "model/tPROEF.h"

namespace standaardjury {

namespace {

// A judge's amount: empty for 0.
QString bedragtekst(double bedrag)
{
    // The 0 test is exact, so only an amount of exactly zero gives an empty box.
    return bedrag == 0 ? QString() : rekenmachinekader::getaltekst(bedrag);
}

} // namespace

Proef proef_van(const tPROEF& proef)
{
    Proef p;
    const int n = rekenmachinekader::aantal_kolommen(proef);
    p.gewichten.reserve(size_t(n));
    for (int c = 0; c < n; ++c)
        p.gewichten.push_back(rekenmachinekader::getal(rekenmachinekader::gewicht(proef, c)));
    p.procentaftrek = proef.straf_procent;
    return p;
}

void zet_totaal(Juryvakken& vakken, const QString& tekst, int16_t max_punten)
{
    vakken.totaal = tekst;
    QString t = tekst.trimmed();
    if (t.isEmpty()) {
        vakken.percentage.clear();
        return;
    }
    // A total typed with a decimal comma, such as "12,5", is read as 12.5.
    t.replace(u',', u'.');
    // With a maximum of 200 and a total of 150 the percentage is 100 * 150 / 200 = 75, formatted
    // with patroon at 3.
    if (max_punten != 0)
        vakken.percentage = rekenmachinekader::patroon(100 * rekenmachinekader::getal(t) / max_punten, 3);
}

bool herstel_item(Juryvakken& vakken, const Proef& proef, const QString& naam, const QString& waarde, int16_t max_punten)
{
    if (naam == u"m")
        vakken.aftrek = waarde;
    else if (naam == u"n") {
        // An "n" item of a test without percent deduction is dropped but still counts as kept, so
        // it is never read as a movement column.
        if (proef.procentaftrek)
            vakken.aftrekperc = waarde;
    } else if (naam == u"s")
        zet_totaal(vakken, waarde, max_punten);
    else
        return false;
    return true;
}

void reken(Juryvakken& vakken, const Proef& proef, const std::vector<QString>& cijfers, int16_t max_punten, bool geforceerd)
{
    double bedrag = 0;
    bool gevuld = false;
    for (size_t c = 0; c < cijfers.size(); ++c) {
        if (!cijfers[c].isEmpty()) {
            gevuld = true;
            // A mark in a column beyond the test's weights counts with weight 0. Example: marks
            // "7" and "8" at weights 2 and 1 give 22.
            bedrag += rekenmachinekader::getal(cijfers[c]) * (c < proef.gewichten.size() ? proef.gewichten[c] : 0);
        }
    }
    bedrag -= rekenmachinekader::getal(vakken.aftrek);
    // A row without any mark keeps its earlier subtotal and total unless forced.
    if (gevuld || geforceerd)
        vakken.subtotaal = bedragtekst(bedrag);
    if (proef.procentaftrek)
        bedrag -= rekenmachinekader::getal(vakken.aftrekperc) / 100 * max_punten;
    if (gevuld || geforceerd)
        zet_totaal(vakken, bedragtekst(bedrag), max_punten);
}

DressuurJurytabel jurywaarden(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving)
{
    const Proef p = proef_van(proef);
    auto jury = jurykader::herstel<Juryvakken>(detail, omgeving, int(p.gewichten.size()),
                                              [&](Juryvakken& vakken, const QString& naam, const QString& waarde) {
                                                  return herstel_item(vakken, p, naam, waarde, proef.max_punten);
                                              });
    DressuurJurytabel tabel;
    // Index 0, the control line, is not computed.
    for (int j = 1; j <= jury.aantal; ++j) {
        Juryvakken& vakken = jury.vakken[size_t(j)];
        reken(vakken, p, jury.cijfers[size_t(j)], proef.max_punten, false);
        tabel[size_t(j)].percentage = vakken.percentage;
    }
    jurykader::zet_beslismomenten(tabel, jury, proef);
    return tabel;
}

} // namespace standaardjury
