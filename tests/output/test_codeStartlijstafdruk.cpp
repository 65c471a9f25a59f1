/*
 * Tests the start list print path against recording printers with a fixed clock. Each run picks a
 * printer through a replaceable choice dialog, makes a counting pass and then a real pass, and the
 * recorded text, page, end and footer operations are checked. SetUp sets font sizes, a five-entry
 * grid and a page height that fits exactly five rows, so extra rows force page breaks. TearDown
 * unregisters both dialog hooks, detaches the printer device and drops the cached row measurements
 * so the next test measures afresh.
 */
#include "output/codeStartlijstafdruk.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tOPMAAK.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Afbeeldingen.h"
#include "output/Uitvoeropties.h"
#include "output/codeAfdrukpagina.h"
#include "output/codeStartlijstrij.h"

#include "support/RecordingPrinters.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/Tabs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeStartlijstafdruk::startlijst_naar_printer;

namespace {

using Kind = PrintOperation::Kind;

// When set, the printer choice hook reports cancel.
bool printerkeuze_annuleren = false;
// How many times the printer choice dialog was shown.
int printerkeuzes = 0;

class Startlijstafdruk : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        // Resets the derived font sizes, which each run recomputes from the general font size.
        codeAfdrukpagina::lettergroottes_standaard();
        init_kolomnummers();
        printerkeuze_annuleren = false;
        printerkeuzes = 0;
        // The output options window never cancels here; only the printer choice can.
        Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) { geannuleerd = false; });
        codeStartlijstafdruk::registreer_printerkeuze_venster([](QWidget*, const QString&) {
            ++printerkeuzes;
            geannuleerd = printerkeuze_annuleren;
        });
        auto& v = publicatie_instellingen;
        v.algemeen_fontsize = QStringLiteral("10");
        v.algemeen_fontname = QStringLiteral("Arial");
        v.papierstand = QStringLiteral("portrait");
        v.aantal_afdrukken = 1;
        roosterinfo.roms = QStringLiteral("Rubriek 4");
        // Two fake printers with P1 current; the failure message names the current one.
        printers.namen = QStringList({"P1", "P2"});
        printers.huidig = QStringLiteral("P1");
        // Page head 1344, caption row to 1584, then 240 a row; the space check keeps 960 free, so
        // this height holds exactly five rows.
        printers.hoogte = 3744;
        // 1584 + 5 × 240 = 2784, and with 960 kept free that reaches 3744 exactly at the fifth
        // row, so a sixth row goes to a new page.
        rijen(5);
    }
    void TearDown() override
    {
        Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
        codeStartlijstafdruk::registreer_printerkeuze_venster(nullptr);
        printer().set_device(nullptr);
        // Row measurements are kept between runs, so they are dropped here.
        codeStartlijstrij::vergeet_maten();
        SchoneToestand::TearDown();
    }
    // A Start caption and n entries numbered 1 to n, each with a rider name; there are no scores,
    // so the runs ask no question.
    void rijen(int n)
    {
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(n + 1);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
        for (int r = 1; r <= n; ++r) {
            g.setTextMatrix(r, kolommen.nr, QString::number(r));
            g.setTextMatrix(r, kolommen.inr, QString::number(r));
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
        }
    }
    QStringList voeten() const { return printers.paginavoeten(); }
    int aantal(Kind soort) const { return printers.aantal(soort); }
    // Counts drawn text operations equal to tekst, used for per-page checks such as the caption
    // appearing once on each page.
    int keer(const QString& tekst) const
    {
        return int(std::count_if(printers.getekend.begin(), printers.getekend.end(),
                                 [&](const PrintOperation& o) { return o.kind == Kind::Text && o.text == tekst; }));
    }
    ScriptedUi ui;
    RecordingPrinters printers;
};

} // namespace

