#pragma once
// Whether the program takes over the mouse wheel at all: decided once, by the main window's load.
#include <optional>

namespace codeScrollMouseDtetection {

// False until detecteer_scrollmuis sets it; every hook and unhook does nothing while it is False.
extern bool scrollmuis_actief;

// Sets scrollmuis_actief to whether a wheel mouse is present, or False when the trace switch that
// turns the wheel support off is set (`uitgeschakeld`).
void detecteer_scrollmuis(bool uitgeschakeld);
// True when a pointing device that scrolls is attached.
bool scrollmuis_aanwezig();

// Tests: the answer scrollmuis_aanwezig gives (nothing for the real one), and the start state.
void zet_scrollmuis_aanwezig_voor_test(std::optional<bool> aanwezig);
void reset_scrollmuis();

} // namespace codeScrollMouseDtetection
