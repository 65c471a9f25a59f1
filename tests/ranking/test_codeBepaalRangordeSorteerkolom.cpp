/*
 * Tests sorteer_kolom, which reorders the rows of the shared sort table grdBepaalVolgorde by one
 * column. The fixture fills column 4 of freshly cleared rows and reads any column back top to
 * bottom, so a whole column order is compared in one assertion. One test walks a table of cases
 * for numeric order and empty cells. Another shows that equal values keep their order across
 * successive sorts. A third replays random sorts on random tables against
 * referentie_sorteer_kolom, working on a copy of the same rows.
 */
#include "ranking/codeBepaalRangordeSorteerkolom.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"

#include "Referentiesortering.h"
#include "support/SchoneToestand.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace codeHippodar;
using codeBepaalRangorde::sorteer_kolom;

namespace {

class Sorteerkolom : public SchoneToestand {
protected:
    // One row per cell of column 4, named by column 0.
    static void vul(const QStringList& cellen)
    {
        // The table is shared between tests and between rounds, so it is emptied before each fill;
        // otherwise rows from the previous case would stay in the result.
        Sorteertabel& t = grdBepaalVolgorde();
        t.leegmaken();
        // Each row is tab-separated: column 0 holds "r" plus the row index, columns 1 and 2 are
        // empty, column 3 holds "0" and column 4 holds the cell.
        for (int r = 0; r < cellen.size(); ++r)
            t.AddItem(QStringLiteral("r%1\t\t\t0\t%2").arg(r).arg(cellen[r]));
    }
    // Reads column k of every row, in table order, into one list.
    static QStringList kolom(int k)
    {
        QStringList cellen;
        for (int r = 0; r < grdBepaalVolgorde().Rows(); ++r)
            cellen << grdBepaalVolgorde().TextMatrix(r, k);
        return cellen;
    }
};

} // namespace

TEST_F(Sorteerkolom, OrdersByNumberWithEmptyCellsBehind)
{
    // Each case gives the column 4 cells, the direction and the column expected after sorting. The
    // fifth case shows that "12,5" counts as above "12.4", and that "abc" sorts level with "0" and
    // stays ahead of it because it came first.
    const struct {
        QStringList cellen;
        const char* richting;
        QStringList verwacht;
    } gevallen[] = {
        {{}, "oplopend", {}},
        {{"7"}, "aflopend", {"7"}},
        {{"5", "", "3", "", "4"}, "oplopend", {"3", "4", "5", "", ""}},
        {{"", "2", "7"}, "aflopend", {"7", "2", ""}},
        {{"12,5", "12.4", "-3", "abc", "0"}, "oplopend", {"-3", "abc", "0", "12.4", "12,5"}},
        {{"9", "10000", "12", "", "9999"}, "oplopend", {"9", "12", "9999", "10000", ""}},
        {{"-10000", "5", "", "-9999"}, "aflopend", {"5", "-9999", "-10000", ""}},
        // An empty cell holds its place against a value past the 30000 mark.
        {{"", "40000", "", "35000"}, "oplopend", {"", "35000", "40000", ""}},
        {{"", "30000", "1"}, "oplopend", {"1", "", "30000"}},
        {{"", "-40000", "", "-35000"}, "aflopend", {"", "-35000", "-40000", ""}},
        // Any direction but "aflopend", letter case included, is ascending.
        {{"1", "3", "2"}, "Aflopend", {"1", "2", "3"}},
    };
    for (const auto& g : gevallen) {
        vul(g.cellen);
        // Only column 4 is sorted, so column 0 is not checked here.
        sorteer_kolom(4, QString::fromLatin1(g.richting));
        // On failure the cells, joined by '|', and the direction name the case.
        EXPECT_EQ(kolom(4), g.verwacht) << g.cellen.join(u'|').toStdString() << " " << g.richting;
    }
}

