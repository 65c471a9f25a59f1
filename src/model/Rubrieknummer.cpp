/*
 * Reads an entry's class number from the `rubi` field of its text record, with 0 for entry numbers
 * outside 0..MAX_INSCHRIJVINGEN.
 */
#include "model/Rubrieknummer.h"

#include "core/Conversions.h"
#include "core/Tekstrecords.h"
#include "core/codeHippodar.h"

namespace codeHippodar {

int16_t rubrieknummer_van_inschrijving(int32_t inr)
{
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return 0;
    return conv::text_to_int16(haal_veld(QStringLiteral("rubi"), regelrecords[inr], TAB));
}

} // namespace codeHippodar
