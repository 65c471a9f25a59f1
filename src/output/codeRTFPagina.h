#pragma once
// The pieces the rich-text start list and result share: logo paragraph, title, the lines of the
// judges, scribes and steward, the tests line, the jury signature block, and the assembly of a
// table row from marked cells.
#include "core/tOPMAAK.h"
#include "output/RTFbestand.h"

#include <QString>
#include <cstdint>

struct tROOSTERINFO;

namespace codeRTF {

// Markers inside a row text: code 6, a short code, code 6. The alignment markers start a cell;
// the font markers surround the text of a second line; the flag marker is where the row's flag
// picture goes.
inline const QString RTF_LINKS = QStringLiteral("\x06l\x06");
inline const QString RTF_MIDDEN = QStringLiteral("\x06" "c\x06");
inline const QString RTF_RECHTS = QStringLiteral("\x06r\x06");
inline const QString RTF_VLAG = QStringLiteral("\x06v\x06");
inline const QString RTF_KLEIN = QStringLiteral("\x06sf\x06");
inline const QString RTF_GROOT = QStringLiteral("\x06lf\x06");

// The logo of the record as a picture paragraph; nothing when its file is missing or does not convert.
void rtf_logo(RTFbestand& bestand, const tOPMAAK& opmaak);
// The translated title in bold, with the print date and time when the settings ask for them.
void rtf_titel(RTFbestand& bestand, const QString& titel);
void rtf_jury(const tROOSTERINFO& info, RTFbestand& bestand);
void rtf_schrijvers(const tROOSTERINFO& info, RTFbestand& bestand);
void rtf_toezichthouder(const tROOSTERINFO& info, RTFbestand& bestand);
// The classes-and-tests text of the open schedule.
void rtf_proeven(RTFbestand& bestand);
// One signature line per judge of the open schedule (at most five).
void rtf_ondertekening(RTFbestand& bestand);

// Appends a Tab and the trimmed cell text (nothing after the Tab when `blanco`).
void rtf_celtekst(QString& rijtekst, const QString& celtekst, bool blanco);

// Finishes a row text (first cell, then Tab-separated marked cells) and writes it after its row
// definition: escaped, font markers to the sizes of the previous definition, line breaks to
// paragraph breaks, cells closed, alignment markers to words, and the flag picture put in last.
void rtf_tabelrij_schrijven(RTFbestand& bestand, const QString& rijtekst, const QString& lijstsoort, bool juryscores,
                            bool koprij, int16_t regelnummer, const QString& vlag, const QString& vet);

} // namespace codeRTF
