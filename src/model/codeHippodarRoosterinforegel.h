#pragma once
// The header line rebuilt from the header record and the schedule grid before a save: the header
// items this program writes back, then one group per grid row (entry number and six score cells).
#include <cstdint>

class QString;

namespace codeHippodar {

// Stores the line in `roosterinfo_regel`; the empty line when the schedule holds nothing to write.
// The caller's name and the schedule number do not change the result.
void maak_roosterinfo_regel(const QString& aanroeper, int16_t roosternummer_);

} // namespace codeHippodar
