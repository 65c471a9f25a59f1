#pragma once
// The frame of the rich-text documents: header with paper, margins, fonts and the colour table with
// its generated palette, page header and footer, paragraph breaks, closing, escaping and colours.
#include "core/tOPMAAK.h"
#include "output/RTFbestand.h"

#include <QString>
#include <array>
#include <cstdint>

namespace codeRTF {

// The names ("#RRGGBB") of the generated palette entries 6..145, filled by each document header.
extern std::array<QString, 201> kleurnamen;
void reset_kleurnamen();

// Writes the document header; empty margins of the record become "20" (millimetres).
void rtf_documentkop(RTFbestand& bestand, tOPMAAK& opmaak);
void rtf_paginakop(RTFbestand& bestand, const QString& titel);
void rtf_paginavoet(RTFbestand& bestand);
void rtf_par(RTFbestand& bestand, int16_t aantal);
void rtf_afsluiten(RTFbestand& bestand);

// A backslash before every "\", "{" and "}".
QString rtf_escape(const QString& tekst);
// "\redR\greenG\blueB" of a colour &H00BBGGRR.
QString rtf_kleur(int32_t kleur);
// "#RRGGBB" in upper-case hex.
QString kleur_naar_hex(int32_t kleur);
// The palette entry of an exact palette colour name ("#FF0000", any case): "\cfN " or "\cf6 ".
QString rtf_tekstkleur(const QString& naam);
// The same as a highlight: "\highlightN " or "\highlight0 ".
QString rtf_markeerkleur(const QString& naam);

} // namespace codeRTF
