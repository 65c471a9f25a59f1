#pragma once
// The trace facility for the program's makers: procedure entries and exits with time stamps and
// indentation, appended to a file in the documents tree's "TMP/" folder. Every switch is off and
// nothing in the program switches one on, so in normal use it writes nothing.
#include <QString>
#include <array>
#include <cstdint>

namespace codeHippodar {

// Where a trace line comes from: the module and the procedure heading.
struct tDEBUGPLAATS {
    QString module;
    QString procedure;
};

// Switches 1 to 13: 1 writes trace lines, 2 also shows each line in a message box, 4 keeps the
// main window from hooking the mouse wheel; the others are not read.
extern std::array<bool, 14> debugschakelaars;
extern QString debugbestand;
extern int16_t debugniveau;

// Names the trace file after the current moment and switches everything off; the level stays.
void debug_initialiseren();

// Appends a trace line while switch 1 is on. "Start Sub"/"Start Function"/"Start Application"
// indent the lines after it, "Exit .."/"End .." end that indentation (any letter case).
void debug_schrijf(const tDEBUGPLAATS& plaats, const QString& tekst);

void reset_debugtrace();

} // namespace codeHippodar
