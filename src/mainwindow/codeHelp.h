#pragma once
// The help pages: shown in the help viewer Quillora, a program of its own in the programs folder,
// which is started hidden when no viewer answers and then driven over the command link.
#include <QString>
#include <cstdint>

namespace codeHelp {

// The text of the viewer's item as last read (the caption of the main window's link label).
extern QString QuilloraDDElabel_Caption;

// Shows the page of that chapter (0: the help index) at the paragraph of `anker` (negative for
// none) in the viewer, starting and setting up the viewer when none runs.
void toon_help(int16_t pagina, int16_t anker);
// Opens the link to the viewer afresh; 0 when a viewer answered, else the error number.
int16_t maak_help_link();
// Sends one command and waits until the viewer has taken it (its item reads empty), at most 10
// seconds.
void stuur_help_opdracht(const QString& opdracht);

void reset_help();

} // namespace codeHelp
