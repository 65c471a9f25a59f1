/*
 * Tests the in-memory spreadsheet model of codeExcel and the xlsx file that codeExcelBestand
 * writes from it. The Excel fixture fixes the clock, starts the application object and adds one
 * workbook holding one sheet named Uitslag. It points xls_werkmap and xls_werkblad at them, so
 * each test works on that sheet. Written files go into a temporary folder and are read back member
 * by member with libzip. The helpers return the raw bytes, UTF-8 text, an XML parse error, the
 * shared strings or a count of members. Saving goes either straight through bewaar_werkmap or
 * through excel_zichtbaar, which also reports to the user and opens the file.
 */
#include "publication/codeExcel.h"
#include "publication/codeExcelBestand.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"

#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QImage>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

using namespace codeExcel;

namespace {

class Excel : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        ASSERT_TRUE(map.isValid());
        // The fixed clock makes the written creation time known, so a test can look for 2024-07-05
        // in docProps/core.xml and compare two saves byte for byte.
        codeHippodar::zet_klok_voor_test(QDateTime(QDate(2024, 7, 5), QTime(14, 3, 9)));
        // Order matters here: the workbook is added to the application started here and the sheet
        // to that workbook, and the tests read back through the pointers kept in xls_werkmap and
        // xls_werkblad.
        ASSERT_TRUE(excel_starten());
        xls_werkmap = &xls_applicatie->Workbooks.emplace_back();
        xls_werkblad = &xls_werkmap->Add();
        xls_werkblad->Name = QStringLiteral("Uitslag");
    }
    void TearDown() override
    {
        // Gives the clock back so later tests see real time again.
        codeHippodar::zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }
    // A picture of that many pixels high (0.75 point a pixel), 10 wide.
    QString beeld(const QString& naam, int hoogte)
    {
        QImage afbeelding(10, hoogte, QImage::Format_RGB32);
        afbeelding.fill(Qt::red);
        const QString pad = map.filePath(naam);
        EXPECT_TRUE(afbeelding.save(pad));
        return pad;
    }
    Werkblad& blad() { return *xls_werkblad; }

    // Holds the pictures and workbooks a test makes; QTemporaryDir removes the folder when the
    // fixture ends.
    QTemporaryDir map;
};

// The bytes of a member of the zip file.
QByteArray zipbytes(const QString& pad, const char* naam)
{
    // Returns empty bytes when the archive cannot be opened or the member is absent or cannot be
    // opened, so callers cannot tell these cases from an empty member.
    int fout = 0;
    zip_t* zip = zip_open(QFile::encodeName(pad).constData(), ZIP_RDONLY, &fout);
    if (!zip)
        return {};
    QByteArray inhoud;
    zip_stat_t st;
    if (zip_stat(zip, naam, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(zip, naam, 0)) {
            // The buffer is sized from the stored size and then cut to what zip_fread delivered; a
            // read error returns -1, which std::max turns into an empty result.
            inhoud.resize(qsizetype(st.size));
            inhoud.resize(qsizetype(std::max<zip_int64_t>(zip_fread(f, inhoud.data(), st.size), 0)));
            zip_fclose(f);
        }
    }
    zip_close(zip);
    return inhoud;
}

QString zipdeel(const QString& pad, const char* naam) { return QString::fromUtf8(zipbytes(pad, naam)); }

// The parse error of a member of the zip file as XML 1.0 in UTF-8; empty when it is well-formed.
QString xmlfout(const QString& pad, const char* naam)
{
    const QByteArray bytes = zipbytes(pad, naam);
    // An empty or absent member is reported as "missing", so an empty answer always means there
    // were bytes and they parsed.
    if (bytes.isEmpty())
        return QStringLiteral("missing");
    // UTF-8 is checked on its own before the XML parse; the decoded text is discarded and only the
    // error flag matters.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(bytes);
    if (utf8.hasError())
        return QStringLiteral("not UTF-8");
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? xml.errorString() : QString();
}

// The texts of the shared strings, in order.
QStringList gedeelde_teksten(const QString& pad)
{
    QStringList teksten;
    // Collects the text of every t element in document order, which the tests compare with the
    // expected list of strings.
    QXmlStreamReader xml(zipbytes(pad, "xl/sharedStrings.xml"));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"t")
            teksten << xml.readElementText();
    return teksten;
}

