#pragma once
// The dressage checks before a result goes out.
#include <QString>

namespace codeBerekenDressuur {

// Before a dressage result goes out: lists the entries that some but not all judges have marked in
// the calculator and asks whether to go on. False only when the secretary cancels; jumping and
// driven-obstacle schedules pass at once. The caller's name is not used.
bool controleer_jurypunten_compleet(const QString& aanroeper);
// The entries that some but not all judges have marked, one line each (CR LF before each), as the
// question lists them; empty when there are none or the schedule is jumping or driven obstacles.
// Timers use it to report without asking.
QString jurypunten_onvolledig();

} // namespace codeBerekenDressuur
