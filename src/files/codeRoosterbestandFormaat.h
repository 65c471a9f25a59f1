#pragma once
// The schedule file and its working copy: key:value lines after the first line "[Hippodar 3.4]".
// One table of settings keys drives both the reader and the writer of the working copy; the
// numbered lines (classes, entries, the header line) and the embedded dressage tests are read and
// written beside it.
#include "core/codeHippodarInstellingsregels.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace codeRoosterbestand {

inline const QString eerste_regel = QStringLiteral("[Hippodar 3.4]");

struct Roosterbestandregel {
    codeHippodar::Instellingsregel regel; // key, writer, reader and the value set before reading
    bool in_werkkopie = false;            // written to the working copy, in table order
};

// Every settings key that schedule files carry: the working copy's 60 keys first, in the writer's
// order, then the keys only the schedule file carries.
const std::vector<Roosterbestandregel>& roosterbestandregels();

struct Leesverslag {
    // "dnr:", "dptn:", "sptn:" and "versch:" lines passed over for a number outside 0..4000.
    int buiten_bereik = 0;
};

// Sets the values the file may override to their start values, then takes every line after the
// first in file order. A value of the wrong form leaves its setting alone; unknown keys, lines
// without a colon and numbered lines without a TAB change nothing.
Leesverslag lees_roosterregels(const QStringList& regels);

// The working copy's lines: the first line, the settings, the column widths of grdRooster, the
// classes, four lines per entry and the header line.
QStringList werkkopie_regels();

enum class Bestandstoestand {
    goed,
    onleesbaar,          // the file could not be opened or read
    geen_roosterbestand, // the first line is not exactly "[Hippodar 3.4]"
    afgebroken,          // the last line has no line end: the file was cut short
};

struct Roosterbestandinhoud {
    Bestandstoestand toestand = Bestandstoestand::onleesbaar;
    QString fout;       // why the file could not be read, in the system's words
    QStringList regels; // every line, byte for byte (Windows-1252)
    bool utf8 = false;  // holds letters beyond ASCII written as UTF-8
};

Roosterbestandinhoud lees_roosterbestand(const QString& pad);

// The message that names the file and why it cannot be used; empty for a good file.
QString bestandsmelding(const QString& pad, const Roosterbestandinhoud& inhoud);

} // namespace codeRoosterbestand