// Counts members whose name starts with begin, or gives -1 when the archive cannot be opened, so a
// missing file differs from zero matches.
int zipdelen(const QString& pad, const QString& begin)
{
    int fout = 0;
    zip_t* zip = zip_open(QFile::encodeName(pad).constData(), ZIP_RDONLY, &fout);
    if (!zip)
        return -1;
    int aantal = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        aantal += QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0)).startsWith(begin) ? 1 : 0;
    zip_close(zip);
    return aantal;
}

} // namespace

// A text counts as a number only in plain decimal form. That means an optional minus, then digits
// with no leading zero unless the integer part is just 0, then at most one dot, which may end the
// text as in "5.". Commas, brackets, spaces, exponents, a lone sign or dot and the empty text all
// stay text.
TEST(ExcelGetallen, PlainDecimalsAreNumbersTheRestText)
{
    const std::pair<const char*, bool> gevallen[] = {
        {"12", true},     {"-1.5", true},  {"0", true},     {"0.5", true},  {"-0.25", true}, {"5.", true},
        {"007", false},   {"-007", false}, {"00.5", false}, {"1.2.3", false}, {"-", false},  {".", false},
        {"1,5", false},   {"(2)", false},  {"", false},     {"12a", false}, {" 1", false},   {"1e5", false},
    };
    for (const auto& [tekst, getal] : gevallen)
        EXPECT_EQ(is_getaltekst(QString::fromLatin1(tekst)), getal) << tekst;
}

TEST_F(Excel, ValuesAsTypedIntoTheSheet)
{
    blad().zet_waarde(1, 1, QStringLiteral("1.2"));
    blad().zet_waarde(1, 2, QStringLiteral("007"));
    // A leading apostrophe is left out of the stored value and keeps "(2)" as text.
    blad().zet_waarde(1, 3, QStringLiteral("'(2)"));
    // Setting the column format to "@" before typing makes "12" text, although it reads as a
    // number.
    blad().kolommen[4].getalnotatie = QStringLiteral("@");
    blad().zet_waarde(1, 4, QStringLiteral("12"));
    EXPECT_TRUE(blad().cel(1, 1)->getal);
    EXPECT_FALSE(blad().cel(1, 2)->getal);
    EXPECT_EQ(blad().Value(1, 3), QStringLiteral("(2)"));
    EXPECT_FALSE(blad().cel(1, 3)->getal);
    EXPECT_FALSE(blad().cel(1, 4)->getal);

    // The row's font reaches the cells it has and those it gets; a cell's own bold stands above it.
    blad().Rows_Font_Bold(1, true);
    blad().zet_waarde(1, 9, QStringLiteral("x"));
    EXPECT_TRUE(blad().is_vet(1, 1));
    EXPECT_TRUE(blad().is_vet(1, 9));
    // The cell's own bold set to false wins over the row's bold; row 2 shows that the row font
    // reaches no other row.
    blad().Cells(1, 9).vet = false;
    EXPECT_FALSE(blad().is_vet(1, 9));
    EXPECT_FALSE(blad().is_vet(2, 1));
}

TEST_F(Excel, NoteLinesGoIntoConsecutiveRowsAndTheRowMovesBelowThem)
{
    xls_rijnummer = 5;
    int32_t kolom = 1;
    // Paragraph tags in either case each start a line, and the break between </p> and <p> leaves
    // one empty row. <BR /> also splits, entities are decoded, and the trailing &nbsp; and the
    // final <br> add nothing. Starting at row 5, lines land in rows 5, 7 and 8, and xls_rijnummer
    // ends one past the last, at 9.
    html_naar_cel(kolom, QStringLiteral("<P>Eerste</p><p>Tweede &amp; <b>derde</b><BR />regel&nbsp;</p><br>"));
    EXPECT_EQ(blad().Value(5, 1), QStringLiteral("Eerste"));
    EXPECT_EQ(blad().cel(6, 1), nullptr); // the paragraph's empty line
    EXPECT_EQ(blad().Value(7, 1), QStringLiteral("Tweede & derde"));
    EXPECT_EQ(blad().Value(8, 1), QStringLiteral("regel"));
    EXPECT_EQ(xls_rijnummer, 9);

    // Line marks split as well; a number in a note stays text.
    int32_t kolom2 = 2;
    xls_rijnummer = 20;
    // QChar(7) splits like a break, "12" stays text in row 20, and the numeric entity &#233;
    // becomes é in row 21, leaving the row at 22.
    html_naar_cel(kolom2, QStringLiteral("12") + QChar(7) + QStringLiteral("a &lt;b&gt; &#233;"));
    EXPECT_FALSE(blad().cel(20, 2)->getal);
    EXPECT_EQ(blad().Value(21, 2), QStringLiteral("a <b> \u00e9"));
    EXPECT_EQ(xls_rijnummer, 22);
}

