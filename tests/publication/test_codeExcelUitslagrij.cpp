/*
 * Tests the Excel writer for one result row. The fixture fills a three-entry schedule grid, record
 * lines and publication settings, and opens a fresh worksheet with the row counter at 4. Each test
 * writes a caption row (index 0) and entry rows, then reads the cells back. The checks cover cell
 * texts, whether a cell holds a number or text, column widths and centring, edge lines, header
 * colour and bold. One test calls xls_rijteksten directly to check that the caption and every
 * entry keep the same field count.
 */
#include "publication/codeExcelUitslagrij.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "publication/codeExcel.h"
#include "ranking/codeRangPerJury.h"

#include "support/SchoneToestand.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeExcel::xls_rijnummer;
using codeExcelUitslagrij::naarXLSbestand_uitslagrij;

namespace {

// Fixture on top of the cleared program state. dressuur adds dressage marks when a test asks for
// them, and rij and blad read back the sheet that naarXLSbestand_uitslagrij fills.
class Excelrij : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Column numbers must exist before the grid is sized from kolommen.laatste and before
        // cells are placed by them.
        init_kolomnummers();
        // Excel has to be started before a workbook and sheet can be added; the writer reaches
        // them through xls_werkmap and xls_werkblad.
        ASSERT_TRUE(codeExcel::excel_starten());
        codeExcel::xls_werkmap = &codeExcel::xls_applicatie->Workbooks.emplace_back();
        codeExcel::xls_werkblad = &codeExcel::xls_werkmap->Add();
        // The writer moves the counter on before it writes. The caption therefore lands on row 5,
        // and after three rows the counter stands at 7.
        xls_rijnummer = 4;
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(4);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
        for (int r = 1; r <= 3; ++r) {
            g.setTextMatrix(r, kolommen.inr, QString::number(r));
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
            // Each record is tab-separated key:value fields. The spaces around pe_nr show that the
            // number is trimmed: entry 1 gives the cell "551".
            regelrecords[size_t(r)] = QStringLiteral("co:10%1\tna:Ruiter %1\tpa:Paard %1\tld:NED\tpe_nr: 55%1 ").arg(r);
        }
        auto& v = publicatie_instellingen;
        v.ruiternaamkolomvlag = true;
        v.diernaamkolomvlag = true;
        v.algemeen_fontname = QStringLiteral("Arial");
    }
    // Turns the schedule into a dressage test with two judges, at C and E, and fills marks for
    // entries 1 to 3. a[1] holds the total (entry 1: "201.5"), a[2] to a[4] feed the purity
    // columns (61, 71, 81), juryscoresregels gives each judge's score (101.5 and 91), and the rank
    // grid gives the ranks.
    void dressuur()
    {
        roosterinfo.rdis = QStringLiteral("D");
        roosterinfo.rcom = 0;
        roosterinfo.runo = 0;
        roosterinfo.rajl = 2;
        roosterinfo.rjp[1] = QStringLiteral("C");
        roosterinfo.rjp[2] = QStringLiteral("E");
        auto& v = publicatie_instellingen;
        v.toonjuryscoreskolomvlag = true;
        v.toonjuryrangordeskolomvlag = true;
        v.zuiverheidkolomvlag = true;
        v.puntenkolomvlag[1] = true;
        FlexGrid& g = grdRooster();
        for (int r = 1; r <= 3; ++r) {
            g.setTextMatrix(r, kolommen.a[1], QStringLiteral("%1.5").arg(200 + r));
            g.setTextMatrix(r, kolommen.a[2], QStringLiteral("6%1").arg(r));
            g.setTextMatrix(r, kolommen.a[3], QStringLiteral("7%1").arg(r));
            g.setTextMatrix(r, kolommen.a[4], QStringLiteral("8%1").arg(r));
            juryscoresregels[size_t(r)] = QStringLiteral("1_s:10%1.5\t2_s:9%1").arg(r);
        }
        auto& ranks = codeRangPerJury::grdRangPerJury();
        // This row yields the ranks written for entry 1: 2 under C and 1 under E, shown as "(2)"
        // and "(1)".
        ranks.AddItem(QStringLiteral("1\t2\t1"));
        ranks.AddItem(QStringLiteral("2\t1\t2"));
    }
    // Returns sheet row r from column 1 to its highest filled column, so unfilled cells in between
    // come back as empty strings. A row with no cells gives an empty list.
    QStringList rij(int32_t r) const
    {
        QStringList waarden;
        const codeExcel::Werkblad& b = *codeExcel::xls_werkblad;
        const auto gevonden = b.cellen.find(r);
        if (gevonden == b.cellen.end())
            return waarden;
        // The row's cells are ordered by column, so rbegin gives the last filled one.
        const int laatste = gevonden->second.rbegin()->first;
        for (int k = 1; k <= laatste; ++k)
            waarden << b.Value(r, k);
        return waarden;
    }
    codeExcel::Werkblad& blad() { return *codeExcel::xls_werkblad; }
};

} // namespace

