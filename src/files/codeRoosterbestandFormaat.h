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
// The lines are taken over: the data of an entry line moves into its store without a copy.
Leesverslag lees_roosterregels(QStringList regels);

// The data of a numbered line, the value after its TAB, taken out of the line without a copy of
// its text (the line is left empty). `waarde` is waarde_in_regel of the line, `tab` the place of
// the TAB in it.
QString gegevens_uit_regel(QString& regel, QStringView waarde, qsizetype tab);

// The working copy's lines: the first line, the settings, the column widths of grdRooster, the
// classes, four lines per entry and the header line.
QStringList werkkopie_regels();
// Those lines as the file holds them: Windows-1252, each ending in CR LF.
QByteArray werkkopie_bytes();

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