TEST_F(Excel, ANoteThatShowsNothingWritesNothing)
{
    xls_rijnummer = 4;
    int32_t kolom = 1;
    // An empty paragraph, a lone &nbsp;, empty text and blank text all leave xls_rijnummer at 4
    // and write no cell.
    for (const char* leeg : {"<p>&nbsp;</p>", "<p></P>", "", "  "}) {
        html_naar_cel(kolom, QString::fromLatin1(leeg));
        EXPECT_EQ(xls_rijnummer, 4) << leeg;
    }
    EXPECT_TRUE(blad().cellen.empty());
}

TEST_F(Excel, LogoRowTakesThePictureHeightOrTheGivenMillimetresAtMost409)
{
    const QString logo = beeld(QStringLiteral("logo.png"), 40); // 30 points
    struct Geval {
        const char* hoogte;
        double rij;
        double schaal;
    };
    // Empty height text takes the picture's own 30 points at scale 1. Otherwise the number is read
    // as millimetres, with a trailing "mm" accepted. The row height comes out in whole points, so
    // the expected scale is the row height over 30.
    const Geval gevallen[] = {
        {"", 30, 1},
        {"10", 28, 28.0 / 30},  // 10 mm is 28.3 points
        {"10.5 mm", 28, 28.0 / 30}, // 10.5 rounds to 10 (halves to even)
        {"150", 409, 409.0 / 30}, // 425 points, capped
    };
    // Each case goes two rows lower, so every row height and picture position is read from its own
    // row; a cell given as A<row> anchors the picture in column 1.
    int32_t rij = 1;
    for (const Geval& g : gevallen) {
        xls_afbeelding_invoegen(blad(), QStringLiteral("A%1").arg(rij), logo, QString::fromLatin1(g.hoogte));
        EXPECT_DOUBLE_EQ(blad().RowHeight(rij), g.rij) << g.hoogte;
        ASSERT_FALSE(blad().afbeeldingen.empty());
        EXPECT_EQ(blad().afbeeldingen.back().rij, rij);
        EXPECT_EQ(blad().afbeeldingen.back().kolom, 1);
        EXPECT_NEAR(blad().afbeeldingen.back().schaal, g.schaal, 1e-9) << g.hoogte;
        rij += 2;
    }

    // A picture higher than the row can be: 409 points and scaled down.
    xls_afbeelding_invoegen(blad(), QStringLiteral("B20"), beeld(QStringLiteral("hoog.png"), 600), QString());
    EXPECT_DOUBLE_EQ(blad().RowHeight(20), 409);
    EXPECT_EQ(blad().afbeeldingen.back().kolom, 2);
    EXPECT_NEAR(blad().afbeeldingen.back().schaal, 409.0 / 450, 1e-9);

    // A missing logo: no picture; the row takes the height of 12.5 points rounded.
    const size_t aantal = blad().afbeeldingen.size();
    xls_afbeelding_invoegen(blad(), QStringLiteral("A30"), map.filePath(QStringLiteral("weg.png")), QString());
    EXPECT_EQ(blad().afbeeldingen.size(), aantal);
    EXPECT_DOUBLE_EQ(blad().RowHeight(30), 12);
}

TEST_F(Excel, FlagsScaleToNineTenthsOfTheirRow)
{
    const QString vlag = beeld(QStringLiteral("NED.gif.png"), 20); // 15 points
    // The expected scale is 0.9 times the row height over the picture's 15 points: row 3 at its
    // default height gives 0.9, and row 5 set to 30 gives 0.9 × 30 / 15 = 1.8.
    xls_vlag_invoegen(blad(), 3, 4, vlag);
    blad().rijhoogtes[5] = 30;
    xls_vlag_invoegen(blad(), 5, 4, vlag);
    ASSERT_EQ(blad().afbeeldingen.size(), 2u);
    EXPECT_NEAR(blad().afbeeldingen[0].schaal, 0.9, 1e-9);
    EXPECT_NEAR(blad().afbeeldingen[1].schaal, 1.8, 1e-9);
    // A flag file that is not there adds no picture.
    xls_vlag_invoegen(blad(), 6, 4, map.filePath(QStringLiteral("XYZ.gif")));
    EXPECT_EQ(blad().afbeeldingen.size(), 2u);
}

