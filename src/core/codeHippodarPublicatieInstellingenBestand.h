#pragma once
// The publication settings file ("PublicatieUitslag.ini" in the lists folder): the output settings
// and the two page layouts that the web publication of results loads over the user's settings.
#include "core/codeHippodarInstellingsregels.h"
#include "core/tPublicatieInstellingen.h"
#include "platform/TextFile.h"

#include <QString>

namespace codeHippodar {

// The 64 lines of the file in their order: the record's column flags, paper orientation, mentions,
// options and general layout, then the start-list and the result layout. The defaults are those
// the settings-file reader sets; this file's own reader sets none.
Instellingstabel publicatieregels(tPublicatieInstellingen& p);

// Writes the flags and options of `p` and the current layouts. A file that cannot be written is
// left as it was and nothing is shown; the result says what went wrong, for callers that report it.
[[nodiscard]] textfile::Result schrijf_publicatie_instellingen(const tPublicatieInstellingen& p, const QString& pad);

// Loads the file into `publicatie_instellingen` and the layouts (fields without a line keep their
// values); afterwards every empty margin becomes "20". A missing file changes nothing.
void haal_inigegevens_beperkt(const QString& pad);

} // namespace codeHippodar
