#pragma once
// What every result output shares: the ranking groups of the open schedule and who wins a prize.
#include <QString>
#include <cstdint>

namespace codeUitslag {

// Fills codeHippodar::groepen with the ranking groups of the open schedule: the class titles of a
// rubric-based schedule, else the class and category divisions combined. Returns the last index
// used, -1 when there is no group.
int16_t bepaal_uitslaggroepen();

// Whether a ranked entry with this rank label wins a prize: not "x", and its leading number (0
// when it has none) at most the prize places.
bool is_prijswinnaar(const QString& rang, int16_t aantal_prijzen);

} // namespace codeUitslag
