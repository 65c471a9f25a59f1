/*
 * Tests check_op_missende_scores, which scans the grdRooster rows for rounds that have a time but
 * no penalty points. When it finds any, it shows one message listing them with the requested
 * buttons and returns true if the answer is Cancel. UiMetTik records every shown box and answers
 * with the reply queued through answer. SetUp sets the run's method to 2 and leaves the grid with
 * only row 0, so rij appends entries from row 1 down.
 */
#include "ranking/codeBepaalRangordeMissendeScores.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"

#include "UiMetTik.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeBepaalRangorde::check_op_missende_scores;

namespace {

class MissendeScores : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        roosterinfo.rcom = 2;
        grdRooster().setCols(33);
        grdRooster().setRows(1);
    }
    // The cells go into kolommen.a[1] to a[6], and any parts past six are dropped. Odd positions
    // are penalty cells and even positions time cells, so "0|60|4|40" is round 1 with 0 in 60 and
    // round 2 with 4 in 40.
    static void rij(const QString& inr, const QString& ruiter, const QString& cellen)
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.inr, inr);
        g.setTextMatrix(r, kolommen.ruiter, ruiter);
        const QStringList delen = cellen.split(u'|');
        for (int i = 0; i < delen.size() && i < 6; ++i)
            g.setTextMatrix(r, kolommen.a[static_cast<size_t>(i + 1)], delen[i]);
    }
    UiMetTik ui;
};

} // namespace

// The rows with entry numbers "" and "0" are skipped despite their times. A penalty of only a
// space counts as missing, and the rider's name is trimmed. In Kees's row, round 1 has a time
// without penalty, round 2 is wholly empty and not reported, and round 3 is complete. Each line
// starts with CRLF. Cancel makes the call return true, and OK makes it return false.
TEST_F(MissendeScores, ListsRoundsWithATimeButNoPenalties)
{
    rij("1", "Piet", "0|60|4|40");
    rij("", "Leeg", "|60");
    rij("3", " Jan Jansen ", "0|61| |41");
    rij("0", "Nul", "|60");
    rij("5", "Kees", "|59|||0|30");
    ui.answer(vb::vbCancel);
    EXPECT_TRUE(check_op_missende_scores(vb::vbOKCancel));
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].prompt, QStringLiteral("\r\nBij Jan Jansen (rij 3) zijn geen strafpunten ingevoerd in de tweede omloop"
                                                   "\r\nBij Kees (rij 5) zijn geen strafpunten ingevoerd in de eerste omloop"));
    EXPECT_EQ(ui.shown()[0].buttons, vb::vbOKCancel);
    EXPECT_TRUE(ui.shown()[0].title.isEmpty());

    ui.answer(vb::vbOK);
    EXPECT_FALSE(check_op_missende_scores(vb::vbOKCancel));
}

TEST_F(MissendeScores, RoundsTestedFollowTheMethod)
{
    rij("1", "A", "|60||40||30");
    const struct {
        int16_t methode;
        QStringList woorden;
    } gevallen[] = {
        {2, {"eerste", "tweede"}}, {11, {"eerste", "tweede"}}, {5, {"eerste"}}, {20, {"eerste"}},
        {9, {"eerste", "tweede", "derde"}}, {0, {}}, {3, {}},
    };
    for (const auto& g : gevallen) {
        roosterinfo.rcom = g.methode;
        // shown() keeps every box of the test, so a box of this case is detected by growth of the
        // list.
        const size_t voor = ui.shown().size();
        EXPECT_FALSE(check_op_missende_scores(vb::vbOKCancel));
        QStringList woorden;
        if (ui.shown().size() > voor)
            for (const QString& regel : ui.shown().back().prompt.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                woorden << regel.section(u' ', -2, -2);
        EXPECT_EQ(woorden, g.woorden) << g.methode;
    }
}

// The row's class has method 5, which tests only round 1. Round 1's "0" is filled, so no box
// appears, although method 2 of the run would have reported round 2.
TEST_F(MissendeScores, TheClassMethodOfARowDecides)
{
    singlesignin = 1;
    codeRubrieken::rubrieken[4].discode = QStringLiteral("S");
    codeRubrieken::rubrieken[4].cpc = QStringLiteral("5");
    regelrecords[1] = QStringLiteral("rubi:4");
    rij("1", "A", "0|60||40");
    EXPECT_FALSE(check_op_missende_scores(vb::vbOKCancel));
    EXPECT_TRUE(ui.shown().empty());
}

// The hook runs while the box is open and clears itself so that it runs once. Its nested check
// returns false without a second box, while the outer call still returns true on Cancel.
TEST_F(MissendeScores, ASaveDuringTheOpenWarningShowsNoSecond)
{
    rij("1", "A", "|60");
    bool binnen = true;
    ui.tijdens_box = [&] {
        ui.tijdens_box = nullptr;
        binnen = check_op_missende_scores(vb::vbOKCancel);
    };
    ui.answer(vb::vbCancel);
    EXPECT_TRUE(check_op_missende_scores(vb::vbOKCancel));
    EXPECT_FALSE(binnen);
    EXPECT_EQ(ui.shown().size(), 1u);
}
