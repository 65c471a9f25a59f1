/*
 * Holds the three re-import log lists, shared across the program, and empties them together.
 */
#include "files/codeImportLog.h"

namespace codeImportLog {

QString importlog_toegevoegd;
QString importlog_gewijzigd;
QString importlog_verwijderd;

void importlog_legen()
{
    importlog_toegevoegd.clear();
    importlog_gewijzigd.clear();
    importlog_verwijderd.clear();
}

} // namespace codeImportLog
