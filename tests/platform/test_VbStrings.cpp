/*
 * Checks vb::trim, which removes spaces only, and vb::val, which reads the leading number of a
 * string.
 */
#include "platform/VbStrings.h"

#include <gtest/gtest.h>

TEST(VbStrings, TrimTakesBlanksOnly)
{
    EXPECT_EQ(vb::trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(vb::trim(QStringLiteral("\n")), QStringLiteral("\n"));
    EXPECT_EQ(vb::trim(QStringLiteral(" \ta\t ")), QStringLiteral("\ta\t"));
    // A string of spaces alone trims to a null QString.
    EXPECT_EQ(vb::trim(QStringLiteral("   ")), QString());
}

TEST(VbStrings, ValReadsTheLeadingNumberWhateverBlanksStandInIt)
{
    const struct {
        const char* tekst;
        double waarde;
    } gevallen[] = {
        {"1080", 1080}, {" 1 080 px", 1080}, {"50", 50}, {"12.5.3", 12.5}, {"-3x", -3}, {"+.5", 0.5},
        {"abc", 0},     {"", 0},              {"-", 0},   {"1e3", 1},       {"7%", 7},
    };
    // Blanks inside the number are skipped, so " 1 080 px" reads 1080. Reading stops at a second
    // point or any other character, and no exponent is read, so "1e3" gives 1.
    for (const auto& g : gevallen)
        EXPECT_DOUBLE_EQ(vb::val(QString::fromLatin1(g.tekst)), g.waarde) << g.tekst;
}
