/*
 * Checks the page parts printed through printer() onto a RecordingPrinter: logo, title with date,
 * word-wrapped text, jury, scribe and steward lines, signatures, footer, heading block and the
 * font sizes they use. The fixture fixes the clock and the default font sizes and sets margins of
 * 300 left, 500 right and 400 top. Every expected x, y and CurrentY can therefore be worked out
 * from the printable area. Each part prints at CurrentY and moves it on, which is why the tests
 * set it first.
 */
#include "output/codeAfdrukpagina.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarKlok.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Afbeeldingen.h"

#include "support/RecordingPrintDevice.h"
#include "support/SchoneToestand.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeAfdrukpagina;
using namespace codeHippodar;

namespace {

class Paginadelen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The fixed time gives the strings 01-06-2024 and 01-06-2024 12:00:05 that the title and
        // signature lines expect.
        zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(12, 0, 5)));
        lettergroottes_standaard();
        printer_marge_links = 300;
        printer_marge_rechts = 500;
        printer_marge_boven = 400;
        printer_marge_onder = 0;
    }
    void TearDown() override
    {
        SchoneToestand::TearDown();
    }
    // A picture twice as wide as it is high.
    QString logo()
    {
        QImage beeld(40, 20, QImage::Format_RGB32);
        beeld.fill(Qt::blue);
        const QString pad = map.filePath(QStringLiteral("logo.png"));
        EXPECT_TRUE(beeld.save(pad));
        return pad;
    }
    // Collects only the text of each recorded text operation, in print order.
    QStringList teksten() const
    {
        QStringList t;
        for (const auto& o : rec.texts())
            t << o.text;
        return t;
    }
    RecordingPrinter rec; // printable 11000 x 15000; a character is size x 10 wide, a line size x 24 high
    QTemporaryDir map;
};

} // namespace

