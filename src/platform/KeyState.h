#pragma once
// The state of lock keys, read from the window system.
#include <optional>

namespace keystate {

// True when NumLock is switched on or its key is held down, false when neither; no value when
// the window system does not tell (not X11, or no display, as on the offscreen platform).
std::optional<bool> numlock_on_or_held();

} // namespace keystate
