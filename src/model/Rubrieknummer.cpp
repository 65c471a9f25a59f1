#include "model/Rubrieknummer.h"

#include "core/Conversions.h"
#include "core/Tekstrecords.h"
#include "core/codeHippodar.h"

namespace codeHippodar {

int16_t rubrieknummer(const QString& tekst)
{
    int16_t nummer = 0;
    conv::to_int16(conv::leading_number(tekst), nummer);
    return nummer;
}

int16_t rubrieknummer_van_inschrijving(int32_t inr)
{
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return 0;
    return rubrieknummer(haal_veld(QStringLiteral("rubi"), regelrecords[inr], TAB));
}

} // namespace codeHippodar
