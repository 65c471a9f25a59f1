#pragma once
// The string functions of the Windows-era runtime whose rules differ from Qt's own: Trim removes
// blanks only (never a TAB or a line break), Val reads a number whatever blanks stand in it.
#include <QString>

namespace vb {

// Removes blanks (only the blank character) from both ends.
QString trim(const QString& text);

// The decimal number with which the text begins, blanks anywhere ignored ("1 080" is 1080): an
// optional sign, digits and at most one "."; 0 when the text does not begin with a number.
double val(const QString& text);

} // namespace vb
