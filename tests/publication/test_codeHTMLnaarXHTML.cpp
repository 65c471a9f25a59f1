/*
 * Tests two string passes over HTML. codeHtmlOpschonen::html_opschonen strips pasted office
 * markup: o:p and img tags, spans, class attributes, font size and face, and most style
 * declarations. html_naar_xhtml lower-cases tag names written only in capitals, joins touching
 * runs, drops empty ones and closing tags with nothing open, closes what stays open and
 * self-closes br and img. Table-driven cases pair an input with its exact output. Further tests
 * check the 1000-entry open-tag list, the 100-attribute limit, the parsed tag structure, and both
 * passes chained on pasted markup.
 */
#include "publication/codeHTMLnaarXHTML.h"

#include "publication/codeHtmlOpschonen.h"

#include <gtest/gtest.h>

using codeHTMLnaarXHTML::html_naar_xhtml;

namespace {

// One case: the input string and the exact string expected back.
struct Geval {
    const char* invoer;
    const char* verwacht;
};

} // namespace

TEST(HtmlNaarXhtml, NormalisesBalancesAndTidiesAsWritten)
{
    // Misnested tags are closed innermost first and reopened after the break. An li closes the
    // open li and any tags inside it.
    const Geval gevallen[] = {
        {"<P>Tekst</P>", "<p>Tekst</p>"},
        {"<STRONG>x</STRONG>", "<strong>x</strong>"},
        {"<b>a</b><b>b</b>", "<b>ab</b>"},                  // touching runs join
        {"<p>x<b></b>y</p>", "<p>xy</p>"},                  // an empty run goes
        {"<b><b>x</b></b>", "<b>x</b>"},                    // doubled opening and closing
        {"x</font>y", "xy"},                                // closing with nothing open
        {"<font color=red></font>x", "x"},                  // a font that encloses nothing
        {"<span class=a></SPAN>x", "x"},
        {"<b>x", "<b>x</b>"},
        {"<p>x<b>y", "<p>x<b>y</b></p>"},
        {"a<BR>b", "a<br/>b"},
        {"a<br />b", "a<br />b"},
        {"<img src=\"a.png\">", "<img src=\"a.png\"/>"},
        {"<STRIKE>x</STRIKE><U>y</U>", "<strike>x</strike><u>y</u>"},
        {"<H1>Kop</H1>", "<H1>Kop</H1>"},
        {"<Font color=red>x</Font>", "<Font color=red>x</Font>"},
        {"<TABLE   border=1>", "<table border=1>"},
        {"< p >x</p >", "<p>x</p>"},
        {"<P></p>x", "x"},
        {"x<p><P>y</p></P>", "x<p>y</p>"},
        {"<>", "<>"},
        {"a<b", "a<b"},                                     // a "<" without ">" stays text
        {"<b><i>x</b>y</i>", "<b><i>x</i></b><i>y</i>"},    // misnested: reopened after
        {"<b><font color=red>x</b>y</font>", "<b><font color=red>x</font></b><font color=red>y</font>"},
        {"<ul><li>a<li>b</li></ul>", "<ul><li>a</li><li>b</li></ul>"},
        {"<ul><li><b>a<li>b</li></ul>", "<ul><li><b>a</b></li><li>b</li></ul>"},
        {"<p>&nbsp;</p>", "<p>&nbsp;</p>"},
    };
    // The input is attached to each failure so the failing case can be found in the table.
    for (const Geval& g : gevallen)
        EXPECT_EQ(html_naar_xhtml(QString::fromUtf8(g.invoer)), QString::fromUtf8(g.verwacht)) << g.invoer;
}

TEST(HtmlNaarXhtml, TagNamesOnlyInCapitalsBecomeLowerCase)
{
    using codeHTMLnaarXHTML::tagnaam_normaliseren;
    // Only names that are all capital letters, with an optional leading "/", are lowered. "Font"
    // is mixed case, "H1" has a digit and "O:P" has a colon, so they stay as they are.
    EXPECT_EQ(tagnaam_normaliseren(QStringLiteral("P")), "p");
    EXPECT_EQ(tagnaam_normaliseren(QStringLiteral("/STRONG")), "/strong");
    EXPECT_EQ(tagnaam_normaliseren(QStringLiteral("Font")), "Font");
    EXPECT_EQ(tagnaam_normaliseren(QStringLiteral("H1")), "H1");
    EXPECT_EQ(tagnaam_normaliseren(QStringLiteral("O:P")), "O:P");
}

TEST(HtmlNaarXhtml, AFullListStillWritesTheTagButNeverClosesIt)
{
    // 1002 nested fonts is more than the open-tag list holds.
    const QString invoer = QStringLiteral("<font color=red>").repeated(1002) + QStringLiteral("x");
    const QString uit = html_naar_xhtml(invoer);
    // Every opening tag is still written, but only 1001 closings come out, so one font is left
    // open.
    EXPECT_EQ(uit.count(QStringLiteral("<font color=red>")), 1002);
    EXPECT_EQ(uit.count(QStringLiteral("</font>")), 1001);
    // The counter stays at its top after the call. Another test that reads it first depends on the
    // next html_naar_xhtml call resetting it.
    EXPECT_EQ(codeHTMLnaarXHTML::open_tags_hoogste, 1000); // left for the next call to reset
}

