#pragma once
// Whether a file or a folder exists.
#include <QString>

namespace codeSystemFSO {

// True for an existing regular file (a folder's path gives False); False for an empty path.
bool fso_bestand_bestaat(const QString& pad);
// True for an existing folder (a file's path gives False); False for an empty path.
bool fso_map_bestaat(const QString& pad);

} // namespace codeSystemFSO
