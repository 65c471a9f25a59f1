#pragma once
// The table of named colours offered for the schedule grid, and the rule that picks a readable
// text colour on a coloured background. Colour values are Windows colour references: red in the
// lowest byte, then green, then blue; a negative value names a system colour.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QComboBox;

namespace codeKleuren {

// Parallel arrays; element 0 is an empty name with value 0, the colours stand at 1 upwards.
extern std::vector<QString> kleurnamen;
extern std::vector<int32_t> kleurwaarden;

// Puts the table back to its empty element (tests call it in their fixtures).
void reset_kleuren();

void vul_kleurentabel();
void voeg_kleur_toe(const QString& naam, int32_t waarde);
// The names of the colours of one brightness class ("donker", "midden", "licht"), in table order,
// for a window to add to its list.
QStringList vul_kleurenlijst(const QString& klasse);
// The value of the first colour with this name in any letter case; white when none matches.
int32_t kleurwaarde(const QString& naam);
// Near-white text on a dark colour, near-black on any other.
int32_t contrastkleur(int32_t kleur);

} // namespace codeKleuren
