#pragma once
#include <functional>

namespace codeHippodar {

// Waits the seconds (fractions allowed) while window events go on being handled: returns at the
// first check, every 10 milliseconds, at which more than that time has passed.
void pauzeer(double seconden);

// Seconds on a steady clock, for measuring waits: a wait across midnight or a change of the
// system time lasts as asked. Under the test seam only its pauses move it on.
double klok_seconden();

// Tests: pauzeer hands the seconds to this function instead of waiting, and klok_seconden moves on
// by them; an empty function waits for real again.
void zet_pauzeer_voor_test(std::function<void(double)> pauze);

} // namespace codeHippodar
