/*
 * Tests the result print routine uitslag_naar_printer against recording printers, a scripted UI
 * and a fixed clock. The fixture registers lambdas as the options window and the printer-choice
 * window. Each lambda logs the question in gevraagd and sets geannuleerd from one of two flags, so
 * a test can cancel at either step. SetUp fills the publication settings, the schedule record and
 * a grid of ranked entries through rijen. TearDown unregisters both windows, clears the print
 * device and resets codeStartlijstrij, so no state reaches the next test. Tests then read texts,
 * fonts, y positions, page breaks and footers back from printers.getekend.
 */
#include "output/codeUitslagafdruk.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tOPMAAK.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tROOSTERINFO.h"
#include "output/Uitvoeropties.h"
#include "output/codeAfdrukpagina.h"
#include "output/codeStartlijstafdruk.h"
#include "output/codeStartlijstrij.h"

#include "support/RecordingPrinters.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeUitslagafdruk::uitslag_naar_printer;

namespace {

using Kind = PrintOperation::Kind;

// The two flags decide what the registered windows write into geannuleerd. gevraagd records which
// windows were shown, in order, so a test can see where the flow stopped.
bool opties_annuleren = false;
bool printerkeuze_annuleren = false;
QStringList gevraagd;

class Uitslagafdruk : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // A fixed clock makes every run read the same time.
        zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        codeAfdrukpagina::lettergroottes_standaard();
        init_kolomnummers();
        opties_annuleren = printerkeuze_annuleren = false;
        gevraagd.clear();
        // The print routine sets uitvoersoort before asking, so the logged value shows which
        // options form it requested ("afdruk_uitslag" in the first test).
        Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) {
            gevraagd << Uitvoeropties::uitvoersoort;
            geannuleerd = opties_annuleren;
        });
        codeStartlijstafdruk::registreer_printerkeuze_venster([](QWidget*, const QString&) {
            gevraagd << QStringLiteral("printer");
            geannuleerd = printerkeuze_annuleren;
        });
        auto& v = publicatie_instellingen;
        v.algemeen_fontsize = QStringLiteral("10");
        v.algemeen_fontname = QStringLiteral("Arial");
        v.papierstand = QStringLiteral("portrait");
        v.aantal_afdrukken = 1;
        v.ruiternaamkolomvlag = true;
        roosternummer = 7;
        roosterinfo.rid = QStringLiteral("R1");
        roosterinfo.roms = QStringLiteral("Rubriek 4");
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.rcom = 2;
        roosterinfo.rajl = 1;
        roosterinfo.rhcapu = 1;
        roosterinfo.rhcap = QStringLiteral("*L/B*");
        roosterinfo.rprijzen1op4 = 2;
        roosterinfo.rprijzenaantal = QStringLiteral("2");
        printers.namen = QStringList({"P1"});
        printers.huidig = QStringLiteral("P1");
        // Four entries by default; tests that need more pages call rijen again with a larger
        // count.
        rijen(4);
    }
    void TearDown() override
    {
        // Unregister both windows so later tests start without these lambdas.
        Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
        codeStartlijstafdruk::registreer_printerkeuze_venster(nullptr);
        printer().set_device(nullptr);
        codeStartlijstrij::vergeet_maten();
        SchoneToestand::TearDown();
    }
    // Entries 1..n of class L/B, ranked in their order: 0 penalties and a rising time.
    static void rijen(int n)
    {
        // Row 0 is the fixed caption row and rows 1..n are entries. Column a[1] holds 0 and a[2]
        // holds 60 + r, so entry 1 has 61 and entry 4 has 64. regelrecords is indexed by grid row.
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(n + 1);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
        for (int r = 1; r <= n; ++r) {
            g.setTextMatrix(r, kolommen.nr, QString::number(100 + r));
            g.setTextMatrix(r, kolommen.inr, QString::number(r));
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
            g.setTextMatrix(r, kolommen.a[1], QStringLiteral("0"));
            g.setTextMatrix(r, kolommen.a[2], QString::number(60 + r));
            regelrecords[size_t(r)] = QStringLiteral("sk:L\tca:B");
        }
    }
    QStringList voeten() const { return printers.paginavoeten(); }
    int aantal(Kind soort) const { return printers.aantal(soort); }
    // Matches on the prefix, so a text that continues after the searched words still counts.
    int keer(const QString& tekst) const
    {
        return int(std::count_if(printers.getekend.begin(), printers.getekend.end(),
                                 [&](const PrintOperation& o) { return o.kind == Kind::Text && o.text.startsWith(tekst); }));
    }
    // Returns the first exact match or null; tests use the result both as a boolean and to read
    // font and y.
    const PrintOperation* tekst(const QString& t) const
    {
        for (const auto& o : printers.getekend)
            if (o.kind == Kind::Text && o.text == t)
                return &o;
        return nullptr;
    }
    // The texts drawn on each page, in order.
    std::vector<QStringList> paginas() const
    {
        // Starts with one list so texts before the first NewPage go to page 0. Each NewPage opens
        // another list, so N pages give N lists when no break follows the last page.
        std::vector<QStringList> p(1);
        for (const auto& o : printers.getekend) {
            if (o.kind == Kind::NewPage)
                p.emplace_back();
            else if (o.kind == Kind::Text)
                p.back() << o.text;
        }
        return p;
    }
    ScriptedUi ui;
    RecordingPrinters printers;
};

} // namespace

