#pragma once
#include <QString>

namespace codeHippodar {

// Opens the document in the word processor of the setting `tekstverwerker`, or, when none is set,
// with the program associated with the file. A word processor that cannot be started is not
// reported; the document then stays unopened.
void start_tekstverwerker(const QString& bestand);

} // namespace codeHippodar
