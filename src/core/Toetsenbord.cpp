#include "core/Toetsenbord.h"

#include "platform/KeyState.h"

namespace codeHippodar {

bool numlock_uit()
{
    // Where the window system does not tell, the key counts as off: the state a key has when
    // nothing is known about it.
    return !keystate::numlock_on_or_held().value_or(false);
}

} // namespace codeHippodar
