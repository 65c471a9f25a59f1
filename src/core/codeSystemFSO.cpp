/*
 * Answers existence questions through QFileInfo, refusing an empty path before looking it up.
 */
#include "core/codeSystemFSO.h"

#include <QFileInfo>

namespace codeSystemFSO {

bool fso_bestand_bestaat(const QString& pad) { return !pad.isEmpty() && QFileInfo(pad).isFile(); }

bool fso_map_bestaat(const QString& pad) { return !pad.isEmpty() && QFileInfo(pad).isDir(); }

} // namespace codeSystemFSO