TEST_F(Startlijstafdruk, OnePageListAndEqualityKeepsThePage)
{
    startlijst_naar_printer(nullptr);
    ASSERT_EQ(printers.gevraagd.size(), 2u);
    EXPECT_TRUE(printers.gevraagd[0].first);   // the test pass only counts
    EXPECT_FALSE(printers.gevraagd[1].first);
    EXPECT_EQ(printers.gevraagd[1].second, 1); // portrait
    // One page, so the footer reads 1/1 with no page break; afterwards the busy flag is cleared
    // and grid redraw is back on.
    EXPECT_EQ(voeten(), QStringList({"1/1"}));
    EXPECT_EQ(keer(QStringLiteral("STARTLIJST")), 1);
    EXPECT_EQ(keer(QStringLiteral("Ruiter 5")), 1);
    EXPECT_EQ(aantal(Kind::NewPage), 0);
    EXPECT_EQ(aantal(Kind::End), 1);
    EXPECT_FALSE(afdrukken_bezig);
    EXPECT_TRUE(grdRooster().Redraw());
    // From general size 10 the title size comes out as 18.
    EXPECT_EQ(lettergrootte_titel, QStringLiteral("18"));
    // No score in the grid and no jury sheet: no question.
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Startlijstafdruk, CopiesInOneDocumentNumberedPerCopyWithTheCaptionOnEveryPage)
{
    // Six rows at five per page make two pages per copy. Three copies form one document, each copy
    // numbered 1/2 and 2/2 again, and the Start caption is drawn on all six pages.
    rijen(6);
    publicatie_instellingen.aantal_afdrukken = 3;
    startlijst_naar_printer(nullptr);
    EXPECT_EQ(voeten(), QStringList({"1/2", "2/2", "1/2", "2/2", "1/2", "2/2"}));
    EXPECT_EQ(aantal(Kind::NewPage), 5); // none after the last page
    EXPECT_EQ(keer(QStringLiteral("STARTLIJST")), 3);
    EXPECT_EQ(keer(QStringLiteral("Start")), 6);
    EXPECT_EQ(aantal(Kind::End), 1);
}

TEST_F(Startlijstafdruk, JuryScoreSheetSignsEveryPageAndCarriesScoreColumns)
{
    auto& v = publicatie_instellingen;
    v.jurykladlijst = true;
    roosterinfo.rajl = 1;
    roosterinfo.rcom = 4;
    printers.hoogte = 3744 + 480; // two lines more per judge in every space check
    // With one judge, the extra 480 still leaves room for five rows per page, so six rows take two
    // pages, each carrying the Vastgesteld signature line.
    rijen(6);
    startlijst_naar_printer(nullptr);
    EXPECT_EQ(voeten(), QStringList({"1/2", "2/2"}));
    EXPECT_EQ(int(std::count_if(printers.getekend.begin(), printers.getekend.end(),
                                [](const PrintOperation& o) { return o.text.startsWith(QStringLiteral("Vastgesteld")); })),
              2);
    // With rcom 4 the jury sheet turns on score columns 1 and 2 but not 3, as well as the rider
    // and horse name columns.
    EXPECT_TRUE(v.puntenkolomvlag[1] && v.puntenkolomvlag[2]);
    EXPECT_FALSE(v.puntenkolomvlag[3]);
    EXPECT_TRUE(v.ruiternaamkolomvlag && v.diernaamkolomvlag);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Startlijstafdruk, ScoresInTheGridAskWhetherTheyGoOnTheList)
{
    // A score in the grid brings up one question. Answering yes shows the six score columns for
    // rcom 6 and turns total 2 off, and 7.5 is printed once.
    grdRooster().setTextMatrix(2, kolommen.a[1], QStringLiteral("7.5"));
    roosterinfo.rcom = 6;
    publicatie_instellingen.totaalkolomvlag[2] = true;
    ui.answer(vb::vbYes);
    startlijst_naar_printer(nullptr);
    EXPECT_EQ(ui.messages().size(), 1);
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(publicatie_instellingen.puntenkolomvlag[size_t(k)]) << k;
    EXPECT_FALSE(publicatie_instellingen.totaalkolomvlag[2]);
    EXPECT_EQ(keer(QStringLiteral("7.5")), 1);

    EXPECT_EQ(codeStartlijstafdruk::puntenkolommen_voor_methode(21), 6);
    EXPECT_EQ(codeStartlijstafdruk::puntenkolommen_voor_methode(24), 0);
    EXPECT_EQ(codeStartlijstafdruk::puntenkolommen_voor_methode(13), 3);
}

TEST_F(Startlijstafdruk, CancelOrABusyPrinterPrintsNothing)
{
    publicatie_instellingen.algemeen_fontsize = QStringLiteral("12");
    // Cancelling the printer choice stops before any printer request, but the text size has
    // already been derived from 12.
    printerkeuze_annuleren = true;
    startlijst_naar_printer(nullptr);
    EXPECT_TRUE(printers.gevraagd.empty());
    EXPECT_EQ(lettergrootte_tekst, QStringLiteral("12")); // the derived sizes stay

    printerkeuze_annuleren = false;
    // While a print is busy the run stops before the printer choice, so the dialog count stays at
    // 1 from the first call.
    afdrukken_bezig = true;
    startlijst_naar_printer(nullptr);
    EXPECT_EQ(printerkeuzes, 1);
    EXPECT_TRUE(printers.gevraagd.empty());
}