TEST_F(Uitslagafdruk, OnePageResultWithHeadingCaptionBoldPrizeWinnersAndSeparator)
{
    uitslag_naar_printer(nullptr);
    EXPECT_EQ(gevraagd, QStringList({"afdruk_uitslag", "printer"}));
    // Two printer requests: a first pass flagged true, then the real print flagged false.
    ASSERT_EQ(printers.gevraagd.size(), 2u);
    EXPECT_TRUE(printers.gevraagd[0].first); // the test pass only counts
    EXPECT_FALSE(printers.gevraagd[1].first);
    EXPECT_EQ(voeten(), QStringList({"1/1"}));
    EXPECT_EQ(keer(QStringLiteral("UITSLAG")), 1);
    // A single group: the heading is the count text alone.
    EXPECT_TRUE(tekst(QStringLiteral("(4 combinaties)")));
    EXPECT_TRUE(tekst(QStringLiteral("(4 combinaties)"))->font.bold);
    ASSERT_TRUE(tekst(QStringLiteral("Rang")));
    EXPECT_TRUE(tekst(QStringLiteral("Ruiter 2"))->font.bold);
    EXPECT_FALSE(tekst(QStringLiteral("Ruiter 3"))->font.bold);
    // One empty line between the prize winners and the rest.
    const double regel = 240;
    EXPECT_EQ(tekst(QStringLiteral("Ruiter 2"))->y - tekst(QStringLiteral("Ruiter 1"))->y, regel);
    EXPECT_EQ(tekst(QStringLiteral("Ruiter 3"))->y - tekst(QStringLiteral("Ruiter 2"))->y, 2 * regel);
    EXPECT_EQ(keer(QStringLiteral("Vastgesteld door de jury")), 1);
    EXPECT_EQ(aantal(Kind::NewPage), 0);
    EXPECT_EQ(aantal(Kind::End), 1);
    EXPECT_FALSE(afdrukken_bezig);
    // The title size is derived during the run; with text size 10 it comes out at 18.
    EXPECT_EQ(lettergrootte_titel, QStringLiteral("18"));
    EXPECT_EQ(Uitvoeropties::uitvoersoort, QStringLiteral("afdruk_uitslag"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Uitslagafdruk, CopiesInOneDocumentCaptionRepeatedSignatureOnEveryPageHeadingOnce)
{
    rijen(40);
    publicatie_instellingen.aantal_afdrukken = 3;
    // Find a page height that holds the head and about 30 entries.
    printers.hoogte = 12000;
    uitslag_naar_printer(nullptr);
    // Three copies of two pages each, with the page numbering restarting at 1 for every copy. All
    // copies go to one document, which gets a single End.
    EXPECT_EQ(voeten(), QStringList({"1/2", "2/2", "1/2", "2/2", "1/2", "2/2"}));
    EXPECT_EQ(aantal(Kind::NewPage), 5); // none after the last page
    EXPECT_EQ(aantal(Kind::End), 1);
    const auto p = paginas();
    ASSERT_EQ(p.size(), 6u);
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].count(QStringLiteral("Rang")), 1) << i;
        EXPECT_EQ(p[i].filter(QStringLiteral("Vastgesteld door de jury")).size(), 1) << i;
        // The count heading appears only on the first page of each copy, which is pages 0, 2 and
        // 4.
        EXPECT_EQ(p[i].count(QStringLiteral("(40 combinaties)")), i % 2 == 0 ? 1 : 0) << i;
    }
    // The last entry prints once per copy.
    EXPECT_EQ(keer(QStringLiteral("Ruiter 40")), 3);
}

