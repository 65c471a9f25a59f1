#pragma once
// The column sort of the ranking's sort table (core/codeHippodarSorteertabel.h), and the same rule
// for any other table of number-read text cells (the ranks per judge).
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace codeBepaalRangorde {

// Sorts the rows of the sort table on one column, "aflopend" descending and any other text
// ascending, by the number of each cell; equal numbers keep their order. An empty cell counts as
// 30000 (ascending) or -30000 (descending), but only while it is the first row not yet placed:
// no value is ever taken from behind it that does not go ahead of that, so empty cells end
// behind every value short of 30000 (-30000) and in their own order.
void sorteer_kolom(int16_t kolom, const QString& richting);

// The order sorteer_kolom gives n rows whose cell is empty (leeg(rij)) or reads getal(rij):
// position i receives the row that stood at the i-th entry. The rows are placed one position
// after another: the first row not yet placed stays there unless a filled row ranks ahead of it.
// Filled rows therefore come in stable sorted order, and an empty first row holds its place
// against every filled value that does not pass the 30000 mark.
template <class Leeg, class Getal>
std::vector<int> kolomvolgorde(int n, Leeg leeg, Getal getal, bool aflopend)
{
    auto voor = [&](double x, double y) { return aflopend ? x > y : x < y; };
    const double leeg_waarde = aflopend ? -30000.0 : 30000.0;

    std::vector<int> gevuld;
    gevuld.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int rij = 0; rij < n; ++rij)
        if (!leeg(rij))
            gevuld.push_back(rij);
    std::stable_sort(gevuld.begin(), gevuld.end(), [&](int x, int y) { return voor(getal(x), getal(y)); });

    std::vector<char> geplaatst(static_cast<size_t>(std::max(n, 0)), 0);
    std::vector<int> volgorde;
    volgorde.reserve(static_cast<size_t>(std::max(n, 0)));
    size_t volgende_gevuld = 0;
    int eerste = 0;
    while (volgorde.size() < static_cast<size_t>(std::max(n, 0))) {
        while (geplaatst[static_cast<size_t>(eerste)])
            ++eerste;
        int rij = eerste;
        const bool gevuld_eerst = volgende_gevuld < gevuld.size() && voor(getal(gevuld[volgende_gevuld]), leeg_waarde);
        if (!leeg(eerste) || gevuld_eerst)
            rij = gevuld[volgende_gevuld++];
        geplaatst[static_cast<size_t>(rij)] = 1;
        volgorde.push_back(rij);
    }
    return volgorde;
}

} // namespace codeBepaalRangorde
