/*
 * Checks the RTF writer: RTFbestand collects lines through schrijf and the rtf_ helpers, and
 * opslaan writes them in Windows-1252 with CRLF line ends by way of a temporary file. The helpers
 * read the shared competition, publication and clock state that SchoneToestand resets. Colour
 * lookups only name palette colours once rtf_documentkop has built the colour table.
 */
#include "output/codeRTF.h"
#include "output/codeRTFHtml.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeRTF;

namespace {

class RtfKader : public SchoneToestand {
protected:
    QTemporaryDir map;
};

} // namespace

// Header with empty margins on "Portrait" paper, page header at a fixed clock, footer, a text
// block and the closing, byte for byte.
TEST_F(RtfKader, DocumentFrameAsGolden)
{
    // A fixed clock and fixed competition data make the header and footer text reproducible, so
    // the output can be compared with the fixture file byte for byte.
    codeHippodar::zet_klok_voor_test(QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    codeHippodar::publicatie_instellingen.algemeen_koprijkleur = 0x00C0FF;
    codeHippodar::wedstrijden[1].nummer = QStringLiteral("24-123");
    codeHippodar::wedstrijdinfo.wedstrijdplaats = QStringLiteral("Zuidlaren");

    RTFbestand bestand;
    tOPMAAK opmaak;
    opmaak.papierstand = QStringLiteral("Portrait");
    opmaak.fontnaam = QStringLiteral("Arial;}");
    opmaak.bovenmarge = QStringLiteral("12.5");
    rtf_documentkop(bestand, opmaak);
    // Empty margins are filled in as 20 in the formatting record itself.
    EXPECT_EQ(opmaak.ondermarge, "20");
    EXPECT_EQ(opmaak.linkermarge, "20");
    EXPECT_EQ(opmaak.rechtermarge, "20");
    EXPECT_EQ(opmaak.bovenmarge, "12.5"); // 12 mm after halves to even
    rtf_paginakop(bestand, QStringLiteral("Uitslag"));
    rtf_paginavoet(bestand);
    rtf_tekstblok(bestand, QStringLiteral("<p>Hallo</p><p>{wereld}</p>"));
    rtf_afsluiten(bestand);

    const QString pad = map.filePath(QStringLiteral("uitslag 001.rtf"));
    ASSERT_TRUE(bestand.opslaan(pad).ok());
    EXPECT_EQ(testfiles::read_bytes(pad), testfiles::read_bytes(QStringLiteral(VELDORINE_FIXTURES "/rtf/kader.rtf")));
}

TEST_F(RtfKader, ColourTableHas146EntriesAndNamesItsPalette)
{
    // Before any header nothing can be named.
    EXPECT_EQ(rtf_tekstkleur(QStringLiteral("#FF0000")), "\\cf6 ");
    EXPECT_EQ(rtf_markeerkleur(QStringLiteral("#FF0000")), "\\highlight0 ");

    RTFbestand bestand;
    tOPMAAK opmaak;
    rtf_documentkop(bestand, opmaak);
    const QString tabel = bestand.regels().last();
    // The header's last line is the colour table: a leading default entry followed by the colours,
    // each ending with a semicolon, 146 semicolons in all.
    EXPECT_TRUE(tabel.startsWith("{\\colortbl;\\red255\\green255\\blue255;"));
    EXPECT_EQ(tabel.count(u';'), 146);

    const struct {
        const char* naam;
        const char* tekst;
        const char* markering;
    } gevallen[] = {
        {"#ff0000", "\\cf106 ", "\\highlight106 "}, {"#FFFFFF", "\\cf130 ", "\\highlight130 "},
        {"#000000", "\\cf6 ", "\\highlight6 "},     {"#000040", "\\cf7 ", "\\highlight7 "},
        {"#7f7f7f", "\\cf138 ", "\\highlight138 "}, {"#0F0F0F", "\\cf131 ", "\\highlight131 "},
        {"#EFEFEF", "\\cf145 ", "\\highlight145 "}, {"#123456", "\\cf6 ", "\\highlight0 "},
        {"", "\\cf6 ", "\\highlight0 "},            {"red", "\\cf6 ", "\\highlight0 "},
    };
    // Names are six-digit hex matched regardless of case. Colours not in the palette and other
    // strings get the same \cf6 and \highlight0 as before the header.
    for (const auto& g : gevallen) {
        EXPECT_EQ(rtf_tekstkleur(QString::fromUtf8(g.naam)), QString::fromUtf8(g.tekst)) << g.naam;
        EXPECT_EQ(rtf_markeerkleur(QString::fromUtf8(g.naam)), QString::fromUtf8(g.markering)) << g.naam;
    }
    // The integer is read with red in its lowest byte, so 0xFF0000 is pure blue, #0000FF.
    EXPECT_EQ(kleur_naar_hex(16711680), "#0000FF");
    EXPECT_EQ(rtf_kleur(0xFFFFFF), "\\red255\\green255\\blue255");
}

TEST_F(RtfKader, LandscapeUnlessExactlyPortraitAndFooterParts)
{
    for (const char* stand : {"Portrait", "", "landscape"}) {
        RTFbestand bestand;
        tOPMAAK opmaak;
        opmaak.papierstand = QString::fromUtf8(stand);
        rtf_documentkop(bestand, opmaak);
        EXPECT_EQ(bestand.regels().at(1), "\\paperw16840\\paperh11907\\lndscpsxn") << stand;
    }
    RTFbestand bestand;
    rtf_paginavoet(bestand);
    // A footer written with no competition data has an empty paragraph as its third line.
    EXPECT_EQ(bestand.regels().at(2), "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\par}"); // nothing known: empty footer
    // A count of 0 adds no line; a count of 2 adds two \par lines.
    rtf_par(bestand, 0);
    EXPECT_EQ(bestand.regels().size(), 4);
    rtf_par(bestand, 2);
    EXPECT_EQ(bestand.regels().mid(4), QStringList({"\\par", "\\par"}));
}

TEST_F(RtfKader, EscapedTextAndCharactersOutsideTheCodePageSurviveTheWriter)
{
    // Backslash and both braces each get a preceding backslash.
    EXPECT_EQ(rtf_escape(QStringLiteral("a\\b{c}")), "a\\\\b\\{c\\}");
    RTFbestand bestand;
    bestand.schrijf(rtf_escape(QStringLiteral("{Łódź}\\x é")));
    const QString pad = map.filePath(QStringLiteral("naam.rtf"));
    ASSERT_TRUE(bestand.opslaan(pad).ok());
    // Ł (U+0141) and ź (U+017A) are not in Windows-1252; ó and é are, as single bytes.
    EXPECT_EQ(testfiles::read_bytes(pad), QByteArray("\\{\\u321?\xF3" "d\\u378?\\}\\\\x \xE9\r\n"));
}

TEST_F(RtfKader, AFailedSaveKeepsTheOldDocument)
{
    const QString pad = map.filePath(QStringLiteral("uitslag.rtf"));
    ASSERT_TRUE(testfiles::write_bytes(pad, "oud\r\n"));
    RTFbestand bestand;
    bestand.schrijf(QStringLiteral("nieuw"));
    // A folder that runs through a regular file cannot take the temporary file.
    EXPECT_FALSE(bestand.opslaan(pad + QStringLiteral("/x.rtf")).ok());
    // The earlier file is left with its old bytes.
    EXPECT_EQ(testfiles::read_bytes(pad), QByteArray("oud\r\n"));
}

TEST_F(RtfKader, LineBreaksInAWrittenTextMakeLinesOfTheirOwn)
{
    RTFbestand bestand;
    // CRLF, a lone CR and a lone LF each end a line. A trailing break leaves an empty line, and so
    // does writing an empty string.
    bestand.schrijf(QStringLiteral("a\r\nb\rc\nd"));
    bestand.schrijf(QStringLiteral("e\n"));
    bestand.schrijf(QString());
    bestand.schrijf(QStringLiteral("\r\r\n€"));
    EXPECT_EQ(bestand.regels(), QStringList({"a", "b", "c", "d", "e", "", "", "", "", "€"}));
    const QString pad = map.filePath(QStringLiteral("regels.rtf"));
    ASSERT_TRUE(bestand.opslaan(pad).ok());
    // Every line gets CRLF, and the euro sign is written as byte 0x80 in Windows-1252.
    EXPECT_EQ(testfiles::read_bytes(pad), QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n\r\n\r\n\r\n\r\n\x80\r\n"));
}
