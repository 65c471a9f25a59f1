#pragma once
// The application title that heads the main window's caption and signs documents and messages.
#include <QString>

namespace codeHippodar {

inline QString programmatitel() { return QStringLiteral("Hippodar 3.5 Veldorineprogramma"); }

} // namespace codeHippodar
