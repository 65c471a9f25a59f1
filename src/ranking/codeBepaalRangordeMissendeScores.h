#pragma once
// The check every save of the working copy makes on jumping and driving rounds.
#include <cstdint>

namespace codeBepaalRangorde {

// Lists every round of the schedule grid that has a time but no penalty points, by rider and
// grid row, in one message box with the given buttons. True when that box was answered Cancel.
// While the box is open a further call (a save on the timer) shows nothing and returns false.
bool check_op_missende_scores(int32_t knoppen);

} // namespace codeBepaalRangorde
