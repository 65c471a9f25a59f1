#include "ranking/codeBepaalRangordeSorteerkolom.h"

#include "core/codeHippodarRoostergrids.h"

#include <algorithm>
#include <vector>

namespace codeBepaalRangorde {

// The rows are placed one position after another: the first row not yet placed stays there unless
// a filled row ranks ahead of it. Filled rows therefore come in stable sorted order, and an empty
// first row holds its place against every filled value that does not pass the 30000 mark.
void sorteer_kolom(int16_t kolom, const QString& richting)
{
    codeHippodar::Sorteertabel& tabel = codeHippodar::grdBepaalVolgorde();
    const int n = tabel.Rows();
    if (n < 2 || kolom < 0 || kolom >= codeHippodar::Sorteertabel::KOLOMMEN)
        return;
    const bool aflopend = richting == u"aflopend";
    auto voor = [&](double x, double y) { return aflopend ? x > y : x < y; };
    const double leeg_waarde = aflopend ? -30000.0 : 30000.0;

    std::vector<int> gevuld;
    gevuld.reserve(static_cast<size_t>(n));
    for (int rij = 0; rij < n; ++rij)
        if (!tabel.leeg(rij, kolom))
            gevuld.push_back(rij);
    std::stable_sort(gevuld.begin(), gevuld.end(),
                     [&](int x, int y) { return voor(tabel.getal(x, kolom), tabel.getal(y, kolom)); });

    std::vector<char> geplaatst(static_cast<size_t>(n), 0);
    std::vector<int> volgorde;
    volgorde.reserve(static_cast<size_t>(n));
    size_t volgende_gevuld = 0;
    int eerste = 0;
    while (volgorde.size() < static_cast<size_t>(n)) {
        while (geplaatst[static_cast<size_t>(eerste)])
            ++eerste;
        int rij = eerste;
        const bool gevuld_eerst = volgende_gevuld < gevuld.size() &&
                                  voor(tabel.getal(gevuld[volgende_gevuld], kolom), leeg_waarde);
        if (!tabel.leeg(eerste, kolom) || gevuld_eerst)
            rij = gevuld[volgende_gevuld++];
        geplaatst[static_cast<size_t>(rij)] = 1;
        volgorde.push_back(rij);
    }
    tabel.herschik(volgorde);
}

} // namespace codeBepaalRangorde
