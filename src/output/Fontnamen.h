#pragma once
// The fonts installed for the screen, as the layout window offers them.
#include <QString>

namespace Fontnamen {

// A TAB, then every font name in lower case followed by a TAB: a font is installed when the list
// holds TAB + its lower-case name + TAB.
QString fontnamen_lijst();

} // namespace Fontnamen