TEST_F(Paginadelen, LogoSizeCapAndPosition)
{
    const QString pad = logo();
    // The logo is 40 by 20 pixels, so a 10 mm height of 567 twips makes it 1134 wide. Position 0
    // puts it at the left margin 300, 1 centres it at (11000 - 1134) / 2 = 4933, 2 puts it against
    // the right margin and 7 puts it at x 0. Zero, empty and non-numeric heights give the same
    // capped size, which against the right margin starts at 11000 - 500 - 11000 = -500.
    const struct {
        const char* hoogte;
        int16_t positie;
        double x, breedte, hoogte_twips;
    } gevallen[] = {
        {"10", 0, 300, 1134, 567},
        {"10", 1, 4933, 1134, 567},
        {"10", 2, 11000 - 500 - 1134, 1134, 567},
        {"10", 7, 0, 1134, 567},
        // 200 mm would be 22680 wide: capped to the printable width, keeping the ratio.
        {"0", 2, -500, 11000, 5500},
        {"", 0, 300, 11000, 5500},
        {"abc", 0, 300, 11000, 5500},
    };
    // A CurrentY of 1000.4 is drawn at y 1000, and afterwards CurrentY moves past the picture plus
    // 567 twips, a 10 mm gap. printer_logohoogte reports the same height as a whole number without
    // printing.
    for (const auto& g : gevallen) {
        rec.operations.clear();
        printer().CurrentY = 1000.4;
        printer_logo(pad, QString::fromLatin1(g.hoogte), g.positie);
        ASSERT_EQ(rec.operations.size(), 1u) << g.hoogte;
        const auto& o = rec.operations.front();
        EXPECT_EQ(o.kind, PrintOperation::Kind::Picture);
        EXPECT_DOUBLE_EQ(o.x, g.x) << g.hoogte << " " << g.positie;
        EXPECT_DOUBLE_EQ(o.y, 1000);
        EXPECT_DOUBLE_EQ(o.x2 - o.x, g.breedte);
        EXPECT_DOUBLE_EQ(o.y2 - o.y, g.hoogte_twips);
        EXPECT_DOUBLE_EQ(printer().CurrentY, 1000 + g.hoogte_twips + 567);
        EXPECT_EQ(printer_logohoogte(pad, QString::fromLatin1(g.hoogte)), int32_t(g.hoogte_twips));
    }

    // A missing or unreadable file prints nothing and leaves the position.
    QFile kapot(map.filePath(QStringLiteral("kapot.png")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen plaatje");
    kapot.close();
    rec.operations.clear();
    printer().CurrentY = 700;
    // A missing file, a file that holds no picture and an empty name each print nothing, report
    // height 0 and leave CurrentY at 700.
    for (const QString& bestand : {map.filePath(QStringLiteral("weg.png")), kapot.fileName(), QString()}) {
        printer_logo(bestand, QStringLiteral("10"), 0);
        EXPECT_EQ(printer_logohoogte(bestand, QStringLiteral("10")), 0);
    }
    EXPECT_TRUE(rec.operations.empty());
    EXPECT_DOUBLE_EQ(printer().CurrentY, 700);
}

TEST_F(Paginadelen, TitleWithDateOnOneLineAndOnlyExactCenterCentres)
{
    printer().CurrentY = 400;
    printer_titel(QStringLiteral("STARTLIJST"), QStringLiteral("center"), true);
    auto t = rec.texts();
    ASSERT_EQ(t.size(), 2u);
    // The date is in size 9, ten twips wide per character per point, so its 19 characters take
    // 1710 and end at the right margin.
    EXPECT_EQ(t[0].text, QStringLiteral("01-06-2024 12:00:05"));
    EXPECT_DOUBLE_EQ(t[0].x, 11000 - 500 - 19 * 90);
    EXPECT_FALSE(t[0].font.bold);
    EXPECT_DOUBLE_EQ(t[0].font.size, 9);
    // The bold size-18 title is centred on the full width, (11000 - 1800) / 2, on the same y as
    // the date. CurrentY then moves two title lines, 2 x 18 x 24 = 864.
    EXPECT_DOUBLE_EQ(t[1].x, (11000 - 10 * 180) / 2.0);
    EXPECT_DOUBLE_EQ(t[1].y, 400);
    EXPECT_TRUE(t[1].font.bold);
    EXPECT_DOUBLE_EQ(printer().CurrentY, 400 + 2 * 18 * 24);
    EXPECT_FALSE(printer().FontBold);

    rec.operations.clear();
    // Only the exact lower-case center centres; with Center and no date, the title prints alone at
    // the left margin 300.
    printer_titel(QStringLiteral("STARTLIJST"), QStringLiteral("Center"), false);
    t = rec.texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0].x, 300);
}

TEST_F(Paginadelen, WordWrapBreaksAtBellAndGivesAnOverlongFirstWordItsOwnLine)
{
    // 500 twips of room: five characters of 100.
    printer().CurrentY = 0;
    // The bell character forces a break. "aaa bbb" needs seven characters, so bbb moves to a
    // second line at x 200. Each line after a break starts 240 lower, one size-10 line.
    print_tekst_omgebroken(QStringLiteral("aaa bbb") + QChar(7) + QStringLiteral("ccc"), 200, 11000 - 700);
    auto t = rec.texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, QStringLiteral("aaa "));
    EXPECT_EQ(t[1].text, QStringLiteral("bbb"));
    EXPECT_EQ(t[2].text, QStringLiteral("ccc "));
    EXPECT_DOUBLE_EQ(t[1].x, 200);
    EXPECT_DOUBLE_EQ(t[2].y, 2 * 240);

    rec.operations.clear();
    printer().CurrentY = 0;
    // A first word longer than the room is not split but printed whole on its own line.
    print_tekst_omgebroken(QStringLiteral("abcdefghij"), 200, 11000 - 700);
    t = rec.texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, QStringLiteral("abcdefghij "));
    EXPECT_DOUBLE_EQ(t[0].y, 240); // after an empty line
}

