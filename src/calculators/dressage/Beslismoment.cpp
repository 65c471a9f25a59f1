/*
 * Works out dressage tie-break values from a grid of marks. beslismomentwaarde combines the marks
 * that given judge rows hold in one movement's column. beslismomentcijfer reads one judge's mark
 * from a row of marks.
 */
#include "calculators/dressage/Beslismoment.h"
#include "calculators/dressage/Rekenmachinekader.h"

#include "core/Conversions.h"
#include "platform/FlexGrid.h"

std::optional<QString> beslismomentwaarde(const FlexGrid& scores, const QString& beslismoment,
                                          const std::vector<int>& juryleden, int16_t runo)
{
    const double p = conv::leading_number(beslismoment);
    // The range is checked on the unrounded number, so "0.6" is refused even though it would round
    // to column 1.
    if (p < 1 || p > scores.Cols())
        return std::nullopt;
    // 1-based to 0-based: "3" gives column 2, and "2.5" rounds half to even to 2, so column 1.
    const int kolom = int(conv::round_half_even(p)) - 1;
    double som = 0;
    bool ingevuld = false;
    for (const int j : juryleden) {
        const QString cel = scores.TextMatrix(j, kolom);
        // Empty cells add what leading_number reads but still count in k, so the average is over
        // all listed judges.
        ingevuld = ingevuld || !cel.isEmpty();
        som += conv::leading_number(cel);
    }
    const double k = double(juryleden.size());
    if (k < 1 || !ingevuld)
        return QString();
    QString waarde;
    switch (runo) {
    case 0: waarde = conv::number_text(som); break;
    case 1: waarde = rekenmachinekader::patroon(som / k, 2); break;
    case 2: waarde = rekenmachinekader::patroon(som / k * 10, 2); break;
    default: break;
    }
    // A notation outside 0..2 gives an empty text; otherwise any comma the formatting produced
    // becomes a point.
    return waarde.replace(u',', u'.');
}

QString beslismomentcijfer(const std::vector<QString>& cijfers, const QString& beslismoment)
{
    if (beslismoment.isEmpty())
        return {};
    // "3" gives index 2; "0" gives -1 and returns empty.
    const double kolom = conv::round_half_even(conv::leading_number(beslismoment) - 1);
    if (kolom < 0 || kolom >= double(cijfers.size()))
        return {};
    return cijfers[size_t(kolom)];
}
