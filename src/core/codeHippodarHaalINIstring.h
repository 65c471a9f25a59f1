#pragma once
// One value of a sectioned INI file (the lock file beside an open schedule).
#include <QString>

namespace codeHippodar {

// The value of key in section, or `standaard` when the file, section or key is missing or the value
// is empty; cut before the first apostrophe (a remark), blanks and TABs trimmed, at most 2047
// characters.
QString HaalINIstring(QString sectie, QString sleutel, QString standaard, QString pad);

} // namespace codeHippodar
