#pragma once
// The report of what the current user may do in a file's folder and with the file itself, shown
// when the working copy cannot be saved.
#include <QString>

namespace codeTestRechten {

// One line for the folder and one for the file, each the path and its rights letters in
// parentheses; when the folder's rights cannot be told, a line between them with the letters a
// probe file "Rovadiruvoviv.tmp" made, read and removed in the folder earned.
QString test_rechten(const QString& pad, const QString& scheiding);

} // namespace codeTestRechten
