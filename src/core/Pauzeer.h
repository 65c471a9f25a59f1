#pragma once

#include <functional>

namespace codeHippodar {

// Waits the seconds (fractions allowed) while window events go on being handled: returns at the
// first check, every 10 milliseconds, at which more than that time has passed.
void pauzeer(double seconden);

// Tests take the waits instead: every pause is handed to `wacht` (an empty function restores real waiting).
void zet_pauzeer_voor_test(std::function<void(double seconden)> wacht);

} // namespace codeHippodar
