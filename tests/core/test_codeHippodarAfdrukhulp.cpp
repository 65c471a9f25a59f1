/*
 * Tests print_uitgelijnd, which prints one text in a cell starting at x. The text is placed left,
 * centred, right or on its decimal point within the cell's strip and cut at its end when too wide.
 * x always moves on by the cell width, and the printer's CurrentY is kept. The recording printer
 * gives fixed character widths, so each position can be computed.
 */
#include "core/codeHippodarAfdrukhulp.h"

#include "support/RecordingPrintDevice.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

// The recording printer makes every character 100 twips wide at 10 points, so a cell of width
// 1090 has a strip from x + 45 that is 1000 twips (10 characters) wide.
class Afdrukcel : public ::testing::Test {
protected:
    // Records each printed text with its position.
    RecordingPrinter opname;

    // Prints one cell and checks that it produced exactly one recorded text, which it returns.
    PrintOperation druk(const QString& tekst, const QString& uitlijning, int32_t x = 1000, int32_t breedte = 1090)
    {
        const size_t voor = opname.texts().size();
        print_uitgelijnd(x, breedte, tekst, uitlijning, false);
        EXPECT_EQ(opname.texts().size(), voor + 1);
        return opname.texts().back();
    }
};

TEST_F(Afdrukcel, AlignmentsWithinTheStrip)
{
    const struct {
        const char* uitlijning;
        double x;
    } gevallen[] = {{"L", 1045}, {"", 1045}, {"?", 1045}, {"C", 1045 + 350}, {"c", 1045 + 350}, {"R", 1045 + 700}, {"r", 1045 + 700}};
    for (const auto& geval : gevallen)
        EXPECT_EQ(druk(QStringLiteral("abc"), QString::fromLatin1(geval.uitlijning)).x, geval.x) << geval.uitlijning;
}

TEST_F(Afdrukcel, DecimalPointsLineUp)
{
    const double rechts = 1045 + 1000;
    const PrintOperation a = druk(QStringLiteral("12.5"), QStringLiteral("D"));
    const PrintOperation b = druk(QStringLiteral("7.25"), QStringLiteral("d"));
    const PrintOperation c = druk(QStringLiteral("8"), QStringLiteral("D"));
    const PrintOperation d = druk(QStringLiteral("9.50"), QStringLiteral("D"));
    // The points stand three characters (300 twips) before the strip's right end, at 1745. "12.5"
    // starts 200 twips before that, so its point falls at 1745.
    const double punt = rechts - 300;
    EXPECT_EQ(a.x + 200, punt);
    EXPECT_EQ(b.x + 100, punt);
    EXPECT_EQ(c.x + 100, punt); // a whole number ends where the points stand
    // "9.50" has two decimals, one more than "12.5", so it reaches the right edge of the strip.
    EXPECT_EQ(d.x + 400, rechts);
}

TEST_F(Afdrukcel, TooWideTextsLoseCharactersAtTheirEnd)
{
    // The 17-character text keeps its first 10 characters, the strip's width.
    const PrintOperation o = druk(QStringLiteral("Willem van Oranje"), QStringLiteral("L"));
    EXPECT_EQ(o.text, QStringLiteral("Willem van"));
    // Once cut, the text fills the strip, so right alignment starts it at the strip's left edge.
    EXPECT_EQ(druk(QStringLiteral("Willem van Oranje"), QStringLiteral("R")).x, 1045);
}

TEST_F(Afdrukcel, TheLineStaysAndXAlwaysMovesOnByTheWidth)
{
    // printer() is the shared print device; its CurrentY is set so the check can show it is left
    // unchanged.
    printer().CurrentY = 2400;
    int32_t x = 500;
    print_uitgelijnd(x, 1090, QStringLiteral("abc"), QStringLiteral("L"), false);
    print_uitgelijnd(x, 800, QStringLiteral("abc"), QStringLiteral("L"), true);
    print_uitgelijnd(x, 700, QStringLiteral("   "), QStringLiteral("L"), false);
    print_uitgelijnd(x, 60, QStringLiteral("abc"), QStringLiteral("L"), false); // narrower than its margins
    EXPECT_EQ(x, 500 + 1090 + 800 + 700 + 60);
    // Only the first call prints. Nothing is printed with the last argument true, for a blank
    // text, or in a 60-twip cell, which is narrower than its 90 twips of margins.
    ASSERT_EQ(opname.texts().size(), 1u);
    EXPECT_EQ(opname.texts()[0].y, 2400);
    EXPECT_EQ(printer().CurrentY, 2400);
}
