#pragma once
// The first column of the schedule grid: each row's start time, start number or both, counted
// from the header's first number, first start and interval, pauses included.
namespace codeHippodar {

void bereken_starttijden();

} // namespace codeHippodar
