#pragma once
// Small stateless text helpers: the keystroke filter of typed number, time and penalty fields,
// decimal helpers for aligned and printed scores, plural templates of the Dutch messages and a few
// clean-ups.
#include "core/Conversions.h"

#include <QString>
#include <concepts>
#include <cstdint>

namespace codeStringbewerkingen {

// Appends a TAB and the value to the text (an empty text then starts with a TAB).
void voeg_toe_met_tab(QString& tekst, const QString& waarde);
void voeg_toe_met_tab(QString& tekst, double waarde);
template <std::integral T>
    requires(!std::same_as<T, bool>)
void voeg_toe_met_tab(QString& tekst, T waarde)
{
    voeg_toe_met_tab(tekst, conv::number_text(static_cast<double>(waarde)));
}
// A Boolean goes in as "True"/"False": callers convert it with conv::bool_text.
template <std::same_as<bool> T>
void voeg_toe_met_tab(QString& tekst, T waarde) = delete;

// How many characters of the text equal the one character (case-sensitive); 0 when teken is not
// exactly one character.
int16_t tel_teken(const QString& tekst, const QString& teken);

// Key-press filter by field class ("cijfers", "cijfers-1punt", "tijd", ...): leaves the key code,
// converts it (a typed "," becomes "." in some classes) or sets it to 0 to swallow the key.
// Backspace and the Ctrl+A/C/V/X codes always pass; an unknown class lets every key pass.
// `tekst` is the field's whole current text, used for the per-class limits.
void filter_toets(const QString& klasse, int16_t& toetscode, const QString& tekst);

// Every "." becomes "," when the system locale writes a decimal comma.
QString lokaal_decimaalteken(const QString& tekst);

// Characters after the first "." up to a second "." (0 without a ".").
int16_t aantal_decimalen(const QString& tekst);

// The leading number of the text (a "," read as ".") with exactly n decimals and "."; the text
// unchanged when it is empty or n < 1.
QString formatteer_decimalen(const QString& tekst, int16_t n);

// Whether the mark is a multiple of the step "1.0", "0.5", "0.25" or "0.1" (to within 0.001);
// any other step text is not checked and gives true.
bool is_veelvoud_van_stap(double waarde, const QString& stap);

// CR LF, then a lone CR, then a lone LF each become one blank.
QString regeleinden_naar_spatie(const QString& tekst);

// The secretariat note as it is stored in a TAB-separated record: trimmed, trailing blanks, Chr(7),
// CR, LF and TAB removed, TABs inside as blanks, and every line break (CR LF, a lone CR or a lone
// LF, as Qt's text boxes give them) as "<br>", so that a note never splits a line of a file.
QString notitie_naar_opslag(const QString& tekst);
// Every "<br>" back to CR LF.
QString notitie_naar_tekst(const QString& tekst);

// Fills the "#n#" count and the "$word$" templates (singular for 1, plural otherwise).
QString meervoudsvorm(int16_t n, const QString& sjabloon);

// Strips "<p>" at the start and "</p>" at the end (any case), as often as they wrap the text.
QString verwijder_alinea_tags(const QString& tekst);

// The trimmed part before the first "--"; without "--" the trimmed text, or "" when it holds ":".
QString deel_voor_streepjes(const QString& tekst);

// Removes blanks (only the blank character, never a TAB) from both ends.
QString trim_blanks(const QString& tekst);

} // namespace codeStringbewerkingen
