#pragma once
// Hidden ranks: when ranks and scores of the prize winners are hidden, the leading block of the
// ranked list is mixed so that the order of the published list does not give the ranking away.
#include <cstdint>

namespace codeHippodar {

// Sets `rangorde_verbergen` from the state of the main window's check box; when set, mixes the leading rows of
// the sort table whose rank is at most n (and not "x") at random.
void rangorde_verbergen_schudden(int16_t n);

} // namespace codeHippodar