TEST_F(Paginadelen, JudgeScribeAndStewardLines)
{
    // Member 1 has a jury name at position C and member 2 only a scribe at E, so each list prints
    // one line; with rdis D the position is named.
    publicatie_instellingen.juryledenvermeldenvlag = true;
    publicatie_instellingen.schrijversvermeldenvlag = true;
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rajl = 2;
    roosterinfo.rjp[1] = QStringLiteral("C");
    roosterinfo.rjn[1] = QStringLiteral("Anna");
    roosterinfo.rjp[2] = QStringLiteral("E");
    roosterinfo.rsch[2] = QStringLiteral("Sien");
    roosterinfo.rtoen[1] = QStringLiteral("Toon");
    printer().CurrentY = 0;
    printer_jury(roosterinfo);
    printer_schrijvers(roosterinfo);
    printer_toezichthouder(roosterinfo);
    EXPECT_EQ(teksten(), QStringList({"Jury bij C: Anna", "Schrijver bij E: Sien", "Toezichthouder: Toon"}));
    // Each group is followed by an empty line.
    EXPECT_DOUBLE_EQ(printer().CurrentY, 6 * 240);

    rec.operations.clear();
    // With rdis S the position is left out, and rajl 9, beyond the five member slots, still prints
    // only Anna.
    roosterinfo.rdis = QStringLiteral("S");
    roosterinfo.rajl = 9; // the record holds five
    publicatie_instellingen.schrijversvermeldenvlag = false;
    printer_jury(roosterinfo);
    printer_schrijvers(roosterinfo);
    EXPECT_EQ(teksten(), QStringList({"Jury: Anna"}));

    rec.operations.clear();
    // With no members, neither the jury list nor the signatures print anything.
    roosterinfo.rajl = 0;
    publicatie_instellingen.juryledenvermeldenvlag = true;
    printer_jury(roosterinfo);
    printer_ondertekening();
    EXPECT_TRUE(teksten().isEmpty());
}

TEST_F(Paginadelen, SignatureLinesWithAndWithoutNames)
{
    roosterinfo.rajl = 2;
    roosterinfo.rjn[1] = QStringLiteral("Piet");
    roosterinfo.rjc[1] = QStringLiteral("C");
    roosterinfo.rjp[2] = QStringLiteral("E");
    // Member 1 shows its name with rjc in brackets. Member 2 has no name and gets blank lines
    // instead, and its rjp is not shown. Both lines carry the clock date and start at the left
    // margin.
    printer_ondertekening();
    EXPECT_EQ(teksten(),
              QStringList({"Vastgesteld door de jury  Piet  (C)  op  01-06-2024  _____________________",
                           "Vastgesteld door de jury  _____________________  (_________)  op  01-06-2024  "
                           "_____________________"}));
    EXPECT_DOUBLE_EQ(rec.texts()[1].x, 300);
}

TEST_F(Paginadelen, FooterAtTheBottomWithCompetitionAndPage)
{
    wedstrijden[1].nummer = QStringLiteral("2024123");
    wedstrijden[1].nummersub = QStringLiteral("A");
    wedstrijden[3].nummer = QStringLiteral("77");
    wedstrijdinfo.wedstrijdplaats = QStringLiteral("Ede");
    roosterinfo.roms = QStringLiteral("Rubriek 4");
    // Competitions 1 and 3 are listed, with the sub-number in brackets; the empty slot 2 is
    // skipped and the place follows.
    printer_paginavoet(roosterinfo, QStringLiteral("Startlijst"), QStringLiteral("2"), QStringLiteral("5"));
    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(t[0].text.startsWith(QStringLiteral("2024123 (A), 77, Ede"))) << t[0].text.toStdString();
    EXPECT_DOUBLE_EQ(t[0].x, 300);
    const QString rechts = QStringLiteral("Startlijst Rubriek 4    -    pagina 2/5");
    EXPECT_EQ(t[1].text, rechts);
    // The right part is in size 7, 70 twips a character, and ends at the right margin. Both parts
    // share one y: the printable height less 30 twips and one size-7 line of 168. The text size 10
    // is restored afterwards.
    EXPECT_DOUBLE_EQ(t[1].x, 11000 - 500 - rechts.size() * 70);
    EXPECT_DOUBLE_EQ(t[1].y, 15000 - 30 - 7 * 24);
    EXPECT_DOUBLE_EQ(t[0].y, t[1].y);
    EXPECT_DOUBLE_EQ(printer().FontSize, 10);

    // Nothing on the left, no page: the title and description alone.
    rec.operations.clear();
    // With the competition data reset and no date, the left part disappears, and an empty page
    // number drops the page part.
    reset_wedstrijdgegevens();
    roosterinfo.rdatum.clear();
    printer_paginavoet(roosterinfo, QStringLiteral("Startlijst"), QString(), QString());
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_EQ(rec.texts()[0].text, QStringLiteral("Startlijst Rubriek 4"));
}