TEST_F(Excel, BordersByLetterAndWeight)
{
    struct Geval {
        const char* gewicht;
        const char* randen;
        std::array<int8_t, 4> verwacht; // left, top, right, bottom
    };
    // Weights match in any case. The letters L, T, R and B pick sides in any case, and other
    // letters such as X are skipped. "dotted" gives the thin weight, and no letters give no
    // border.
    const Geval gevallen[] = {
        {"thin", "lb", {rand_dun, 0, 0, rand_dun}},
        {"Medium", "TLRB", {rand_middel, rand_middel, rand_middel, rand_middel}},
        {"THICK", "tr", {0, rand_dik, rand_dik, 0}},
        {"dotted", "BLX", {rand_dun, 0, 0, rand_dun}},
        {"thin", "", {0, 0, 0, 0}},
    };
    int32_t rij = 1;
    for (const Geval& g : gevallen) {
        xls_cel_randen(blad(), rij, 1, QString::fromLatin1(g.gewicht), QString::fromLatin1(g.randen));
        EXPECT_EQ(blad().Cells(rij, 1).randen, g.verwacht) << g.gewicht << " " << g.randen;
        ++rij;
    }
}

TEST_F(Excel, WrittenWorkbookHoldsWhatTheModelHoldsAndEqualRunsGiveEqualBytes)
{
    Werkblad& b = blad();
    b.fontnaam = QStringLiteral("Verdana");
    b.zet_waarde(1, 1, QStringLiteral("UITSLAG"));
    b.Cells(1, 1).vet = true;
    b.Cells(3, 2).getalnotatie = QStringLiteral("0.00");
    b.zet_waarde(3, 2, QStringLiteral("1.2"));
    b.zet_waarde(3, 3, QStringLiteral("007"));
    // 0x0000FF holds red in the low byte, blue-green-red order; the written style must show it as
    // opaque ARGB FFFF0000.
    b.Cells(3, 4).achtergrond = 0x0000FF; // red in the Windows order
    xls_cel_randen(b, 3, 4, QStringLiteral("medium"), QStringLiteral("LRB"));
    b.kolommen[2].breedte = 30;
    b.kolommen[5].gecentreerd = true;
    b.kolommen[5].getalnotatie = QStringLiteral("@");
    b.zet_waarde(3, 5, QStringLiteral("12"));
    const QString vlag = beeld(QStringLiteral("NED.png"), 20);
    xls_vlag_invoegen(b, 3, 6, vlag);
    xls_vlag_invoegen(b, 4, 6, vlag);

    const QString pad = map.filePath(QStringLiteral("uitslag007.xlsx"));
    QStringList ingekort;
    ASSERT_TRUE(codeExcelBestand::bewaar_werkmap(*xls_werkmap, pad, ingekort).ok());
    EXPECT_TRUE(ingekort.isEmpty());
    const QString blad1 = zipdeel(pad, "xl/worksheets/sheet1.xml");
    const QString stijlen = zipdeel(pad, "xl/styles.xml");
    const QString teksten = zipdeel(pad, "xl/sharedStrings.xml");
    EXPECT_TRUE(zipdeel(pad, "xl/workbook.xml").contains(QStringLiteral("name=\"Uitslag\"")));
    EXPECT_TRUE(blad1.contains(QStringLiteral("<v>1.2</v>")));
    EXPECT_TRUE(teksten.contains(QStringLiteral("<t>007</t>")));
    EXPECT_TRUE(teksten.contains(QStringLiteral("<t>12</t>"))); // formatted "@" before it was typed
    EXPECT_TRUE(teksten.contains(QStringLiteral("<t>UITSLAG</t>")));
    EXPECT_TRUE(stijlen.contains(QStringLiteral("formatCode=\"0.00\"")));
    EXPECT_TRUE(stijlen.contains(QStringLiteral("<b/>")));
    EXPECT_TRUE(stijlen.contains(QStringLiteral("rgb=\"FFFF0000\"")));
    EXPECT_TRUE(stijlen.contains(QStringLiteral("<left style=\"medium\">")));
    EXPECT_TRUE(stijlen.contains(QStringLiteral("horizontal=\"center\"")));
    EXPECT_TRUE(stijlen.contains(QStringLiteral("<name val=\"Verdana\"/>")));
    EXPECT_TRUE(blad1.contains(QStringLiteral("width=\"30.7109375\"")));
    EXPECT_TRUE(blad1.contains(QStringLiteral("<c r=\"A1\"")));
    EXPECT_EQ(zipdelen(pad, QStringLiteral("xl/media/")), 1); // one picture for the flag used twice
    EXPECT_TRUE(zipdeel(pad, "docProps/core.xml").contains(QStringLiteral("2024-07-05T")));
    // The first file's bytes are kept for a second save of the same model under another name;
    // equal bytes show the output does not depend on the target file name.
    const QByteArray eerste = testfiles::read_bytes(pad);

    const QString pad2 = map.filePath(QStringLiteral("nogmaals.xlsx"));
    ASSERT_TRUE(codeExcelBestand::bewaar_werkmap(*xls_werkmap, pad2, ingekort).ok());
    EXPECT_EQ(testfiles::read_bytes(pad2), eerste);
}

