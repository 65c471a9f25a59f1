#pragma once
// The keyboard helper of the string module that works on a window's widgets.
#include <cstdint>

class QWidget;

namespace codeStringbewerkingen {

// Ctrl+A (key code 1) selects the whole text of the window's focused text box.
void selecteer_tekst_actief_veld(QWidget* venster, int16_t toetscode);

} // namespace codeStringbewerkingen
