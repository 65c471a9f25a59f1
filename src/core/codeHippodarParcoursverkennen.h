#pragma once
#include <QString>
#include <cstdint>

namespace codeHippodar {

// The course-walk note that outputs add after the start time: for show jumping and driven
// obstacles, when the schedule has a course walk with its minutes and the outputs are to mention
// it; with a leading blank, in English for the output language "EN", else in Dutch. Empty otherwise.
QString parcoursverkennen_tekst(int16_t ringtype);

} // namespace codeHippodar