TEST_F(Paginadelen, FontSizesFromTheBaseSizeWithADecimalPoint)
{
    const struct {
        const char* basis;
        const char* tekst;
        const char* titel;
        const char* klein;
        const char* kleinst;
    } gevallen[] = {
        {"10", "10", "18", "9", "7"},
        {"11", "11", "19.8", "9.9", "7.7"},
        {"7,5", "8", "14.4", "7.2", "5.6"},
        {"20", "16", "28.8", "14.4", "11.2"},
        {"", "8", "14.4", "7.2", "5.6"},
    };
    for (const auto& g : gevallen) {
        // "7,5" and an empty base both end at a text size of 8, and 20 ends at 16. The title,
        // small and smallest sizes are 1.8, 0.9 and 0.7 times the text size, written with a
        // decimal point.
        lettergroottes_controleren(QString::fromLatin1(g.basis));
        EXPECT_EQ(lettergrootte_tekst, QString::fromLatin1(g.tekst)) << g.basis;
        EXPECT_EQ(lettergrootte_titel, QString::fromLatin1(g.titel)) << g.basis;
        EXPECT_EQ(lettergrootte_klein, QString::fromLatin1(g.klein)) << g.basis;
        EXPECT_EQ(lettergrootte_kleinst, QString::fromLatin1(g.kleinst)) << g.basis;
    }
    // Restoring the defaults gives 18, 10, 9 and 7.
    lettergroottes_standaard();
    EXPECT_EQ(lettergrootte_titel + lettergrootte_tekst + lettergrootte_klein + lettergrootte_kleinst,
              QStringLiteral("181097"));
}

TEST_F(Paginadelen, HeadingBlockAndFreeText)
{
    roosterinfo.roms = QStringLiteral("Rubriek 4");
    roosterinfo.rtype = QStringLiteral(" Ring ");
    roosterinfo.rring = QStringLiteral("2");
    roosterinfo.rdatum = QStringLiteral("1-6-2024");
    roosterinfo.rbty = QStringLiteral("10:00 ");
    publicatie_instellingen.aanvangstijdvermeldenvlag = true;
    printer().CurrentY = 0;
    // An HTML header that shows nothing gives way to the description.
    printer_datum_aanvang(QStringLiteral("<p>&nbsp;</p>"), roosterinfo);
    // The ring type is trimmed before the ring number. The start time keeps its trailing space and
    // prints because aanvangstijdvermeldenvlag is set. Four lines and two empty ones bring
    // CurrentY to 6 x 240.
    EXPECT_EQ(teksten(), QStringList({"Rubriek 4", "Ring 2", "Datum: 1-6-2024", "Aanvang: 10:00 "}));
    const auto t = rec.texts();
    EXPECT_DOUBLE_EQ(t[1].y, 2 * 240); // an empty line after the schedule text
    EXPECT_DOUBLE_EQ(printer().CurrentY, 6 * 240);

    rec.operations.clear();
    printer().CurrentY = 0;
    // HTML markup sets the font: bold text prints bold and bold is switched off afterwards. The
    // line plus an empty line move CurrentY 480.
    printer_vrije_tekst(QStringLiteral("<b>Let op</b>"), true);
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_EQ(rec.texts()[0].text, QStringLiteral("Let op "));
    EXPECT_TRUE(rec.texts()[0].font.bold);
    EXPECT_FALSE(printer().FontBold);
    EXPECT_DOUBLE_EQ(printer().CurrentY, 2 * 240);

    rec.operations.clear();
    // Blank free text prints nothing, and the competition text prints only when its flag argument
    // is true.
    printer_vrije_tekst(QStringLiteral("   "), false);
    wedstrijdinfo.wedstrijdtekst = QStringLiteral("Welkom");
    printer_wedstrijdtekst(false);
    EXPECT_TRUE(rec.operations.empty());
    printer_wedstrijdtekst(true);
    EXPECT_EQ(teksten(), QStringList({"Welkom "}));
}
