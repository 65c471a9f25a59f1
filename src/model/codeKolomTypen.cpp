/*
 * Maps each result method and score-column position to the kind of value it holds, built from a
 * table of six letters per method. vul_kolomtypen translates letter k-1 of the method's string
 * into position k. bepaal_kolomtype refills the table on each call, then finds the column's
 * position by searching kolommen.a.
 */
#include "model/codeKolomTypen.h"

#include "core/codeHippodar.h"

namespace codeKolomTypen {

std::array<std::array<QString, 7>, 24> kolomtypen;

namespace {

// One letter per score column: P punten, S strafpunten, T tijd, - none.
constexpr const char* TABEL[24] = {
    "PPPP--", // 0
    "SPSP--", // 1
    "STST--", // 2
    "PTPT--", // 3
    "TT----", // 4
    "STTT--", // 5
    "STSTST", // 6
    "PPPP--", // 7
    "STST--", // 8
    "STSTST", // 9
    "STST--", // 10
    "STSTSP", // 11
    "PPPP--", // 12
    "PPPP--", // 13
    "SPSPSP", // 14
    "PPPP--", // 15
    "SPSP--", // 16
    "PTST--", // 17
    "TTTTTT", // 18
    "SPST--", // 19
    "STTT--", // 20
    "------", // 21
    "------", // 22
    "PTPT--", // 23
};

QString soort(char letter)
{
    switch (letter) {
    case 'P': return QStringLiteral("punten");
    case 'S': return QStringLiteral("strafpunten");
    case 'T': return QStringLiteral("tijd");
    default: return {};
    }
}

} // namespace

void vul_kolomtypen()
{
    for (size_t methode = 0; methode < kolomtypen.size(); ++methode)
        for (size_t k = 1; k <= 6; ++k)
            kolomtypen[methode][k] = soort(TABEL[methode][k - 1]);
}

QString bepaal_kolomtype(int16_t methode, int16_t kolom)
{
    vul_kolomtypen();
    if (methode < 0 || methode > 23)
        return {};
    // The first position whose grid column matches decides; a column in none of a(1..6) gives
    // empty.
    for (size_t k = 1; k <= 6; ++k)
        if (codeHippodar::kolommen.a[k] == kolom)
            return kolomtypen[size_t(methode)][k];
    return {};
}

void reset_kolomtypen()
{
    for (auto& rij : kolomtypen)
        rij.fill(QString());
}

} // namespace codeKolomTypen
