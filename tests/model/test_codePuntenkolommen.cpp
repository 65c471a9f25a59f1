/*
 * Checks the publishing flags and decimal counts for score columns. bepaal_puntenkolomvlaggen sets
 * puntenkolomvlag and totaalkolomvlag for each a and b column. It uses which columns hold any text
 * in the data rows, the discipline rdis and the purity flag. The two decimal functions find the
 * most decimals among the judges' totals, either for entries listed in grdBepaalVolgorde or for
 * all grid rows. SetUp builds a grid for schedule 3 with a heading row and entries 1 to 3.
 */
#include "model/codePuntenkolommen.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tROOSTERINFO.h"

#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codePuntenkolommen;

namespace {

class Puntenkolommen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        roosternummer = 3;
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(4);
        g.setFixedRows(1);
        // The header row never counts as data.
        for (size_t k = 1; k <= 6; ++k) {
            g.setTextMatrix(0, kolommen.a[k], QStringLiteral("kop"));
            g.setTextMatrix(0, kolommen.b[k], QStringLiteral("kop"));
        }
        for (int r = 1; r <= 3; ++r)
            g.setTextMatrix(r, kolommen.inr, QString::number(r));
    }
    // Renders the flags as "a" or "." for columns 1 to 6, then a space, then "b" or "." for the
    // total columns.
    static QString vlaggen()
    {
        QString t;
        for (size_t k = 1; k <= 6; ++k)
            t += publicatie_instellingen.puntenkolomvlag[k] ? u'a' : u'.';
        t += u' ';
        for (size_t k = 1; k <= 6; ++k)
            t += publicatie_instellingen.totaalkolomvlag[k] ? u'b' : u'.';
        return t;
    }
};

} // namespace

TEST_F(Puntenkolommen, FlagsFollowTheFilledColumnsByDiscipline)
{
    FlexGrid& g = grdRooster();
    g.setTextMatrix(2, kolommen.a[1], QStringLiteral("4"));
    g.setTextMatrix(3, kolommen.a[3], QStringLiteral(" ")); // blanks count
    g.setTextMatrix(1, kolommen.b[1], QStringLiteral("4"));
    // Rows 1 to 3 fill a[1], a[3] (a blank) and b[1]. Only S and MV flag b[1], D flags just a[1],
    // and X flags nothing; setting totaalkolomvlag[4] first shows every flag is recomputed.
    const struct {
        const char* rdis;
        bool zuiverheid;
        const char* vlaggen;
    } gevallen[] = {
        {"S", false, "a.a... b....."},
        {"MV", true, "a.a... b....."},
        {"D", false, "a..... ......"},
        {"AD", true, "a.a... ......"},
        {"MD", true, "a.a... ......"},
        {"X", true, "...... ......"},
    };
    for (const auto& c : gevallen) {
        roosterinfo.rdis = QString::fromLatin1(c.rdis);
        publicatie_instellingen.zuiverheidkolomvlag = c.zuiverheid;
        publicatie_instellingen.totaalkolomvlag[4] = true; // cleared every time
        bepaal_puntenkolomvlaggen();
        EXPECT_EQ(vlaggen().toStdString(), c.vlaggen) << c.rdis;
    }

    // With no data rows, D still flags a[1].
    g.setRows(1); // only the header row
    roosterinfo.rdis = QStringLiteral("D");
    bepaal_puntenkolomvlaggen();
    EXPECT_EQ(vlaggen(), QStringLiteral("a..... ......"));
}

TEST_F(Puntenkolommen, MostDecimalsOfTheJudgesTotalsInTheRankingOrInTheGrid)
{
    roosterinfo.rajl = 7; // five judges at most
    zet_scores_dressuur(1, roosternummer, QStringLiteral("1_s:228.5\t2_s:230\tnot:"));
    zet_scores_dressuur(2, roosternummer, QStringLiteral("1_s:228\t5_s:61.125\tnot:"));
    zet_scores_dressuur(3, roosternummer, QStringLiteral("6_s:1.12345\tnot:"));
    Sorteertabel& t = grdBepaalVolgorde();
    t.leegmaken();
    EXPECT_EQ(bepaal_max_decimalen_volgorde(), 0);
    // Each row gives a grid row, then a position. Row 1 has 228.5, one decimal. Row 3 has only
    // judge 6, beyond the five judges, and row 99 is skipped. Adding row 2 brings judge 5's
    // 61.125, three decimals.
    t.AddItem(QStringLiteral("1\t1"));
    t.AddItem(QStringLiteral("3\t2"));
    t.AddItem(QStringLiteral("99\t3")); // no such grid row
    EXPECT_EQ(bepaal_max_decimalen_volgorde(), 1);
    t.AddItem(QStringLiteral("2\t4"));
    EXPECT_EQ(bepaal_max_decimalen_volgorde(), 3);

    t.leegmaken();
    // The grid version reads every row. With rajl 2, 61.125 no longer counts, and 228.5 leaves 1.
    EXPECT_EQ(bepaal_max_decimalen_rooster(), 3);
    roosterinfo.rajl = 2;
    EXPECT_EQ(bepaal_max_decimalen_rooster(), 1);
}
