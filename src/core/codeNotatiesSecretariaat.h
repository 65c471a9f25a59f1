#pragma once
// The secretariat note of a combination: as typed (lines separated by line breaks) and as stored in
// the entry's one-line TAB-separated record (lines separated by "<br>").
#include <QString>

namespace codeNotatiesSecretariaat {

// Trimmed, without trailing blanks, TABs, line breaks or character 7; every TAB a blank and every
// line break (CR LF, lone CR or lone LF) "<br>", so the record stays one line.
QString notitie_naar_opslag(const QString& notitie);

// Every "<br>" (lower case only) back to CR LF.
QString notitie_naar_tekst(const QString& opgeslagen);

} // namespace codeNotatiesSecretariaat
