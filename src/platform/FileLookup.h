#pragma once
// Finding files by the names the program gives them, without regard to letter case, as Windows
// finds them. Paths use "/" between folders.
#include <QString>
#include <QStringList>

namespace filelookup {

// The real path of `relative` ("SUPPORT/Proeven.lst") inside folder, every part matched without
// regard to letter case; an exact match wins over other spellings. Empty when a part is not found.
QString find_path(const QString& folder, const QString& relative);

// The files inside folder that match a Windows wildcard pattern ("*" and "?"), letter case ignored,
// as full paths sorted by name (letter case ignored). A folder part in the pattern
// ("SUPPORT/proeven*.lst") is looked up with find_path. No match gives an empty list.
QStringList find_files(const QString& folder, const QString& pattern);

} // namespace filelookup
