#pragma once
// The program's one clock. Everything that needs "now" or "today" asks it, so that tests can fix
// the moment.
#include <QDateTime>
#include <optional>

namespace codeHippodar {

// The current local date and time, or the moment fixed for a test.
QDateTime nu();

// Fixes the clock at a moment; std::nullopt goes back to the real clock.
void zet_klok_voor_test(std::optional<QDateTime> moment);

} // namespace codeHippodar
