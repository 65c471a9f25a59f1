#pragma once
// The result of the open schedule on the printer: a test pass that asks for the judges' points,
// the output options and the printer, lays the result out and counts its pages, then the real pass
// that prints every copy. The twin of the printed start list.
#include <QString>
#include <cstdint>

class QWidget;

namespace codeUitslagafdruk {

// The menu item "&Uitslag" > "&Afdrukken" and the quick button call this with the main window.
void uitslag_naar_printer(QWidget* eigenaar);

// One pass, "test" or "echt". The test pass sets `aantal_paginas` to the pages of one copy, the
// real pass prints it in every footer. False when the pass did not run to its end (a print
// already running, a question cancelled, the printer failed).
bool uitslag_naar_printer_uitvoeren(QWidget* eigenaar, const QString& soort, int16_t& aantal_paginas);

} // namespace codeUitslagafdruk
