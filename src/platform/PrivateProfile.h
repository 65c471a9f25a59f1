#pragma once
// Values of sectioned INI files ("[section]" headers, then key=value lines), found as Windows'
// private-profile functions find them: section and key without regard to letter case, the first
// match wins, blanks and TABs around names and values dropped.
#include <QString>
#include <optional>

namespace privateprofile {

// The value of key in section of the file; nothing when the file, the section or the key is missing.
std::optional<QString> read_string(const QString& path, const QString& section, const QString& key);

} // namespace privateprofile
