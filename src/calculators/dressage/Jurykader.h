#pragma once
// What the judges' values of every calculator (its jurywaarden) share: each judge's marks and other
// items restored from the entry's detail string as the calculator restores them, and each judge's
// marks of the test's tie-break movements.
#include "calculators/dressage/Dressuurdetail.h"
#include "model/codeHippodarDressuurRekenmachine.h"

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

struct tPROEF;

namespace jurykader {

// Index j: judge j.
template <class Juryvakken>
struct Juryleden {
    int aantal = 0;                              // the environment's judges, at most five
    std::array<Juryvakken, 6> vakken;            // the boxes the calculator keeps per judge
    std::array<std::vector<QString>, 6> cijfers; // the marks, a column per movement
};

// herstel_item(vakken, naam, waarde) keeps an item the calculator keeps in a box and returns false
// for any other.
template <class Juryvakken, class HerstelItem>
Juryleden<Juryvakken> herstel(const QString& detail, const DressuurRekenomgeving& omgeving, int kolommen, HerstelItem herstel_item)
{
    Juryleden<Juryvakken> jury;
    jury.aantal = std::clamp(omgeving.juryleden, 0, 5);
    for (int j = 1; j <= jury.aantal; ++j)
        jury.cijfers[size_t(j)].resize(size_t(std::max(kolommen, 0)));
    dressuurdetail::herstel(
        dressuurdetail::lees(detail), jury.aantal, kolommen,
        [&](int j, int kolom, const QString& waarde) { jury.cijfers[size_t(j)][size_t(kolom)] = waarde; },
        [&](int j, const QString& naam, const QString& waarde) { return herstel_item(jury.vakken[size_t(j)], naam, waarde); });
    return jury;
}

// A judge's marks of the test's two tie-break movements.
std::array<QString, 2> beslismomenten(const std::vector<QString>& cijfers, const tPROEF& proef);

// Each judge's marks of the test's two tie-break movements.
template <class Juryvakken>
void zet_beslismomenten(DressuurJurytabel& tabel, const Juryleden<Juryvakken>& jury, const tPROEF& proef)
{
    for (int j = 1; j <= jury.aantal; ++j)
        tabel[size_t(j)].beslismoment = beslismomenten(jury.cijfers[size_t(j)], proef);
}

} // namespace jurykader
