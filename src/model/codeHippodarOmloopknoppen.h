#pragma once
// The round option buttons and their labels above the schedule grid: placed over the first score
// column of each round the schedule has, shown only while that round's columns are in view.
#include <cstdint>

namespace codeHippodar {

// The schedule grid's place on the window and its visible width, in twips.
struct Gridplaats {
    int32_t links = 0;
    int32_t boven = 0;
    int32_t breedte = 0;
};

void positioneer_omloopknoppen(const Gridplaats& plaats);

} // namespace codeHippodar
