#pragma once
// Windows are laid out in code from the twips their controls are given.
#include <QWidget>

namespace twips {

// Places the control at left/top in its parent with the given size, all in twips.
void plaats(QWidget& control, double links, double boven, double breedte, double hoogte);

// The windows' places were measured for an 8.25-point sans-serif form font; the desktop's default
// font is often wider and would cut captions off. The grids' "MS Sans Serif" becomes that face too.
// Called once after the application is made.
void zet_ontwerpfont();

} // namespace twips
