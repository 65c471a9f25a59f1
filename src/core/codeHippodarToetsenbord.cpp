#include "core/codeHippodarToetsenbord.h"

#include "platform/KeyState.h"

namespace codeHippodar {

namespace {
std::optional<bool> numlock_test;
}

bool numlock_uit()
{
    return !numlock_aan();
}

bool numlock_aan()
{
    if (numlock_test)
        return *numlock_test;
    // Where the window system does not tell, the key counts as off: the state a key has when
    // nothing is known about it.
    return keystate::numlock_on_or_held().value_or(false);
}

void zet_numlock_voor_test(std::optional<bool> aan)
{
    numlock_test = aan;
}

} // namespace codeHippodar
