#pragma once

namespace codeHippodar {

// Waits the seconds (fractions allowed) while window events go on being handled: returns at the
// first check, every 10 milliseconds, at which more than that time has passed.
void pauzeer(double seconden);

} // namespace codeHippodar