TEST_F(Uitslagafdruk, EveryEntryRowKeepsRoomForTheSignatureOfEachJudge)
{
    rijen(30);
    printers.hoogte = 30000;
    uitslag_naar_printer(nullptr);
    ASSERT_TRUE(tekst(QStringLiteral("Ruiter 30")));
    // The last row, two empty lines and the footer's room (two lines a judge and its one line).
    const double laatste = tekst(QStringLiteral("Ruiter 30"))->y;
    // The height is set to the last row plus exactly the room the room check reserves for one
    // judge. The whole result must still fit on one page, so the check reserves no more than that.
    printers.hoogte = laatste + 240 + 2 * 240 + 3 * 240;
    printers.getekend.clear();
    uitslag_naar_printer(nullptr);
    EXPECT_EQ(voeten(), QStringList({"1/1"}));

    // Three judges: the last row needs 8 lines of room and goes to the next page.
    printers.getekend.clear();
    roosterinfo.rajl = 3;
    uitslag_naar_printer(nullptr);
    EXPECT_EQ(voeten(), QStringList({"1/2", "2/2"}));
    const auto p = paginas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FALSE(p[0].contains(QStringLiteral("Ruiter 30")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Ruiter 30")));
    // The signature line is drawn once per judge, all on the page that holds the last row.
    EXPECT_EQ(p[1].filter(QStringLiteral("Vastgesteld door de jury")).size(), 3);
}

TEST_F(Uitslagafdruk, CancelInAnyQuestionPrintsNothingAndShowsNothingMore)
{
    // The size is changed before cancelling to show that the derived sizes are computed before the
    // options window opens.
    publicatie_instellingen.algemeen_fontsize = QStringLiteral("12");
    opties_annuleren = true;
    uitslag_naar_printer(nullptr);
    // Cancelling the options stops before the printer choice and before any print pass.
    EXPECT_EQ(gevraagd, QStringList({"afdruk_uitslag"}));
    EXPECT_TRUE(printers.gevraagd.empty());
    EXPECT_EQ(lettergrootte_tekst, QStringLiteral("12")); // the derived sizes stay

    opties_annuleren = false;
    printerkeuze_annuleren = true;
    uitslag_naar_printer(nullptr);
    // Cancelling the printer choice also leaves both print passes undone.
    EXPECT_TRUE(printers.gevraagd.empty());

    // A dressage schedule whose entry only one of two judges marked asks first.
    printerkeuze_annuleren = false;
    gevraagd.clear();
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    roosterinfo.rajl = 2;
    regelrecords[1] += QStringLiteral("\tna:Ruiter 1\tpa:Paard");
    zet_scores_dressuur(1, roosternummer, QStringLiteral("1_s:200\tnot:"));
    // The answer to that message is vbCancel. The routine then stops before any window opens and
    // clears the busy flag again.
    ui.answer(vb::vbCancel);
    uitslag_naar_printer(nullptr);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(gevraagd.isEmpty());
    EXPECT_TRUE(printers.gevraagd.empty());
    EXPECT_FALSE(afdrukken_bezig);

    // While afdrukken_bezig is set, the routine returns at once: no new message and nothing
    // printed.
    afdrukken_bezig = true;
    uitslag_naar_printer(nullptr);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(printers.gevraagd.empty());
}

TEST_F(Uitslagafdruk, StartOrderFormListsTheGridWithoutRanksOrBold)
{
    // With rmeet set to 1 the grid is printed as it stands: its captions ("Start") and values
    // ("101") in grid order, with no rank caption, no count heading and no bold rows.
    roosterinfo.rmeet = 1;
    uitslag_naar_printer(nullptr);
    EXPECT_FALSE(tekst(QStringLiteral("Rang")));
    EXPECT_FALSE(tekst(QStringLiteral("(4 combinaties)")));
    ASSERT_TRUE(tekst(QStringLiteral("Start")));
    ASSERT_TRUE(tekst(QStringLiteral("101")));
    EXPECT_FALSE(tekst(QStringLiteral("Ruiter 1"))->font.bold);
    EXPECT_LT(tekst(QStringLiteral("Ruiter 1"))->y, tekst(QStringLiteral("Ruiter 4"))->y);
}

TEST_F(Uitslagafdruk, AFailingPrinterIsReported)
{
    // The failure message names the current printer, and the busy flag is cleared on this path
    // too.
    printers.laat_falen = true;
    uitslag_naar_printer(nullptr);
    EXPECT_EQ(ui.messages(), QStringList({"Het afdrukken op printer 'P1' is mislukt."}));
    EXPECT_FALSE(afdrukken_bezig);
}

TEST_F(Uitslagafdruk, MarginsFromTheResultLayout)
{
    auto& o = codeOpmaak::opmaak_uitslag;
    o.linkermarge = QStringLiteral("20");
    o.bovenmarge = QStringLiteral("10");
    printers.papierrand = 200;
    uitslag_naar_printer(nullptr);
    // The layout margins convert to twips at 567 a centimetre (20 gives 1134, 10 gives 567), less
    // the unprintable edge of 200. The right margin stays 0 here.
    EXPECT_EQ(printer_marge_links, 1134 - 200);
    EXPECT_EQ(printer_marge_boven, 567 - 200);
    EXPECT_EQ(printer_marge_rechts, 0);
}

TEST_F(Uitslagafdruk, PdfOfTwoPagesWithCopies)
{
    // The test skips when pdftotext is not on the path.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    rijen(80);
    publicatie_instellingen.aantal_afdrukken = 2;
    QTemporaryDir map;
    const QString pdf = map.filePath(QStringLiteral("uitslag.pdf"));
    printers.maak_pdf_huidig(pdf);
    uitslag_naar_printer(nullptr);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess tekst;
    // "-layout" keeps the column positions and "-" sends the text to standard output. pdftotext
    // ends each page with a form feed, so four of them means four pages.
    tekst.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(tekst.waitForFinished(30000));
    const QString uit = QString::fromUtf8(tekst.readAllStandardOutput());
    EXPECT_EQ(uit.count(QStringLiteral("pagina 1/2")), 2) << uit.toStdString();
    EXPECT_EQ(uit.count(QStringLiteral("pagina 2/2")), 2);
    EXPECT_EQ(uit.count(QStringLiteral("Ruiter 80")), 2);
    EXPECT_EQ(uit.count(QStringLiteral("UITSLAG")), 2);
    EXPECT_EQ(uit.count(u'\f'), 4); // four pages
}
