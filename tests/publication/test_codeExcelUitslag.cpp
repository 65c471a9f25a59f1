/*
 * Tests uitslag_naar_XLS_rooster, which turns the schedule grid and roosterinfo into a result
 * sheet, writes it as an xlsx file in the user documents folder and opens it. The officials lines
 * of codeExcelUitslag are tested as well. The Excelblad fixture fixes the clock and points that
 * folder at a temporary directory. It also replaces the output options window with a stub that
 * records the output kind and can cancel, and fills a schedule of four ranked entries. The written
 * workbook is read back from codeExcel::overgedragen_werkmappen, and the helpers look up rows by
 * their text.
 */
#include "publication/codeExcelUitslag.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tOPMAAK.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tROOSTERINFO.h"
#include "output/Uitvoeropties.h"
#include "platform/Ui.h"
#include "publication/codeExcel.h"
#include "ranking/codeScoresSpringen.h"

#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeExcelUitslag::uitslag_naar_XLS_rooster;

namespace {

// A test sets this flag to make the stub cancel; gevraagd holds each output kind the stub was
// shown, in order.
bool opties_annuleren = false;
QStringList gevraagd;

class Excelblad : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        ASSERT_TRUE(map.isValid());
        zet_klok_voor_test(QDateTime(QDate(2024, 7, 5), QTime(14, 3, 9)));
        init_kolomnummers();
        // With a trailing slash, the documents path sends the written file into the temporary
        // folder, where bestand() looks for it.
        paden[PAD_GEBRUIKER_DOCUMENTEN] = map.path() + u'/';
        opties_annuleren = false;
        gevraagd.clear();
        // The stub records uitvoersoort and sets geannuleerd from opties_annuleren, so cancelling
        // needs no dialog.
        Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) {
            gevraagd << Uitvoeropties::uitvoersoort;
            geannuleerd = opties_annuleren;
        });
        auto& v = publicatie_instellingen;
        v.algemeen_fontname = QStringLiteral("Arial");
        v.uitslag_combinatiesvlag = 0;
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
        rijen(4);
    }
    void TearDown() override
    {
        Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
        zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }
    // Entries 1..n of class L/B, ranked in their order: 0 penalties and a rising time.
    static void rijen(int n)
    {
        // Row 0 is the fixed heading with "Start" in the number column. Row r gets start number
        // 100 + r, entry number r, a rider name, 0 in the first score column and 60 + r in the
        // second, so grid order is ranking order. regelrecords[r] gives the combination, name and
        // horse that the notes section writes.
        FlexGrid& g = grdRooster();
        // Columns are numbered up to kolommen.laatste, so the count is one more.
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
            regelrecords[size_t(r)] = QStringLiteral("sk:L\tca:B\tco:%1\tna:Ruiter %1\tpa:Paard %1").arg(r);
        }
    }
    QString bestand() const { return map.filePath(QStringLiteral("uitslag007.xlsx")); }
    const codeExcel::Werkblad& blad() const
    {
        // When no workbook was handed over, an empty static sheet is returned, so reads give empty
        // values instead of failing.
        static const codeExcel::Werkblad leeg;
        const auto& mappen = codeExcel::overgedragen_werkmappen;
        return mappen.empty() || mappen.front().Sheets.empty() ? leeg : mappen.front().Sheets.front();
    }
    // The first column from row 1 down to the last row written.
    QStringList kolom1() const
    {
        QStringList waarden;
        // cellen is ordered by row, so its last key is the highest row written; rows without cells
        // give empty text, keeping each list index at its row minus one.
        const auto& cellen = blad().cellen;
        if (cellen.empty())
            return waarden;
        for (int r = 1; r <= cellen.rbegin()->first; ++r)
            waarden << blad().Value(r, 1);
        return waarden;
    }
    int rij_van(const QString& tekst, int kolom = 2) const
    {
        // Gives the first row, in row order, whose cell in the given column (2 by default) holds
        // the text, or -1.
        for (const auto& [r, cellen] : blad().cellen)
            if (blad().Value(r, kolom) == tekst)
                return r;
        return -1;
    }

    QTemporaryDir map;
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
};

} // namespace

