#pragma once
// What the printed lists put around and between their table rows: top margin, logo, title, the
// text blocks, the lines of judges, scribes and steward, the signature block and the page footer.
// Each prints at the printer's current position and leaves it below what it printed.
#include "model/tROOSTERINFO.h"

#include <QString>
#include <cstdint>

struct tOPMAAK;

namespace codeAfdrukpagina {

void printer_naar_bovenmarge();
// positie: 0 left margin, 1 centred on the printable width, 2 right margin. A missing or
// unreadable file prints nothing.
void printer_logo(const QString& bestand, const QString& hoogte_mm, int16_t positie);
// The logo's height in twips (without the space below it); 0 when it would not print.
int32_t printer_logohoogte(const QString& bestand, const QString& hoogte_mm);
void printer_titel(const QString& titel, const QString& uitlijning, bool met_datum);
void printer_wedstrijdtekst(bool vermelden);
void printer_datum_aanvang(const QString& tekst, const tROOSTERINFO& info);
void printer_vrije_tekst(const QString& tekst, bool vet);
void printer_jury(const tROOSTERINFO& info);
void printer_schrijvers(const tROOSTERINFO& info);
void printer_toezichthouder(const tROOSTERINFO& info);
void printer_ondertekening();
void printer_paginavoet(const tROOSTERINFO& info, const QString& titel, const QString& pagina,
                        const QString& aantal_paginas);
// The head of a list's first page: top margin, the layout's logo, the title (with the print date
// when asked), the competition text when asked, the schedule's logo, the heading block, judges,
// scribes and steward.
void printer_lijstkop(const tOPMAAK& opmaak, const QString& titel, bool wedstrijdtekst, const QString& kop);
// Word wrap between x = links and the printable width less rechts; Chr(7) ends a line.
void print_tekst_omgebroken(const QString& tekst, int32_t links, int32_t rechts);

// The four print font sizes from a body size (clamped to 8..16), and back to the defaults.
void lettergroottes_controleren(const QString& basisgrootte);
void lettergroottes_standaard();

} // namespace codeAfdrukpagina