TEST_F(Excel, AFileThatCannotBeWrittenIsReportedAndNotOpened)
{
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    // excel_zichtbaar cannot write into a folder that does not exist, so it returns false, shows
    // one message naming the path and opens nothing.
    xls_werkmap->bestand = map.filePath(QStringLiteral("geen map/uitslag007.xlsx"));
    blad().zet_waarde(1, 1, QStringLiteral("x"));
    EXPECT_FALSE(excel_zichtbaar());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(QStringLiteral("geen map/uitslag007.xlsx")));
    EXPECT_TRUE(diensten.geopend.isEmpty());

    // Into a folder that is there: written, then opened.
    xls_werkmap->bestand = map.filePath(QStringLiteral("uitslag007.xlsx"));
    EXPECT_TRUE(excel_zichtbaar());
    EXPECT_EQ(diensten.geopend, QStringList({xls_werkmap->bestand}));
    EXPECT_TRUE(QFile::exists(xls_werkmap->bestand));
    // After release, both the application and the sheet pointer are empty.
    excel_vrijgeven();
    EXPECT_FALSE(xls_applicatie);
    EXPECT_EQ(xls_werkblad, nullptr);
}

TEST_F(Excel, ATextLongerThanACellHoldsIsCutAtTheLimitAndTold)
{
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    // Excel's limit on the characters of one cell, counted here in UTF-16 units.
    constexpr int grens = 32767;
    const QString lach = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    struct Geval {
        const char* naam;
        QString tekst;
        QString geschreven;
    };
    // A surrogate pair that would straddle the limit is dropped whole, so that case keeps grens -
    // 1 units, while a pair ending exactly at the limit is kept. Every cut is reported once,
    // naming cell C4 (row 4, column 3).
    const Geval gevallen[] = {
        {"letters past the limit", QString(grens + 10, u'a'), QString(grens, u'a')},
        {"letters outside ASCII", QString(grens + 1, QChar(0xE9)), QString(grens, QChar(0xE9))},
        {"a pair across the limit", QString(grens - 1, u'b') + lach + u'c', QString(grens - 1, u'b')},
        {"exactly the limit", QString(grens - 2, u'd') + lach, QString(grens - 2, u'd') + lach},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Cells are cleared each round and "kop" goes into A1, so the shared strings are exactly
        // "kop" and the long text, in that order.
        blad().cellen.clear();
        blad().zet_waarde(1, 1, QStringLiteral("kop"));
        blad().zet_waarde(4, 3, g.tekst);
        const qsizetype meldingen = ui.messages().size();
        xls_werkmap->bestand = map.filePath(QStringLiteral("uitslag007.xlsx"));
        EXPECT_TRUE(excel_zichtbaar());
        EXPECT_EQ(xmlfout(xls_werkmap->bestand, "xl/sharedStrings.xml"), QString());
        EXPECT_EQ(gedeelde_teksten(xls_werkmap->bestand), QStringList({QStringLiteral("kop"), g.geschreven}));
        if (g.tekst == g.geschreven) {
            EXPECT_EQ(ui.messages().size(), meldingen);
        } else {
            ASSERT_EQ(ui.messages().size(), meldingen + 1);
            EXPECT_TRUE(ui.messages().last().contains(QStringLiteral("C4"))) << ui.messages().last().toStdString();
        }
    }
    // Every case wrote the file and opened it once.
    EXPECT_EQ(diensten.geopend.size(), qsizetype(std::size(gevallen)));
}