TEST_F(Excelblad, RankedResultWithTitleHeadingCaptionBoldPrizeWinnersAndOneEmptyRow)
{
    // This setting adds the fixed clock's date and time to the title.
    publicatie_instellingen.algemeen_pubdatumtijd = true;
    uitslag_naar_XLS_rooster(nullptr);
    EXPECT_EQ(gevraagd, QStringList({"xls_uitslag"}));
    EXPECT_EQ(Uitvoeropties::uitvoersoort, QStringLiteral("xls_uitslag"));
    ASSERT_TRUE(QFile::exists(bestand()));
    EXPECT_EQ(diensten.geopend, QStringList({bestand()}));
    EXPECT_FALSE(codeExcel::xls_applicatie);
    EXPECT_TRUE(ui.messages().isEmpty());

    ASSERT_EQ(codeExcel::overgedragen_werkmappen.size(), 1u);
    ASSERT_EQ(codeExcel::overgedragen_werkmappen.front().Sheets.size(), 1u);
    EXPECT_EQ(blad().Name, QStringLiteral("Uitslag"));
    EXPECT_EQ(blad().fontnaam, QStringLiteral("Arial"));
    EXPECT_EQ(blad().Value(1, 1), QStringLiteral("UITSLAG 05-07-2024 14:03:09"));
    EXPECT_TRUE(blad().is_vet(1, 1));
    // The schedule text, an empty row, the heading with the count, an empty row, the caption.
    const QStringList eerste = kolom1().mid(0, 7);
    ASSERT_EQ(eerste.size(), 7);
    EXPECT_EQ(eerste.mid(1, 3), QStringList({"Rubriek 4", "", ""}));
    EXPECT_TRUE(eerste[4].endsWith(QStringLiteral("(4 combinaties)"))) << eerste[4].toStdString();
    EXPECT_EQ(eerste.mid(5), QStringList({"", "Rang"}));
    EXPECT_FALSE(blad().is_vet(5, 1));
    EXPECT_TRUE(blad().is_vet(7, 1));
    // Entries start on row 8; the two prize winners are bold, and one empty row separates them
    // from the rest.
    const int r1 = rij_van(QStringLiteral("Ruiter 1"));
    EXPECT_EQ(r1, 8);
    EXPECT_EQ(rij_van(QStringLiteral("Ruiter 2")), 9);
    EXPECT_EQ(rij_van(QStringLiteral("Ruiter 3")), 11); // after one empty row
    EXPECT_EQ(rij_van(QStringLiteral("Ruiter 4")), 12);
    EXPECT_TRUE(blad().is_vet(8, 2));
    EXPECT_TRUE(blad().is_vet(9, 2));
    EXPECT_FALSE(blad().is_vet(11, 2));
    EXPECT_FALSE(blad().is_vet(12, 2));
    EXPECT_EQ(blad().Value(8, 1), QStringLiteral("1"));
}

TEST_F(Excelblad, ALogoPutsTheTitleInTheThirdRow)
{
    // A picture 40 pixels high gives a 30-point first row, and the title moves down to row 3.
    QImage logo(20, 40, QImage::Format_RGB32);
    logo.fill(Qt::green);
    const QString pad = map.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(pad));
    codeOpmaak::opmaak_uitslag.logo = pad;
    uitslag_naar_XLS_rooster(nullptr);
    EXPECT_EQ(blad().Value(3, 1), QStringLiteral("UITSLAG"));
    EXPECT_TRUE(blad().is_vet(3, 1));
    ASSERT_FALSE(blad().afbeeldingen.empty());
    EXPECT_EQ(blad().afbeeldingen[0].rij, 1);
    EXPECT_DOUBLE_EQ(blad().RowHeight(1), 30);
}

TEST_F(Excelblad, CancelledOptionsWriteNothing)
{
    // A cancelled options window leaves no file, opens nothing and hands over no workbook.
    opties_annuleren = true;
    uitslag_naar_XLS_rooster(nullptr);
    EXPECT_FALSE(QFile::exists(bestand()));
    EXPECT_TRUE(diensten.geopend.isEmpty());
    EXPECT_TRUE(codeExcel::overgedragen_werkmappen.empty());
}

