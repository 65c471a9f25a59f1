#pragma once
#include <QString>
#include <cstdint>

namespace codeHippodar {

// Discipline code of a schedule type (result method -1..23): "alle", "D", "AD", "S", "MD", "MV",
// or "" for a type outside the table.
QString discipline_van_ringtype(int16_t ringtype);

} // namespace codeHippodar
