/*
 * Tests bepaal_rang, which fills column 1 of the sort grid with place labels and column 2 with
 * prizes from the key columns, and also tests prijs_van_plaats. Each test sets roosterinfo fields
 * (rdubprijs, rprijs, r2prijs) and other global tables, fills the grid through vul, calls
 * bepaal_rang with a method, a prize count and a flag for blanking repeated labels, and reads one
 * column back through kolom. Table-driven tests run their cases one after another on the same grid
 * and settings. vul empties the grid before each case, but settings a case does not set carry over
 * from the case before.
 */
#include "ranking/codeBepaalRangordeBepaalRang.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "support/SchoneToestand.h"


#include <QStringList>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeBepaalRangorde::bepaal_rang;
using codeBepaalRangorde::prijs_van_plaats;

namespace {

class BepaalRang : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Runs after the base SetUp has reset the shared state, so the column numbers used by the
        // grid helpers are set fresh for every test.
        init_kolomnummers();
    }
    // One row per text of columns 3 onward ("0|65"); column 0 names grid row r + 1.
    static void vul(const QStringList& rijen)
    {
        Sorteertabel& t = grdBepaalVolgorde();
        t.leegmaken();
        // For r = 0, "0|65" becomes "1", two empty cells, "0", "65". Columns 1 and 2 stay blank
        // for bepaal_rang to fill.
        for (int r = 0; r < rijen.size(); ++r)
            t.AddItem(QString::number(r + 1) + QStringLiteral("\t\t\t") + QString(rijen[r]).replace(u'|', u'\t'));
    }
    // Reads column k of every row, top to bottom, so a whole column can be compared against one
    // expected list.
    static QStringList kolom(int k)
    {
        QStringList cellen;
        for (int r = 0; r < grdBepaalVolgorde().Rows(); ++r)
            cellen << grdBepaalVolgorde().TextMatrix(r, k);
        return cellen;
    }
    // The first string goes to rprijs[1], the prize of place 1. Index 0 and any entries past the
    // given list keep their old values.
    static void prijzen(std::initializer_list<const char*> tabel)
    {
        int i = 1;
        for (const char* p : tabel)
            roosterinfo.rprijs[static_cast<size_t>(i++)] = QString::fromLatin1(p);
    }
};

} // namespace

TEST_F(BepaalRang, EmptyTableIsLeftAlone)
{
    // A prize count of 3 must not add rows when there is nothing to rank.
    bepaal_rang(2, 3, true);
    EXPECT_EQ(grdBepaalVolgorde().Rows(), 0);
}

// With setting 0, keys 4, 5, 5, 8 give 1, 2, 2, 4. The tied place is repeated, and the next label
// skips the shared place. With the blank flag, repeats are left empty, and repeated "x" marks of
// unranked rows are blanked too. Setting 1 groups places in twos, and setting 2 groups them in
// threes.
TEST_F(BepaalRang, LabelsPerSettingWithTiesAndBlankedRepeats)
{
    const struct {
        int16_t setting;
        QStringList rijen;
        bool blanco;
        QStringList labels;
    } gevallen[] = {
        {0, {"0|4", "0|5", "0|5", "0|8"}, false, {"1", "2", "2", "4"}},
        {0, {"0|4", "0|5", "0|5", "0|8"}, true, {"1", "2", "", "4"}},
        {0, {"0|4", "0|4", "0|4"}, true, {"1", "", ""}},
        {1, {"0|1", "0|2", "0|3", "0|4", "0|5"}, false, {"1", "1", "2", "2", "3"}},
        {1, {"0|1", "0|2", "0|3", "0|4", "0|5"}, true, {"1", "", "2", "", "3"}},
        {2, {"0|1", "0|2", "0|3", "0|4"}, true, {"1", "", "", "2"}},
        {7, {"0|1", "0|2", "0|3"}, true, {"1", "2", "3"}}, // an unknown setting labels as 0
        // Unranked: out of competition, the status codes and sums of two of them, an empty key.
        {0, {"0|4", "1|3", "0|10000", "0|20008", "0|", "0|-10002", "0|10008"}, false, {"1", "x", "x", "x", "x", "x", "7"}},
        {0, {"0|4", "1|3", "0|10004", "0|-4"}, true, {"1", "x", "", ""}},
        // The tie test reads a decimal comma as the sort does.
        {0, {"0|65,3", "0|65,7", "0|65.7"}, false, {"1", "2", "2"}},
    };
    // Each case sets rdubprijs before filling. Method 2 with prize count 0 isolates the labels
    // from any prize logic.
    for (const auto& g : gevallen) {
        roosterinfo.rdubprijs = g.setting;
        vul(g.rijen);
        bepaal_rang(2, 0, g.blanco);
        EXPECT_EQ(kolom(1), g.labels) << g.setting << " " << g.rijen.join(u' ').toStdString();
    }
}

