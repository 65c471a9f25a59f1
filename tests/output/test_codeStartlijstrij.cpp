/*
 * Drives naarPRINTER_startlijstrij, which prints one schedule-grid row as a start-list line,
 * against a RecordingPrinter and checks the recorded text, line, fill and picture operations. The
 * fixture fills a three-row grid (captions in row 0, one entry in row 1, row 2 blank) and a record
 * for entry number 12. Each test then only toggles publication flags and reads back positions,
 * fonts and counts. Expected x values are built from the left margin of 300 plus the column
 * widths, and y values from the printer's CurrentY before the call.
 */
#include "output/codeStartlijstrij.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "output/Afbeeldingen.h"
#include "output/codeAfdrukpagina.h"

#include "support/RecordingPrintDevice.h"
#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeStartlijstrij::naarPRINTER_startlijstrij;

namespace {

using Kind = PrintOperation::Kind;

// Gives every test the same grid, margins, clock and record; vergeet_maten runs in both SetUp and
// TearDown, so whatever it clears cannot carry from one test into the next.
class Startlijstrij : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeStartlijstrij::vergeet_maten();
        // The fixed date makes the horse born in 2014 exactly 10 years old in the two-line test.
        zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        codeAfdrukpagina::lettergroottes_standaard();
        init_kolomnummers();
        printer_marge_links = 300;
        printer_marge_rechts = 500;
        auto& v = publicatie_instellingen;
        v.ruiternaamkolomvlag = v.diernaamkolomvlag = v.inschrijfkolomvlag = true;
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(3);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
        g.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
        g.setTextMatrix(0, kolommen.a[1], QStringLiteral("Punten"));
        // Row 1 is the entry under test; its entry-number cell 12 is what links it to
        // regelrecords[12] below.
        g.setTextMatrix(1, kolommen.nr, QStringLiteral("1--10:00"));
        g.setTextMatrix(1, kolommen.inr, QStringLiteral("12"));
        g.setTextMatrix(1, kolommen.ruiter, QStringLiteral("Jan Rijder"));
        g.setTextMatrix(1, kolommen.a[1], QStringLiteral("65.5"));
        // The record supplies horse Zorro, owner Piet, sex, birth year, sire Alpha and country;
        // which of them show depends on the column flags each test sets.
        regelrecords[12] = tabs(u"pa:Zorro|ei:Piet|di_gs:h|di_gb:2014|va:Alpha|ld:NED - Nederland");
    }
    void TearDown() override
    {
        codeStartlijstrij::vergeet_maten();
        SchoneToestand::TearDown();
    }
    // Returns the first recorded text operation whose text matches exactly, or null; tests compare
    // against null to assert that a text was or was not printed.
    const PrintOperation* tekst(const QString& t) const
    {
        for (const auto& o : rec.operations)
            if (o.kind == Kind::Text && o.text == t)
                return &o;
        return nullptr;
    }
    // Counts recorded operations of one kind, used for frame lines and flag pictures.
    int aantal(Kind soort) const
    {
        return int(std::count_if(rec.operations.begin(), rec.operations.end(),
                                 [&](const PrintOperation& o) { return o.kind == soort; }));
    }
    RecordingPrinter rec; // printable 11000 x 15000; a character is size x 10 wide, a line size x 24 high
};

} // namespace

