#pragma once
// Values of sectioned INI files ("[section]" headers, then key=value lines), found as Windows'
// private-profile functions find them: section and key without regard to letter case, the first
// match wins, blanks and TABs around names and values dropped.
#include "platform/TextFile.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace privateprofile {

// The value of key in section of the file; nothing when the file, the section or the key is missing.
std::optional<QString> read_string(const QString& path, const QString& section, const QString& key);

// Sets each key of section to its value as the profile functions write them: a key already there
// (letter case ignored) gets its line replaced as "key=value" in place, a new key is added at the
// end of the section, a missing section at the end of the file, a missing file is made. The file
// is saved atomically; a failure keeps it as it was and is reported.
[[nodiscard]] textfile::Result write_strings(const QString& path, const QString& section,
                                             const std::vector<std::pair<QString, QString>>& values);

} // namespace privateprofile