TEST_F(Excelrij, DressageScoreBlockWithTwoJudgesRanksAndPurityColumns)
{
    dressuur();
    publicatie_instellingen.landvlagkolomvlag = true;
    // Index 0 writes the caption; the fifth argument marks the entry on index 2 as HC.
    naarXLSbestand_uitslagrij(QStringLiteral("Rang"), 0, 0, 0, false, QString());
    naarXLSbestand_uitslagrij(QStringLiteral("1"), 0, 0, 1, false, QString());
    naarXLSbestand_uitslagrij(QStringLiteral("2"), 0, 0, 2, true, QString());
    EXPECT_EQ(xls_rijnummer, 7);
    // After the flag column: the notation, per judge its position and "(r)", then the purity columns.
    EXPECT_EQ(rij(5), QStringList({"Rang", "Ruiter", "Paard", "", "ptn.", "C", "(r)", "E", "(r)", "xq1", "xq2", "xq3"}));
    // Entry 1 traced: total 201.5, judge C 101.5 ranked 2, judge E 91 ranked 1, then purity marks
    // 61, 71 and 81. The flag column holds no text.
    EXPECT_EQ(rij(6), QStringList({"1", "Ruiter 1", "Paard 1", "", "201.5", "101.5", "(2)", "91", "(1)", "61", "71", "81"}));
    // HC: the score cell says so, the judges' totals, ranks and purity cells stay empty.
    EXPECT_EQ(rij(7), QStringList({"2", "(HC) Ruiter 2", "Paard 2", "", "HC", "", "", "", "", "", "", ""}));
    // Ranks are written as text in brackets, while the total is stored as a number.
    EXPECT_FALSE(blad().cel(6, 7)->getal); // the rank is the text "(2)"
    EXPECT_TRUE(blad().cel(6, 5)->getal);
    // Columns 7 and 9 are the two rank columns, kept narrow and centred.
    for (int k : {7, 9}) {
        EXPECT_DOUBLE_EQ(blad().kolommen[k].breedte, 4);
        EXPECT_TRUE(blad().kolommen[k].gecentreerd);
    }
    // The rider column is 30 wide, and the total column takes the writer's shared default width.
    EXPECT_DOUBLE_EQ(blad().kolommen[2].breedte, 30);
    EXPECT_NEAR(blad().kolommen[5].breedte, codeExcelUitslagrij::standaardbreedte(), 1e-9);
    // Only the caption row is bold; entry rows are not.
    EXPECT_TRUE(blad().is_vet(5, 1));
    EXPECT_FALSE(blad().is_vet(6, 1));
}

