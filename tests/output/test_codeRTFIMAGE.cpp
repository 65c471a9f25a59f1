/*
 * Checks the picture side of the RTF output: the metafile that metabestand_van builds from a
 * QImage, and how logo_naar_rtf sizes that metafile and hex-encodes it as a picture group. It also
 * checks how rtf_vlag lifts a flag's picture group from an RTF file and scales it, and how
 * byte_naar_hex formats a byte. The metafile test walks the records by their own length fields, so
 * every length has to chain exactly to the end.
 */
#include "output/codeRTFIMAGE.h"
#include "output/codeRTFVlag.h"

#include "core/codeHippodarPaden.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace codeRTFIMAGE;

namespace {

// Little-endian readers at a byte offset, because the metafile stores its 16- and 32-bit values in
// that order.
uint16_t woord(const QByteArray& b, qsizetype i) { return qFromLittleEndian<uint16_t>(b.constData() + i); }
uint32_t dubbelwoord(const QByteArray& b, qsizetype i) { return qFromLittleEndian<uint32_t>(b.constData() + i); }

QString bewaar(QTemporaryDir& map, int w, int h, const QString& naam)
{
    QImage beeld(w, h, QImage::Format_RGB32);
    beeld.fill(QColor(0x12, 0x34, 0x56));
    const QString pad = map.filePath(naam);
    EXPECT_TRUE(beeld.save(pad));
    return pad;
}

} // namespace

TEST(Metabestand, RecordsReadBackWithTheBitmapAtItsPixelSize)
{
    QImage beeld(3, 2, QImage::Format_RGB32);
    beeld.fill(QColor(0x12, 0x34, 0x56));
    beeld.setPixelColor(0, 0, QColor(0xAA, 0xBB, 0xCC)); // top left
    const QByteArray meta = metabestand_van(beeld);

    ASSERT_GE(meta.size(), 18);
    EXPECT_EQ(woord(meta, 0), 2);
    EXPECT_EQ(woord(meta, 2), 9);
    EXPECT_EQ(woord(meta, 4), 0x0300);
    // The size field counts 16-bit words, so doubling it gives the byte length.
    EXPECT_EQ(dubbelwoord(meta, 6) * 2, uint32_t(meta.size()));

    // Walk the records: function and first parameter words.
    std::vector<uint16_t> functies;
    // Records start after the 18-byte header; each one begins with its length in words and then
    // its function word.
    qsizetype i = 18;
    qsizetype blit = -1;
    uint32_t grootste = 0;
    while (i < meta.size()) {
        const uint32_t woorden = dubbelwoord(meta, i);
        grootste = std::max(grootste, woorden);
        functies.push_back(woord(meta, i + 4));
        if (functies.back() == 0x0940)
            blit = i;
        i += qsizetype(woorden) * 2;
    }
    EXPECT_EQ(i, meta.size());
    EXPECT_EQ(functies, (std::vector<uint16_t>{0x0103, 0x020B, 0x020C, 0x0940, 0x0000}));
    // The header's largest-record field must equal the longest record seen in the walk.
    EXPECT_EQ(dubbelwoord(meta, 12), grootste);
    EXPECT_EQ(woord(meta, 18 + 6), 8);             // anisotropic
    EXPECT_EQ(woord(meta, 18 + 8 + 10 + 6), 2);    // window extent: height
    EXPECT_EQ(woord(meta, 18 + 8 + 10 + 8), 3);    // and width
    ASSERT_GE(blit, 0);
    EXPECT_EQ(dubbelwoord(meta, blit + 6), 0x00CC0020u);
    const qsizetype dib = blit + 22;
    EXPECT_EQ(dubbelwoord(meta, dib), 40u);
    EXPECT_EQ(dubbelwoord(meta, dib + 4), 3u);
    EXPECT_EQ(dubbelwoord(meta, dib + 8), 2u);
    EXPECT_EQ(woord(meta, dib + 14), 24);
    // Rows bottom-up, 12 bytes each (9 padded to 4): the top-left pixel opens the second row, as B, G, R.
    EXPECT_EQ(meta.mid(dib + 40 + 12, 3), QByteArray("\xCC\xBB\xAA"));
    EXPECT_EQ(meta.mid(dib + 40, 3), QByteArray("\x56\x34\x12"));
}