TEST_F(Startlijstrij, FixedAndSharedWidthsOnOneLine)
{
    publicatie_instellingen.algemeen_tabellijnen = true;
    printer().CurrentY = 1000;
    // With the third argument true the rider cell is expected to read "(HC) Jan Rijder"; the tests
    // that pass false find plain "Jan Rijder".
    naarPRINTER_startlijstrij(1, grdRooster(), true);
    // start 1100, Inr 600; the rest (11000 - 800 - 1700 = 8500) shared 23 : 21.
    const auto* ruiter = tekst(QStringLiteral("(HC) Jan Rijder"));
    ASSERT_NE(ruiter, nullptr);
    // The rider text starts 45 inside its cell, which begins after the left margin and the start
    // and entry-number columns.
    EXPECT_DOUBLE_EQ(ruiter->x, 300 + 1100 + 600 + 45);
    const auto* paard = tekst(QStringLiteral("Zorro"));
    ASSERT_NE(paard, nullptr);
    // The rider width 4443 is 8500 × 23 / 44 = 4443.2 rounded; the horse cell gets the remaining
    // 4057, so the two add up to 8500 exactly.
    EXPECT_DOUBLE_EQ(paard->x, ruiter->x + 4443);
    const auto* inr = tekst(QStringLiteral("12"));
    ASSERT_NE(inr, nullptr);
    // "12" is two characters at size 10, so 200 wide; ending 45 before the entry-number column's
    // right edge of 2000 puts its left at 1755.
    EXPECT_DOUBLE_EQ(inr->x + 200, 300 + 1100 + 600 - 45); // right-aligned
    EXPECT_DOUBLE_EQ(ruiter->y, 1000);
    // Four cells, each a closed box of four edges, one body line high.
    EXPECT_EQ(aantal(Kind::Line), 16);
    // CurrentY moves down by one body line: size 10 × 24 = 240.
    EXPECT_DOUBLE_EQ(printer().CurrentY, 1000 + 240);
    // printer_cel_x ends at the last cell's right edge, 10500, which is the printable width minus
    // the right margin of 500.
    EXPECT_DOUBLE_EQ(printer_cel_x, 300 + 1100 + 600 + 4443 + 4057);
}

TEST_F(Startlijstrij, TwoLinesDropSexAgeAndSireAndFrameEachCellOverBothLines)
{
    auto& v = publicatie_instellingen;
    v.algemeen_dubbeleregels = v.algemeen_tabellijnen = true;
    v.diergeslachtkolomvlag = v.dierleeftijdkolomvlag = v.diervaderkolomvlag = true;
    v.diereigenaarkolomvlag = true;
    printer().CurrentY = 1000;
    naarPRINTER_startlijstrij(1, grdRooster(), false);

    // On two lines sex and sire get no columns of their own: neither "H" nor "Alpha" is printed as
    // a separate text.
    EXPECT_EQ(tekst(QStringLiteral("H")), nullptr);
    EXPECT_EQ(tekst(QStringLiteral("Alpha")), nullptr);
    const auto* ruiter = tekst(QStringLiteral("Jan Rijder"));
    ASSERT_NE(ruiter, nullptr);
    // Rider and horse share 22 : 22 of 8500.
    const auto* paard = tekst(QStringLiteral("Zorro"));
    ASSERT_NE(paard, nullptr);
    EXPECT_DOUBLE_EQ(paard->x - ruiter->x, 4250);
    // The owner goes on the second line, one body line of 240 lower, in the rider's column and at
    // the smaller size 7.5.
    const auto* eigenaar = tekst(QStringLiteral("Piet"));
    ASSERT_NE(eigenaar, nullptr);
    EXPECT_DOUBLE_EQ(eigenaar->x, ruiter->x);
    EXPECT_DOUBLE_EQ(eigenaar->y, 1240);
    EXPECT_DOUBLE_EQ(eigenaar->font.size, 7.5);
    // Sex, age and sire are joined under the horse on the second line: h becomes "Hengst" and 2024
    // − 2014 gives "10j".
    const auto* dier = tekst(QStringLiteral("Hengst \\ 10j \\ Alpha"));
    ASSERT_NE(dier, nullptr);
    EXPECT_DOUBLE_EQ(dier->x, paard->x);

    // Four cells, three edges on each line; the second frame line starts one body line lower.
    EXPECT_EQ(aantal(Kind::Line), 24);
    double laagste = 0;
    for (const auto& o : rec.operations)
        if (o.kind == Kind::Line)
            laagste = std::max({laagste, o.y, o.y2});
    // The lowest frame line lies two body lines below the starting y, so the frame covers both
    // lines.
    EXPECT_DOUBLE_EQ(laagste, 1000 + 2 * 240);
}