TEST_F(Startlijstafdruk, MarginsFromThePaperEdgeOfTheChosenPrinterInItsOrientation)
{
    auto& o = codeOpmaak::opmaak_startlijst;
    // Margins are in mm. 20 gives 1134 less the 200 paper edge, about 56.7 per mm. "abc" reads as
    // 0, "10.4" counts as 10 mm (567 less 200), and 1 mm less the edge would be negative, so it is
    // held at 0.
    o.linkermarge = QStringLiteral("20");
    o.rechtermarge = QStringLiteral("abc");
    o.bovenmarge = QStringLiteral("10.4");
    o.ondermarge = QStringLiteral("1");
    printers.papierrand = 200;
    // Landscape is orientation 2 in both the counting and the real request.
    publicatie_instellingen.papierstand = QStringLiteral("landscape");
    startlijst_naar_printer(nullptr);
    EXPECT_EQ(printer_marge_links, 1134 - 200);
    EXPECT_EQ(printer_marge_rechts, 0);
    EXPECT_EQ(printer_marge_boven, 567 - 200);
    EXPECT_EQ(printer_marge_onder, 0);
    ASSERT_EQ(printers.gevraagd.size(), 2u);
    EXPECT_EQ(printers.gevraagd[0].second, 2);
    EXPECT_EQ(printers.gevraagd[1].second, 2);
}

TEST_F(Startlijstafdruk, AFailingPrinterIsReported)
{
    // The printer fails: one message names the current printer, and the busy flag is still
    // cleared.
    printers.laat_falen = true;
    startlijst_naar_printer(nullptr);
    EXPECT_EQ(ui.messages(), QStringList({"Het afdrukken op printer 'P1' is mislukt."}));
    EXPECT_FALSE(afdrukken_bezig);
}

TEST_F(Startlijstafdruk, PdfRoundTrip)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Skipped when the poppler tools are missing.
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir map;
    // A solid blue picture shown 20 mm high at logo position 0, with 20 mm left and top margins.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 255));
    const QString logopad = map.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(logopad));
    auto& o = codeOpmaak::opmaak_startlijst;
    o.logo = logopad;
    o.logohoogte = QStringLiteral("20");
    o.logopositie = 0;
    o.linkermarge = o.bovenmarge = QStringLiteral("20");
    const QString pdf = map.filePath(QStringLiteral("lijst.pdf"));
    // Printing goes to a PDF file through the current printer.
    printers.maak_pdf_huidig(pdf);
    startlijst_naar_printer(nullptr);
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess tekst;
    // -layout keeps the columns, and - sends the text to standard output.
    tekst.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(tekst.waitForFinished(30000));
    const QString uit = QString::fromUtf8(tekst.readAllStandardOutput());
    EXPECT_TRUE(uit.contains(QStringLiteral("Start"))) << uit.toStdString();
    EXPECT_TRUE(uit.contains(QStringLiteral("Ruiter 3")));
    EXPECT_TRUE(uit.contains(QStringLiteral("pagina 1/1")));

    // Page 1 at 72 dpi: the logo is 20 mm high from 20 mm off the paper's top left.
    QProcess beeld;
    beeld.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                           QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf,
                           map.filePath(QStringLiteral("pagina"))});
    ASSERT_TRUE(beeld.waitForFinished(30000));
    QDir d(map.path());
    const QStringList pngs = d.entryList({QStringLiteral("pagina*.png")});
    ASSERT_EQ(pngs.size(), 1);
    const QImage pagina(d.filePath(pngs.front()));
    // At 72 dpi one mm is 72/25.4 points, about 2.83. The point at (40, 30) mm lies inside the
    // logo, and (10, 30) mm lies in the white margin to its left.
    const double punt_per_mm = 72 / 25.4;
    const QColor midden = pagina.pixelColor(int(40 * punt_per_mm), int(30 * punt_per_mm));
    // The PDF stores the picture compressed: its colour comes back within a step or two.
    EXPECT_LE(midden.red(), 8);
    EXPECT_LE(midden.green(), 8);
    EXPECT_GE(midden.blue(), 247);
    EXPECT_EQ(pagina.pixelColor(int(10 * punt_per_mm), int(30 * punt_per_mm)), QColor(Qt::white));
}

TEST_F(Startlijstafdruk, OnlyTheSelectedRowsWhenAsked)
{
    publicatie_instellingen.alleen_selectie = true;
    // With current row 4 and selection end 2, rows 2 to 4 print in grid order under one caption.
    grdRooster().setRow(4);
    grdRooster().setRowSel(2);
    startlijst_naar_printer(nullptr);
    QStringList ruiters;
    for (const auto& o : printers.getekend)
        if (o.kind == Kind::Text && o.text.startsWith(QStringLiteral("Ruiter ")))
            ruiters << o.text;
    EXPECT_EQ(ruiters, QStringList({"Ruiter 2", "Ruiter 3", "Ruiter 4"}));
    EXPECT_EQ(keer(QStringLiteral("Start")), 1);
}
