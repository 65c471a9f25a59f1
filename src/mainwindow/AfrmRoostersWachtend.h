#pragma once
// Calls of the main window into parts of the program that are not built yet. Each does nothing
// until its part replaces it.
#include <QString>
#include <cstdint>
#include <functional>

namespace AfrmRoostersWachtend {

// Tests listen here to see which of these calls were made, in order ("naam(argumenten)").
extern std::function<void(const QString& aanroep)> luisteraar;

} // namespace AfrmRoostersWachtend
