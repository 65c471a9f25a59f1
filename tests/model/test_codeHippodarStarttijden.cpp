/*
 * Checks bereken_starttijden, which fills the grid's nr column with start numbers and/or start
 * times taken from the header. rtvk picks the layout and rvnr the first number. ruty and rmty give
 * the start hour and minute, and rpty the interval in minutes. Each row's row data carries pause
 * minutes for pause rows. The helper builds the grid and returns the column, so each test only
 * sets the header and compares lists.
 */
#include "model/codeHippodarStarttijden.h"

#include "model/tROOSTERINFO.h"

#include "Roostergrid.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class Starttijden : public SchoneToestand {
protected:
    // The first column after the pass over rows with these entry-number cells and pause minutes.
    static QStringList eerste_kolom(const QStringList& inrs, const QList<int32_t>& rijdata = {})
    {
        FlexGrid& grid = grdRooster();
        grid.setRows(1);
        for (int i = 0; i < inrs.size(); ++i) {
            grid.AddItem(QString());
            grid.setTextMatrix(i + 1, kolommen.inr, inrs[i]);
            grid.setRowData(i + 1, i < rijdata.size() ? rijdata[i] : 0);
        }
        bereken_starttijden();
        QStringList uit;
        for (int rij = 0; rij < grid.Rows(); ++rij)
            uit << grid.TextMatrix(rij, kolommen.nr);
        return uit;
    }
    static void kop(int16_t rtvk, const char* rvnr, const char* ruty, const char* rmty, const char* rpty)
    {
        roosterinfo.rtvk = rtvk;
        roosterinfo.rvnr = rvnr;
        roosterinfo.ruty = ruty;
        roosterinfo.rmty = rmty;
        roosterinfo.rpty = rpty;
    }
};

TEST_F(Starttijden, NumbersAndTimesWithPauses)
{
    schoon_roostergrid();
    const QStringList inrs = {"4", "P", "7", "p", "9", "P", "2"};
    // Traced with interval 2 from 09:00: pause row P with 15 shows 09:02, and the next entry
    // starts at 09:17. Row p with -1 stays empty and the clock does not move, so the next entry
    // starts at 09:19. The second P, with 0, shows 09:21 and is followed by 09:23. Pause rows get
    // no number.
    const QList<int32_t> pauzes = {0, 15, 0, -1, 0, 0, 0};
    kop(3, "", "9", "0", "2");
    EXPECT_EQ(eerste_kolom(inrs, pauzes),
              (QStringList{"nr.--tijd", "1--09:00", "09:02", "2--09:17", "", "3--09:19", "09:21", "4--09:23"}));
    kop(0, "", "9", "0", "2");
    EXPECT_EQ(eerste_kolom(inrs, pauzes), (QStringList{"tijd", "09:00", "09:02", "09:17", "", "09:19", "09:21", "09:23"}));
    kop(1, "10", "9", "0", "2");
    EXPECT_EQ(eerste_kolom(inrs, pauzes), (QStringList{"nr.", "10", "", "11", "", "12", "", "13"}));
    // Layouts 2, 4 and 7 empty the whole column, heading included.
    for (int16_t rtvk : {int16_t(2), int16_t(4), int16_t(7)}) {
        kop(rtvk, "", "9", "0", "2");
        EXPECT_EQ(eerste_kolom(inrs, pauzes), QStringList(8, QString())) << rtvk;
    }
    // After the pass the current cell is row 1, column 3.
    EXPECT_EQ(grdRooster().Row(), 1);
    EXPECT_EQ(grdRooster().Col(), 3);
}

TEST_F(Starttijden, DecimalIntervalsAndBadHeaderFields)
{
    schoon_roostergrid();
    kop(3, "", "13", "59.5", "1.5");
    // 13:59.5 starts at 14:00 (halves upward); the running time keeps its half minutes.
    EXPECT_EQ(eerste_kolom({"1", "2", "3", "4"}),
              (QStringList{"nr.--tijd", "1--14:00", "2--14:02", "3--14:03", "4--14:05"}));
    // An unreadable rvnr and hour and an empty minute and interval all fall back to 0: numbering
    // starts at 0 and every time is 00:00.
    kop(3, "x", "negen", "", "");
    EXPECT_EQ(eerste_kolom({"1", "2"}), (QStringList{"nr.--tijd", "0--00:00", "1--00:00"}));
}

TEST_F(Starttijden, EmptyGridKeepsItsHeading)
{
    schoon_roostergrid();
    kop(1, "", "", "", "");
    // With no entry rows only the heading is written, and the grid reports no error.
    EXPECT_EQ(eerste_kolom({}), QStringList{"nr."});
    EXPECT_EQ(grdRooster().error_number(), 0);
}

} // namespace
