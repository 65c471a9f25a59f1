#pragma once
// How many printed lines a free text takes between the print margins.
#include <QString>
#include <cstdint>

namespace codeHippodar {

// The lines the text takes in the body-text size with word wrapping between the print margins:
// Chr(7) breaks a line, a word wider than a line takes one line of its own; a blank text counts
// the schedule's description instead; one more line when the start time is mentioned. Sets the
// printer's font size; prints nothing.
int16_t aantal_tekstregels(QString tekst);

} // namespace codeHippodar