// Four rows a to d hold column 4 = 2, 1, 2, "1,0" and column 5 = 1, 1, 0, 0.
TEST_F(Sorteerkolom, EqualValuesKeepTheirOrderSoTheLastSortDecidesFirst)
{
    Sorteertabel& t = grdBepaalVolgorde();
    t.leegmaken();
    for (const char* regel : {"a\t\t\t0\t2\t1", "b\t\t\t0\t1\t1", "c\t\t\t0\t2\t0", "d\t\t\t0\t1,0\t0"})
        t.AddItem(QString::fromLatin1(regel));
    // Ascending on column 5 gives c, d, a, b, keeping the table order among the equal values.
    sorteer_kolom(5, QStringLiteral("oplopend"));
    // Ascending on column 4 puts the 1s (d and b, where "1,0" equals 1) before the 2s (c and a),
    // each group in the order left by the previous sort.
    sorteer_kolom(4, QStringLiteral("oplopend"));
    EXPECT_EQ(kolom(0), QStringList({"d", "b", "c", "a"}));
    // Descending keeps the same grouping in reverse: c and a first, then d and b.
    sorteer_kolom(4, QStringLiteral("aflopend"));
    EXPECT_EQ(kolom(0), QStringList({"c", "a", "d", "b"}));
}

TEST_F(Sorteerkolom, MatchesTheSelectionSortOnRandomTables)
{
    // A fixed seed makes each run replay the same tables and sorts.
    std::mt19937 gen(1848);
    // Edge values: empty cells, decimal comma and dot, text, numbers around the 30000 and 10000
    // marks, and "1,2,3".
    const QStringList vaste = {"", "", "", "0", "5", "12,5", "12.5", "-3", "abc", "7x", "30000", "35000", "-30000",
                               "-35000", "10000", "10003", "-10000", "-1", "1,2,3", "29999.5"};
    for (int ronde = 0; ronde < 300; ++ronde) {
        // Tables have from 0 to 40 rows, so the empty table is covered.
        const int n = std::uniform_int_distribution<int>(0, 40)(gen);
        Sorteertabel& t = grdBepaalVolgorde();
        t.leegmaken();
        for (int r = 0; r < n; ++r) {
            QString regel = QString::number(r) + QStringLiteral("\t\t\t0");
            for (int k = 4; k <= 6; ++k) {
                // Choices 0 to 19 pick from the fixed list. Choices 20 to 29 make a random number
                // with two decimals between -50000 and 50000.
                const int keuze = std::uniform_int_distribution<int>(0, 29)(gen);
                QString cel = keuze < vaste.size() ? vaste[keuze]
                                                   : QString::number(std::uniform_int_distribution<int>(-5000000, 5000000)(gen) / 100.0);
                // Every third choice turns the dot into a comma, so both spellings of the same
                // value occur.
                if (keuze % 3 == 0)
                    cel.replace(u'.', u',');
                regel += u'\t' + cel;
            }
            t.AddItem(regel);
        }
        // The reference sort works on a copy of the same rows, so the two orders can be compared
        // row by row.
        Sorteertabel referentie = t;
        // Three sorts in a row also check that stability and earlier orders carry over in the same
        // way.
        for (int stap = 0; stap < 3; ++stap) {
            const int k = std::uniform_int_distribution<int>(4, 6)(gen);
            const QString richting = std::uniform_int_distribution<int>(0, 1)(gen) ? QStringLiteral("aflopend") : QStringLiteral("oplopend");
            // The column is narrowed to int16_t for sorteer_kolom.
            sorteer_kolom(static_cast<int16_t>(k), richting);
            referentie_sorteer_kolom(referentie, k, richting);
            // Column 0 carries the original row number, so it shows the full row order. ASSERT
            // stops at the first difference and names the round and step.
            for (int r = 0; r < n; ++r)
                ASSERT_EQ(t.TextMatrix(r, 0), referentie.TextMatrix(r, 0)) << "round " << ronde << " step " << stap;
        }
    }
}
