/*
 * Checks the page-level RTF writers: title, jury, scribe and steward lines, signature lines, cell
 * text appends, logo paragraphs and a full table row. The fixture freezes the clock so that date
 * stamps are fixed, and sets paper, font and column flags in the shared publication settings.
 * TearDown releases the clock before the base class tears down. alinea builds the plain paragraph
 * line that most writers emit.
 */
#include "output/codeRTFPagina.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/tOPMAAK.h"
#include "model/tROOSTERINFO.h"
#include "output/codeRTFTabelrij.h"
#include "support/SchoneToestand.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeRTF;
using namespace codeHippodar;

namespace {

class RtfPagina : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // This moment prints as 05-03-2024 09:07:08 in titles and signature lines.
        zet_klok_voor_test(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 8)));
        publicatie_instellingen.algemeen_fontname = QStringLiteral("Liberation Sans");
        publicatie_instellingen.papierstand = QStringLiteral("portrait");
        publicatie_instellingen.voorkolomvlag2 = publicatie_instellingen.ruiternaamkolomvlag = true;
    }
    void TearDown() override
    {
        zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }
    static QString alinea(const QString& tekst) { return QStringLiteral("\\pard\\plain\\f0\\fs20 ") + tekst + QStringLiteral("\\par"); }
    RTFbestand bestand;
};

} // namespace

TEST_F(RtfPagina, TitleEscapedWithAndWithoutPrintDate)
{
    // Braces and backslashes are escaped. When the print date is on, it follows on the same line
    // in a smaller plain font.
    rtf_titel(bestand, QStringLiteral("A{b}\\c"));
    publicatie_instellingen.algemeen_pubdatumtijd = true;
    rtf_titel(bestand, QStringLiteral("STARTLIJST"));
    EXPECT_EQ(bestand.regels(), QStringList({"\\pard\\plain\\f0\\b\\fs20 A\\{b\\}\\\\c\\par", "\\par",
                                             "\\pard\\plain\\f0\\b\\fs20 STARTLIJST\\plain\\f0\\fs16  05-03-2024 09:07:08\\par",
                                             "\\par"}));
}

TEST_F(RtfPagina, JudgesScribesAndStewardLines)
{
    // Only judge slots 2 and 4 are filled, so the expectations show that empty slots are skipped
    // and that names are escaped.
    tROOSTERINFO info;
    info.rdis = QStringLiteral("S");
    info.rjn[2] = QStringLiteral("Bep");
    info.rjn[4] = QStringLiteral("Dik {x}");
    info.rjp[2] = QStringLiteral("C");
    info.rsch[2] = QStringLiteral("Sien");
    info.rtoen[1] = QStringLiteral("Toos");

    // Every setting off: nothing, the steward included.
    rtf_jury(info, bestand);
    rtf_schrijvers(info, bestand);
    rtf_toezichthouder(info, bestand);
    EXPECT_TRUE(bestand.regels().isEmpty());

    // Once judges are listed, the steward line appears as well; each writer closes its group with
    // one empty paragraph.
    publicatie_instellingen.juryledenvermeldenvlag = true;
    rtf_jury(info, bestand);
    rtf_toezichthouder(info, bestand);
    EXPECT_EQ(bestand.regels(), QStringList({alinea("Jury: Bep"), alinea("Jury: Dik \\{x\\}"), "\\par",
                                             alinea("Toezichthouder: Toos"), "\\par"}));

    // Dressage: the position of judge i goes with judge and scribe i.
    RTFbestand dressuur;
    info.rdis = QStringLiteral("AD");
    publicatie_instellingen.schrijversvermeldenvlag = true;
    // Judge 4 has no position, so the line still reads "Jury bij :" with nothing before the colon.
    rtf_jury(info, dressuur);
    rtf_schrijvers(info, dressuur);
    EXPECT_EQ(dressuur.regels(), QStringList({alinea("Jury bij C: Bep"), alinea("Jury bij : Dik \\{x\\}"), "\\par",
                                              alinea("Schrijver bij C: Sien"), "\\par"}));

    // Nobody named: not even the empty paragraph.
    RTFbestand leeg;
    // An empty record writes nothing, even with both flags on.
    rtf_jury(tROOSTERINFO{}, leeg);
    rtf_schrijvers(tROOSTERINFO{}, leeg);
    rtf_toezichthouder(tROOSTERINFO{}, leeg);
    EXPECT_TRUE(leeg.regels().isEmpty());
}

