#pragma once
// Texts made of category and class codes: the span codes of the driving categories, the youth
// age band a dressage class description names, star lists ("*L*M*") as text, and names without
// their parenthesised parts.
#include <QString>
#include <cstdint>

namespace codeHippodar {

// Short and long span code of the first letter of the category ("b" gives "1-pa" / "1sp-pa");
// empty for a letter without a code.
QString spancode_kort(const QString& categorie);
QString spancode_lang(const QString& categorie);

// For a driving schedule type the long span codes of the category letters joined by ", "
// ("A, B" gives "1sp-po, 1sp-pa"); for any other type the text trimmed.
QString spancodes_tekst(const QString& categorieen, int16_t ringtype);

// Whether a class description names a youth age band ("Jeugd 9 t/m 11 jaar"), and which: "6-8",
// "9-11", "12-14" or "15-18" (the last in that order when it names more), or empty.
bool is_leeftijdsgroep(const QString& omschrijving);
QString leeftijdsgroep(const QString& omschrijving);

// The codes of a star list joined by ", " ("*L*M*" gives "L, M").
QString sterlijst_naar_tekst(const QString& sterlijst);

// The text without its parenthesised parts and without "*", trimmed ("Jansen (NED)" gives "Jansen").
QString zonder_haakjes(const QString& tekst);

} // namespace codeHippodar