TEST_F(Excelblad, StoppingAtTheJudgesQuestionWritesNothing)
{
    // This dressage setup, with a score for entry 1, makes the run ask one question; answering
    // Cancel stops it before the options window is shown.
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    roosterinfo.rajl = 2;
    zet_scores_dressuur(1, roosternummer, QStringLiteral("1_s:200"));
    ui.answer(vb::vbCancel);
    uitslag_naar_XLS_rooster(nullptr);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(gevraagd.isEmpty());
    EXPECT_FALSE(QFile::exists(bestand()));
    EXPECT_TRUE(diensten.geopend.isEmpty());
}

TEST_F(Excelblad, NotesOfWrittenEntriesThenTheLegendAndTheFooter)
{
    auto& v = publicatie_instellingen;
    v.notitiessecretariaatvlag = true;
    // There are notes for entries 2 and 4, and a footer with spaces around its HTML. "Uit1" in
    // entry 4's first score column brings in the exclusion legend.
    codeScoresSpringen::zet_scoresregel(2, QStringLiteral("not:Kreupel"));
    codeScoresSpringen::zet_scoresregel(4, QStringLiteral("not:Eerste regel<br>tweede regel"));
    roosterinfo.rvoetuitslag = QStringLiteral(" <p>Voettekst</p> ");
    grdRooster().setTextMatrix(4, kolommen.a[1], QStringLiteral("Uit1"));
    uitslag_naar_XLS_rooster(nullptr);
    const QStringList k = kolom1();
    // The notes heading comes three rows below the last entry; each note is one line with number,
    // rider and horse, then its text split at <br>.
    const int kop = int(k.indexOf(QStringLiteral("Notities secretariaat"))) + 1;
    ASSERT_GT(kop, 0);
    EXPECT_EQ(kop, rij_van(QStringLiteral("Ruiter 4")) + 3);
    EXPECT_TRUE(blad().is_vet(kop, 1));
    EXPECT_EQ(k.mid(kop, 5), QStringList({"2, Ruiter 2, Paard 2", "Kreupel", "4, Ruiter 4, Paard 4", "Eerste regel",
                                          "tweede regel"}));
    EXPECT_FALSE(blad().is_vet(kop + 1, 1));
    // Two rows down the legend, two rows further the footer.
    ASSERT_EQ(k.size(), kop + 11);
    EXPECT_EQ(k.mid(kop + 5, 2), QStringList({"", ""}));
    EXPECT_TRUE(k[kop + 7].startsWith(QStringLiteral("Uitsluitingsredenen: Uit1 = "))) << k[kop + 7].toStdString();
    EXPECT_EQ(k.mid(kop + 8), QStringList({"", "", "Voettekst"}));

    // Without the switch no notes section.
    v.notitiessecretariaatvlag = false;
    uitslag_naar_XLS_rooster(nullptr);
    EXPECT_FALSE(kolom1().contains(QStringLiteral("Notities secretariaat")));
}

TEST_F(Excelblad, NotesShowTheCombinationLineAsTypedAndTheNoteAsHtml)
{
    publicatie_instellingen.notitiessecretariaatvlag = true;
    // The combination line keeps <, &, quotes and tags exactly as typed, while the note's HTML is
    // rendered to plain text.
    regelrecords[2] = QStringLiteral("sk:L\tca:B\tco:1<2\tna:Jan <de> & {Vries}\tpa:'t \"Paard\" <i>Co</i>");
    codeScoresSpringen::zet_scoresregel(2, QStringLiteral("not:Viel <b>hard</b>"));
    uitslag_naar_XLS_rooster(nullptr);
    const QStringList k = kolom1();
    const qsizetype kop = k.indexOf(QStringLiteral("Notities secretariaat"));
    ASSERT_GE(kop, 0);
    EXPECT_EQ(k.mid(kop + 1, 2), QStringList({"1<2, Jan <de> & {Vries}, 't \"Paard\" <i>Co</i>", "Viel hard"}));
}

