#pragma once
// Pieces of text for the web result page: table cells, header cells, the logo and the country
// flags (a file reference, or the picture itself inline as Base64). They write nothing.
#include <QString>
#include <QStringList>

namespace codeHTML {

// A table cell. Alignment "l", "c" or "r" (any case) gives its align attribute, any other none; a
// width of 0 or more gives width='n%', a negative one none. A text of blanks becomes "&nbsp;", also
// in the caller's variable. The text goes in as it stands: callers escape plain texts.
QString html_td(const QString& uitlijning, int breedte, bool vet, QString& tekst);
QString html_td_leeg();
// A header cell: as html_td, never bold.
QString html_th(const QString& uitlijning, int breedte, QString& tekst);
QString html_th_leeg();

// The centred logo: the file's name beside the page, or the picture inline when asked and readable.
// A relative path is taken in the HTML folder of `paden`; a path beginning with "/" is absolute.
// Windows absolute forms (a drive "c:" or "\\server") name no file here: no logo, and a trace line.
// A missing file gives an empty text.
QString html_logo(const QString& pad, bool inline_afbeelding, QStringList& meldingen);

// The flag of a country code (1 to 5 letters or digits) from the flags folder, referred to in the
// folder FLAGS beside the page, or inline when `html_inlineimage` is set; empty for any other code
// or a missing file. The alternative text is a plain text and is escaped here. An inline flag's
// Base64 text is made once per code per page (see vlaggen_vergeten).
QString html_vlag(const QString& code, const QString& alternatief, QStringList& meldingen);
// Forgets the inline flags made so far; the page head calls it, so every page reads the files anew.
void vlaggen_vergeten();

} // namespace codeHTML
