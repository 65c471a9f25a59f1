#pragma once
// The jumping calculator for the current entry and round: the older one for competitions before
// 1 April 2023, else the newer one. The main window's calculator choice calls it.
class QWidget;

namespace RekenmachineSpringenKeuze {

void toon_springrekenmachine(QWidget* eigenaar);

} // namespace RekenmachineSpringenKeuze
