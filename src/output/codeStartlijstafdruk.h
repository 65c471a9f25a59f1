#pragma once
// The start list of the open schedule on the printer: a test pass that asks the output options
// and the printer, lays the list out and counts its pages, then the real pass that prints it.
#include <QString>
#include <cstdint>

class QWidget;

namespace codeStartlijstafdruk {

// The menu item and quick button call this with the main window.
void startlijst_naar_printer(QWidget* venster);

// One pass, "test" or "echt". The test pass sets `paginas`, the real pass prints it in the
// footers. False when the pass did not run to its end (a print already running, a dialog
// cancelled, the printer failed).
bool startlijst_naar_printer_uitvoeren(QWidget* venster, const QString& soort, int16_t& paginas);

// How many score columns a start list with scores carries for a competition method.
int puntenkolommen_voor_methode(int16_t rcom);

// Shows frmChoosePrinter modally over the owner. The window library registers it at start.
using PrinterkeuzeVenster = void (*)(QWidget* eigenaar);
void registreer_printerkeuze_venster(PrinterkeuzeVenster opener);

} // namespace codeStartlijstafdruk
