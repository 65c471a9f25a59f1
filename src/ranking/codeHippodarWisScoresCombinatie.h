#pragma once
// Clearing the calculator details of an entry when the secretary removes a result in the grid
// and confirms that the calculator's marks go too.
#include <cstdint>

namespace codeHippodar {

// Empties the entry's whole dressage detail and the jumping fields of the round; the schedule
// number is passed on to the dressage store.
void wis_scores_combinatie(int32_t inr, int16_t roosternummer, int16_t ronde);

} // namespace codeHippodar
