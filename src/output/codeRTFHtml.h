#pragma once
// The schedule's HTML free texts turned into rich text for the documents and into plain lines for
// the printed lists. Not a general HTML reader: tags are read one by one from left to right, a
// fixed set of names is known and every other tag is dropped, keeping its text.
#include "core/tOPMAAK.h"
#include "output/RTFbestand.h"

#include <QString>
#include <array>

namespace codeRTF {

// Marks a line or paragraph end in the converted texts (code 7).
constexpr char16_t BEL = 7;

// The attributes of one tag, entries 1..aantal in their order (at most 100; entry 0 stays empty).
struct tHTMLATTRIBUTEN {
    std::array<QString, 101> namen;   // lower case
    std::array<QString, 101> waarden;
    std::array<QString, 101> open;    // opening delimiter: a quote, "'", "[" or a blank
    std::array<QString, 101> sluit;   // closing delimiter
    int aantal = 0;
};

// Writes the HTML text as 10-point paragraphs in the document font followed by one empty
// paragraph; nothing for a text that shows nothing.
void rtf_tekstblok(RTFbestand& bestand, const QString& html);
// Rich text of an escaped HTML text, with BEL at paragraph ends. Pictures without a height fill the
// text width of `opmaak`, the layout of the document being written.
QString html_naar_rtf(const QString& html, const tOPMAAK& opmaak = {});
// Plain text with BEL at line ends; the text itself when it holds no "<" or no ">".
QString html_naar_tekst(const QString& html);
tHTMLATTRIBUTEN html_attribuutwaarde(const QString& attributen);
// A link field; a double quote in the address becomes "%22" so it cannot end the field's argument.
QString rtf_hyperlink(const QString& adres, const QString& tekst);

} // namespace codeRTF
