#pragma once
// Windows are laid out in code from the twips their controls are given.
#include <QWidget>

namespace twips {

// Places the control at left/top in its parent with the given size, all in twips.
void plaats(QWidget& control, double links, double boven, double breedte, double hoogte);

} // namespace twips