TEST_F(Excel, AWriteTheSheetRefusesIsAReportedFailureAndKeepsTheOldFile)
{
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    xls_werkmap->bestand = map.filePath(QStringLiteral("uitslag007.xlsx"));
    ASSERT_TRUE(testfiles::write_bytes(xls_werkmap->bestand, "oud"));
    blad().zet_waarde(1, 1, QStringLiteral("x"));
    // Row 2000000 lies past the last row a sheet can hold, so the write fails. The failure is
    // reported with the path, the earlier "oud" content stays, and nothing is opened.
    blad().zet_waarde(2000000, 1, QStringLiteral("past the last row"));
    EXPECT_FALSE(excel_zichtbaar());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(xls_werkmap->bestand));
    EXPECT_EQ(testfiles::read_bytes(xls_werkmap->bestand), "oud");
    EXPECT_TRUE(diensten.geopend.isEmpty());
}

TEST_F(Excel, TextsInTheXmlPartsHoldOnlyWhatXmlCanAndLongFontNamesAreCutBetweenCharacters)
{
    const QString pad = map.filePath(QStringLiteral("uitslag007.xlsx"));
    // Control characters other than tab, the noncharacters U+FFFE and U+FFFF, and a lone low
    // surrogate are not allowed in XML 1.0. Every part must still parse, and the texts come out
    // with these characters removed.
    const QString verboden =
        QString(QChar(0x01)) + QChar(0x0B) + QChar(0x1F) + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xDC00);
    blad().Name = QStringLiteral("Uit") + verboden + QStringLiteral("slag");
    blad().fontnaam = QStringLiteral("Ver") + verboden + QStringLiteral("dana");
    blad().zet_waarde(1, 1, QStringLiteral("a") + verboden + QStringLiteral("\tb"));
    blad().Cells(2, 1).getalnotatie = QStringLiteral("0") + verboden + QStringLiteral(".00");
    blad().zet_waarde(2, 1, QStringLiteral("1.5"));
    QStringList ingekort;
    ASSERT_TRUE(codeExcelBestand::bewaar_werkmap(*xls_werkmap, pad, ingekort).ok());
    for (const char* deel : {"xl/workbook.xml", "xl/styles.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"})
        EXPECT_EQ(xmlfout(pad, deel), QString()) << deel;
    EXPECT_TRUE(zipdeel(pad, "xl/workbook.xml").contains(QStringLiteral("name=\"Uitslag\"")));
    EXPECT_TRUE(zipdeel(pad, "xl/styles.xml").contains(QStringLiteral("<name val=\"Verdana\"/>")));
    EXPECT_TRUE(zipdeel(pad, "xl/styles.xml").contains(QStringLiteral("formatCode=\"0.00\"")));
    EXPECT_EQ(gedeelde_teksten(pad), QStringList({QStringLiteral("a\tb")}));

    // The library keeps 127 bytes of a font name: a name cut there would end inside a character.
    for (const int voor : {125, 126}) {
        SCOPED_TRACE(voor);
        blad().fontnaam = QString(voor, u'f') + QString(10, QChar(0xE9));
        ASSERT_TRUE(codeExcelBestand::bewaar_werkmap(*xls_werkmap, pad, ingekort).ok());
        EXPECT_EQ(xmlfout(pad, "xl/styles.xml"), QString());
        // é takes two bytes in UTF-8, so only whole characters fit in what is left of 127 bytes:
        // 125 f's leave room for one é, and 126 f's leave room for none.
        const QString heel = QString(voor, u'f') + QString((127 - voor) / 2, QChar(0xE9));
        const QString naam = QStringLiteral("<name val=\"") + heel + QStringLiteral("\"/>");
        EXPECT_TRUE(zipdeel(pad, "xl/styles.xml").contains(naam));
    }
}