TEST_F(Excelblad, StartOrderTablesListEveryEntryWithoutPauseRows)
{
    // rmeet 1 adds a start order table after an empty row. Entry 2, marked "P", appears nowhere in
    // the sheet, so 101 is followed directly by 103. Start numbers are stored as numbers and are
    // not bold.
    roosterinfo.rmeet = 1;
    FlexGrid& g = grdRooster();
    g.setTextMatrix(2, kolommen.inr, QStringLiteral("P"));
    uitslag_naar_XLS_rooster(nullptr);
    const int kop = int(kolom1().indexOf(QStringLiteral("Start"))) + 1;
    ASSERT_GT(kop, 0);
    EXPECT_TRUE(blad().Value(kop - 1, 1).isEmpty());
    EXPECT_EQ(blad().Value(kop + 1, 1), QStringLiteral("101"));
    EXPECT_EQ(blad().Value(kop + 2, 1), QStringLiteral("103"));
    EXPECT_EQ(rij_van(QStringLiteral("Ruiter 2")), -1);
    EXPECT_FALSE(blad().is_vet(kop + 1, 2));
    EXPECT_TRUE(blad().cel(kop + 1, 1)->getal);
}

TEST_F(Excelblad, OfficialsLinesLongForDressageShortOtherwise)
{
    // This test builds the workbook itself and calls the officials lines directly, starting from
    // row 1.
    ASSERT_TRUE(codeExcel::excel_starten());
    codeExcel::xls_werkmap = &codeExcel::xls_applicatie->Workbooks.emplace_back();
    codeExcel::xls_werkblad = &codeExcel::xls_werkmap->Add();
    auto& v = publicatie_instellingen;
    v.juryledenvermeldenvlag = true;
    v.schrijversvermeldenvlag = true;
    tROOSTERINFO info;
    info.rcom = 0;
    info.rjp[1] = QStringLiteral("C");
    info.rjp[3] = QStringLiteral("B");
    info.rjn[1] = QStringLiteral("Jansen");
    info.rjn[3] = QStringLiteral("Pietersen");
    info.rsch[3] = QStringLiteral("Klaassen");
    info.rtoen[1] = QStringLiteral("Toe");
    codeExcel::xls_rijnummer = 1;
    // With rcom 0, each judge position that has a name gets its own "Jury bij" line after one
    // empty row, so rows 2 and 3 are used and the row ends at 4.
    codeExcelUitslag::xls_jurylijn(info);
    EXPECT_EQ(codeExcel::xls_rijnummer, 4);
    // Only position 3 has a writer, written at row 5 after an empty row; the supervisor line
    // follows the same pattern at row 7, ending the row at 8.
    codeExcelUitslag::xls_schrijverlijn(info);
    codeExcelUitslag::xls_toezichthouderlijn(info);
    const codeExcel::Werkblad& b = *codeExcel::xls_werkblad;
    EXPECT_EQ(b.Value(2, 1), QStringLiteral("Jury bij C: Jansen"));
    EXPECT_EQ(b.Value(3, 1), QStringLiteral("Jury bij B: Pietersen"));
    EXPECT_EQ(b.Value(5, 1), QStringLiteral("Schrijver bij B: Klaassen"));
    EXPECT_EQ(b.Value(7, 1), QStringLiteral("Toezichthouder: Toe"));
    EXPECT_EQ(codeExcel::xls_rijnummer, 8);
    EXPECT_FALSE(b.is_vet(2, 1));

    // rcom 2 gives the short "Jury:" form.
    info.rcom = 2;
    codeExcel::xls_rijnummer = 10;
    codeExcelUitslag::xls_jurylijn(info);
    EXPECT_EQ(b.Value(11, 1), QStringLiteral("Jury: Jansen"));

    // With the jury flag off, neither the jury line nor the supervisor line writes anything, so
    // the row stays at 20.
    v.juryledenvermeldenvlag = false;
    codeExcel::xls_rijnummer = 20;
    codeExcelUitslag::xls_jurylijn(info);
    codeExcelUitslag::xls_toezichthouderlijn(info);
    EXPECT_EQ(codeExcel::xls_rijnummer, 20);
}