// For each of the 24 setting combinations, the caption and an entry, both with and without HC,
// must give both text lines the same number of tabs. Otherwise cells would shift against their
// captions.
TEST_F(Excelrij, TheCaptionAndEveryEntryHoldTheSameNumberOfFields)
{
    dressuur();
    auto& v = publicatie_instellingen;
    for (bool dubbel : {false, true})
        for (bool rang : {false, true})
            for (bool zuiver : {false, true})
                for (int16_t runo : {0, 1, 2}) {
                    v.algemeen_dubbeleregels = dubbel;
                    v.toonjuryrangordeskolomvlag = rang;
                    v.zuiverheidkolomvlag = zuiver;
                    // The rider-number column is switched together with purity, so it is covered
                    // without a fifth loop.
                    v.ruiterknhsnummerkolomvlag = zuiver;
                    roosterinfo.runo = runo;
                    const auto kop = codeExcelUitslagrij::xls_rijteksten(QStringLiteral("Rang"), 0, 0, 0, false, {});
                    for (bool hc : {false, true}) {
                        const auto regel = codeExcelUitslagrij::xls_rijteksten(QStringLiteral("1"), 0, 0, 1, hc, {});
                        EXPECT_EQ(kop.regel1.count(u'\t'), regel.regel1.count(u'\t')) << dubbel << rang << zuiver << runo;
                        EXPECT_EQ(kop.regel2.count(u'\t'), regel.regel2.count(u'\t')) << dubbel << rang << zuiver << runo;
                    }
                }
}

// Covers the rider-number, height, paid and category columns, and a flag picture read from a
// temporary flags folder.
TEST_F(Excelrij, RiderNumberHeightPaidMarkAndFlagCells)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    paden[PAD_FLAGS] = map.path() + u'/';
    QImage vlag(16, 20, QImage::Format_RGB32);
    vlag.fill(Qt::blue);
    // The picture is saved in PNG format under the .gif name the writer looks for.
    ASSERT_TRUE(vlag.save(map.filePath(QStringLiteral("NED.gif")), "PNG"));
    roosterinfo.rdis = QStringLiteral("S");
    roosterinfo.rcom = 2;
    singlesignin = 1; // jumping by class shows the height
    auto& v = publicatie_instellingen;
    v.ruiterknhsnummerkolomvlag = true;
    v.hoogtekolomvlag = true;
    v.factuurvoldaankolomvlag = true;
    v.landvlagkolomvlag = true;
    v.categoriekolomvlag = true;
    FlexGrid& g = grdRooster();
    g.setTextMatrix(1, kolommen.hoogte, QStringLiteral("1.2"));
    g.setTextMatrix(1, kolommen.categorie, QStringLiteral("01"));
    g.setTextMatrix(2, kolommen.restbedrag, QStringLiteral("12.50"));
    // Entry 2's country field is no country code, so it gets no flag.
    regelrecords[2] = QStringLiteral("co:102\tna:Ruiter 2\tpa:Paard 2\tld:<b>");
    naarXLSbestand_uitslagrij(QStringLiteral("Rang"), 2, 0, 0, false, QString());
    naarXLSbestand_uitslagrij(QStringLiteral("1"), 2, 0, 1, false, QString());
    naarXLSbestand_uitslagrij(QStringLiteral("2"), 2, 0, 2, false, QString());
    const QStringList kop = rij(5);
    ASSERT_GE(kop.size(), 8);
    EXPECT_EQ(kop.mid(0, 4), QStringList({"Rang", "Ruiter", "Paard", "pe_nr"}));
    // Column numbers are found from the caption texts and counted from 1, as the sheet counts
    // them.
    const int cat = int(kop.indexOf(QStringLiteral("Cat."))) + 1;
    const int hoogte = int(kop.indexOf(QStringLiteral("Hoogte"))) + 1;
    const int fac = int(kop.indexOf(QStringLiteral("Fac."))) + 1;
    // The flag column directly follows the paid column.
    const int vlagkolom = fac + 1;
    ASSERT_GT(cat, 0);
    ASSERT_GT(hoogte, 0);
    ASSERT_GT(fac, 0);
    EXPECT_EQ(blad().Value(6, 4), QStringLiteral("551"));
    // The rider-number column is 7 wide and shows the trimmed number.
    EXPECT_DOUBLE_EQ(blad().kolommen[4].breedte, 7);
    // The category column is text, so "01" stays as it is; it is centred as the paid column.
    EXPECT_EQ(blad().kolommen[cat].getalnotatie, QStringLiteral("@"));
    EXPECT_TRUE(blad().kolommen[cat].gecentreerd);
    EXPECT_TRUE(blad().kolommen[fac].gecentreerd);
    EXPECT_FALSE(blad().cel(6, cat)->getal);
    EXPECT_EQ(blad().Value(6, hoogte), QStringLiteral("1.2"));
    EXPECT_TRUE(blad().cel(6, hoogte)->getal);
    // The height keeps its text "1.2" but is stored as a number shown with two decimals.
    EXPECT_EQ(blad().cel(6, hoogte)->getalnotatie, QStringLiteral("0.00"));
    // Entry 1 has no remaining amount and is marked "V"; entry 2 still owes 12.50 and gets no
    // mark.
    EXPECT_EQ(blad().Value(6, fac), QStringLiteral("V"));
    EXPECT_EQ(blad().Value(7, fac), QString());
    // The flag is a picture without a value; a code that is no country code places none.
    EXPECT_EQ(blad().Value(6, vlagkolom), QString());
    ASSERT_EQ(blad().afbeeldingen.size(), 1u);
    EXPECT_EQ(blad().afbeeldingen[0].rij, 6);
    EXPECT_EQ(blad().afbeeldingen[0].kolom, vlagkolom);
    // Only entry 1's flag is placed, on its row in the flag column; the expected scale works out
    // to 0.9.
    EXPECT_NEAR(blad().afbeeldingen[0].schaal, 15 * 0.9 / 15, 1e-9);
}

