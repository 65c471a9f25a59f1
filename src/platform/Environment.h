#pragma once
// Environment variables looked up by name without regard to letter case, as Windows does: an exact
// match wins, then any spelling ("tmp" finds TMP).
#include <QString>

namespace environment {

// The variable's value, or empty when no spelling of the name is set.
QString value(const QString& name);

} // namespace environment
