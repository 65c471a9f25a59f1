#pragma once

namespace codeHippodar {

// True when NumLock is neither switched on nor held down, so that keys of the numeric keypad
// arrive as cursor keys.
bool numlock_uit();

} // namespace codeHippodar
