/*
 * Tests the HTML cell and image helpers. html_td and html_th build a cell from an alignment
 * letter, a percent width and the text; blank text is replaced by &nbsp; in the caller's own
 * string. html_logo and html_vlag give an img tag that either points at the file or carries its
 * bytes inline as base64. They return an empty string when the file is missing or the name is not
 * accepted. Inline flags are kept per code until vlaggen_vergeten is called.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarDebugtrace.h"
#include "core/codeHippodarPaden.h"
#include "publication/codeHTMLCellen.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHTML;
using codeHippodar::paden;

TEST(HTMLCellen, CellsTakeAlignmentWidthAndBoldAsAsked)
{
    // Letters match in either case, and any other letter or none leaves out align. A width of -1
    // leaves out the width. Only td wraps bold text in b tags, even around &nbsp;.
    const struct {
        const char* uitlijning;
        int breedte;
        bool vet;
        const char* tekst;
        const char* td;
        const char* th;
    } gevallen[] = {
        {"R", 10, false, "12,5", "<td align='right' width='10%'>12,5</td>", "<th align='right' width='10%'>12,5</th>"},
        {"l", 0, false, "a", "<td align='left' width='0%'>a</td>", "<th align='left' width='0%'>a</th>"},
        {"C", -1, true, "x", "<td align='center'><b>x</b></td>", "<th align='center'>x</th>"},
        {"z", -1, false, "   ", "<td>&nbsp;</td>", "<th>&nbsp;</th>"},
        {"", -1, true, "  ", "<td><b>&nbsp;</b></td>", "<th>&nbsp;</th>"},
    };
    for (const auto& g : gevallen) {
        QString tekst = QString::fromUtf8(g.tekst);
        EXPECT_EQ(html_td(QString::fromUtf8(g.uitlijning), g.breedte, g.vet, tekst), g.td);
        // Only blank text is written back into the caller's string, which is why each call gets a
        // fresh copy.
        if (QString::fromUtf8(g.tekst).trimmed().isEmpty()) {
            EXPECT_EQ(tekst, "&nbsp;") << "the caller's text becomes the blank";
        }
        QString kop = QString::fromUtf8(g.tekst);
        EXPECT_EQ(html_th(QString::fromUtf8(g.uitlijning), g.breedte, kop), g.th);
    }
    EXPECT_EQ(html_td_leeg(), "<td>&nbsp;</td>");
    EXPECT_EQ(html_th_leeg(), "<th>&nbsp;</th>");
}

class HTMLPlaatjes : public SchoneToestand {
protected:
    // The files hold known bytes, so the expected inline data is their base64: "abc" gives YWJj
    // and "ab" gives YWI=.
    void SetUp() override
    {
        SchoneToestand::SetUp();
        paden[codeHippodar::PAD_HTML] = map.path() + QStringLiteral("/HTML/");
        paden[codeHippodar::PAD_FLAGS] = map.path() + QStringLiteral("/FLAGS/");
        QDir().mkpath(paden[codeHippodar::PAD_HTML]);
        QDir().mkpath(paden[codeHippodar::PAD_FLAGS]);
        ASSERT_TRUE(testfiles::write_bytes(paden[codeHippodar::PAD_HTML] + QStringLiteral("logo.JPG"), "abc"));
        ASSERT_TRUE(testfiles::write_bytes(paden[codeHippodar::PAD_FLAGS] + QStringLiteral("NED.gif"), "ab"));
    }
    QTemporaryDir map;
    QStringList meldingen;
};

TEST_F(HTMLPlaatjes, LogoByReferenceOrInline)
{
    EXPECT_EQ(html_logo(QStringLiteral("logo.JPG"), false, meldingen), "<center><img src='logo.JPG'></center>");
    // The inline MIME type comes from the file extension in lower case.
    EXPECT_EQ(html_logo(QStringLiteral("logo.JPG"), true, meldingen),
              "<center><img src='data:image/jpg;base64,YWJj'></center>");
    const QString absoluut = paden[codeHippodar::PAD_HTML] + QStringLiteral("logo.JPG");
    // An absolute path inside the HTML folder is reduced to its file name.
    EXPECT_EQ(html_logo(absoluut, false, meldingen), "<center><img src='logo.JPG'></center>");
    // A missing logo gives no tag and no message, whether inline or not.
    EXPECT_EQ(html_logo(QStringLiteral("weg.jpg"), false, meldingen), "");
    EXPECT_EQ(html_logo(QStringLiteral("weg.jpg"), true, meldingen), "");
    EXPECT_TRUE(meldingen.isEmpty());
}

TEST_F(HTMLPlaatjes, WindowsAbsoluteLogoPathsGiveNoLogo)
{
    // Even where such a name happens to exist as a relative file, it is not taken.
    ASSERT_TRUE(testfiles::write_bytes(paden[codeHippodar::PAD_HTML] + QStringLiteral("c:logo.gif"), "x"));
    EXPECT_EQ(html_logo(QStringLiteral("c:logo.gif"), false, meldingen), "");
    // A UNC-style name is refused the same way as a drive-letter name.
    EXPECT_EQ(html_logo(QStringLiteral("\\\\server\\logo.gif"), false, meldingen), "");
}

TEST_F(HTMLPlaatjes, FlagByReferenceOrInlineOnlyForAPlainCode)
{
    // The alt text is HTML-escaped, and the reference joins the flags folder name and the code
    // with a backslash.
    EXPECT_EQ(html_vlag(QStringLiteral("NED"), QStringLiteral("Nederland & <Co>"), meldingen),
              "<img src='FLAGS\\NED.gif' alt='Nederland &amp; &lt;Co&gt;'>");
    codeHippodar::publicatie_instellingen.html_inlineimage = true;
    EXPECT_EQ(html_vlag(QStringLiteral("NED"), QStringLiteral("NED"), meldingen),
              "<img src='data:image/gif;base64,YWI=' alt='NED'>");
    // With inline images on, a missing flag file gives no tag.
    EXPECT_EQ(html_vlag(QStringLiteral("BEL"), QStringLiteral("BEL"), meldingen), "") << "missing file, inline on";
    codeHippodar::publicatie_instellingen.html_inlineimage = false;
    EXPECT_EQ(html_vlag(QStringLiteral("BEL"), QStringLiteral("BEL"), meldingen), "");
    // An empty code, a code that climbs out of the flags folder and a six-letter code all give no
    // tag, even where a matching file exists.
    EXPECT_EQ(html_vlag(QString(), QStringLiteral("x"), meldingen), "");
    ASSERT_TRUE(testfiles::write_bytes(map.path() + QStringLiteral("/x.gif"), "x"));
    EXPECT_EQ(html_vlag(QStringLiteral("../x"), QStringLiteral("x"), meldingen), "");
    ASSERT_TRUE(testfiles::write_bytes(paden[codeHippodar::PAD_FLAGS] + QStringLiteral("ABCDEF.gif"), "x"));
    EXPECT_EQ(html_vlag(QStringLiteral("ABCDEF"), QStringLiteral("x"), meldingen), "");
    EXPECT_TRUE(meldingen.isEmpty());
}

// Once read inline, a flag keeps its first bytes: rewriting the file changes nothing until
// vlaggen_vergeten clears the store.
TEST_F(HTMLPlaatjes, InlineFlagIsReadOncePerPage)
{
    codeHippodar::publicatie_instellingen.html_inlineimage = true;
    EXPECT_EQ(html_vlag(QStringLiteral("NED"), QString(), meldingen), "<img src='data:image/gif;base64,YWI=' alt=''>");
    ASSERT_TRUE(testfiles::write_bytes(paden[codeHippodar::PAD_FLAGS] + QStringLiteral("NED.gif"), "abc"));
    EXPECT_EQ(html_vlag(QStringLiteral("NED"), QString(), meldingen), "<img src='data:image/gif;base64,YWI=' alt=''>");
    vlaggen_vergeten();
    EXPECT_EQ(html_vlag(QStringLiteral("NED"), QString(), meldingen), "<img src='data:image/gif;base64,YWJj' alt=''>");
}