TEST(LogoNaarRtf, HeightInMillimetresOrTheTextWidthOfThePage)
{
    QTemporaryDir map;
    Afbeeldingen::Afbeeldingshouder Picture1;
    tOPMAAK opmaak;
    opmaak.logo = bewaar(map, 200, 100, QStringLiteral("logo.png"));
    opmaak.logohoogte = QStringLiteral("30");
    QString groep = logo_naar_rtf(Picture1, opmaak);
    // 30 mm is 1701 twips at 56.7 per mm, and the 2:1 logo gets twice that as its width, 3402.
    // picw and pich, 5292 and 2646, follow the 200 by 100 pixels.
    EXPECT_TRUE(groep.startsWith("{\\pict\\wmetafile8\\picw5292\\pich2646\\picwgoal3402\\pichgoal1701 ")) << groep.left(80).toStdString();
    EXPECT_TRUE(groep.endsWith(u'}'));
    // The hex payload lies between the first space and the closing brace. It is lower-case, with
    // two characters per metafile byte.
    const QString data = groep.mid(groep.indexOf(u' ') + 1).chopped(1);
    EXPECT_EQ(data, data.toLower());
    EXPECT_EQ(data.size(), metabestand_van(Picture1.afbeelding).size() * 2);
    EXPECT_TRUE(data.startsWith("020009000003"));

    // With no height the logo fills the portrait text width of 9639 twips, and afterwards the
    // layout's left margin reads 20.
    opmaak.logohoogte.clear();
    opmaak.papierstand = QStringLiteral("portrait");
    groep = logo_naar_rtf(Picture1, opmaak);
    EXPECT_TRUE(groep.contains("\\picwgoal9639\\pichgoal4820 "));
    EXPECT_EQ(opmaak.linkermarge, "20");

    opmaak.logo = map.filePath(QStringLiteral("weg.png"));
    EXPECT_EQ(logo_naar_rtf(Picture1, opmaak), "");
}

TEST(LogoNaarRtf, ALargeLogoWarnsOnceAndStillConverts)
{
    QTemporaryDir map;
    ScriptedUi ui;
    Afbeeldingen::Afbeeldingshouder Picture1;
    tOPMAAK opmaak;
    // 1000 by 700 pixels at three bytes each is 2.1 million bytes, which gives over 4.2 million
    // hex characters, hence the size check.
    opmaak.logo = bewaar(map, 1000, 700, QStringLiteral("groot.bmp"));
    const QString groep = logo_naar_rtf(Picture1, opmaak);
    // The warning goes through the scripted UI exactly once and does not stop the conversion.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first(), "Door de afmetingen van het logo kost het omzetten van het logo naar RTF-formaat "
                                     "meer tijd.\r\nGebruik liever een logo met kleinere afmetingen.");
    EXPECT_EQ(ui.shown().front().title, "Hippodar 3.5 Veldorineprogramma");
    EXPECT_GT(groep.size(), 4000000);
}

TEST(RtfVlag, FirstPictureGroupWithNestedGroupsScaledTo70Percent)
{
    QTemporaryDir map;
    // The paths are reset before and after the test so that the flag directory set here does not
    // reach other tests.
    codeHippodar::reset_paden();
    codeHippodar::paden[codeHippodar::PAD_FLAGS] = map.path() + u'/';
    ASSERT_TRUE(testfiles::write_bytes(map.filePath(QStringLiteral("ned.gif.rtf")),
                                       "{\\rtf1 {x}{\\pict{\\*\\blipuid 12}\\pngblip 0a}{\\pict 2}}"));
    // Only the first picture group is taken, nested groups included; the second picture is
    // ignored.
    EXPECT_EQ(codeRTF::rtf_pict_uit_bestand(map.filePath(QStringLiteral("ned.gif.rtf"))),
              "{\\pict{\\*\\blipuid 12}\\pngblip 0a}");
    // The scale words go straight after \pict, before the nested group.
    EXPECT_EQ(codeRTF::rtf_vlag(QStringLiteral("ned")), "{\\pict\\picscalex70\\picscaley70{\\*\\blipuid 12}\\pngblip 0a}");

    ASSERT_TRUE(testfiles::write_bytes(map.filePath(QStringLiteral("bel.gif.rtf")), "{\\rtf1 geen plaatje}"));
    EXPECT_EQ(codeRTF::rtf_vlag(QStringLiteral("bel")), "");
    ASSERT_TRUE(testfiles::write_bytes(map.filePath(QStringLiteral("ger.gif.rtf")), "{\\pict{ open"));
    // An unclosed group is taken up to the end of the file.
    EXPECT_EQ(codeRTF::rtf_vlag(QStringLiteral("ger")), "{\\pict\\picscalex70\\picscaley70{ open");
    // An empty code, a code with a directory step and a code without a file all give nothing.
    EXPECT_EQ(codeRTF::rtf_vlag(QStringLiteral("")), "");
    EXPECT_EQ(codeRTF::rtf_vlag(QStringLiteral("../ned")), "");
    EXPECT_EQ(codeRTF::rtf_vlag(QStringLiteral("fra")), "");
    codeHippodar::reset_paden();
}

TEST(ByteNaarHex, TwoUpperCaseDigits)
{
    // The digits are upper case here, unlike the lower-case payload that logo_naar_rtf writes.
    EXPECT_EQ(byte_naar_hex(0), "00");
    EXPECT_EQ(byte_naar_hex(7), "07");
    EXPECT_EQ(byte_naar_hex(10), "0A");
    EXPECT_EQ(byte_naar_hex(255), "FF");
}
