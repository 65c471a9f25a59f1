/*
 * Tests the conv helpers that turn text into numbers and numbers into text. leading_number reads
 * the leading number of a text, independent of locale. The integer conversions round and report
 * overflow, and the text-to-integer forms fall back to a given default. The checks also cover
 * boolean text, number text with fifteen significant digits, and fixed-decimal patterns that round
 * half away from zero.
 */
#include "core/Conversions.h"

#include <gtest/gtest.h>
#include <limits>
#include <locale>

using namespace conv;

TEST(Conversions, LeadingNumberReadsSignDigitsAndOnePoint)
{
    // Leading blanks and tabs are skipped. Reading stops at a second point, a comma, an "e" or an
    // "x", so exponents and hex are not read. Text with no digits gives 0.
    const struct { const char16_t* text; double value; } cases[] = {
        {u"12", 12},        {u"  -3.5abc", -3.5}, {u"+7", 7},      {u"1.2.3", 1.2},
        {u"7,5", 7},        {u".5", 0.5},         {u"-.25", -0.25}, {u"5.", 5},
        {u"", 0},           {u"abc", 0},          {u"-", 0},       {u".", 0},
        {u"1e5", 1},        {u"0x10", 0},         {u"inf", 0},     {u"\t 42", 42},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leading_number(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(Conversions, LeadingNumberIgnoresProcessLocale)
{
    // The numeric C locale is set to one that writes a comma for the point; both locales are
    // restored at the end.
    const std::locale old = std::locale::global(std::locale("C.UTF-8"));
    setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may not exist; the result must not depend on it anyway
    EXPECT_DOUBLE_EQ(leading_number(u"3.25"_qs), 3.25);
    setlocale(LC_NUMERIC, "C");
    std::locale::global(old);
}

TEST(Conversions, Int16RoundsHalvesToEvenAndKeepsOldValueOnOverflow)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const struct { double in; int16_t out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {32767, 32767}, {-32768, -32768},
    };
    for (const auto& c : cases) {
        int16_t target = 99;
        EXPECT_TRUE(to_int16(c.in, target));
        EXPECT_EQ(target, c.out) << c.in;
    }
    int16_t target = 7;
    // 32767.5 rounds to 32768, which does not fit. A failed conversion returns false and leaves
    // the target at 7.
    EXPECT_FALSE(to_int16(32767.5, target)); // rounds to 32768
    EXPECT_FALSE(to_int16(-40000, target));
    EXPECT_EQ(target, 7);
    EXPECT_EQ(text_to_int16(u"70000"_qs, 12), 12);
    // "12.5x" reads 12.5, which rounds to the even neighbour 12. Empty text reads 0, which fits,
    // so the default 5 is not used.
    EXPECT_EQ(text_to_int16(u"12.5x"_qs, 0), 12);
    EXPECT_EQ(text_to_int16(u""_qs, 5), 0);
}

TEST(Conversions, NumberTooLargeForADoubleDoesNotFitAndATinyOneIsZero)
{
    // 400 nines overflow a double to infinity. The integer conversions then refuse it and keep
    // their default or target.
    const QString nines(400, u'9');
    EXPECT_EQ(leading_number(nines), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leading_number(u"-"_qs + nines + u".5"_qs), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(text_to_int16(nines, 12), 12);
    EXPECT_EQ(text_to_int32(u"-"_qs + nines, 7), 7);
    int32_t kleur = 255;
    EXPECT_FALSE(to_int32(leading_number(nines), kleur));
    EXPECT_EQ(kleur, 255);
    // A value far below the smallest double reads as 0.
    EXPECT_EQ(leading_number(u"0."_qs + QString(400, u'0') + u"1"_qs), 0.0);
}

TEST(Conversions, Booleans)
{
    EXPECT_TRUE(text_to_bool(u"True"_qs));
    EXPECT_TRUE(text_to_bool(u"TRUE"_qs));
    EXPECT_FALSE(text_to_bool(u"false"_qs, true));
    // Any number other than 0 is true. Text that is no boolean and no number gives the default.
    EXPECT_TRUE(text_to_bool(u"-1"_qs));
    EXPECT_FALSE(text_to_bool(u"0"_qs, true));
    EXPECT_TRUE(text_to_bool(u"2"_qs));
    EXPECT_TRUE(text_to_bool(u"rubbish"_qs, true));
    EXPECT_FALSE(text_to_bool(u"rubbish"_qs, false));
    EXPECT_EQ(bool_text(true), u"True"_qs);
    EXPECT_EQ(bool_text(false), u"False"_qs);
}

TEST(Conversions, NumberTextHasFifteenSignificantDigitsNoExponent)
{
    const struct { double in; const char16_t* out; } cases[] = {
        {65.3 + 70.1, u"135.4"},   {61.1 + 58.2, u"119.3"}, {0.5, u"0.5"},       {-3, u"-3"},
        {0, u"0"},                 {-0.0, u"0"},            {1e20, u"100000000000000000000"},
        {0.000001, u"0.000001"},   {1.0 / 3.0, u"0.333333333333333"},            {123456.789, u"123456.789"},
        {-0.1 - 0.2, u"-0.3"},     {2.675, u"2.675"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_text(c.in), QString::fromUtf16(c.out)) << c.in;
}

TEST(Conversions, FixedDecimalsRoundHalfAwayFromZeroOnDecimalValue)
{
    // 2.675 and 1.005 round up as their decimal form reads, though the binary doubles lie just
    // below. 6.5 gives 7, away from zero, unlike to_int16. -0.04 gives "0.0" with no minus sign.
    const struct { double in; const char16_t* pattern; const char16_t* out; } cases[] = {
        {36.25, u"0.0", u"36.3"},   {2.675, u"0.00", u"2.68"}, {1.005, u"0.00", u"1.01"},
        {-36.25, u"0.0", u"-36.3"}, {0.05, u"0.0", u"0.1"},    {9.995, u"0.00", u"10.00"},
        {7.5, u"0", u"8"},          {6.5, u"0", u"7"},         {0.0, u"0.000", u"0.000"},
        {-0.04, u"0.0", u"0.0"},    {65.3 + 70.1, u"0.000", u"135.400"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_pattern(c.in, QString::fromUtf16(c.pattern)), QString::fromUtf16(c.out)) << c.in;
    EXPECT_EQ(format_fixed(7.5, 2), u"7.50"_qs);
}

TEST(Conversions, IntIsFloorFixTruncates)
{
    // int_floor rounds toward minus infinity and fix toward zero.
    EXPECT_EQ(int_floor(-2.5), -3);
    EXPECT_EQ(int_floor(2.9), 2);
    EXPECT_EQ(fix(-2.5), -2);
}