TEST_F(Startlijstrij, BoldRulesOfCaptionAndEntryLines)
{
    auto& v = publicatie_instellingen;
    v.algemeen_dubbeleregels = true;
    v.diereigenaarkolomvlag = v.diernaamkolomvlag = true;
    const auto vet = [&](const QString& t) {
        const auto* o = tekst(t);
        EXPECT_NE(o, nullptr) << t.toStdString();
        return o && o->font.bold;
    };
    // Prints caption row 0 and entry row 1 with the first-line bold option off and then on;
    // clearing the operations each round keeps tekst from finding texts of the previous round.
    for (const bool eerste_vet : {false, true}) {
        v.algemeen_eersteregelbold = eerste_vet;
        rec.operations.clear();
        naarPRINTER_startlijstrij(0, grdRooster(), false);
        naarPRINTER_startlijstrij(1, grdRooster(), false);
        // Column captions are bold either way, the second-line caption "eigenaar" only when the
        // first line is not bold, the rider in step with the option and the owner in neither case.
        EXPECT_TRUE(vet(QStringLiteral("Ruiter")));
        EXPECT_EQ(vet(QStringLiteral("eigenaar")), !eerste_vet);
        EXPECT_EQ(vet(QStringLiteral("Jan Rijder")), eerste_vet);
        EXPECT_FALSE(vet(QStringLiteral("Piet")));
    }
    // The option is still true after the loop, so this checks that on a single line the rider is
    // not bold even then.
    v.algemeen_dubbeleregels = false;
    rec.operations.clear();
    naarPRINTER_startlijstrij(1, grdRooster(), false);
    EXPECT_FALSE(vet(QStringLiteral("Jan Rijder")));
}

TEST_F(Startlijstrij, CaptionBackgroundAndGridCaptions)
{
    auto& v = publicatie_instellingen;
    v.algemeen_koprijkleuren = true;
    // The colour value holds red in its low byte, as the expected QColor(Qt::red) shows.
    v.algemeen_koprijkleur = 0x0000FF; // red
    v.puntenkolomvlag[1] = true;
    printer().CurrentY = 500;
    // Printing row 0 prints the caption line; the fill has to be the first operation so the
    // caption texts are drawn over it.
    naarPRINTER_startlijstrij(0, grdRooster(), false);
    ASSERT_FALSE(rec.operations.empty());
    const auto& vlak = rec.operations.front();
    EXPECT_EQ(vlak.kind, Kind::Fill);
    EXPECT_EQ(vlak.colour, QColor(Qt::red));
    // The fill runs from the left margin to the right margin and is one body line high.
    EXPECT_DOUBLE_EQ(vlak.x, 300);
    EXPECT_DOUBLE_EQ(vlak.x2, 11000 - 500);
    EXPECT_DOUBLE_EQ(vlak.y2, 500 + 240);
    // "Inr" and "Ruiter" are not in the grid's caption row, so the printing code supplies them;
    // "Punten" shows because puntenkolomvlag[1] is set.
    for (const char* kop : {"Start", "Inr", "Ruiter", "Paard", "Punten"})
        EXPECT_NE(tekst(QString::fromLatin1(kop)), nullptr) << kop;
    // The first caption text is black on the coloured background.
    EXPECT_EQ(rec.texts().front().colour, QColor(Qt::black));
}

