/*
 * Clears one entry's dressage detail for the schedule and its jumping fields for the round.
 */
#include "ranking/codeHippodarWisScoresCombinatie.h"

#include "core/codeHippodar.h"
#include "model/codeHippodarJuryScorestring.h"
#include "ranking/codeScoresSpringen.h"

namespace codeHippodar {

void wis_scores_combinatie(int32_t inr, int16_t roosternummer, int16_t ronde)
{
    // An entry number outside 0..MAX_INSCHRIJVINGEN clears nothing at all.
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return;
    wis_scores_dressuur(static_cast<int16_t>(inr), roosternummer);
    codeScoresSpringen::wis_scores_springen(inr, ronde);
}

} // namespace codeHippodar
