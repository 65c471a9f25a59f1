#pragma once
// The start list of the open schedule on the printer: a test pass that asks the output options
// and the printer, lays the list out and counts its pages, then the real pass that prints it.
#include "platform/Ui.h"

#include <QString>
#include <cstdint>

class PrintDevice;
class QWidget;
struct tOPMAAK;

namespace codeStartlijstafdruk {

// The menu item and quick button call this with the main window.
void startlijst_naar_printer(QWidget* venster);

// One pass, "test" or "echt". The test pass sets `paginas`, the real pass prints it in the
// footers. False when the pass did not run to its end (a print already running, a dialog
// cancelled, the printer failed).
bool startlijst_naar_printer_uitvoeren(QWidget* venster, const QString& soort, int16_t& paginas);

// How many score columns a start list with scores carries for a competition method.
int puntenkolommen_voor_methode(int16_t rcom);

// Shows frmChoosePrinter modally over the owner; a PDF file is named after the output
// ("startlijst", "uitslag"). The window library registers it at start.
using PrinterkeuzeVenster = void (*)(QWidget* eigenaar, const QString& uitvoer);
void registreer_printerkeuze_venster(PrinterkeuzeVenster opener);

// What the printed result shares with this job.

// The margins of the layout record, measured from the paper's edges as far as the printer allows.
void marges_zetten(const tOPMAAK& opmaak, const PrintDevice& apparaat);
// 1 portrait, 2 landscape, by the output settings.
int16_t orientatie();
// Shows the printer choice for the output; false when the secretary cancelled it.
bool kies_printer(QWidget* venster, const QString& uitvoer);
// Ends the real pass's document; a printer that failed is reported and gives false.
bool document_afsluiten(const QString& printernaam);

// The pages of a pass. The test pass throws each page away at its end; the real pass opens the next
// page only when something is drawn on it, so the last page end of a document leaves no blank page.
class Paginering {
public:
    explicit Paginering(bool echte_pass)
        : echt(echte_pass)
    {
    }
    // Before anything is drawn.
    void open_pagina();
    // After the page's footer: the next page starts at the top margin.
    void pagina_klaar();

    const bool echt;

private:
    bool open_te_maken = false;
};

// While a pass prints: the grid does not redraw, the pointer is the hourglass and a second print
// request returns at once. Everything goes back as found, however the pass ends.
class Afdrukbezig {
public:
    Afdrukbezig();
    ~Afdrukbezig();
    Afdrukbezig(const Afdrukbezig&) = delete;
    Afdrukbezig& operator=(const Afdrukbezig&) = delete;

private:
    bool redraw;
    const Zandloper zandloper;
};

} // namespace codeStartlijstafdruk
