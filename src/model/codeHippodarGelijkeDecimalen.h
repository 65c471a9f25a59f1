#pragma once
// Percentages of a dressage schedule in one score column written with the same number of
// decimals, so that the outputs print them aligned.
namespace codeHippodar {

// Works on the result and first two tie-break columns of the schedule grid of a percentage
// dressage schedule; any other schedule is left alone. Status codes and cells that hold no number
// stay as typed and do not count.
void gelijke_decimalen_rooster();

} // namespace codeHippodar