// In the method 2 case, rows 1 and 2 both ride the jump-off in 40 and tie at 1, although their
// first rounds differ. Rows 3 and 4 have no jump-off and differ on 60 against 61, so they take
// places 3 and 4. In the method 21 case, rows 4 and 5 have no round 3, are equal on all keys and
// tie at 4.
TEST_F(BepaalRang, ComparedColumnsFollowTheMethodAndTheLaterRound)
{
    const struct {
        int16_t methode;
        QStringList rijen;
        QStringList labels;
    } gevallen[] = {
        // Jump-off riders tie on the jump-off whatever their first round; the others on all keys.
        {2, {"0|0|60|0|40", "0|4|70|0|40", "0|0|60", "0|0|61"}, {"1", "1", "3", "4"}},
        // Dressage compares its four keys always.
        {0, {"0|70|6", "0|70|7"}, {"1", "2"}},
        {19, {"0|1|5|8", "0|2|5|8", "0|3", "0|3"}, {"1", "1", "3", "3"}},
        {11, {"0|4|60|0|41|7", "0|8|60|0|41|7", "0|4|60|0|41|6"}, {"1", "1", "3"}},
        {1, {"0|4|60|7|0|40|8", "0|0|60|7|0|40|8", "0|0|60|7|0|40|9"}, {"1", "1", "3"}},
        // Method 21 ranks on round 3: riders of round 3 tie on it alone, and part on it.
        {21, {"0|5|5|9|9|60|60", "0|6|6|8|8|60|60", "0|5|5|9|9|65|65", "0|5|5|9|9", "0|5|5|9|9"},
         {"1", "1", "3", "4", "4"}},
    };
    for (const auto& g : gevallen) {
        vul(g.rijen);
        bepaal_rang(g.methode, 0, false);
        EXPECT_EQ(kolom(1), g.labels) << g.methode << " " << g.rijen.join(u' ').toStdString();
    }
}

// Tied places pool their prizes and split them. Places 3 and 4 share 40 with nothing, because the
// count of 3 gives place 4 no prize, so each row gets 20.00. The pair 100 and 60 gives 80.00 each.
// "beker" tied with "50" yields 25.00 each, but two tied texts keep their own text. Amounts print
// with two decimals, and a decimal comma is read ("12,5" gives 12.50).
TEST_F(BepaalRang, PrizesFollowPositionsAndTiesShareThem)
{
    const struct {
        std::initializer_list<const char*> tabel;
        int16_t aantal;
        QStringList rijen;
        QStringList prijzen;
    } gevallen[] = {
        {{"100", "60", "40"}, 3, {"0|1", "0|2", "0|3", "0|3", "0|4"}, {"100.00", "60.00", "20.00", "20.00", ""}},
        {{"100", "60"}, 2, {"0|1", "0|1", "0|2"}, {"80.00", "80.00", ""}},
        {{"100", "", "50"}, 9, {"0|1", "0|2", "0|3", "0|4"}, {"100.00", "50.00", "50.00", "50.00"}},
        {{"12,5", "beker"}, 3, {"0|1", "0|2"}, {"12.50", "beker"}},
        {{"beker", "50"}, 2, {"0|1", "0|1"}, {"25.00", "25.00"}},
        {{"beker", "rozet"}, 2, {"0|1", "0|1"}, {"beker", "rozet"}},
        {{"100", "60"}, 0, {"0|1", "0|2"}, {"", ""}},
        // Unranked rows take no prize and leave their place's prize unused.
        {{"100", "60", "40"}, 3, {"0|1", "1|2", "0|10000", "0|3"}, {"100.00", "", "", ""}},
    };
    for (const auto& g : gevallen) {
        // Clears the whole table, because prijzen writes only as many entries as it is given, so a
        // shorter list would otherwise keep the previous case's tail.
        roosterinfo.rprijs = {};
        prijzen(g.tabel);
        vul(g.rijen);
        bepaal_rang(2, g.aantal, true);
        EXPECT_EQ(kolom(2), g.prijzen) << g.rijen.join(u' ').toStdString();
    }
}