TEST(HtmlOpschonen, PassesAsWritten)
{
    // From a p, class and style are dropped. From a font, size, face and any attribute without a
    // value are dropped. A font left with no attributes goes together with its closing tag.
    // Attribute names are lower-cased, tag names are not. Inside style only colour declarations
    // survive, each ending in ';'.
    const Geval gevallen[] = {
        {"<p class=MsoNormal style=\"margin:0\"><o:p></o:p>Tekst</p>", "<p>Tekst</p>"},
        {"<P>a<O:P>b</O:P></P>", "<P>ab</P>"},
        {"a<o:p/>b", "ab"},
        {"<img src=\"x.png\">a<IMG>b", "ab"},
        {"<span style=\"x\">a</SPAN>", "a"},
        {"<P class=x>a</P>", "<P>a</P>"},
        {"<p class=x />a", "<p/>a"},
        {"<FONT size=3 face=Arial style=\"color:#FF0000; font-size:12pt\">a</FONT>",
         "<FONT style=\"color:#FF0000;\">a</FONT>"},
        {"<font size=2 face=Arial>a<font color=red>b</font></font>", "a<font color=red>b</font>"},
        {"<font style='background-color:#FFFF00;color:#000000'>x</font>",
         "<font style='background-color:#FFFF00;color:#000000;'>x</font>"},
        {"<font style=\"font-size:12pt\" color=red>x</font>", "<font color=red>x</font>"},
        {"<font face=Arial color=red nowrap>x</font>", "<font color=red>x</font>"}, // a bare name at the end
        {"<font>x</font>", "x"},
        {"< b >x</b >", "<b>x</b>"},
        {"<FONT COLOR=\"#FF0000\">x</FONT>", "<FONT color=\"#FF0000\">x</FONT>"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(codeHtmlOpschonen::html_opschonen(QString::fromUtf8(g.invoer)), QString::fromUtf8(g.verwacht))
            << g.invoer;
}

TEST(HtmlOpschonen, ALessThanWithoutItsEndStaysTextInTagRemoval)
{
    // A "<" without its ">" is kept as text by tag_verwijderen. office_tags_verwijderen drops
    // everything from an unclosed "<o:p" onward.
    EXPECT_EQ(codeHtmlOpschonen::tag_verwijderen(QStringLiteral("a<span>b < c"), QStringLiteral("span")), "ab < c");
    EXPECT_EQ(codeHtmlOpschonen::office_tags_verwijderen(QStringLiteral("a<o:p b")), "a");
    // Every pass ends on such text.
    EXPECT_FALSE(codeHtmlOpschonen::html_opschonen(QStringLiteral("x < y <font")).isNull());
}

TEST(HtmlOpschonen, AtMostAHundredAttributesAreRead)
{
    QString attributen;
    for (int i = 1; i <= 101; ++i)
        attributen += QStringLiteral(" a%1=%1").arg(i);
    // Numbering starts at 1, so attributen[100] is the last one read. a101 is never stored.
    const codeHtmlOpschonen::tHTMLTAG tag = codeHtmlOpschonen::html_tag_ontleden(QStringLiteral("font") + attributen);
    EXPECT_EQ(tag.attributen[100].attribuut, "a100");
    EXPECT_EQ(tag.attributen[100].waarde, "100");
    const QString uit = codeHtmlOpschonen::html_opschonen(u'<' + QStringLiteral("font") + attributen + u'>');
    // The rebuilt tag ends at the hundredth attribute, and the 101st is lost.
    EXPECT_TRUE(uit.endsWith(QStringLiteral(" a100=100>")));
    EXPECT_FALSE(uit.contains(QStringLiteral("a101")));
}

TEST(HtmlOpschonen, TagParsedAndRebuilt)
{
    // The parsed tag keeps the name as written and lower-cases attribute names. A value gives
    // soort "value" and a bare name gives "parameter". Opening and closing quote marks are stored,
    // including brackets, and a trailing "/" sets zelfsluitend.
    const auto tag = codeHtmlOpschonen::html_tag_ontleden(QStringLiteral("A HREF=\"x y\" target='_blank' nowrap id=[z] /"));
    EXPECT_EQ(tag.naam, "A");
    EXPECT_TRUE(tag.zelfsluitend);
    EXPECT_EQ(tag.attributen[1].soort, "value");
    EXPECT_EQ(tag.attributen[1].attribuut, "href");
    EXPECT_EQ(tag.attributen[1].waarde, "x y");
    EXPECT_EQ(tag.attributen[2].aanhaling_open, "'");
    EXPECT_EQ(tag.attributen[3].soort, "parameter");
    EXPECT_EQ(tag.attributen[3].attribuut, "nowrap");
    EXPECT_EQ(tag.attributen[4].aanhaling_open, "[");
    EXPECT_EQ(tag.attributen[4].aanhaling_sluit, "]");
    // Rebuilding gives back the input with only the attribute names lowered.
    EXPECT_EQ(codeHtmlOpschonen::html_tag_opbouwen(tag), "A href=\"x y\" target='_blank' nowrap id=[z] /");
}

TEST(HtmlOpschonen, PastedOfficeMarkupCleanedThenNormalised)
{
    const QString geplakt = QStringLiteral(
        "<P class=MsoNormal style=\"MARGIN: 0cm\"><SPAN lang=NL><FONT face=Arial size=2>Hallo <B>wereld</B></FONT>"
        "</SPAN><o:p></o:p></P><P class=MsoNormal><o:p>&nbsp;</o:p></P><p></p>");
    // The cleanup removes class, style, span, font and o:p. The second pass lower-cases P and
    // drops the paragraphs left empty.
    EXPECT_EQ(html_naar_xhtml(codeHtmlOpschonen::html_opschonen(geplakt)),
              "<p>Hallo <b>wereld</b></p><p>&nbsp;</p>");
}
