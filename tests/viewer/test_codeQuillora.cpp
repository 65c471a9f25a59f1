/*
 * Tests of codeQuillora's helpers: argument cleaning, Main's startup with an OpnameBrowser that
 * records navigation, command splitting, address to URL conversion, the text stripping functions,
 * and sorting of results in a FlexGrid. The grid is filled and read back by the local vul and
 * kolom.
 */
#include "viewer/codeQuillora.h"

#include "OpnameBrowser.h"
#include "platform/FlexGrid.h"
#include "viewer/frmQuilloraModel.h"

#include <gtest/gtest.h>

using namespace codeQuillora;

TEST(codeQuillora, ArgumentLosesBlanksAndEnclosingQuotes)
{
    // Blanks and enclosing quotes are removed, repeatedly on each side ("\"\"/a\"\"" gives "/a");
    // a lone quote or only blanks gives an empty text.
    const struct {
        const char* argument;
        const char* schoon;
    } gevallen[] = {
        {"\"/hgiyewt\"", "/hgiyewt"},
        {"  \" /help/3 Een pagina.htm \"  ", "/help/3 Een pagina.htm"},
        {"\"\"/a\"\"", "/a"},
        {"/HGIYEWT", "/HGIYEWT"},
        {"   ", ""},
        {"\"", ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(schoon_argument(QString::fromUtf8(g.argument)), QString::fromUtf8(g.schoon)) << g.argument;
}

// Only the quoted lower-case argument hides the window and loads about:blank. The upper-case form
// is shown and navigated to as an address, and an empty argument goes home with home_pagina left
// empty.
TEST(codeQuillora, MainStartsHiddenOnlyForTheExactArgument)
{
    {
        OpnameBrowser browser;
        frmQuilloraModel venster(browser);
        Main(QStringLiteral("\"/hgiyewt\""), venster);
        EXPECT_FALSE(venster.Visible);
        EXPECT_EQ(browser.gevraagd, QStringList{QStringLiteral("Navigate2 about:blank")});
        EXPECT_TRUE(venster.Timer1_Enabled);
        EXPECT_EQ(venster.DDElabel, QString());
    }
    {
        OpnameBrowser browser;
        frmQuilloraModel venster(browser);
        Main(QStringLiteral("/HGIYEWT"), venster);
        EXPECT_TRUE(venster.Visible);
        EXPECT_EQ(browser.gevraagd.last(), QStringLiteral("Navigate2 /HGIYEWT"));
    }
    {
        OpnameBrowser browser;
        frmQuilloraModel venster(browser);
        Main(QString(), venster);
        EXPECT_TRUE(venster.Visible);
        EXPECT_EQ(browser.gevraagd.last(), QStringLiteral("GoHome"));
        EXPECT_EQ(venster.home_pagina, QString());
    }
}

// The key is trimmed and lower-cased, and the value trimmed. Only the first colon splits, so
// "C:\\help" stays whole in the value; without a colon the value is empty.
TEST(codeQuillora, CommandSplitsAtTheFirstColon)
{
    const struct {
        const char* regel;
        const char* sleutel;
        const char* waarde;
    } gevallen[] = {
        {"toon:/help/a.htm#3", "toon", "/help/a.htm#3"},
        {"toon:C:\\help\\a.htm", "toon", "C:\\help\\a.htm"},
        {"  WIDTH  :  50% ", "width", "50%"},
        {"unload", "unload", ""},
        {"adres:No", "adres", "No"},
    };
    for (const auto& g : gevallen) {
        const kijker_opdracht o = splits_opdracht(QString::fromUtf8(g.regel));
        EXPECT_EQ(o.sleutel, QString::fromUtf8(g.sleutel)) << g.regel;
        EXPECT_EQ(o.waarde, QString::fromUtf8(g.waarde)) << g.regel;
    }
}

TEST(codeQuillora, AddressesBecomeUrls)
{
    // A plain path becomes a file URL with its space encoded as %20. about:blank is kept as it is,
    // and an empty address gives an empty URL.
    EXPECT_EQ(adres_naar_url(QStringLiteral("/help/1 Start.htm#3")).toString(QUrl::FullyEncoded),
              QStringLiteral("file:///help/1%20Start.htm#3"));
    EXPECT_EQ(adres_naar_url(QStringLiteral("about:blank")).toString(), QStringLiteral("about:blank"));
    EXPECT_EQ(adres_naar_url(QStringLiteral("file:///help/a%20b.htm")).toLocalFile(), QStringLiteral("/help/a b.htm"));
    EXPECT_TRUE(adres_naar_url(QString()).isEmpty());
}

TEST(codeQuillora, TextHelpers)
{
    // Keeps the text before the last "/" or ":", judging by these cases; without either it is
    // empty.
    EXPECT_EQ(map_van_pad(QStringLiteral("file:///help/a.htm")), QStringLiteral("file:///help"));
    EXPECT_EQ(map_van_pad(QStringLiteral("c:x")), QStringLiteral("c"));
    EXPECT_EQ(map_van_pad(QStringLiteral("naam")), QString());

    // The title is trimmed and the tag case ignored, while entities stay encoded; a title that is
    // never closed gives an empty text.
    EXPECT_EQ(haal_html_titel(QStringLiteral("<HTML><TITLE> Paard &amp; Wagen </Title>")), QStringLiteral("Paard &amp; Wagen"));
    EXPECT_EQ(haal_html_titel(QStringLiteral("<p>geen titel</p>")), QString());
    EXPECT_EQ(haal_html_titel(QStringLiteral("<title>open")), QString());

    const struct {
        const char* tekst;
        // Only a bare "<script>" tag is matched. An unclosed block is cut to the end, and a stray
        // closing tag is kept.
        const char* zonder;
    } blokken[] = {
        {"a<script>x</script>b<script>y</script>c", "abc"},
        {"a<script type=\"js\">x</script>b", "a<script type=\"js\">x</script>b"},
        {"a<script>x", "a"},
        {"a</script>b", "a</script>b"},
    };
    for (const auto& b : blokken)
        EXPECT_EQ(verwijder_scripts(QString::fromUtf8(b.tekst)), QString::fromUtf8(b.zonder)) << b.tekst;
    EXPECT_EQ(verwijder_styles(QStringLiteral("a<style>p{}</style>b")), QStringLiteral("ab"));

    const struct {
        const char* tekst;
        // In "5 > 3 is waar" everything after the lone ">" is dropped, since no "<" follows.
        const char* zonder;
    } tags[] = {
        {"<p>een <b>paard</b></p>", "een paard"},
        {"a>b<c>d", "ac"},  // a stray ">" drops text until a "<" balances it
        {"x<<y>z>w", "xw"},
        {"5 > 3 is waar", "5 "},
    };
    for (const auto& t : tags)
        EXPECT_EQ(verwijder_tags(QString::fromUtf8(t.tekst)), QString::fromUtf8(t.zonder)) << t.tekst;
}

namespace {

// Row 0 is left empty as a header; every column holds data, since none is fixed.
void vul(FlexGrid& grid, const std::vector<std::array<const char*, 3>>& rijen)
{
    grid.setFixedCols(0);
    grid.setCols(3);
    grid.setRows(int(rijen.size()) + 1);
    for (size_t r = 0; r < rijen.size(); ++r)
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(int(r) + 1, c, QString::fromUtf8(rijen[r][size_t(c)]));
}

// Starts at row 1, skipping the header.
QStringList kolom(const FlexGrid& grid, int c)
{
    QStringList teksten;
    for (int r = 1; r < grid.Rows(); ++r)
        teksten << grid.TextMatrix(r, c);
    return teksten;
}

} // namespace

TEST(codeQuillora, SortKeepsTheUpperOfEqualKeysAndReadsRanksAsNumbers)
{
    FlexGrid grid;
    // Column 2 descending reads "10" as 10 and "9x" as 9, giving a.htm and d.htm; of the two rows
    // ranked "2", c.htm ends up before b.htm.
    vul(grid, {{"beta", "b.htm", "2"}, {"Alfa", "a.htm", "10"}, {"alfa", "c.htm", "2"}, {"Gamma", "d.htm", "9x"}});
    sorteer_resultaten(grid, 2, QStringLiteral("aflopend"));
    EXPECT_EQ(kolom(grid, 1), (QStringList{"a.htm", "d.htm", "c.htm", "b.htm"}));
    // Before this sort the rows run Alfa, Gamma, alfa, beta.
    sorteer_resultaten(grid, 0, QStringLiteral("oplopend"));
    // Letter case ignored; of "Alfa" and "alfa" the upper one stays first, each keeping its case.
    EXPECT_EQ(kolom(grid, 0), (QStringList{"Alfa", "alfa", "beta", "Gamma"}));
    // Column 3 is outside the three columns, so the rows stay as they were.
    sorteer_resultaten(grid, 3, QStringLiteral("oplopend"));
    EXPECT_EQ(kolom(grid, 0), (QStringList{"Alfa", "alfa", "beta", "Gamma"}));
}
