#pragma once
#include <optional>

namespace codeHippodar {

// True when NumLock is neither switched on nor held down, so that keys of the numeric keypad
// arrive as cursor keys.
bool numlock_uit();

// True when NumLock is on (or its key is held down): the complement of numlock_uit.
bool numlock_aan();

// Tests set the state the window system would report (the offscreen platform cannot tell);
// nothing goes back to asking the window system.
void zet_numlock_voor_test(std::optional<bool> aan);

} // namespace codeHippodar
