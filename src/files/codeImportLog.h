#pragma once
// What the last re-import of the schedule file added, changed and removed: lines of TAB-separated
// cells, each list empty or every line preceded by CR LF. The import log window shows them.
#include <QString>

namespace codeImportLog {

extern QString importlog_toegevoegd;
extern QString importlog_gewijzigd;
extern QString importlog_verwijderd;

// Empties the three lists (the callers of the re-import, and the tests' fixture).
void importlog_legen();

} // namespace codeImportLog
