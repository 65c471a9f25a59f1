#pragma once
// The output vocabulary: Dutch output terms in the output language chosen in the settings dialog.
#include <QString>

namespace codeHippodar {

// "NL", "EN" or "KWPN" (captions of events where horses are shown without riders), in any letter
// case; empty or any other text keeps the Dutch terms. Not saved: every start begins in Dutch.
extern QString uitvoertaal;

void reset_uitvoertaal();

// The term in the output language; unknown terms pass unchanged. The result's capitals follow the
// term: a capital first letter stays capital, a term without lower-case letters gives capitals.
QString vertaal(const QString& term);

} // namespace codeHippodar
