#pragma once
// Small tests and clean-ups of the HTML free texts that every output shares.
#include <QString>

namespace Htmltekst {

// The text without its tags: a "<" opens a tag and a ">" closes it, nested or not. A text without
// both characters comes back unchanged.
QString html_tags_verwijderen(const QString& tekst);
// True when the text shows nothing: no character is left once the tags, CR, LF, TAB and "&nbsp;"
// are removed and the blanks trimmed.
bool html_is_leeg(const QString& tekst);
// A plain text made safe to stand in HTML as text or in a quoted attribute: & < > ' and " become
// references. An "&" that already begins a character reference ("&nbsp;", "&#233;") is kept, so
// entities stored in the schedule show as they did.
QString html_codeer(const QString& tekst);
// The same for text between tags only: & < > become references and quotes stay, so that a
// converter that knows only the basic entities (the rich-text one) shows the text as typed.
QString html_codeer_tekst(const QString& tekst);

} // namespace Htmltekst
