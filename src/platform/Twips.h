#pragma once
// Twips, the unit in which windows, grids and the printer are laid out: 1440 to the inch, so 15 to a
// pixel at 96 dots per inch.
namespace twips {

// 1440 divided by the primary screen's logical dots per inch; 15 without a screen and on the
// offscreen platform (96 dots per inch), so that tests do not depend on the machine.
double twips_per_pixel();

// Rounded to the nearest whole pixel / twip.
int to_pixels(double twips);
int from_pixels(int pixels);

// The primary screen's size in twips (Screen.Width, Screen.Height).
int screen_width();
int screen_height();

} // namespace twips
