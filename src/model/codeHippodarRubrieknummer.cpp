/*
 * Reads an entry's class number from the "rubi" field of its record. Entry numbers outside
 * 0..MAX_INSCHRIJVINGEN give 0 without touching the records.
 */
#include "model/codeHippodarRubrieknummer.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"

namespace codeHippodar {

int16_t rubrieknummer_van_inschrijving(int32_t inr)
{
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return 0;
    return conv::text_to_int16(haal_veld(QStringLiteral("rubi"), regelrecords[inr], TAB));
}

} // namespace codeHippodar
