#pragma once
// The secretariat's note of a combination: the note being edited, and its conversions between the
// text as typed (lines) and the form kept in a one-line TAB-separated score detail record.
#include <QString>

namespace codeNotatiesSecretariaat {

// The note of the combination whose calculator is open; the note window edits it.
extern QString notitie_secretariaat;

// The stored form: trimmed, no trailing white space, TABs as blanks and every line break (CR LF,
// a lone CR or a lone LF) as "<br>", so that the note never splits a line of the working copy.
QString notitie_naar_opslag(const QString& notitie);
// The note with every "<br>" (lower case only) as CR LF.
QString notitie_naar_tekst(const QString& opgeslagen);
// Every character 7 as CR LF.
QString bel_naar_crlf(const QString& tekst);
// Without trailing blanks, characters 7, LFs, CRs and TABs.
QString knip_witruimte_rechts(const QString& tekst);

void reset_notitie_secretariaat();

} // namespace codeNotatiesSecretariaat