// With double lines each row takes two sheet rows: the caption on 5 and 6, entry 1 on 7 and 8, so
// the counter ends at 8.
TEST_F(Excelrij, DoubleLinesFormOneBoxPerEntryWithTheHeaderColour)
{
    auto& v = publicatie_instellingen;
    roosterinfo.rdis = QStringLiteral("S");
    roosterinfo.rcom = 2;
    v.algemeen_dubbeleregels = true;
    v.algemeen_tabellijnen = true;
    v.algemeen_koprijkleuren = true;
    v.algemeen_koprijkleur = 0x00FFCC;
    v.algemeen_eersteregelbold = true;
    naarXLSbestand_uitslagrij(QStringLiteral("Rang"), 2, 0, 0, false, QString());
    naarXLSbestand_uitslagrij(QStringLiteral("1"), 2, 0, 1, false, QString());
    EXPECT_EQ(xls_rijnummer, 8);
    using namespace codeExcel;
    // Four edges per cell: the upper row lacks the fourth and the lower row lacks the second, so
    // each pair forms one closed box.
    const std::array<int8_t, 4> boven{rand_dun, rand_dun, rand_dun, 0};
    const std::array<int8_t, 4> onder{rand_dun, 0, rand_dun, rand_dun};
    for (int r : {5, 7})
        EXPECT_EQ(blad().Cells(r, 2).randen, boven) << r;
    for (int r : {6, 8})
        EXPECT_EQ(blad().Cells(r, 2).randen, onder) << r;
    // Both caption rows take the header colour; entry rows keep -1, meaning no fill.
    EXPECT_EQ(blad().Cells(5, 1).achtergrond, 0x00FFCC);
    EXPECT_EQ(blad().Cells(6, 1).achtergrond, 0x00FFCC);
    EXPECT_EQ(blad().Cells(7, 1).achtergrond, -1);
    // The first line bold, the caption's second line then not.
    EXPECT_TRUE(blad().is_vet(5, 2));
    EXPECT_FALSE(blad().is_vet(6, 2));
    EXPECT_TRUE(blad().is_vet(7, 2));
    EXPECT_FALSE(blad().is_vet(8, 2));
    // The entry's text stands on its first line.
    EXPECT_EQ(blad().Value(7, 2), QStringLiteral("Ruiter 1"));
}
