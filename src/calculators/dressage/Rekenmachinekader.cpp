#include "calculators/dressage/Rekenmachinekader.h"

#include "core/Roostergrids.h"
#include "core/codeHippodar.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"

namespace rekenmachinekader {

QString titel(const QString& naam)
{
    const QString via = codeHippodar::proeven_uit_rooster ? QStringLiteral(" via Hoofdprogramma") : QString();
    return naam + QStringLiteral(" (") + codeHippodar::proevenlijst_naam + via + u')';
}

QString naamregel(int rij)
{
    const FlexGrid& rooster = codeHippodar::grdRooster();
    const auto& k = codeHippodar::kolommen;
    return rooster.TextMatrix(rij, k.ruiter) + QStringLiteral(", ") + rooster.TextMatrix(rij, k.paard) +
           QStringLiteral(", ") + rooster.TextMatrix(rij, k.vereniging);
}

QString vorig_totaal(int rij)
{
    return codeHippodar::grdRooster().TextMatrix(rij, codeHippodar::kolommen.a[1]);
}

QString jurylabel(int jurylid)
{
    if (jurylid < 1 || jurylid > 5)
        return {};
    const auto& info = codeHippodar::roosterinfo;
    return info.rjp[size_t(jurylid)] + u' ' + info.rjn[size_t(jurylid)];
}

bool geldig_inr(int16_t inr)
{
    return inr >= 0 && inr <= codeHippodar::MAX_INSCHRIJVINGEN;
}

} // namespace rekenmachinekader
