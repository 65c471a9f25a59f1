/*
 * Computes one judge's figures for the free-test calculator and restores the judges of a stored
 * detail string. Columns up to laatste_paardkolom belong to the horse group, the columns after it
 * to the rider group. proef_van keeps each weight as text, because "-%" marks a penalty column,
 * and sums the weights of each group. bereken turns the marks into group points, a score in
 * percent and a final percentage less the deduction. jurywaarden restores each judge through
 * herstel_item, runs bereken for judges 1 to the restored count, and fills the table's percentage
 * and technical subtotal.
 */
#include "calculators/dressage/VrijeProefjury.h"

#include "calculators/dressage/Jurykader.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "model/tPROEF.h"

namespace vrijeproefjury {

namespace {

double getal(const QString& tekst)
{
    return rekenmachinekader::getal(tekst);
}

// Every figure of this calculator: two decimals, 0 shown empty.
QString figuur(double waarde)
{
    return waarde == 0 ? QString() : rekenmachinekader::patroon(waarde, 2);
}

} // namespace

Proef proef_van(const tPROEF& proef)
{
    Proef p;
    const int n = rekenmachinekader::aantal_kolommen(proef);
    // With aantal_groep1 at 0 this is -1, and every column falls in the rider group.
    p.laatste_paardkolom = proef.aantal_groep1 - 1;
    p.gewichten.reserve(size_t(n));
    for (int c = 0; c < n; ++c) {
        p.gewichten.push_back(rekenmachinekader::gewicht(proef, c));
        // Each weight is added to the sum of the group its column falls in.
        rekenmachinekader::tel_gewicht_op(c > p.laatste_paardkolom ? p.gewichtsom_ruiter : p.gewichtsom_paard,
                                          getal(p.gewichten.back()));
    }
    return p;
}

bool herstel_item(Juryvakken& vakken, const QString& naam, const QString& waarde)
{
    if (naam == u"m")
        vakken.aftrek = waarde;
    else if (naam == u"s")
        vakken.percentage = waarde;
    else
        return false;
    return true;
}

void bereken(Juryvakken& vakken, const Proef& proef, const std::vector<QString>& cijfers)
{
    double paard = 0, ruiter = 0;
    // Only columns that have both a mark and a weight are counted.
    for (size_t c = 0; c < cijfers.size() && c < proef.gewichten.size(); ++c) {
        const double m = getal(cijfers[c]);
        const bool paardgroep = int(c) <= proef.laatste_paardkolom;
        double& som = paardgroep ? paard : ruiter;
        if (proef.gewichten[c] == u"-%")
            som -= m * (paardgroep ? proef.gewichtsom_paard : proef.gewichtsom_ruiter) / 10.0;
        else
            som += m * getal(proef.gewichten[c]);
    }
    const int gewichtsom = proef.gewichtsom_paard + proef.gewichtsom_ruiter;
    // Without weights there is no percentage: every figure stays empty.
    const double score = gewichtsom != 0 ? (paard + ruiter) * 10 / gewichtsom : 0;
    const double eind = gewichtsom != 0 ? score - getal(vakken.aftrek) : 0;
    vakken.techsubtotaal = gewichtsom != 0 ? figuur(paard) : QString();
    vakken.artsubtotaal = gewichtsom != 0 ? figuur(ruiter) : QString();
    vakken.percsubtotaal = figuur(score);
    vakken.percentage = figuur(eind);
}

DressuurJurytabel jurywaarden(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving)
{
    const Proef p = proef_van(proef);
    auto jury = jurykader::herstel<Juryvakken>(detail, omgeving, int(p.gewichten.size()), herstel_item);
    DressuurJurytabel tabel;
    for (int j = 1; j <= jury.aantal; ++j) {
        Juryvakken& vakken = jury.vakken[size_t(j)];
        bereken(vakken, p, jury.cijfers[size_t(j)]);
        // The stored "s" item restored by herstel_item is replaced here by the recomputed
        // percentage.
        tabel[size_t(j)].percentage = vakken.percentage;
        tabel[size_t(j)].tech_subtotaal = vakken.techsubtotaal;
    }
    jurykader::zet_beslismomenten(tabel, jury, proef);
    return tabel;
}

} // namespace vrijeproefjury
