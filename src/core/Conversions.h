#pragma once
// Number and Boolean conversions shared by every module. Text never goes to or from a number any
// other way: these rules (leading number, halves to even, overflow keeps the old value, "." as the
// decimal sign, at most 15 significant digits) must be the same everywhere.
#include <QString>
#include <cstdint>

namespace conv {

// The leading number of a text: leading blanks skipped, an optional sign, digits and at most one
// ".". A "," ends the number (callers that accept a decimal comma replace it first). No exponent,
// hex or "inf". 0 when the text does not start with a number. Independent of the process locale.
// A number too large for a double gives infinity (with its sign), which counts as a number that
// does not fit: the integer conversions below refuse it and keep their target.
double leading_number(const QString& text);

// True when the whole text, trimmed, is one number in the form leading_number reads.
bool is_number(const QString& text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double round_half_even(double value);

// Stores the value rounded halves-to-even in target when it fits; otherwise keeps target as it was
// and returns false.
bool to_int16(double value, int16_t& target);
bool to_int32(double value, int32_t& target);

// The leading number of a text as a 16-bit (32-bit) integer, or previous when it does not fit.
int16_t text_to_int16(const QString& text, int16_t previous = 0);
int32_t text_to_int32(const QString& text, int32_t previous = 0);

// "True"/"False" in any letter case, or a number (0 is False, any other number True). Any other
// text keeps previous.
bool text_to_bool(const QString& text, bool previous = false);
QString bool_text(bool value);

// The plain text form of a number: at most 15 significant digits, never an exponent, "." as the
// decimal sign, no trailing zeros (65.3 + 70.1 gives "135.4"; 0.5 gives "0.5"; -3 gives "-3").
QString number_text(double value);

// Exactly `decimals` decimals (0 for a whole number), at least one digit before the ".", rounding
// half away from zero on the decimal value of the number (36.25 gives "36.3" for one decimal).
QString format_fixed(double value, int decimals);

// The same for the patterns "0", "0.0", "0.00", "0.000" ...: the number of zeros after the "."
// is the number of decimals.
QString format_pattern(double value, const QString& pattern);

// Whole part rounded down (-2.5 -> -3), and towards zero (-2.5 -> -2).
double int_floor(double value);
double fix(double value);

} // namespace conv
