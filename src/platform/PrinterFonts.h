#pragma once
// The fonts the printer knows, as the layout window offers them.
#include <QStringList>
#include <functional>
#include <optional>

namespace printerfonts {

// The printer's font names in its order; nothing when no printer can be asked. The print system
// here renders with the desktop's font families, so those are the printer's fonts.
std::optional<QStringList> font_names();

// Tests give the printer's fonts (an empty function restores the real ones).
void set_for_test(std::function<std::optional<QStringList>()> fonts);

} // namespace printerfonts
