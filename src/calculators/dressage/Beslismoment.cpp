#include "calculators/dressage/Beslismoment.h"

#include "core/Conversions.h"
#include "platform/FlexGrid.h"

std::optional<QString> beslismomentwaarde(const FlexGrid& scores, const QString& beslismoment,
                                          const std::vector<int>& juryleden, int16_t runo)
{
    const double p = conv::leading_number(beslismoment);
    if (p < 1 || p > scores.Cols())
        return std::nullopt;
    const int kolom = int(conv::round_half_even(p)) - 1;
    double som = 0;
    bool ingevuld = false;
    for (const int j : juryleden) {
        const QString cel = scores.TextMatrix(j, kolom);
        ingevuld = ingevuld || !cel.isEmpty();
        som += conv::leading_number(cel);
    }
    const double k = double(juryleden.size());
    if (k < 1 || !ingevuld)
        return QString();
    QString waarde;
    switch (runo) {
    case 0: waarde = conv::number_text(som); break;
    case 1: waarde = conv::format_pattern(som / k, QStringLiteral("0.00")); break;
    case 2: waarde = conv::format_pattern(som / k * 10, QStringLiteral("0.00")); break;
    default: break;
    }
    return waarde.replace(u',', u'.');
}