TEST_F(RtfPagina, SignatureLinesWithAndWithoutNames)
{
    // rajl asks for three lines. The name is trimmed, and a line without a name gets underscores
    // for both name and code.
    roosterinfo.rajl = 3;
    roosterinfo.rjn[1] = QStringLiteral("  Anna ");
    roosterinfo.rjc[1] = QStringLiteral("C");
    roosterinfo.rjc[3] = QStringLiteral(" ");
    rtf_ondertekening(bestand);
    EXPECT_EQ(bestand.regels(),
              QStringList({alinea("Vastgesteld door de jury  Anna  (C)  op  05-03-2024  _____________________"), "\\par",
                           alinea("Vastgesteld door de jury  ___________________  (_________)  op  05-03-2024  _____________________"),
                           "\\par",
                           alinea("Vastgesteld door de jury  ___________________  (_________)  op  05-03-2024  _____________________"),
                           "\\par"}));

    RTFbestand vijf;
    // The count stops at the five judges the record holds: five lines plus five empty paragraphs.
    roosterinfo.rajl = 9; // the record holds five judges
    rtf_ondertekening(vijf);
    EXPECT_EQ(vijf.regels().size(), 10);
}

TEST_F(RtfPagina, CellAppendTrimsTheWholeCellText)
{
    QString rij = QStringLiteral("1");
    // The whole string is trimmed, marker included, so the spaces after RTF_LINKS stay and only
    // the trailing space goes. With true only the tab is added and "12" is dropped; " x " becomes
    // "x".
    rtf_celtekst(rij, RTF_LINKS + QStringLiteral("  Naam "), false);
    rtf_celtekst(rij, RTF_RECHTS + QStringLiteral("12"), true);
    rtf_celtekst(rij, QStringLiteral(" x "), false);
    EXPECT_EQ(rij, QStringLiteral("1\t") + RTF_LINKS + QStringLiteral("  Naam\t\tx"));
}

TEST_F(RtfPagina, LogoParagraphByPosition)
{
    QTemporaryDir map;
    const QString png = map.filePath(QStringLiteral("logo.png"));
    QImage beeld(4, 2, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    ASSERT_TRUE(beeld.save(png, "PNG"));

    struct Geval {
        int16_t positie;
        const char* begin;
    };
    // Positions 0, 1 and 2 give left, centre and right alignment, and 3 gives no alignment word.
    // Every logo ends with two empty paragraphs and a return to left alignment.
    for (const Geval g : {Geval{0, "\\ql {\\pict"}, Geval{1, "\\qc {\\pict"}, Geval{2, "\\qr {\\pict"}, Geval{3, "{\\pict"}}) {
        SCOPED_TRACE(g.positie);
        RTFbestand logo;
        tOPMAAK opmaak;
        opmaak.logo = png;
        opmaak.logohoogte = QStringLiteral("10");
        opmaak.logopositie = g.positie;
        rtf_logo(logo, opmaak);
        ASSERT_GE(logo.regels().size(), 4);
        EXPECT_TRUE(logo.regels().first().startsWith(QString::fromLatin1(g.begin)));
        EXPECT_EQ(logo.regels().mid(logo.regels().size() - 3), QStringList({"\\par", "\\par", "\\ql "}));
    }

    // A missing file writes nothing, not even the alignment word.
    RTFbestand geen;
    tOPMAAK opmaak;
    opmaak.logo = map.filePath(QStringLiteral("weg.png"));
    opmaak.logopositie = 1;
    rtf_logo(geen, opmaak);
    // A default layout, with no logo named, also writes nothing.
    rtf_logo(geen, tOPMAAK{});
    EXPECT_TRUE(geen.regels().isEmpty());
}

TEST_F(RtfPagina, RowIsEscapedMarkedAndGetsItsFlagLast)
{
    // The font markers take the sizes of the definition written before.
    rtf_fontgrootte = QStringLiteral("\\fs18");
    rtf_fontgrootte_klein = QStringLiteral("\\fs14");
    // The row mixes text to escape, including braces, a backslash and a CRLF that becomes \par,
    // with the alignment, flag and small- and large-font markers.
    const QString rij = RTF_RECHTS + QStringLiteral("7\t") + RTF_LINKS + QStringLiteral("Jan {x}\r\nde \\Wit\t") + RTF_LINKS +
                        RTF_VLAG + QStringLiteral("\t") + RTF_KLEIN + QStringLiteral("klein") + RTF_GROOT;
    // The picture replaces RTF_VLAG unescaped, and the last argument follows the row's font words.
    rtf_tabelrij_schrijven(bestand, rij, QStringLiteral("startlijst"), false, false, 1, QStringLiteral("{\\pict\\x}"),
                           QStringLiteral("\\b"));
    // Three lines: the row definition, the cell line and the row end.
    ASSERT_EQ(bestand.regels().size(), 3);
    EXPECT_TRUE(bestand.regels()[0].startsWith(QStringLiteral("\\trowd")));
    EXPECT_EQ(bestand.regels()[1], QStringLiteral("\\widctlpar\\intbl\\adjustright \\plain\\f0\\fs20\\b {\\qr 7\\cell \\ql Jan "
                                                  "\\{x\\}\\par de \\\\Wit\\cell \\ql {\\pict\\x}\\cell  \\fs14klein \\fs18\\cell }"));
    EXPECT_EQ(bestand.regels()[2], QStringLiteral("\\widctlpar\\intbl\\adjustright{\\row }"));
    // The definition set the sizes for the next row.
    EXPECT_EQ(rtf_fontgrootte, "\\fs20");
}
