#pragma once
// The output kind and the showing of the output options dialog. A start list or result that leaves
// the program names its kind here and asks the user what it should show; the dialog leaves the
// choices in codeHippodar::publicatie_instellingen.
#include <QString>

class QWidget;

namespace Uitvoeropties {

// "afdruk_startlijst", "tekstverwerker_startlijst", "afdruk_uitslag", "tekstverwerker_uitslag",
// "html_uitslag" or "xls_uitslag"; empty at start. It keeps the last kind set: the web writers
// read it after the dialog has closed.
extern QString uitvoersoort;

// Shows frmTekstverwerker1 modally over the owner. The window library registers it at start.
using UitvoeroptiesVenster = void (*)(QWidget* eigenaar);
void registreer_uitvoeropties_venster(UitvoeroptiesVenster opener);

// Sets the output kind and shows the output options dialog over the owner; true when the user
// confirmed it (geannuleerd clear), false when the output should stop.
bool toon_uitvoeropties(const QString& soort, QWidget* eigenaar);

void reset_uitvoersoort();

} // namespace Uitvoeropties
