#pragma once
// The schedule file read again into the open schedule: its settings, classes, tests and entry
// records are taken over, and the rows of grdRooster are merged with the rows the file describes,
// matched by entry number. Results entered at the ring are never overwritten; what was added,
// changed and removed goes into the change lists of codeImportLog.
#include "files/codeRoosterbestandFormaat.h"

#include <QString>

namespace codeRoosterbestand {

enum class Importsoort {
    automatisch, // the timer's re-import: only the keys the main program may change meanwhile
    openen,      // the open's re-import, which also takes the ring-master switches the working copy lacks
};

// False when the file was not merged: unreadable, not a schedule file, cut short (still being
// written) or without its header line ("rnr:"). Nothing changes then, `roosterbestand_tijd`
// included, so that a later attempt takes the file once it is whole. Expects an open schedule
// and the change lists and `gewijzigde_rubrieken` emptied by the caller.
bool importeer_deelnemers(const QString& pad, Importsoort soort = Importsoort::automatisch);

// The same with the file's content read already, and its file time taken before that read.
bool importeer_deelnemers(Roosterbestandinhoud inhoud, const QString& tijd, Importsoort soort);

} // namespace codeRoosterbestand
