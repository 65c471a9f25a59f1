/*
 * Checks html_naar_rtf, html_naar_tekst, html_attribuutwaarde and Htmltekst against literal
 * expected strings. The HtmlNaarRtf fixture writes a document header before each test, and the
 * other tests run without it. Picture cases save a real PNG in a temporary directory so that sizes
 * can be traced from pixels to twips.
 */
#include "output/codeRTFHtml.h"

#include "output/Htmltekst.h"
#include "output/codeRTF.h"
#include "support/SchoneToestand.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeRTF;

namespace {

// One BEL character, the line mark that html_naar_tekst writes.
const QString bel = QString(QChar(BEL));

class HtmlNaarRtf : public SchoneToestand {
protected:
    // The palette names exist once a document header was written.
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The file and the layout are thrown away, so only the header call's effect on the state
        // that later conversions read matters.
        RTFbestand bestand;
        tOPMAAK opmaak;
        rtf_documentkop(bestand, opmaak);
    }
};

} // namespace

TEST_F(HtmlNaarRtf, TagsGiveTheirControlWords)
{
    // Notable cases: a paragraph ends in two BEL characters, and a blockquote adds \li720 to the
    // paragraph inside it. A double quote in a link target becomes %22, and closing a nested font
    // brings back the outer colour. A stray closing tag is ignored, a < that opens no tag stays as
    // text, and unknown tags vanish but keep their text.
    const struct {
        const char* html;
        const char* rtf;
    } gevallen[] = {
        {"<b>vet</b> <STRONG>ook</Strong>", "\\b vet\\b0  \\b ook\\b0 "},
        {"<i>a</i><em>b</em><u>c</u><strike>d</strike>", "\\i a\\i0 \\i b\\i0 \\ul c\\ul0 \\strike d\\strike0 "},
        {"x<sup>2</sup>H<sub>2</sub>", "x\\super 2\\nosupersub H\\sub 2\\nosupersub "},
        {"a<br>b<br/>c<br />d</br>", "a\\line b\\line c\\line d\\line "},
        {"<p align=\"center\">m</p>", "\\pard\\qc m\a\a"},
        {"<blockquote><p align=right>q</p></blockquote><p>r</p>", "\\pard\\qr \\li720 q\a\ar\a\a"},
        {"<div>a</div>", "a\\line "},
        {"<ul><li>een<li>twee</ul>",
         "\\pard {\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 een\\par twee\\par\\pard \\par "},
        {"<ol><li>a</li><li>b</li></ol>",
         "\\pard {\\*\\pn\\pnlvlbody\\pnf1\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720 a\\par b\\par\\pard \\par "},
        {"<a href='http://x.nl/a b'>site</a>!", "{\\field{\\*\\fldinst{HYPERLINK \"http://x.nl/a b\"}}{\\fldrslt{\\cf5\\ul\\ site}}}!"},
        {"<a name=top>weg</a>rest", "rest"},
        {"<a href=\"x\" >a &amp;lt; b</a>", "{\\field{\\*\\fldinst{HYPERLINK \"x\"}}{\\fldrslt{\\cf5\\ul\\ a < b}}}"},
        {"<a href='x\" \\\\o'>t</a>", "{\\field{\\*\\fldinst{HYPERLINK \"x%22 \\\\o\"}}{\\fldrslt{\\cf5\\ul\\ t}}}"},
        {"<font color=\"#FF0000\">rood</font>", "\\cf106 rood\\cf0 "},
        {"<font color=#123456>x</font>", "\\cf6 x\\cf0 "},
        {"<font style=\"color: #FF0000; background-color:#FFFFFF\">a<font color=#0000FF>b</font>c</font>",
         "\\cf106 \\highlight130 a\\cf10 b\\cf106 c\\cf0 \\highlight0 "},
        {"<font face=Arial>x</font>", "x"},
        {"</font><font color=#FF0000>x</font>y", "\\cf106 xy"},
        {"1 < 2 <b>vet</b>", "1 < 2 \\b vet\\b0 "},
        {"a <<b>c", "a <\\b c"},
        {"<onbekend attr=1>tekst</onbekend>", "tekst"},
        {"&lt;&gt;&nbsp;&amp;amp;", "<> &amp;"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(html_naar_rtf(QString::fromUtf8(g.html)), QString::fromUtf8(g.rtf)) << g.html;
}

// Only the first line carries the \pard\plain prefix; each paragraph becomes its text plus \par,
// followed by one empty \par.
TEST_F(HtmlNaarRtf, TextBlockWritesParagraphsAndOneEmptyParagraph)
{
    RTFbestand bestand;
    rtf_tekstblok(bestand, QStringLiteral("<p>Hallo</p><p>wereld</p>"));
    EXPECT_EQ(bestand.regels(), QStringList({"\\pard\\plain\\f0\\fs20 Hallo\\par", "\\par", "wereld\\par", "\\par"}));

    RTFbestand leeg;
    // Markup that shows nothing, here a non-breaking space and line breaks, writes no line, and
    // neither does bare whitespace.
    rtf_tekstblok(leeg, QStringLiteral("<p>&nbsp;</p>\r\n<br>"));
    rtf_tekstblok(leeg, QStringLiteral("   "));
    EXPECT_TRUE(leeg.regels().isEmpty());
}

TEST_F(HtmlNaarRtf, PicturesOnlyFromExistingFilesWithTheirHeight)
{
    QTemporaryDir map;
    QImage beeld(96, 48, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    const QString pad = map.filePath(QStringLiteral("foto 1.png"));
    ASSERT_TRUE(beeld.save(pad));
    // The source is a file URL with the space percent-encoded, so the converter has to decode it
    // to find the file.
    QString bron = pad;
    bron.replace(u' ', QStringLiteral("%20"));

    // 48 pixels high is 13 mm (48 x 15 / 56.7 = 12.7), 737 twips; 36 pt is 13 mm too.
    for (const QString& hoogte : {QStringLiteral("height=48"), QStringLiteral("height=\"48px\""),
                                  QStringLiteral("style=\"height: 36pt\"")}) {
        // The width goal keeps the 2:1 shape: 737 x 2 = 1474. picw and pich, 2540 and 1270, match
        // 96 and 48 pixels at 96 per inch counted in hundredths of a millimetre.
        const QString rtf = html_naar_rtf(QStringLiteral("<img src=\"file://") + bron + "\" " + hoogte + ">");
        EXPECT_TRUE(rtf.startsWith("{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1474\\pichgoal737 ")) << hoogte.toStdString();
    }
    // Without a height the picture fills the text width of the document's layout.
    tOPMAAK staand;
    staand.papierstand = QStringLiteral("portrait");
    // 9639 twips is 17 cm at 567 per cm; half of it, 4820, keeps the 2:1 shape.
    EXPECT_TRUE(html_naar_rtf("<img src='" + pad + "'>", staand).contains("\\picwgoal9639\\pichgoal4820 "));
    // A missing file, a path not present on this system and an img without src all give nothing,
    // while any following text stays.
    EXPECT_EQ(html_naar_rtf("<img src='" + map.filePath("ontbreekt.png") + "'>"), "");
    EXPECT_EQ(html_naar_rtf(QStringLiteral("<img src='C:\\logo.png'>x")), "x");
    EXPECT_EQ(html_naar_rtf(QStringLiteral("<img alt=x>")), "");
}

TEST(HtmlNaarTekst, LinesAndListItemsWithLineMarks)
{
    const QString b = bel;
    // A list item becomes a dash, three spaces, its text and a BEL; a paragraph ends in two BELs,
    // and a div or br in one.
    EXPECT_EQ(html_naar_tekst(QStringLiteral("<ul><li>een</li><li>twee</li></ul>woord")),
              "-   een" + b + "-   twee" + b + "woord");
    EXPECT_EQ(html_naar_tekst(QStringLiteral("<p>a</p><div>b</div>c<br/>d")), "a" + b + b + "b" + b + "c" + b + "d");
    EXPECT_EQ(html_naar_tekst(QStringLiteral("Jan &amp; Piet")), "Jan &amp; Piet"); // no tag: unchanged
    EXPECT_EQ(html_naar_tekst(QStringLiteral("<b>Jan &amp; Piet</b>")), "Jan & Piet");
}

TEST(HtmlAttribuutwaarde, QuotedUnquotedAndBracketedValues)
{
    // Names are lower-cased and stored from index 1, leaving slot 0 empty. open and sluit hold the
    // delimiters, with a space for an unquoted value, and square brackets may enclose spaces.
    const tHTMLATTRIBUTEN lijst =
        html_attribuutwaarde(QStringLiteral("HREF='http://a b/c' class=kop title=[x y] alt=\"q\""));
    ASSERT_EQ(lijst.aantal, 4);
    EXPECT_EQ(lijst.namen[1], "href");
    EXPECT_EQ(lijst.waarden[1], "http://a b/c");
    EXPECT_EQ(lijst.open[1], "'");
    EXPECT_EQ(lijst.namen[2], "class");
    EXPECT_EQ(lijst.waarden[2], "kop");
    EXPECT_EQ(lijst.open[2], " ");
    EXPECT_EQ(lijst.waarden[3], "x y");
    EXPECT_EQ(lijst.sluit[3], "]");
    EXPECT_EQ(lijst.waarden[4], "q");
    EXPECT_TRUE(lijst.namen[0].isEmpty());
    EXPECT_EQ(html_attribuutwaarde(QStringLiteral("geen gelijkteken")).aantal, 0);
}

TEST(Htmltekst, EmptyWhenNothingVisibleRemains)
{
    // Non-breaking spaces, line breaks, tabs and tags count as nothing visible; a single dot
    // already makes the text non-empty.
    EXPECT_TRUE(Htmltekst::html_is_leeg(QStringLiteral("<p>&nbsp;</p>\r\n<br>\t ")));
    EXPECT_FALSE(Htmltekst::html_is_leeg(QStringLiteral("<p>&nbsp;.</p>")));
    EXPECT_FALSE(Htmltekst::html_is_leeg(QStringLiteral("&NBSP;"))); // only the exact entity counts
    // A > outside any tag stays, while extra brackets around a tag vanish with it.
    EXPECT_EQ(Htmltekst::html_tags_verwijderen(QStringLiteral("a > b")), "a > b");
    EXPECT_EQ(Htmltekst::html_tags_verwijderen(QStringLiteral("<b>x</b><<i>>y")), "xy");
}
