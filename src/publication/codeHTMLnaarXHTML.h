#pragma once
// Normalises the editor's HTML to fit an XHTML page: capital tag names to lower case, inline and
// paragraph tags balanced and nested, br/img/object self-closing, empty pairs and paragraphs gone.
#include <QString>
#include <array>
#include <cstdint>

namespace codeHTMLnaarXHTML {

// State of one call, reset at its start.
extern QString xhtml_uitvoer;
extern std::array<QString, 1001> open_tags; // the open tags' texts, innermost last
extern int16_t open_tags_hoogste;           // the innermost entry; -1 when nothing is open

QString html_naar_xhtml(const QString& tekst);

// P gives p and /STRONG gives /strong; a name with anything but capitals (Font, H1, O:P) stays.
QString tagnaam_normaliseren(const QString& naam);
// Removes empty inline pairs, joins touching runs and drops font and span tags that enclose
// nothing, until nothing more changes.
void lege_tags_verwijderen(QString& tekst);

void reset_xhtml();

} // namespace codeHTMLnaarXHTML