// Seven positions pair up for both columns. The pairs share the labels 1, 2 and 3 and the prizes
// of those places, while the seventh row, labelled 4, is beyond the prize count of 3.
TEST_F(BepaalRang, SettingOnePairsPositionsForLabelsAndPrizes)
{
    roosterinfo.rdubprijs = 1;
    prijzen({"100", "60", "40"});
    vul({"0|1", "0|2", "0|3", "0|4", "0|5", "0|6", "0|7"});
    bepaal_rang(2, 3, true);
    EXPECT_EQ(kolom(1), QStringList({"1", "", "2", "", "3", "", "4"}));
    EXPECT_EQ(kolom(2), QStringList({"100.00", "100.00", "60.00", "60.00", "40.00", "40.00", ""}));
}

// Keys 0 to 1199 are distinct and the last 300 rows all have key 1200. Row 1100 is labelled 1101,
// row 1200 starts the tie at 1201, and row 1201 is blank because repeats are blanked.
TEST_F(BepaalRang, EveryPositionGetsItsLabelBeyondAThousand)
{
    QStringList rijen;
    for (int r = 0; r < 1500; ++r)
        rijen << QStringLiteral("0|%1").arg(r < 1200 ? r : 1200);
    vul(rijen);
    bepaal_rang(2, 0, true);
    EXPECT_EQ(grdBepaalVolgorde().TextMatrix(1100, 1), QStringLiteral("1101"));
    EXPECT_EQ(grdBepaalVolgorde().TextMatrix(1200, 1), QStringLiteral("1201"));
    EXPECT_EQ(grdBepaalVolgorde().TextMatrix(1201, 1), QString());
}

// With singlesignin set, sort row 1 names entry 11. Entry 11 leads through regelrecords to
// rubrieken[4], whose prize group "2" takes r2prijs[1] = 30. Entry 12 leads to rubrieken[5] in
// group "1" and gets 100.00 from rprijs[1].
TEST_F(BepaalRang, ClassWithPrizeGroupTwoTakesTheSecondTable)
{
    singlesignin = 1;
    prijzen({"100"});
    roosterinfo.r2prijs[1] = QStringLiteral("30");
    codeRubrieken::rubrieken[4].prgr = QStringLiteral("2");
    codeRubrieken::rubrieken[5].prgr = QStringLiteral("1");
    regelrecords[11] = QStringLiteral("rubi:4");
    regelrecords[12] = QStringLiteral("rubi:5");
    // Gives the grid 33 columns and rows 1 and 2, so the kolommen.inr cells written below exist.
    // Row 0 is left untouched.
    FlexGrid& rooster = grdRooster();
    rooster.setCols(33);
    rooster.setRows(3);
    rooster.setTextMatrix(1, kolommen.inr, QStringLiteral("11"));
    rooster.setTextMatrix(2, kolommen.inr, QStringLiteral("12"));
    vul({"0|1", "0|2"});
    bepaal_rang(2, 2, true);
    EXPECT_EQ(kolom(2), QStringList({"30.00", "100.00"}));

    // Group 3 has no table set, so it gives an empty string.
    EXPECT_EQ(prijs_van_plaats(1, 2), QStringLiteral("30.00"));
    EXPECT_EQ(prijs_van_plaats(16, 1), QStringLiteral("100.00"));
    EXPECT_EQ(prijs_van_plaats(1, 3), QString());
}