TEST_F(Startlijstrij, BlankedEntryPauseRowAndEntryOutOfRange)
{
    auto& v = publicatie_instellingen;
    v.puntenkolomvlag[1] = true;
    v.rubriekidkolomvlag = true;
    v.landvlagkolomvlag = true;
    QTemporaryDir vlaggen;
    const QString oud = paden[PAD_FLAGS];
    // Flags are read from PAD_FLAGS, pointed here at a temporary directory holding one image; the
    // old path is put back at the end.
    paden[PAD_FLAGS] = vlaggen.path() + u'/';
    QImage vlag(20, 10, QImage::Format_RGB32);
    vlag.fill(Qt::green);
    // The image is written in PNG format under the name NED.gif, matching the record's country
    // NED.
    ASSERT_TRUE(vlag.save(vlaggen.filePath(QStringLiteral("NED.gif")), "PNG"));
    // Adds a rubric field so the blanked row below still has a rubric text to print.
    regelrecords[12] += tabs(u"|rub:R7");

    // With a full entry the flag is drawn once.
    naarPRINTER_startlijstrij(1, grdRooster(), false);
    EXPECT_EQ(aantal(Kind::Picture), 1);

    rec.operations.clear();
    // A leading "*" in the rider cell blanks the entry: only the start, rubric and points texts
    // remain and no flag is drawn.
    grdRooster().setTextMatrix(1, kolommen.ruiter, QStringLiteral("*Jan"));
    naarPRINTER_startlijstrij(1, grdRooster(), false);
    QStringList teksten;
    for (const auto& o : rec.texts())
        teksten << o.text;
    EXPECT_EQ(teksten, QStringList({"1--10:00", "R7", "65.5"}));
    EXPECT_EQ(aantal(Kind::Picture), 0);

    rec.operations.clear();
    // With deelnemerszonderstartkaart set the same row prints its rider text "*Jan" as it stands.
    v.deelnemerszonderstartkaart = true;
    naarPRINTER_startlijstrij(1, grdRooster(), false);
    EXPECT_NE(tekst(QStringLiteral("*Jan")), nullptr);

    rec.operations.clear();
    // A pause row: the entry number "P" prints as "0", and the horse "Spook" from record 0 does
    // not appear.
    grdRooster().setTextMatrix(2, kolommen.inr, QStringLiteral("P"));
    grdRooster().setTextMatrix(2, kolommen.ruiter, QStringLiteral("Pauze"));
    regelrecords[0] = tabs(u"pa:Spook");
    naarPRINTER_startlijstrij(2, grdRooster(), true);
    teksten.clear();
    for (const auto& o : rec.texts())
        teksten << o.text;
    EXPECT_EQ(teksten, QStringList({"0", "Pauze"}));

    rec.operations.clear();
    // An entry number of 5000 still prints, but no flag picture is drawn for it.
    grdRooster().setTextMatrix(2, kolommen.inr, QStringLiteral("5000"));
    grdRooster().setTextMatrix(2, kolommen.ruiter, QStringLiteral("Ver weg"));
    naarPRINTER_startlijstrij(2, grdRooster(), false);
    EXPECT_NE(tekst(QStringLiteral("5000")), nullptr);
    EXPECT_EQ(aantal(Kind::Picture), 0);
    // Restores the flag path; the temporary directory is removed when vlaggen goes out of scope.
    paden[PAD_FLAGS] = oud;
}

TEST_F(Startlijstrij, FixedColumnsFillingThePageLeaveSharedColumnsNoWidth)
{
    // A second recording printer only 2500 wide; the test reads its output from this one.
    RecordingPrinter smal(2500);
    auto& v = publicatie_instellingen;
    // The combination and bridle columns add fixed widths of 600 and 1400, bringing the fixed
    // columns to 3700, more than the narrow page can hold.
    v.combinatiekolomvlag = v.hoofdstelkolomvlag = true;
    naarPRINTER_startlijstrij(1, grdRooster(), false);
    // The shared rider column gets no width, so the rider name is not printed.
    for (const auto& o : smal.texts())
        EXPECT_NE(o.text, QStringLiteral("Jan Rijder"));
    // printer_cel_x stops after the fixed columns: 300 + 3700 = 4000.
    EXPECT_DOUBLE_EQ(printer_cel_x, 300 + 1100 + 600 + 600 + 1400);
}
